/*
 * Drives three marks screens through their widgets and reads back the Word document each one
 * prints, then checks the column widths of the marks table without a screen. The screen tests
 * start from the school and students that SetUp stores, type a class, click through to the print
 * button and leave the document in the fixture's recording sink. printed() takes the bytes from
 * there, validates and parses them, and the tests compare paragraphs, cells and page settings in
 * the resulting XML. The width test calls writeMarksTable directly with made-up content, so it
 * needs neither a database nor a form.
 */
#include "marks/screens/asl_marks_form.h"
#include "marks/screens/marks_entry_form.h"
#include "marks/screens/misc_marks_form.h"
#include "marks/marks_table_printout.h"

#include "documents/docx_probe.h"
#include "marks_fixture.h"

#include <QDir>
#include <QFile>

namespace quenlo::marks {
namespace {

using quenlo::testing::cellOf;
using quenlo::testing::descendants;
using quenlo::testing::paragraphTexts;
using quenlo::testing::textOf;

// Two classes of three students on top of the base fixture. The tests lean on simple row
// arithmetic: the heading is row 1 of a printed table, so the student with roll n stands in row n
// + 1.
class PrintoutTest : public testing::MarksTest {
protected:
    void SetUp() override {
        // The expected texts below repeat these values, so a change here must be carried into
        // them. The marks table prints the school name in capitals, and the session appears in the
        // heading lines.
        ASSERT_TRUE(db.db().exec("UPDATE Settings SET SchoolName = 'Green Valley School', SchoolAddress1 = 'Main Road', "
                                 "SchoolAddress2 = 'Hill Town', SchoolAddress3 = 'PIN 123456', SessionY = '2024-25', "
                                 "Principal = 'R. Sen'"));
        // There is no WHERE, so every class gets the same teacher. Form13 reads the class details
        // when its window loads, which is why this runs before a test builds the form.
        ASSERT_TRUE(db.db().exec("UPDATE ClassDetails SET ClassTeacher = 'M. Das'"));
        // The admission number is the class digit times 100 plus the roll: 6-A gets 601 to 603 and
        // 9-A gets 901 to 903. The tests update marks by these numbers.
        for (const char* cls : {"6-A", "9-A"})
            for (int i = 1; i <= 3; ++i)
                addStudent(QStringLiteral("Student %1 of %2").arg(i).arg(QString::fromLatin1(cls)),
                           QString::fromLatin1(cls), (cls[0] - '0') * 100 + i, i);
    }
    // The one document printed: valid, kept under the build folder for a person to look at.
    quenlo::testing::Docx printed(const QString& name) {
        // Exactly one document must have been recorded, so a screen that prints twice fails here
        // even if both copies are right.
        EXPECT_EQ(documents->documents.size(), 1u);
        // An ASSERT cannot be used in a function that returns a value, so the empty list is
        // handled by hand; without this return, back() would be called on an empty list.
        if (documents->documents.empty()) return {};
        const QByteArray bytes = documents->documents.back().bytes;
        quenlo::testing::expectValid(bytes, name);
        const QString folder = QStringLiteral(QUENLO_BUILD_DIR "/documents");
        // The folder may not exist on a first run, and opening the file would then fail. mkpath
        // also creates missing parents and succeeds if the folder is already there.
        QDir().mkpath(folder);
        QFile out(folder + u'/' + name + QStringLiteral(".docx"));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        auto docx = quenlo::testing::readDocx(bytes);
        EXPECT_TRUE(docx.has_value());
        // If parsing failed, the expectation above has already marked the test failed; an empty
        // document is returned so that the optional is not dereferenced without a value.
        return docx ? *docx : quenlo::testing::Docx{};
    }
    // The tests index this list: the marks table comes first, and the signatories' table second on
    // the forms that print one.
    QList<QDomElement> tables(const quenlo::testing::Docx& d) {
        return quenlo::testing::children(d.body(), QStringLiteral("w:tbl"));
    }
    int rowsOf(const QDomElement& table) { return int(quenlo::testing::children(table, QStringLiteral("w:tr")).size()); }
};

TEST_F(PrintoutTest, MarksTablePrintsTheShownColumnsAndTheSignatories) {
    // Only roll 2 gets a mark, so finding 32.5 in row 3 also proves that marks are matched to the
    // right student.
    ASSERT_TRUE(db.db().exec("UPDATE OriginalMarks SET FA1Sub1A1 = 32.5, FA1Sub1Total = 32.5 WHERE AdmNo = 602"));
    Form10 form;
    showActive(&form);
    typeInto(&form, "Combo1", "6-A");
    typeInto(&form, "Combo2", "FA1");
    typeInto(&form, "Combo3", "Sub1 : Hindi");
    click(&form, "Command4");
    click(&form, "Command1");
    EXPECT_TRUE(sink.shown().isEmpty());
    const auto d = printed(QStringLiteral("Consolidated Marks"));
    const QStringList paragraphs = paragraphTexts(d.body());
    EXPECT_TRUE(paragraphs.contains("GREEN VALLEY SCHOOL"));
    EXPECT_TRUE(paragraphs.contains("CONSOLIDATED MARKS"));
    EXPECT_TRUE(paragraphs.contains("Class: 6-A       Exam: FA1       Subject: Sub1 : Hindi   Session: 2024-25"));
    const auto t = tables(d);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(rowsOf(t[0]), 4);
    // Cells are addressed from 1 and this list from 0, hence k + 1 in the loop.
    const QStringList header{"Roll", "Adm No.", "Student Name", "Exam [40]", "Total [40]"};
    for (int k = 0; k < header.size(); ++k) EXPECT_EQ(textOf(cellOf(t[0], 1, k + 1)), header[k]);
    EXPECT_EQ(textOf(cellOf(t[0], 3, 4)), "32.5");
    EXPECT_EQ(textOf(cellOf(t[0], 3, 3)), "Student 2 of 6-A");
    // Within the margins, the name column 130 pt.
    const QDomElement section = descendants(d.body(), "w:sectPr").value(0);
    const QDomElement margins = section.firstChildElement("w:pgMar");
    // The room between the margins is the page width less both margins, in twips, the unit in
    // which Word stores these sizes.
    const int textWidth = section.firstChildElement("w:pgSz").attribute("w:w").toInt() -
                          margins.attribute("w:left").toInt() - margins.attribute("w:right").toInt();
    int total = 0;
    for (const QDomElement& col : descendants(t[0].firstChildElement("w:tblGrid"), "w:gridCol"))
        total += col.attribute("w:w").toInt();
    EXPECT_NEAR(total, textWidth, 4);
    // A twip is a twentieth of a point, so 130 pt is 130 x 20 = 2600. The name is the third
    // column, index 2 here.
    EXPECT_EQ(descendants(t[0].firstChildElement("w:tblGrid"), "w:gridCol")[2].attribute("w:w"), "2600");
    // Each row, the heading included, must carry cantSplit, which keeps Word from breaking a row
    // across two pages.
    for (const QDomElement& row : quenlo::testing::children(t[0], "w:tr"))
        EXPECT_FALSE(row.firstChildElement("w:trPr").firstChildElement("w:cantSplit").isNull());
    // These cells hold the bare titles and no names, although SetUp stores a class teacher and a
    // principal. The Misc Subjects printout differs: it puts the name under the title.
    EXPECT_EQ(textOf(cellOf(t[1], 1, 1)), "[ClassTeacher]");
    EXPECT_EQ(textOf(cellOf(t[1], 1, 3)), "[Exam. I/C]");
    EXPECT_EQ(textOf(cellOf(t[1], 1, 4)), "[Principal]");
}

TEST_F(PrintoutTest, MiscSubjectsPrintEightColumnsUnderTheLoadedClass) {
    // The two marks are in different subjects and terms, so a swapped column would show. After two
    // leading columns come Term-1 and Term-2 of each subject in turn: subject 1 Term-1 is column 3
    // and subject 2 Term-2 is column 6.
    ASSERT_TRUE(db.db().exec("UPDATE FinalGrade SET MiscSub1T1 = 78, MiscSub2T2 = 66.5 WHERE AdmNo = 603"));
    Form13 form;
    showActive(&form);
    typeInto(&form, "Combo1", "6-A");
    click(&form, "Command6");
    click(&form, "Command4");
    const auto d = printed(QStringLiteral("Misc Subjects Marks"));
    const QStringList paragraphs = paragraphTexts(d.body());
    EXPECT_TRUE(paragraphs.contains("Marks for Misc. Subjects"));
    EXPECT_TRUE(paragraphs.contains("Class: 6-A  [2024-25]"));
    EXPECT_TRUE(paragraphs.contains("[Max. Marks : 100]"));
    const auto t = tables(d);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(rowsOf(t[0]), 4);
    EXPECT_EQ(paragraphTexts(cellOf(t[0], 1, 3)), QStringList({"G. K.", "[Term-1]"}));
    EXPECT_EQ(paragraphTexts(cellOf(t[0], 1, 8)), QStringList({"Music", "[Term-2]"}));
    EXPECT_EQ(textOf(cellOf(t[0], 4, 3)), "78");
    EXPECT_EQ(textOf(cellOf(t[0], 4, 6)), "66.5");
    // A mark that was never entered prints as an empty cell, not as 0.
    EXPECT_EQ(textOf(cellOf(t[0], 2, 5)), "");
    EXPECT_EQ(paragraphTexts(cellOf(t[1], 1, 1)), QStringList({"[Class Teacher]", "M. Das"}));
    EXPECT_EQ(paragraphTexts(cellOf(t[1], 1, 3)), QStringList({"[Principal]", "R. Sen"}));
}

TEST_F(PrintoutTest, AslPrintsTheStoredMarksOnALandscapePage) {
    Form22 form;
    showActive(&form);
    typeInto(&form, "Combo1", "9-A");
    click(&form, "Command6");
    typeKeys(&form, "Text2", "15");
    typeKeys(&form, "Text3", "18");
    click(&form, "Command1");
    // Drops whatever the earlier clicks reported, so the check for an empty sink speaks for the
    // print step alone.
    sink.clear();
    click(&form, "Command5");
    EXPECT_TRUE(sink.shown().isEmpty());
    const auto d = printed(QStringLiteral("English ASL Marks"));
    const QStringList paragraphs = paragraphTexts(d.body());
    EXPECT_TRUE(paragraphs.contains("English ASL Marks for Class: 9-A [2024-25]"));
    EXPECT_TRUE(paragraphs.contains("[Note: Total = ((Speaking Skill + Listening Skill)/2) x 5]"));
    EXPECT_EQ(paragraphs.last(), "********** End of ASL Table ***********");
    const auto t = tables(d);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(rowsOf(t[0]), 4);
    EXPECT_EQ(paragraphTexts(cellOf(t[0], 1, 5)), QStringList({"SA-1", "Total", "[MM: 100]"}));
    EXPECT_EQ(paragraphTexts(cellOf(t[0], 1, 10)), QStringList({"Best ASL", "Grade"}));
    // The first total is (15 + 18) / 2 x 5 = 82.5, printed as 82. The second pair of skills is
    // blank but its total is 0, and the better of the two totals, 82, gives the grade A2.
    const QStringList first{"1", "Student 1 of 9-A", "15", "18", "82", "", "", "0", "82", "A2"};
    for (int k = 0; k < first.size(); ++k) EXPECT_EQ(textOf(cellOf(t[0], 2, k + 1)), first[k]) << k;
    const auto size = quenlo::testing::child(d.body(), QStringLiteral("w:sectPr/w:pgSz"));
    EXPECT_EQ(size.attribute(QStringLiteral("w:orient")), "landscape");
}

// A wide marks table (seven subjects, five activities and a total) stays
// within the margins and gives each mark column room for its heading's words,
// out of the admission number and name columns.
TEST(MarksTableWidths, MarkColumnsKeepTheirHeadingsWithinTheMargins) {
    // The admission number column gives up width first, from 2000 down to 1000 twips, and only
    // then the name, from 2600 down to 1200. From seven marks to six the name regains 1666 to
    // 2586, which is 920; from six to five the admission number regains 906 and the name 14, again
    // 920. With ten subjects both are at their least and the mark columns go below their minimum,
    // so markMinimumHeld is false.
    struct Case {
        const char* what;
        QStringList marks;
        int admNo, name;          // twips
        bool markMinimumHeld;
    };
    const QStringList seven{"Hindi", "English", "Sanskrit", "Science", "Soc. Sci.", "Maths", "Computer"};
    const QStringList fa{"Proj-1 [20]", "Proj-2 [20]", "Proj-3 [20]", "Assg-1 [20]", "Assg-2 [20]", "Total [100]"};
    QStringList ten = seven;
    ten << "Drawing" << "Music" << "Games";
    const Case cases[] = {
        {"SA, seven subjects", seven, 1000, 1666, true},
        {"FA, five activities and the total", fa, 1000, 2586, true},
        {"SA, the five delivered subjects", seven.mid(0, 5), 1906, 2600, true},
        {"FA, one activity and the total: as designed", {"Exam [40]", "Total [40]"}, 2000, 2600, true},
        {"ten subjects: the name keeps its least", ten, 1000, 1200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarksTableContent content;
        content.school.name = QStringLiteral("Green Valley School");
        content.classLine = QStringLiteral("Class: 9-A       Exam: SA1       Subject: All Subjects");
        content.headers = QStringList{"Roll", "Adm No.", "Student Name"} + c.marks;
        QStringList row{"1", "100001", "Venkataraman Subramanian"};
        // One cell for each mark column, so that a row is as long as the heading: three leading
        // cells plus the marks.
        for (qsizetype k = 0; k < c.marks.size(); ++k) row << QStringLiteral("100");
        content.rows = {row, row};
        documents::WordReportWriter w;
        writeMarksTable(w, content);
        const auto d = quenlo::testing::finish(w);
        const QDomElement section = descendants(d.body(), "w:sectPr").value(0);
        const QDomElement margins = section.firstChildElement("w:pgMar");
        const int textWidth = section.firstChildElement("w:pgSz").attribute("w:w").toInt() -
                              margins.attribute("w:left").toInt() - margins.attribute("w:right").toInt();
        const QDomElement table = quenlo::testing::children(d.body(), "w:tbl").value(0);
        const auto columns = descendants(table.firstChildElement("w:tblGrid"), "w:gridCol");
        // Fatal on purpose: the checks below index the columns directly, up to columns[3].
        ASSERT_EQ(columns.size(), 3 + c.marks.size());
        int total = 0;
        for (const QDomElement& col : columns) total += col.attribute("w:w").toInt();
        // Rounding moves a column by at most half a twip, so seven marks, with 10 columns in all,
        // allow a difference of 5.
        EXPECT_NEAR(total, textWidth, 0.5 * double(columns.size())) << "each width rounded to a twip";
        EXPECT_EQ(columns[0].attribute("w:w").toInt(), 800);
        EXPECT_EQ(columns[1].attribute("w:w").toInt(), c.admNo);
        EXPECT_EQ(columns[2].attribute("w:w").toInt(), c.name);
        for (qsizetype k = 3; k < columns.size(); ++k) {
            const int width = columns[k].attribute("w:w").toInt();
            if (c.markMinimumHeld) {
                // The constant is in points and the grid in twips, hence the factor of 20.
                EXPECT_GE(width, int(kMarkColumnMinWidth * 20)) << k;
            }
            EXPECT_EQ(width, columns[3].attribute("w:w").toInt()) << "the marks share alike";
        }
    }
}

}  // namespace
}  // namespace quenlo::marks
