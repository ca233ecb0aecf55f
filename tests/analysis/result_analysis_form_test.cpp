/*
 * Drives the result analysis screen through its widgets: a class is typed and loaded with Go, one
 * of eleven buttons shows a grade distribution, and Print turns that distribution into a Word
 * document. The tests keep to this order because Go reads the grades and the analysis buttons work
 * on the rows it read. Messages are caught in a sink and printed documents in a list, so the tests
 * can read both back. The printed file is then opened and its tables, font sizes and signatures
 * are compared with what the screen was asked to show.
 */
#include "analysis/screens/result_analysis_form.h"

#include "documents/docx_probe.h"
#include "marks/marks_fixture.h"
#include "support/layout_check.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace quenlo::analysis {
namespace {

using quenlo::testing::cellOf;
using quenlo::testing::paragraphTexts;
using quenlo::testing::textOf;

// Class 6-A gets admission numbers 601 to 603 with rolls 1 to 3, and 9-B gets the single student
// 901. A test that counts grades writes them with setGrade first and presses Go afterwards.
class Form44Test : public marks::testing::MarksTest {
protected:
    void SetUp() override {
        for (int i = 1; i <= 3; ++i) addStudent(QStringLiteral("Student %1").arg(i), QStringLiteral("6-A"), 600 + i, i);
        addStudent(QStringLiteral("Other"), QStringLiteral("9-B"), 901, 1);
        form = std::make_unique<Form44>();
        showActive(form.get());
    }
    // Typing alone loads nothing; the click on Command10 does. The print test relies on this
    // difference.
    void go(const QString& cls) {
        typeInto(form.get(), "Combo1", cls);
        click(form.get(), "Command10");
    }
    // A column name cannot be a bound parameter, so it is quoted into the statement while the
    // grade and the number are bound. An empty QVariant stores Null. A failed ASSERT here ends
    // this helper, not the calling test.
    void setGrade(int admNo, const char* column, const QVariant& grade) {
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE Grades SET %1 = ? WHERE AdmNo = ?")
                                     .arg(data::quoteIdentifier(QString::fromLatin1(column))),
                                 {grade, admNo}));
    }
    // The index is part of the object name, as in "Label1(76)". The temporary byte array lives
    // until the end of the full expression, so the pointer stays valid during the lookup.
    QString label(int index) { return get<QLabel>(form.get(), QStringLiteral("Label1(%1)").arg(index).toLatin1())->text(); }
    QLineEdit* cell(int index) { return get<QLineEdit>(form.get(), QStringLiteral("Text1(%1)").arg(index).toLatin1()); }
    QPushButton* button(const char* name) { return get<QPushButton>(form.get(), name); }

    // Being a member of the derived fixture, the form is destroyed before the members of the base
    // class.
    std::unique_ptr<Form44> form;
};

// A refused class gives one message and leaves the panel hidden. Here 7-A has no students, 5-A
// lies below the range, and the empty text and "6-a" match nothing.
TEST_F(Form44Test, GoShowsThePanelOnlyForAClassWithStudentsOfSixToTen) {
    EXPECT_FALSE(button("Command3")->isVisible());
    EXPECT_FALSE(cell(1)->isVisible());
    EXPECT_EQ(label(9), "Result Analysis");
    auto* list = get<QComboBox>(form.get(), "Combo1");
    // The list is sorted as text, so 10-A comes before 6-A.
    EXPECT_EQ(list->itemText(0), "10-A");
    EXPECT_EQ(list->findText(QStringLiteral("5-A")), -1);
    // A class is taken as typed: "6-a" names no class.
    for (const char* cls : {"7-A", "5-A", "", "6-a"}) {
        // Without this the texts of earlier rounds would still be in the sink and the one-element
        // comparison would fail.
        sink.clear();
        go(QString::fromLatin1(cls));
        EXPECT_EQ(texts(), QStringList({QStringLiteral("No student record found for the Class : ") + QString::fromLatin1(cls)}));
        EXPECT_EQ(titles(), QStringList({"Information"}));
        EXPECT_FALSE(button("Command3")->isVisible());
    }
    sink.clear();
    go("6-A");
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(form->loadedClass(), "6-A");
    EXPECT_TRUE(button("Command15")->isVisible());
    EXPECT_EQ(label(77), "Result Analysis for the Examination:");
    // These three stay hidden even when a class is loaded.
    for (const char* hidden : {"Command1", "Command16", "Command17"}) EXPECT_FALSE(button(hidden)->isVisible()) << hidden;
}

TEST_F(Form44Test, EachButtonShowsItsTitleAndTheCountsOfItsOwnColumns) {
    // Slot 2 is used so that a mix-up with the neighbouring slot 1 would show. The column names
    // follow no single pattern: FA2 and FA4 end in "Total", and from the terms on the slot comes
    // first.
    const struct {
        const char* button;
        const char* caption;
        const char* title;
        const char* column;  // of slot 2
    } cases[] = {
        {"Command3", "FA-1", "Formative Assessment - 1", "FA1Sub2"},
        {"Command2", "FA-2", "Formative Assessment - 2", "FA2Sub2Total"},
        {"Command5", "FA-3", "Formative Assessment - 3", "FA3Sub2"},
        {"Command6", "FA-4", "Formative Assessment - 4", "FA4Sub2Total"},
        {"Command4", "SA-1", "Summative Assessment - 1", "SA1Sub2"},
        {"Command7", "SA-2", "Summative Assessment - 2", "SA2Sub2"},
        {"Command11", "Term 1 [FA1 + FA2 + SA1]", "Term - 1", "Sub2Term1"},
        {"Command12", "Term 2 [FA3 + FA4 + SA2]", "Term - 2", "Sub2Term2"},
        {"Command13", "FA Overall [FA1 to FA4]", "Formative Assessment [1-4] Overall", "Sub2FATotal"},
        {"Command14", "Complete Overall [All FAs and SAs]", "Overall [FAs+SAs]", "Sub2Overall"},
        {"Command15", "SA Overall [SA1 + SA2]", "Summative Assessment [1-2] Overall", "Sub2SATotal"},
    };
    go("6-A");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // One grade in the first column, one in the fourth, and one that is not on the scale. The
        // third student adds to no count but still divides the score.
        setGrade(601, c.column, QStringLiteral("A1"));
        setGrade(602, c.column, QStringLiteral("B2"));
        setGrade(603, c.column, QStringLiteral("--"));
        go("6-A");  // the rows are those of the last Go
        EXPECT_EQ(button(c.button)->text(), QString::fromLatin1(c.caption));
        click(form.get(), c.button);
        EXPECT_EQ(label(76), QString::fromLatin1(c.title));
        EXPECT_EQ(label(78), "Subjects");
        EXPECT_EQ(label(86), "A1");
        EXPECT_EQ(label(94), "E2");
        EXPECT_EQ(label(75), "Subject Score");
        EXPECT_EQ(label(80), "English");
        // Each slot has nine count boxes in scale order, so slot 2 occupies 10 to 18 and slot 6
        // would begin at 46.
        const QStringList row2{cell(10)->text(), cell(11)->text(), cell(12)->text(), cell(13)->text(), cell(14)->text(),
                               cell(15)->text(), cell(16)->text(), cell(17)->text(), cell(18)->text()};
        EXPECT_EQ(row2, QStringList({"1", "0", "0", "1", "0", "0", "0", "0", "0"}));
        // A1 gives 10 points and B2 gives 7; 17 / 3 = 5.666..., shown as 5.67. The score boxes
        // start at 64 for slot 1.
        EXPECT_EQ(cell(65)->text(), "5.67");
        EXPECT_EQ(cell(65)->toolTip(), "Total Score [17] / No. of Students [3]");
        EXPECT_EQ(cell(1)->text(), "0") << "only its own columns count";
        EXPECT_EQ(cell(64)->text(), "0");
        EXPECT_EQ(label(83), "Maths");
        EXPECT_EQ(label(84), "") << "the class uses five slots";
        // An unused slot stays blank, while a used slot without counted grades shows "0" as in box
        // 1.
        EXPECT_EQ(cell(46)->text(), "");
        EXPECT_EQ(cell(69)->text(), "");
        // Back to Null, so that the next round finds grades in its own column alone.
        for (int admNo : {601, 602, 603}) setGrade(admNo, c.column, QVariant());
    }
}

// Print depends on two states: it is visible while a class is loaded and enabled once an analysis
// of that class is shown. A new Go takes the second away even when it succeeds.
TEST_F(Form44Test, PrintIsEnabledOnlyWhileAnAnalysisOfTheLoadedClassIsShown) {
    go("6-A");
    EXPECT_TRUE(button("Command8")->isVisible());
    EXPECT_FALSE(button("Command8")->isEnabled());
    click(form.get(), "Command3");
    EXPECT_TRUE(button("Command8")->isEnabled());
    go("9-B");
    EXPECT_FALSE(button("Command8")->isEnabled());
    EXPECT_EQ(label(76), "") << "Go clears what the previous class left";
    EXPECT_EQ(label(79), "");
    EXPECT_EQ(cell(1)->text(), "");
    EXPECT_EQ(cell(64)->toolTip(), "");
    click(form.get(), "Command11");
    EXPECT_TRUE(button("Command8")->isEnabled());
    sink.clear();
    // 8-A has no students, so the load fails and the button disappears; the next good load brings
    // it back disabled.
    go("8-A");
    EXPECT_FALSE(button("Command8")->isVisible());
    go("9-B");
    EXPECT_FALSE(button("Command8")->isEnabled());
    // A click on the disabled button must produce no document.
    click(form.get(), "Command8");
    EXPECT_TRUE(documents->documents.empty());
}

TEST_F(Form44Test, PrintWritesTheShownAnalysisUnderTheLoadedClassAndItsTeacher) {
    ASSERT_TRUE(db.db().exec("UPDATE Settings SET SchoolName = 'Green Valley School', SchoolAddress1 = 'Main Road', "
                             "SchoolAddress2 = 'Hill Town', SchoolAddress3 = 'PIN 123456', SessionY = '2024-25', "
                             "Principal = 'R. Sen', ExamIncharge = 'K. Pal'"));
    ASSERT_TRUE(db.db().exec("UPDATE ClassDetails SET ClassTeacher = 'M. Das' WHERE ClassName = '6-A'"));
    // Slot 1 scores (10 + 10 + 8) / 3 = 9.33 and slot 5 scores 3 x 2 / 3 = 2. Both are checked in
    // the printed table below.
    const char* grades[] = {"A1", "A1", "B1"};
    for (int i = 0; i < 3; ++i) {
        setGrade(601 + i, "Sub1Term1", QString::fromLatin1(grades[i]));
        setGrade(601 + i, "Sub5Term1", QStringLiteral("E2"));
    }
    go("6-A");
    click(form.get(), "Command11");
    // The box now disagrees with the loaded class. The file name, the class line and the teacher
    // must still be those of 6-A.
    typeInto(form.get(), "Combo1", "9-B");  // chosen but not loaded
    click(form.get(), "Command8");
    EXPECT_TRUE(sink.shown().isEmpty());
    ASSERT_EQ(documents->documents.size(), 1u);
    const documents::FinishedDocument& printed = documents->documents.back();
    EXPECT_EQ(printed.fileName, "Result Analysis - 6-A.docx");
    quenlo::testing::expectValid(printed.bytes, QStringLiteral("Result Analysis"));
    // A copy is kept in the build folder, where it can be opened by hand.
    const QString folder = QStringLiteral(QUENLO_BUILD_DIR "/documents");
    QDir().mkpath(folder);
    QFile out(folder + QStringLiteral("/Result Analysis.docx"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(printed.bytes);
    out.close();

    const auto d = quenlo::testing::readDocx(printed.bytes);
    ASSERT_TRUE(d.has_value());
    const QStringList paragraphs = paragraphTexts(d->body());
    for (const char* line : {"GREEN VALLEY SCHOOL", "Main Road", "Result Analysis for Term - 1", "Class: 6-A [2024-25]"})
        EXPECT_TRUE(paragraphs.contains(QString::fromLatin1(line))) << line;
    const auto tables = quenlo::testing::children(d->body(), QStringLiteral("w:tbl"));
    ASSERT_EQ(tables.size(), 2);
    // One heading row and the five used slots.
    EXPECT_EQ(quenlo::testing::children(tables[0], QStringLiteral("w:tr")).size(), 6) << "a row for each used slot";
    const QStringList head{"Subjects", "A1", "A2", "B1", "B2", "C1", "C2", "D", "E1", "E2", "Subject Score"};
    for (int c = 0; c < head.size(); ++c) EXPECT_EQ(textOf(cellOf(tables[0], 1, c + 1)), head[c]);
    const QStringList hindi{"Hindi", "2", "0", "1", "0", "0", "0", "0", "0", "0", "9.33"};
    for (int c = 0; c < hindi.size(); ++c) EXPECT_EQ(textOf(cellOf(tables[0], 2, c + 1)), hindi[c]);
    EXPECT_EQ(textOf(cellOf(tables[0], 6, 1)), "Maths");
    // Column 1 is the subject, so the ninth grade, E2, stands in column 10 and the score in column
    // 11.
    EXPECT_EQ(textOf(cellOf(tables[0], 6, 10)), "3");
    EXPECT_EQ(textOf(cellOf(tables[0], 6, 11)), "2");
    // The four empty lines below the table at its 12 pt, the signatures at 10.
    QStringList gap;
    // Text and size are joined, so "24" alone proves that the paragraph is empty as well as 12 pt.
    // Word stores sizes in half points.
    for (QDomElement e = tables[0].nextSiblingElement(); e != tables[1]; e = e.nextSiblingElement())
        gap << textOf(e) + quenlo::testing::attribute(e, QStringLiteral("w:pPr/w:rPr/w:sz"));
    EXPECT_EQ(gap, QStringList(4, QStringLiteral("24")));
    EXPECT_EQ(quenlo::testing::attribute(quenlo::testing::textRuns(tables[1]).value(0), QStringLiteral("w:rPr/w:sz")),
              QStringLiteral("20"));
    EXPECT_EQ(paragraphTexts(cellOf(tables[1], 1, 1)), QStringList({"[M. Das]", "Class Teacher"}));
    EXPECT_EQ(paragraphTexts(cellOf(tables[1], 1, 3)), QStringList({"[K. Pal]", "Exam I/C"}));
    EXPECT_EQ(paragraphTexts(cellOf(tables[1], 1, 4)), QStringList({"[R. Sen]", "Principal"}));

    quenlo::testing::grabScreen(form.get(), QStringLiteral("Form44"));
    quenlo::testing::expectControlsInside(form.get());
}

// With the fake refusing the document, the form has to report the failure in exactly one message.
TEST_F(Form44Test, ADocumentThatCannotBeWrittenIsSaidSo) {
    go("6-A");
    click(form.get(), "Command12");
    documents->refuse = true;
    click(form.get(), "Command8");
    EXPECT_EQ(texts(), QStringList({"The document could not be written."}));
    EXPECT_EQ(titles(), QStringList({"Attention"}));
}

}  // namespace
}  // namespace quenlo::analysis
