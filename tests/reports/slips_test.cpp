// The slips of the secondary report window, printed through the window and
// read back from the document.
#include "reports/report_window_fixture.h"

#include "data/app_paths.h"
#include "documents/docx_probe.h"
#include "documents/picture_boxes.h"

#include <QImage>
#include <QRadioButton>

namespace quenlo::reports {
namespace {

namespace qt = quenlo::testing;

// Prints by clicking the window's buttons and reads the recorded documents back as XML. The class
// is read on Go, so a test that changes rows or class details has to call go() afterwards and
// before print().
class SlipsTest : public ReportWindowTest {
protected:
    void SetUp() override {
        // Each field gets its own text, so a slip that prints the wrong one in a place shows up in
        // the comparison. The slips and the blank mark slip take their heading from here.
        ASSERT_TRUE(db.db().exec(QStringLiteral(
            "UPDATE Settings SET SchoolName = 'Green Valley School', SchoolAddress1 = 'Main Road', "
            "SchoolAddress2 = 'Hill Town', SchoolAddress3 = 'PIN 123456', SessionY = '2024-25', "
            "Principal = 'R. Sen', ExamIncharge = 'K. Pal'")));
        setClassDetail(QStringLiteral("6-A"), QStringLiteral("ClassTeacher"), QStringLiteral("M. Roy"));
        openWith({{"Asha", "6-A", 601, 1}, {"Bina", "6-A", 602, 2}, {"Chandra", "6-A", 603, 3}, {"Dev", "9-B", 901, 1}});
    }
    // This overload hides the fixture's go(), so the base version has to be named. It also clears
    // the messages and puts the choice back to grades only.
    void go(const char* cls) { ReportWindowTest::go(QString::fromLatin1(cls)); }
    // Only the value and the admission number are bound; the column is quoted into the text, since
    // SQL cannot bind a name.
    void set(const char* table, int admNo, const QString& column, const QVariant& value) {
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE AdmNo = ?")
                                     .arg(QString::fromLatin1(table), data::quoteIdentifier(column)),
                                 {value, admNo}));
    }
    // Prints with the button and reads the one document it made.
    qt::Docx print(const char* button, const QString& fileName) {
        // Counted first, so that documents made earlier in the same test do not matter and exactly
        // one new one is demanded.
        const size_t before = documents->documents.size();
        click(form.get(), button);
        // Google Test's ASSERT macros need a function returning void, so this is an EXPECT, and
        // the next line repeats the check to leave with an empty document instead of reading the
        // wrong one.
        EXPECT_EQ(documents->documents.size(), before + 1) << button;
        if (documents->documents.size() != before + 1) return {};
        const auto& doc = documents->documents.back();
        EXPECT_EQ(doc.fileName, fileName);
        // Validated, and left under QUENLO_DOCX_OUT to be looked at.
        return qt::finish(*doc.model);
    }
    // A grade slip is three tables in a row: header, subjects, signatures. Counting slips from 0,
    // slip n has them at 3n, 3n + 1 and 3n + 2, so the second student's subjects are t[4].
    static QList<QDomElement> tables(const qt::Docx& d) { return qt::children(d.body(), QStringLiteral("w:tbl")); }
    // The number of top-level tables before each page break.
    static QList<int> tablesBeforeBreaks(const qt::Docx& d) {
        QList<int> out;
        int tablesSeen = 0;
        // Walks the body's direct children in document order, so the count at a break is the
        // number of tables above it. A paragraph with a w:br adds one entry however many it holds;
        // two full slips before the break give 6.
        for (QDomElement e = d.body().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() == QLatin1String("w:tbl")) ++tablesSeen;
            if (e.tagName() == QLatin1String("w:p") && !qt::descendants(e, QStringLiteral("w:br")).isEmpty())
                out << tablesSeen;
        }
        return out;
    }
    // Rows and columns count from 1, and row 1 is the heading, so the first subject is in row 2.
    static QStringList rowTexts(const QDomElement& table, int row, int columns) {
        QStringList out;
        for (int c = 1; c <= columns; ++c) out << qt::textOf(qt::cellOf(table, row, c));
        return out;
    }
    // The separator keeps the end of one paragraph and the start of the next from forming a match
    // that is not in the document.
    static QString bodyText(const qt::Docx& d) { return qt::paragraphTexts(d.body()).join(u'|'); }

    // Slot 3 unused and slot 6 used: the five used slots are not slots 1 to
    // TotalSubjects, and a slot's row number is not its slot number.
    void leaveAGapAmongTheSubjects() {
        // The used slots are now 1, 2, 4, 5 and 6, printed as rows 1 to 5: slot 4 is subject 3 and
        // slot 6 is subject 5. Code that took the row number for the slot would print slot 3's
        // values beside Soc. Sci.
        setClassDetail(QStringLiteral("6-A"), QStringLiteral("Subject3"), QStringLiteral("--"));
        setClassDetail(QStringLiteral("6-A"), QStringLiteral("Subject6"), QStringLiteral("Computer"));
    }

    // What every slip of a document shows, the class having the gap above.
    struct SlipLook {
        QString title, subtitle;
        QStringList header;       // the heading cells, their paragraphs joined by '|'
        QString shade;            // the heading cells' fill; empty: none
        QList<QStringList> body;  // Bina's subject rows
        // Word stores text size in half points, so 17 means 8.5 pt.
        int footerHalfPoints = 0;
    };
    // The three students' slips: two to a Legal page, a break after the
    // second and none after the last, each with its heading and the used subjects.
    static void expectSlips(const qt::Docx& d, const SlipLook& look) {
        // Page sizes are in twentieths of a point, 1440 to the inch: 12240 by 20160 is 8.5 by 14
        // inches.
        const QDomElement size = qt::child(d.body(), QStringLiteral("w:sectPr/w:pgSz"));
        EXPECT_EQ(size.attribute(QStringLiteral("w:w")), "12240") << "Legal";
        EXPECT_EQ(size.attribute(QStringLiteral("w:h")), "20160");
        const QList<QDomElement> t = tables(d);
        // Has to stop here on a wrong count, because the loop below indexes up to t[8].
        ASSERT_EQ(t.size(), 9) << "header, subjects and signatures for each of three slips";
        EXPECT_EQ(tablesBeforeBreaks(d), QList<int>({6})) << "a break after the second slip, none after the last";
        const int columns = int(look.header.size());
        for (int slip = 0; slip < 3; ++slip) {
            SCOPED_TRACE(slip);
            // Skips the school name, three address lines and an empty line, the first five
            // paragraphs of the header's middle cell.
            EXPECT_EQ(qt::paragraphTexts(qt::cellOf(t[3 * slip], 1, 2)).mid(5),
                      QStringList({look.title, look.subtitle}));
            const QDomElement table = t[3 * slip + 1];
            ASSERT_EQ(qt::children(table, QStringLiteral("w:tr")).size(), look.body.size() + 1);
            for (int c = 1; c <= columns; ++c) {
                const QDomElement cell = qt::cellOf(table, 1, c);
                EXPECT_EQ(qt::paragraphTexts(cell).join(u'|'), look.header[c - 1]);
                // Only the second column, the subjects, is set left; the others are centred.
                EXPECT_EQ(qt::attribute(cell, QStringLiteral("w:p/w:pPr/w:jc")), c == 2 ? "left" : "center") << c;
                EXPECT_EQ(qt::attribute(cell, QStringLiteral("w:tcPr/w:shd"), QStringLiteral("w:fill")), look.shade)
                    << c;
                // Without any run the loop below would pass without having checked anything.
                ASSERT_FALSE(qt::textRuns(cell).isEmpty());
                for (const QDomElement& run : qt::textRuns(cell)) EXPECT_TRUE(qt::isBold(run)) << "heading " << c;
            }
            for (int r = 0; r < look.body.size(); ++r) {
                // Number and subject are the same for all three students, but grades are not, so
                // the other columns are compared only for Bina, after the loop.
                EXPECT_EQ(rowTexts(table, r + 2, 2), look.body[r].mid(0, 2)) << "every slip lists the used subjects";
                EXPECT_EQ(qt::attribute(qt::cellOf(table, r + 2, 2), QStringLiteral("w:p/w:pPr/w:jc")), "left");
                for (int c = 1; c <= columns; ++c)
                    for (const QDomElement& run : qt::textRuns(qt::cellOf(table, r + 2, c)))
                        EXPECT_FALSE(qt::isBold(run)) << "row " << r + 2 << " column " << c;
            }
            // The footer line's size: the grade range is the last text before the next slip's header.
            QDomElement footer;
            // Reads the paragraphs after the signatures and stops at the first element that is not
            // one: the next slip's header table, or the section properties at the end of the body.
            for (QDomElement e = t[3 * slip + 2].nextSiblingElement();
                 !e.isNull() && e.tagName() == QLatin1String("w:p"); e = e.nextSiblingElement())
                if (qt::textOf(e).startsWith(QStringLiteral("[Grade Range"))) footer = e;
            ASSERT_FALSE(footer.isNull());
            EXPECT_EQ(qt::attribute(qt::textRuns(footer).first(), QStringLiteral("w:rPr/w:sz")),
                      QString::number(look.footerHalfPoints));
        }
        // t[4] is the subjects table of the second slip, 3 * 1 + 1.
        for (int r = 0; r < look.body.size(); ++r)
            EXPECT_EQ(rowTexts(t[4], r + 2, columns), look.body[r]) << "Bina's own";
    }
};

TEST_F(SlipsTest, TermSlipsStandTwoToALegalPageWithTheGradesOfTheUsedSubjects) {
    leaveAGapAmongTheSubjects();
    // In the order of the printed columns FA-1, FA-2, SA-1 and Term-1, with %1 for the slot. The
    // names follow no single pattern: only FA-2's ends in Total here.
    const char* columns[] = {"FA1Sub%1", "FA2Sub%1Total", "SA1Sub%1", "Sub%1Term1"};
    // Slot 4's grades, one to a column and all different, so that two columns exchanged would
    // show: Soc. Sci. must read A1, B2, C1, B1.
    const char* grades[] = {"A1", "B2", "C1", "B1"};
    for (int i = 0; i < 4; ++i) {
        // One column name is filled in for three slots: 4 for the third row, 3 which must stay off
        // the slip, and 6 for the last row.
        const QString column = QString::fromLatin1(columns[i]);
        set("Grades", 602, column.arg(4), QString::fromLatin1(grades[i]));
        set("Grades", 602, column.arg(3), QStringLiteral("E1"));  // the unused slot's, never printed
        set("Grades", 602, column.arg(6), QStringLiteral("A2"));
    }
    set("Grades", 601, QStringLiteral("FA1Sub4"), QStringLiteral("E2"));
    // Comes after the grades are written, as the slip prints what this Go reads.
    go("6-A");
    const qt::Docx d = print("Command6", QStringLiteral("Grade Slip Term 1 - 6-A.docx"));
    expectSlips(d, {QStringLiteral("GRADE SLIP"),
                    QStringLiteral("TERM - 1  [2024-25]"),
                    {"S. No.", "Subjects", "FA-1", "FA-2", "SA-1", "Term-1"},
                    QStringLiteral("00CCFF"),
                    {{"1", "Hindi", "", "", "", ""},
                     {"2", "English", "", "", "", ""},
                     {"3", "Soc. Sci.", "A1", "B2", "C1", "B1"},
                     {"4", "Maths", "", "", "", ""},
                     {"5", "Computer", "A2", "A2", "A2", "A2"}},
                    17});
    const QList<QDomElement> t = tables(d);
    // A failed ASSERT inside expectSlips only leaves that function, so the count is checked again
    // before t is indexed here.
    ASSERT_EQ(t.size(), 9);

    // The school name is stored as "Green Valley School" and printed in capitals on the slip; the
    // address lines stay as stored.
    const QStringList header = qt::paragraphTexts(qt::cellOf(t[3], 1, 2));
    EXPECT_EQ(header, QStringList({"GREEN VALLEY SCHOOL", "Main Road", "Hill Town", "PIN 123456", "", "GRADE SLIP",
                                   "TERM - 1  [2024-25]"}));
    const QDomElement table = t[4];
    EXPECT_EQ(qt::attribute(qt::cellOf(table, 4, 2), QStringLiteral("w:p/w:pPr/w:jc")), "left");
    EXPECT_EQ(qt::attribute(qt::cellOf(table, 4, 3), QStringLiteral("w:p/w:pPr/w:jc")), "center");
    // Row 4, column 3 is slot 4 under FA-1. Asha's E2 there against Bina's A1 shows that the
    // students' grades are not mixed up.
    EXPECT_EQ(qt::textOf(qt::cellOf(t[1], 4, 3)), "E2") << "Asha's";

    const QString text = bodyText(d);
    EXPECT_TRUE(text.contains(QStringLiteral("Student Name: Bina     Roll No: 2     Class: 6-A")));
    // The class teacher comes from the class's details, the other two names from the school's
    // settings; each stands in brackets above its office.
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(t[5], 1, 1)), QStringList({"[M. Roy]", "Class Teacher"}));
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(t[5], 1, 2)), QStringList({"[K. Pal]", "Exam In-Charge"}));
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(t[5], 1, 3)), QStringList({"[R. Sen]", "Principal"}));
    EXPECT_TRUE(text.contains(QStringLiteral("[Grade Range: 91-100=A1, 81-90=A2, 71-80=B1, 61-70=B2, 51-60=C1, "
                                             "41-50=C2, 33-40=D, 20-32=E1, 0-20=E2]")));
}

TEST_F(SlipsTest, PageBreaksFollowEverySecondSlipButTheLast) {
    // One and two students need no break, four need one and five need two, which covers odd and
    // even counts on both sides of a full page.
    for (int students : {1, 2, 4, 5}) {
        SCOPED_TRACE(students);
        // Only the profiles of the round before are removed; its Grades rows stay behind.
        ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM StudentProfile WHERE ClassSec = '7-A'")));
        for (int i = 1; i <= students; ++i)
            ASSERT_TRUE(db.db().exec(QStringLiteral("INSERT INTO StudentProfile (StudentName, ClassSec, AdmNo, Roll) "
                                                    "VALUES (?, '7-A', ?, ?)"),
                                     {QStringLiteral("S%1").arg(i), 700 + i, i}));
        // The class would be refused without Grades rows. Those left from earlier rounds are
        // skipped by NOT IN, so a student who comes back, such as 701, does not get a second row.
        ASSERT_TRUE(db.db().exec(QStringLiteral("INSERT INTO Grades (StudentName, ClassSec, AdmNo, Roll) "
                                                "SELECT StudentName, ClassSec, AdmNo, Roll FROM StudentProfile "
                                                "WHERE ClassSec = '7-A' AND AdmNo NOT IN (SELECT AdmNo FROM Grades)")));
        go("7-A");
        const qt::Docx d = print("Command7", QStringLiteral("Mark Grade Slip FA-1 - 7-A.docx"));
        QList<int> expected;
        // The strict comparison leaves out a break after the last slip: four students give {6},
        // five give {6, 12}.
        for (int slip = 2; slip < students; slip += 2) expected << 3 * slip;
        EXPECT_EQ(tablesBeforeBreaks(d), expected);
        EXPECT_EQ(tables(d).size(), 3 * students);
    }
}

// Seven subjects, a long class teacher's name and tall photos: the footer
// wraps, and blank lines at a page's end would spill onto a sheet of their own.
TEST_F(SlipsTest, APageEndsWithItsLastSlipsFooterAndPicturesStayInTheirBoxes) {
    // Fills all seven slots, so that the subjects table is longer than in the other tests, and the
    // slips leave less room on the page.
    for (int slot = 1; slot <= 7; ++slot)
        setClassDetail(QStringLiteral("6-A"), QStringLiteral("Subject%1").arg(slot), QStringLiteral("Subject Number %1").arg(slot));
    // The count of subjects has to be raised along with the slots that are filled.
    setClassDetail(QStringLiteral("6-A"), QStringLiteral("TotalSubjects"), QStringLiteral("7"));
    setClassDetail(QStringLiteral("6-A"), QStringLiteral("ClassTeacher"),
                   QStringLiteral("Mrs. Parminder Kaur Sandhu-Dhaliwal (Class Teacher of VI-A)"));
    qt::saveBannerLogos();
    // Odd proportions test whether a photo is fitted into its box. The photos of all three
    // students are replaced in each round, so no slip keeps an earlier shape.
    for (const qt::PhotoShape& shape : qt::oddPhotoShapes()) {
        SCOPED_TRACE(shape.name);
        qt::savePhotos({601, 602, 603}, shape);
        go("6-A");
        // The two forms differ in the size of their last line: the FA-4 slip prints the grade
        // range at 20 half points, the term slip at 17.
        for (const char* button : {"Command10", "Command6"}) {
            const qt::Docx d = print(button, button == QLatin1String("Command10")
                                                 ? QStringLiteral("Mark Grade Slip FA-4 - 6-A.docx")
                                                 : QStringLiteral("Grade Slip Term 1 - 6-A.docx"));
            qt::expectPicturesInTheirBoxes(d, QString::fromLatin1(button));
            const QList<QDomElement> t = tables(d);
            ASSERT_EQ(t.size(), 9);
            // Ends at the next table or the section properties, and also at the end of the body,
            // because a null QDomElement has an empty tag name.
            const auto paragraphsAfter = [](const QDomElement& table) {
                QStringList texts;
                for (QDomElement e = table.nextSiblingElement(); e.tagName() == QLatin1String("w:p");
                     e = e.nextSiblingElement())
                    texts << qt::textOf(e);
                return texts;
            };
            // Between the two slips of a page the gap stays; the page's second
            // slip and the last end with their footer, the break in it.
            EXPECT_EQ(paragraphsAfter(t[2]).mid(2), QStringList(6, QString())) << button;  // the next slip's header in the seventh
            // Slip 1 is the second on its page and slip 2 the last of the document, with
            // signatures in t[5] and t[8]. An empty paragraph after either footer would fail here.
            for (int slip : {1, 2}) {
                const QStringList after = paragraphsAfter(t[3 * slip + 2]);
                ASSERT_FALSE(after.isEmpty());
                EXPECT_TRUE(after.last().startsWith(QStringLiteral("[Grade Range"))) << button << " slip " << slip;
            }
            // Climbs from the break to its run and on to its paragraph. With no break at all,
            // value(0) is a null element whose text is empty, so the check fails instead of
            // crashing.
            const QDomElement breakParagraph = qt::descendants(d.body(), QStringLiteral("w:br")).value(0).parentNode().parentNode().toElement();
            EXPECT_TRUE(qt::textOf(breakParagraph).startsWith(QStringLiteral("[Grade Range"))) << button;
        }
    }
}

// Prints six assessments in two forms, twelve documents in all, and holds each against the same
// rows; what differs between assessments is the title line, the maximum marks and the size of the
// footer.
TEST_F(SlipsTest, EachAssessmentPrintsItsOwnMarksAndGradesInBothFormsTwoToALegalPage) {
    const struct {
        // The button to press, and the short name that ends up in the document's file name.
        const char* button;
        const char* key;
        // Compared letter for letter, with the uneven spaces: two before the dash in the formative
        // lines, and two before the session in SA-1's.
        const char* subtitle;
        const char* original;  // "%1" is the slot
        // Used for both ConvertedMarks and Grades, which share these column names. For FA-2 and
        // FA-4 the name ends in Total, for the other four it does not.
        const char* result;
        const char* maximum;
        const char* conversion;
        int mm, converted;  // each its own, so that another assessment's shows
        // Only FA-4 differs, with 20 half points, or 10 pt, against 8.5 pt for the rest.
        int footerHalfPoints;
    } cases[] = {
        {"Command7", "FA-1", "[Formative Assessment  - 1] [2024-25]",
         "FA1Sub%1Total", "FA1Sub%1", "FA1MM", "FA1Conv", 20, 10, 17},
        {"Command8", "FA-2", "[Formative Assessment  - 2] [2024-25]",
         "FA2Sub%1Total", "FA2Sub%1Total", "FA2MM", "FA2Conv", 25, 15, 17},
        {"Command9", "FA-3", "[Formative Assessment  - 3] [2024-25]",
         "FA3Sub%1Total", "FA3Sub%1", "FA3MM", "FA3Conv", 30, 20, 17},
        {"Command10", "FA-4", "[Formative Assessment  - 4] [2024-25]",
         "FA4Sub%1Total", "FA4Sub%1Total", "FA4MM", "FA4Conv", 35, 40, 20},
        {"Command11", "SA-1", "[Summative Assessment - 1]  [2024-25]",
         "SA1Sub%1", "SA1Sub%1", "SA1MM", "SA1Conv", 80, 60, 17},
        {"Command12", "SA-2", "[Summative Assessment - 2] [2024-25]",
         "SA2Sub%1", "SA2Sub%1", "SA2MM", "SA2Conv", 90, 100, 17},
    };
    // Bina's original and converted marks and grade by slot (the others' marks
    // stay 0); slot 3 is unused and never printed.
    const struct {
        // Slots 1 and 5 are not given here, so Hindi and Maths show what an unset subject prints:
        // marks of 0 and an empty grade.
        int slot;
        // 17.5 shows that a fraction is kept, while whole numbers such as 88 must come out without
        // decimals.
        double original, converted;
        const char* grade;
    } marks[] = {{2, 17.5, 88, "A2"}, {3, 9, 45, "E1"}, {4, 12, 60, "C1"}, {6, 19, 95, "A1"}};
    leaveAGapAmongTheSubjects();
    // Fills the columns of all six assessments before the first print, so the class holds them
    // side by side and a slip has to pick its own maximum marks.
    for (const auto& c : cases) {
        setClassDetail(QStringLiteral("6-A"), QString::fromLatin1(c.maximum), c.mm);
        setClassDetail(QStringLiteral("6-A"), QString::fromLatin1(c.conversion), c.converted);
        for (const auto& m : marks) {
            set("OriginalMarks", 602, QString::fromLatin1(c.original).arg(m.slot), m.original);
            set("ConvertedMarks", 602, QString::fromLatin1(c.result).arg(m.slot), m.converted);
            set("Grades", 602, QString::fromLatin1(c.result).arg(m.slot), QString::fromLatin1(m.grade));
        }
    }
    // Slots 2, 4 and 6 of the marks above land in rows 2, 3 and 5, because the unused slot 3 takes
    // no row.
    const QList<QStringList> gradesOnly = {{"1", "Hindi", ""},
                                           {"2", "English", "A2"},
                                           {"3", "Soc. Sci.", "C1"},
                                           {"4", "Maths", ""},
                                           {"5", "Computer", "A1"}};
    const QList<QStringList> marksAndGrades = {{"1", "Hindi", "0", "0", ""},
                                               {"2", "English", "17.5", "88", "A2"},
                                               {"3", "Soc. Sci.", "12", "60", "C1"},
                                               {"4", "Maths", "0", "0", ""},
                                               {"5", "Computer", "19", "95", "A1"}};
    for (const auto& c : cases) {
        for (const bool withMarks : {false, true}) {
            SCOPED_TRACE(std::string(c.button) + (withMarks ? " with marks" : " grades only"));
            // Go puts the choice back to grades only, so Option4 has to be clicked after it and
            // not before.
            go("6-A");
            if (withMarks) get<QRadioButton>(form.get(), "Option4")->click();
            const qt::Docx d =
                print(c.button, QStringLiteral("Mark Grade Slip %1 - 6-A.docx").arg(QString::fromLatin1(c.key)));
            // Unlike the term slip's, the heading row is bold without shading.
            SlipLook look{QStringLiteral("MARK / GRADE SLIP"), QString::fromLatin1(c.subtitle), {}, QString(),
                          withMarks ? marksAndGrades : gradesOnly, c.footerHalfPoints};
            // '|' parts the two paragraphs of a heading cell. For FA-1 the original marks read [MM
            // = 20] and the converted ones [MM = 10].
            look.header = withMarks ? QStringList({"S. No.", "Subjects",
                                                   QStringLiteral("Original Marks|[MM = %1]").arg(c.mm),
                                                   QStringLiteral("Converted Marks|[MM = %1]").arg(c.converted),
                                                   "Grades"})
                                    : QStringList({"S. No.", "Subjects", "Grades"});
            expectSlips(d, look);
            const QList<QDomElement> t = tables(d);
            ASSERT_EQ(t.size(), 9);
            // The grade is in the last column of either form, 3 or 5. Row 3 is English, where Bina
            // has A2, so an empty cell shows that her grade did not reach Asha's slip.
            EXPECT_EQ(qt::textOf(qt::cellOf(t[1], 3, int(look.header.size()))), "") << "Asha has no grade";
        }
    }
}

TEST_F(SlipsTest, AMissingPhotoLeavesItsCellEmptyAndTheSlipIsMade) {
    // Only Bina, 602, gets a photo, so one document shows both cases: Asha's slip without a
    // picture in t[0] and Bina's with one in t[3].
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(paths::studentPhotoFile(602), "JPG"));
    go("6-A");
    const qt::Docx d = print("Command6", QStringLiteral("Grade Slip Term 1 - 6-A.docx"));
    const QList<QDomElement> t = tables(d);
    ASSERT_EQ(t.size(), 9);
    // The third cell of the header table is the photo's place. It stays in the table when there is
    // no file, only empty.
    EXPECT_TRUE(qt::descendants(qt::cellOf(t[0], 1, 3), QStringLiteral("w:drawing")).isEmpty());
    EXPECT_EQ(qt::textOf(qt::cellOf(t[0], 1, 3)), "") << "no placeholder text";
    EXPECT_EQ(qt::descendants(qt::cellOf(t[3], 1, 3), QStringLiteral("w:drawing")).size(), 1);
}

TEST_F(SlipsTest, ClassesNineAndTenPrintTheirUpscaledGrades) {
    set("Grades", 901, QStringLiteral("SA1Sub1"), QStringLiteral("B1"));
    set("UpscaledGrades", 901, QStringLiteral("SA1Sub1"), QStringLiteral("A2*"));
    // The two tables hold different grades for the same column, B1 and A2*, so the printed text
    // tells which one was read.
    go("9-B");
    const qt::Docx d = print("Command11", QStringLiteral("Mark Grade Slip SA-1 - 9-B.docx"));
    // Dev is the only student of 9-B, so the subjects of the first slip are his; row 2 is the
    // first subject.
    EXPECT_EQ(rowTexts(tables(d)[1], 2, 3), QStringList({"1", "Hindi", "A2*"}));
}

TEST_F(SlipsTest, TheBlankMarkSlipListsTheClassWithAnEmptyMarksColumn) {
    go("6-A");
    const qt::Docx d = print("Command5", QStringLiteral("Blank Mark Slip - 6-A.docx"));
    const QDomElement size = qt::child(d.body(), QStringLiteral("w:sectPr/w:pgSz"));
    // In twentieths of a point, 16838 is 297 mm. This list goes on A4, unlike the grade slips on
    // Legal paper.
    EXPECT_EQ(size.attribute(QStringLiteral("w:h")), "16838") << "A4";
    const QStringList text = qt::paragraphTexts(d.body());
    // Here the school name is printed as it is stored, not in capitals as on the slips.
    EXPECT_EQ(text.mid(0, 6), QStringList({"Green Valley School", "Main Road", "Hill Town", "PIN 123456", "",
                                           "Name of Exam:...........................        Subject: "
                                           "....................      Max. Marks:........"}));
    EXPECT_EQ(text.last(), "Name of Sub. Teacher: .................................           "
                           "Signature:......................");
    const QList<QDomElement> t = tables(d);
    ASSERT_EQ(t.size(), 1);
    // The heading and the three students of 6-A; Dev of 9-B must not be listed.
    EXPECT_EQ(qt::children(t[0], QStringLiteral("w:tr")).size(), 4);
    EXPECT_EQ(rowTexts(t[0], 1, 4), QStringList({"Roll", "Adm. No.", "Student Name", "Marks"}));
    // The marks cell is there but empty, to be filled in by hand.
    EXPECT_EQ(rowTexts(t[0], 2, 4), QStringList({"1", "601", "Asha", ""}));
    EXPECT_EQ(rowTexts(t[0], 4, 4), QStringList({"3", "603", "Chandra", ""}));
    EXPECT_EQ(qt::attribute(qt::cellOf(t[0], 1, 3), QStringLiteral("w:p/w:pPr/w:jc")), "left");
    EXPECT_EQ(qt::attribute(qt::cellOf(t[0], 2, 1), QStringLiteral("w:p/w:pPr/w:jc")), "center");
}

TEST_F(SlipsTest, ASlipThatCannotBeMadeOrWrittenSaysSo) {
    go("6-A");
    // Set only after the class has loaded, so the message that follows can come from the printing
    // alone.
    documents->refuse = true;
    click(form.get(), "Command6");
    EXPECT_EQ(texts(), QStringList({"The document could not be written."}));
    EXPECT_EQ(titles(), QStringList({"Attention"}));
    documents->refuse = false;
    sink.clear();
    // Goes before the second Go, because the loaded class would otherwise still hold Bina's row.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM ConvertedMarks WHERE AdmNo = 602")));
    // Loading succeeds without the converted marks, since go() demands a loaded class; their lack
    // is noticed only by a slip that prints them. The go() also clears the messages, so the next
    // check sees only what the click brings.
    go("6-A");
    click(form.get(), "Command8");
    EXPECT_TRUE(sink.shown().isEmpty()) << "grades only need no converted marks";
    // The same button now needs the converted marks as well, which is the only difference from the
    // print that just succeeded.
    get<QRadioButton>(form.get(), "Option4")->click();
    // Taken after the print with grades only, which added a document of its own.
    const size_t before = documents->documents.size();
    click(form.get(), "Command8");
    EXPECT_EQ(documents->documents.size(), before) << "nothing is built";
    EXPECT_EQ(texts(), QStringList({"The student Bina has no row in ConvertedMarks. Nothing was printed."}));
}

}  // namespace
}  // namespace quenlo::reports
