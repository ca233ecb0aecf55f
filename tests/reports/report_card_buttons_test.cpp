// The report cards' buttons of the secondary report window: their guards and
// the documents they hand on.
#include "documents/docx_probe.h"
#include "reports/report_window_fixture.h"

#include <QComboBox>

namespace quenlo::reports {
namespace {

// Each test starts from one open window holding two classes. The tests drive the form by class
// name, combo index and button, then read the messages from the sink and the finished documents
// from the recorder.
class ReportCardButtons : public ReportWindowTest {
protected:
    // The two Ashas share name and class and differ only in admission number and roll, so a lookup
    // by name alone would be caught.
    void SetUp() override {
        openWith({{"Asha", "6-A", 601, 1}, {"Asha", "6-A", 602, 2}, {"Bina", "6-A", 603, 3}, {"Dev", "9-B", 901, 1}});
    }
};

TEST_F(ReportCardButtons, NoStudentChosenGivesEachButtonsOwnMessage) {
    const struct {
        const char* cls;
        const char* button;
        QString text, title;
    } cases[] = {
        {"6-A", "Command1", QStringLiteral("Select the student for printing."), QStringLiteral("Attention!")},
        {"9-B", "Command14", QStringLiteral("Select the student from the drop down."), QStringLiteral("Caution")},
    };
    for (const auto& c : cases) {
        go(QString::fromLatin1(c.cls));
        // The index is cleared after go, so whatever selection the class change leaves cannot
        // satisfy the guard.
        get<QComboBox>(form.get(), "Combo1")->setCurrentIndex(-1);
        click(form.get(), c.button);
        EXPECT_EQ(texts(), QStringList{c.text}) << c.button;
        EXPECT_EQ(titles(), QStringList{c.title});
    }
    EXPECT_TRUE(documents->documents.empty());
}

TEST_F(ReportCardButtons, TheChosenOfTwoStudentsOfOneNameAndTheWholeClass) {
    go(QStringLiteral("6-A"));
    auto* list = get<QComboBox>(form.get(), "Combo1");
    list->setCurrentIndex(1);  // the second Asha
    click(form.get(), "Command1");
    click(form.get(), "Command2");
    EXPECT_TRUE(sink.shown().isEmpty()) << texts().join(QStringLiteral("; ")).toStdString();
    // Asserted, because the steps below index both documents. The file name carries only the
    // student's name, so the admission number in the text must tell which Asha was printed.
    ASSERT_EQ(documentNames(), (QStringList{QStringLiteral("Report Card - Asha.docx"), QStringLiteral("Report Cards - 6-A.docx")}));
    const testing::Docx one = testing::finish(*documents->documents[0].model);
    EXPECT_TRUE(testing::textOf(one.body()).contains(QStringLiteral("Adm. No: 602")));
    EXPECT_FALSE(testing::textOf(one.body()).contains(QStringLiteral("Adm. No: 601")));
    const testing::Docx all = testing::finish(*documents->documents[1].model);
    // Three students in 6-A with two spreads each give 6. Only tables directly in the body count,
    // not those nested in the spreads.
    EXPECT_EQ(testing::children(all.body(), QStringLiteral("w:tbl")).size(), 6) << "two spreads a student";

    go(QStringLiteral("9-B"));
    get<QComboBox>(form.get(), "Combo1")->setCurrentIndex(0);
    click(form.get(), "Command14");
    click(form.get(), "Command15");
    // The recorder still holds the two 6-A documents, so mid(2) leaves those of 9-B.
    EXPECT_EQ(documentNames().mid(2), (QStringList{QStringLiteral("Performance Profile - Dev.docx"),
                                                   QStringLiteral("Performance Profiles - 9-B.docx")}));
}

TEST_F(ReportCardButtons, AStudentWithoutAFinalGradeRowStopsThePrintout) {
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM FinalGrade WHERE AdmNo = 603")));
    go(QStringLiteral("6-A"));
    click(form.get(), "Command2");
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Attention")});
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts().front().contains(QStringLiteral("Bina")));
    // One incomplete student withholds the whole class document, even though both Ashas are
    // complete.
    EXPECT_TRUE(documents->documents.empty());
    // The refusal above would otherwise still be in the sink and fail the check for silence.
    sink.clear();
    get<QComboBox>(form.get(), "Combo1")->setCurrentIndex(0);
    click(form.get(), "Command1");
    EXPECT_TRUE(sink.shown().isEmpty()) << "another student's card still prints";
    EXPECT_EQ(documents->documents.size(), 1u);
}

}  // namespace
}  // namespace quenlo::reports
