// The teachers' records' buttons of the secondary report window: their guard
// and the documents they hand on.
#include "documents/docx_probe.h"
#include "reports/report_window_fixture.h"

#include <QComboBox>

namespace quenlo::reports {
namespace {

// Each test opens the secondary report window on the same four students, chooses a class with go,
// sets the student in Combo2 and clicks the buttons by name. Class 6-A is printed with Command3
// and Command4, class 9-B with Command16 and Command17, the first of each pair for one student and
// the second for the whole class. The outcome is read from the messages shown and from the
// documents handed on.
class TeachersRecordButtons : public ReportWindowTest {
protected:
    void SetUp() override {
        // The two Ashas share name and class and differ in admission number and roll, so a lookup
        // by name alone could print the wrong one.
        openWith({{"Asha", "6-A", 601, 1}, {"Asha", "6-A", 602, 2}, {"Dev", "9-B", 901, 1}, {"Esha", "9-B", 902, 2}});
    }
};

TEST_F(TeachersRecordButtons, NoStudentChosenStopsBothOneStudentButtons) {
    // Both passes expect exactly one message, so the second fails if the first one's text is still
    // listed.
    for (const char* c : {"6-A:Command3", "9-B:Command16"}) {
        const QStringList parts = QString::fromLatin1(c).split(u':');
        go(parts[0]);
        // Index -1 is how a QComboBox stands with nothing selected.
        get<QComboBox>(form.get(), "Combo2")->setCurrentIndex(-1);
        click(form.get(), parts[1].toLatin1().constData());
        EXPECT_EQ(texts(), QStringList{QStringLiteral("Select the student for printing.")}) << c;
        EXPECT_EQ(titles(), QStringList{QStringLiteral("Attention!")});
    }
    EXPECT_TRUE(documents->documents.empty());
}

TEST_F(TeachersRecordButtons, TheChosenOfTwoStudentsOfOneNameAndTheWholeClass) {
    go(QStringLiteral("6-A"));
    get<QComboBox>(form.get(), "Combo2")->setCurrentIndex(1);  // the second Asha
    click(form.get(), "Command3");
    click(form.get(), "Command4");
    go(QStringLiteral("9-B"));
    get<QComboBox>(form.get(), "Combo2")->setCurrentIndex(1);
    click(form.get(), "Command16");
    click(form.get(), "Command17");
    EXPECT_TRUE(sink.shown().isEmpty()) << texts().join(QStringLiteral("; ")).toStdString();
    ASSERT_EQ(documentNames(), (QStringList{QStringLiteral("Teachers' Record - Asha.docx"),
                                            QStringLiteral("Teachers' Records - 6-A.docx"),
                                            QStringLiteral("Teachers' Record - Esha.docx"),
                                            QStringLiteral("Teachers' Records - 9-B.docx")}));
    const testing::Docx one = testing::finish(*documents->documents[0].model);
    EXPECT_TRUE(testing::textOf(one.body()).contains(QStringLiteral("Adm. No: 602")));
    EXPECT_FALSE(testing::textOf(one.body()).contains(QStringLiteral("Adm. No: 601")));
    // Documents 1 and 3 are the whole-class ones: two students with two spreads each give four
    // tables.
    for (int i : {1, 3}) {
        const testing::Docx all = testing::finish(*documents->documents[size_t(i)].model);
        EXPECT_EQ(testing::children(all.body(), QStringLiteral("w:tbl")).size(), 4) << "two spreads a student";
    }
}

TEST_F(TeachersRecordButtons, AStudentWithoutAConvertedMarksRowStopsTheClassRecord) {
    // Dev keeps his row, so one student's gap must stop the class document instead of leaving that
    // student out.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM ConvertedMarks WHERE AdmNo = 902")));
    go(QStringLiteral("9-B"));
    click(form.get(), "Command17");
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Attention")});
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts().front().contains(QStringLiteral("Esha")));
    EXPECT_TRUE(documents->documents.empty());
}

}  // namespace
}  // namespace quenlo::reports
