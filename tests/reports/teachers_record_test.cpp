// The teachers' records of classes 6-8 and 9-10, read back from their
// documents, and their content as the loaded class gives it.
#include "documents/docx_probe.h"
#include "documents/picture_boxes.h"
#include "documents/docx_writer.h"
#include "reports/report_card_texts.h"
#include "reports/reports_texts.h"
#include "reports/teachers_record_printout.h"
#include "reports/teachers_record_rows.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::reports;
using quenlo::documents::WordReportWriter;

namespace {

// The tests write teachers' records with writeTeachersRecord or writeClassTeachersRecords and read
// the Word document back as XML. A record is two spreads, each a table whose first and third cells
// are the left and right halves of a page and whose middle cell is the gutter; halvesOf finds
// those halves, and the grids are tables nested in them. CardKind::Booklet gives the layout of
// classes 6-8 and CardKind::Profile that of 9-10. Most tests use the hand-made samples, while the
// LoadedRecords tests fill a database and check the loaded rows, the document made from them and
// the refusals.
QStringList strings(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

// The class name stays 9-A for both kinds, because the layout follows the CardKind handed to the
// writer. That is why the booklet tests also expect "Class: 9-A".
RecordClass sampleClass() {
    RecordClass c;
    c.card.school.name = QStringLiteral("Green Valley School");
    c.card.school.session = QStringLiteral("2026-27");
    c.card.school.principal = QStringLiteral("R. Iyer");
    c.card.school.examIncharge = QStringLiteral("S. Das");
    c.card.className = QStringLiteral("9-A");
    c.card.classTeacher = QStringLiteral("M. Rao");
    // The maxima stand in the column order of the original marks. The second is a null string on
    // purpose of the FA-2 header, which must then read "[]", while the first gives "[40]" and the
    // last "[80]".
    c.maxima = {QStringLiteral("40"), QString(), QStringLiteral("80"), QStringLiteral("40"), QStringLiteral("40"),
                QStringLiteral("80")};
    return c;
}

SubjectGrades subject(const char* name, const char* overall) {
    SubjectGrades s;
    s.name = QString::fromUtf8(name);
    s.scopes.fill(QStringLiteral("B1"));
    // The last scope is the overall grade. It has to be set after the fill, which would otherwise
    // put B1 back over it.
    s.scopes[kScopeColumns - 1] = QString::fromUtf8(overall);
    s.point = QStringLiteral("8");
    return s;
}

// Values count up from first, so a shifted or swapped column shows at once: a count of 11 from 60
// gives 60 to 70, and 6 from 30 gives 30 to 35.
MarksRow marksRow(const char* name, int count, int first) {
    MarksRow r{QString::fromUtf8(name), {}};
    for (int i = 0; i < count; ++i) r.values << QString::number(first + i);
    return r;
}

// A complete record of three subjects. secondOverall replaces the overall grade of English alone,
// so a test can change the verdict through one subject while Hindi stays at B1 and Maths at B2.
StudentRecord sampleRecord(const char* name = "Asha Rani", const char* secondOverall = "A2") {
    StudentRecord r;
    StudentCard& card = r.card;
    card.student.name = QString::fromUtf8(name);
    card.student.classSec = QStringLiteral("9-A");
    card.student.roll = QStringLiteral("4");
    card.student.admNo = QStringLiteral("501");
    // The photo test saves its pictures under this same number, so the two must change together.
    card.student.admissionNumber = 501;
    card.grades.subjects = {subject("Hindi", "B1"), subject("English", secondOverall), subject("Maths", "B2")};
    card.grades.totals.fill(QStringLiteral("B1"));
    card.grades.cgpa = QStringLiteral("7.4");
    card.coScholastic.lifeSkills[0] = {QStringLiteral("Thinks things through."), QStringLiteral("A")};
    card.misc = {{QStringLiteral("G. K."), {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A1")}}};
    // The first entry is the count printed in the upscale notes. A "0" is still text to print, so
    // the notes must appear for it as well.
    card.upscale = {QStringLiteral("0"), QString(), QString()};
    card.totalPoints = QStringLiteral("52");
    for (const char* s : {"Hindi", "English", "Maths"}) {
        r.marks.converted << marksRow(s, 11, 60);
        r.marks.original << marksRow(s, 6, 30);
    }
    // Totals run from 70 to 80. The last one, 80, is expected both at the end of the Total row and
    // after "Overall Grade Point:".
    for (int i = 0; i < 11; ++i) r.marks.convertedTotals << QString::number(70 + i);
    r.marks.originalTotals = strings({"101", "102", "103", "104", "105", "106"});
    return r;
}

// The document read back, after the schema check.
qt::Docx validated(const WordReportWriter& w) {
    const auto bytes = quenlo::documents::docxBytes(*w.document());
    // An ASSERT here would not compile, since it returns without a value and this function returns
    // a document. The failure is recorded instead, and the check of the bytes is skipped when
    // there are none.
    EXPECT_TRUE(bytes.has_value());
    if (bytes) qt::expectValid(*bytes, QStringLiteral("teachers record"));
    return qt::finish(w);
}

// Writes one student's record and reads it back without the schema check; tests that want the
// check call validated on their own writer. The default record is built anew for each call.
qt::Docx record(CardKind kind, const StudentRecord& r = sampleRecord()) {
    WordReportWriter w;
    writeTeachersRecord(w, kind, sampleClass(), r);
    return qt::finish(w);
}

using qt::cellText;
using qt::gridWidths;
using qt::pageBreaks;
using qt::rows;
using qt::rowTexts;
using qt::tables;

// Keeps the paragraphs of a cell apart, which matters for two-line headers and signature blocks.
// Row and column count from 1, whereas the list from rows counts from 0.
QStringList cellParagraphs(const QDomElement& table, int row, int column) {
    return qt::paragraphTexts(qt::cellOf(table, row, column));
}

// The halves of page 1 and 2 of the first student.
struct Halves {
    QDomElement page1, page2;
    // Any page other than 1 means page 2. Columns 1 and 3 are the halves; column 2 is the gutter
    // between them.
    QDomElement left(int page) const { return qt::cellOf(page == 1 ? page1 : page2, 1, 1); }
    QDomElement right(int page) const { return qt::cellOf(page == 1 ? page1 : page2, 1, 3); }
};
Halves halvesOf(const qt::Docx& d) {
    const auto spreads = tables(d.body());
    // value gives a null element when a spread is missing, so a short document ends in failed
    // expectations and not in an index out of range. In a document of several students these are
    // the first student's spreads.
    return {spreads.value(0), spreads.value(1)};
}

// Word measures grid widths in twentieths of a point, so 60 points become "1200". The results are
// strings because they are compared with attribute texts.
QStringList twips(std::initializer_list<int> points) {
    QStringList out;
    for (int p : points) out << QString::number(p * 20);
    return out;
}

}  // namespace

TEST(TeachersRecord, TwoLandscapeSpreadsWithTheBreakBetweenThem) {
    const struct {
        CardKind kind;
        QStringList page2;
    } cases[] = {{CardKind::Booklet, twips({370, 40, 365})}, {CardKind::Profile, twips({365, 45, 365})}};
    for (const auto& c : cases) {
        WordReportWriter w;
        writeTeachersRecord(w, c.kind, sampleClass(), sampleRecord());
        const qt::Docx d = validated(w);
        const auto spreads = tables(d.body());
        ASSERT_EQ(spreads.size(), 2);
        EXPECT_EQ(gridWidths(spreads[0]), twips({350, 75, 350}));
        EXPECT_EQ(gridWidths(spreads[1]), c.page2);
        for (const QDomElement& s : spreads) EXPECT_TRUE(cellText(s, 1, 2).isEmpty()) << "the gutter stays empty";
        EXPECT_EQ(pageBreaks(d.body()), 1);
        // The count above does not tell where the break is. This places it in the element right
        // after the first spread, and with a count of one there is none left to open an empty page
        // after the second.
        EXPECT_EQ(pageBreaks(spreads[0].nextSiblingElement()), 1);
        EXPECT_EQ(qt::attribute(d.body(), QStringLiteral("w:sectPr/w:pgSz"), QStringLiteral("w:orient")),
                  QStringLiteral("landscape"));
    }
}

TEST(TeachersRecord, PageOneHoldsTheAreasAndTheCoverWithHealth) {
    const struct {
        CardKind kind;
        int lifeSkillRows;
        QString firstLifeSkill;
        QString titleSize;  // half points
    } cases[] = {{CardKind::Booklet, 10, QStringLiteral("01. Self Awareness: Thinks things through."), QStringLiteral("24")},
                 {CardKind::Profile, 3, QStringLiteral("01. Thinking: Thinks things through."), QStringLiteral("28")}};
    for (const auto& c : cases) {
        const Halves h = halvesOf(record(c.kind));
        const QStringList left = qt::paragraphTexts(h.left(1));
        EXPECT_EQ(left.value(0), QStringLiteral("Part 2 - Co Scholastic Areas"));
        const auto areas = tables(h.left(1));
        ASSERT_EQ(areas.size(), 6);
        EXPECT_EQ(rows(areas[0]).size(), c.lifeSkillRows);
        EXPECT_EQ(cellText(areas[0], 1, 1), c.firstLifeSkill);
        EXPECT_EQ(cellText(areas[0], 1, 2), QStringLiteral("A"));
        EXPECT_EQ(gridWidths(areas[0]), twips({300, 20}));

        const auto cover = tables(h.right(1));
        ASSERT_EQ(cover.size(), 4);  // logo header, details beside the photo, attendance, health
        EXPECT_EQ(gridWidths(cover[0]), twips({70, 200, 70}));
        // Health is the fourth table of the cover, and its third row begins with the left eye.
        EXPECT_EQ(cellText(cover[3], 3, 1), QStringLiteral("Vision Left:"));
        const QStringList right = qt::paragraphTexts(h.right(1));
        EXPECT_TRUE(right.contains(QStringLiteral("Health Status")));
        EXPECT_FALSE(right.join(QString()).contains(QStringLiteral("Sign."))) << "no booklet signatures";
        for (const QDomElement& p : qt::children(h.right(1), QStringLiteral("w:p"))) {
            if (qt::textOf(p) == QLatin1String("REPORT CARD [2026-27]")) {
                EXPECT_EQ(qt::attribute(p, QStringLiteral("w:r/w:rPr/w:sz")), c.titleSize);
            }
        }
    }
}

TEST(TeachersRecord, ClassesNineAndTenSumUpTheCoScholasticSideWithTheUpscaleNote) {
    const Halves h = halvesOf(record(CardKind::Profile));
    const QStringList left = qt::paragraphTexts(h.left(1));
    EXPECT_TRUE(left.contains(QStringLiteral("Total Points for Co Scholastic Areas: 52")));
    EXPECT_TRUE(left.contains(QStringLiteral("Overall FA: B1")));
    // The B1 comes from the totals of the grades and the 7.4 in brackets from cgpa. The comparison
    // is with the whole paragraph, so the spaces inside and at the end count too.
    EXPECT_TRUE(left.contains(QStringLiteral("CGPA: B1  [7.4]        * Upscaled in 0 Subject(s)      ")))
        << "the note stands also for no raised subject";
    const QStringList right = qt::paragraphTexts(h.right(2));
    // Page 2 spells the note "Up Scaled" and page 1 "Upscaled". The checks on the junior record
    // below therefore look for each spelling on its own page.
    EXPECT_TRUE(right.contains(QStringLiteral("*Up Scaled in 0 Subject(s)      ")));
    EXPECT_TRUE(right.contains(QStringLiteral("Overall FA: B1     Overall SA: B1     CGPA: B1  [7.4]")));
    // The record of classes 6-8 has neither.
    const Halves junior = halvesOf(record(CardKind::Booklet));
    EXPECT_FALSE(qt::textOf(junior.left(1)).contains(QStringLiteral("Upscaled")));
    EXPECT_FALSE(qt::textOf(junior.right(2)).contains(QStringLiteral("Up Scaled")));
}

TEST(TeachersRecord, ConvertedMarksUnderAnUpwardHeaderWithTheTotalsRow) {
    for (CardKind kind : {CardKind::Booklet, CardKind::Profile}) {
        const Halves h = halvesOf(record(kind));
        const QStringList left = qt::paragraphTexts(h.left(2));
        EXPECT_EQ(left.value(0), QStringLiteral("Converted Marks [Out of 100]"));
        EXPECT_TRUE(left.contains(QStringLiteral("Name: Asha Rani         Roll: 4")));
        EXPECT_TRUE(left.contains(QStringLiteral("Overall Grade Point: 80")));
        const auto grids = tables(h.left(2));
        ASSERT_EQ(grids.size(), 2);
        const QDomElement converted = grids[0];
        // Five rows are the header, three subjects and the totals.
        ASSERT_EQ(rows(converted).size(), 5);
        // The subject column and eleven marks columns take 60 + 11 * 25 = 335 points, which fits
        // into the narrower left half of 365.
        EXPECT_EQ(gridWidths(converted), twips({60, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25}));
        EXPECT_EQ(rowTexts(converted, 1), strings({"Subject", "FA-1", "FA-2", "SA-1", "Term-1", "FA-3", "FA-4",
                                                   "SA-2", "Term-2", "All FA", "All SA", "Overall"}));
        const QDomElement header = rows(converted)[0];
        // The height of 600 is 30 points. With the rule "exact" Word keeps that height whatever
        // the header text needs, so the turned labels cannot stretch the row.
        EXPECT_EQ(qt::attribute(header, QStringLiteral("w:trPr/w:trHeight")), QStringLiteral("600"));
        EXPECT_EQ(qt::attribute(header, QStringLiteral("w:trPr/w:trHeight"), QStringLiteral("w:hRule")),
                  QStringLiteral("exact"));
        const QDomElement first = qt::cellOf(converted, 1, 2);
        // The value btLr turns the text to read from bottom to top, which lets the labels stand in
        // columns of 25 points.
        EXPECT_EQ(qt::attribute(first, QStringLiteral("w:tcPr/w:textDirection")), QStringLiteral("btLr"));
        EXPECT_EQ(qt::attribute(first, QStringLiteral("w:tcPr/w:shd"), QStringLiteral("w:fill")), QStringLiteral("00CCFF"));
        // Row 3 is English, after the header and Hindi, and its marks start at 60 like those of
        // the other subjects.
        EXPECT_EQ(rowTexts(converted, 3).mid(0, 3), strings({"English", "60", "61"}));
        EXPECT_EQ(rowTexts(converted, 5), strings({"Total", "70", "71", "72", "73", "74", "75", "76", "77", "78",
                                                   "79", "80"}));
    }
}

TEST(TeachersRecord, OriginalMarksUnderTwoLineMaximaHeaders) {
    const struct {
        CardKind kind;
        int subjectWidth;
    } cases[] = {{CardKind::Booklet, 60}, {CardKind::Profile, 50}};
    for (const auto& c : cases) {
        const Halves h = halvesOf(record(c.kind));
        EXPECT_TRUE(qt::paragraphTexts(h.left(2)).contains(QStringLiteral("Original Marks Secured")));
        const QDomElement original = tables(h.left(2)).value(1);
        // Six columns of 45 points leave room for level headers, so no text direction is expected
        // here, unlike in the converted grid. The widths add up to 330 points for the booklet and
        // 320 for the profile.
        EXPECT_EQ(gridWidths(original), twips({c.subjectWidth, 45, 45, 45, 45, 45, 45}));
        // The label and its maximum are two paragraphs of one cell. Read as one text they would
        // run together and the line break would go unchecked.
        EXPECT_EQ(cellParagraphs(original, 1, 2), strings({"FA-1", "[40]"}));
        EXPECT_EQ(cellParagraphs(original, 1, 3), strings({"FA-2", "[]"})) << "a missing maximum leaves the brackets";
        EXPECT_EQ(cellParagraphs(original, 1, 7), strings({"SA-2", "[80]"}));
        EXPECT_TRUE(qt::child(qt::cellOf(original, 1, 2), QStringLiteral("w:tcPr/w:textDirection")).isNull());
        EXPECT_EQ(qt::attribute(rows(original)[0], QStringLiteral("w:trPr/w:trHeight")), QStringLiteral("600"));
        EXPECT_EQ(rowTexts(original, 2), strings({"Hindi", "30", "31", "32", "33", "34", "35"}));
        EXPECT_EQ(rowTexts(original, 5), strings({"Total", "101", "102", "103", "104", "105", "106"}));
    }
}

TEST(TeachersRecord, ScholasticSideOfEachKind) {
    {
        const Halves h = halvesOf(record(CardKind::Booklet));
        const QStringList right = qt::paragraphTexts(h.right(2));
        EXPECT_EQ(right.value(0), QStringLiteral("Part 1 - Academic Performance : Scholastic Areas"));
        EXPECT_TRUE(right.contains(QStringLiteral("Class: 9-A             Session: 2026-27")));
        EXPECT_TRUE(right.contains(QStringLiteral("Overall Grade: B1")));
        const auto t = tables(h.right(2));
        ASSERT_EQ(t.size(), 3);  // grades, miscellaneous subjects, signatures
        // Thirteen columns add up to 336 points here and to 331 in the profile, where the subject
        // column is narrower and the last but one is wider. Both fit into the right half of 365.
        EXPECT_EQ(gridWidths(t[0]), twips({60, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23}));
        // Row 5 is the totals row, after the header and three subjects. Its last cell holds the
        // CGPA, in the column where the subjects have their grade point.
        EXPECT_EQ(rowTexts(t[0], 5).last(), QStringLiteral("7.4"));
        EXPECT_EQ(rowTexts(t[1], 1), strings({"Subjects", "Term-1", "Term-2", "Overall"}));
        EXPECT_TRUE(qt::child(qt::cellOf(t[1], 1, 1), QStringLiteral("w:tcPr/w:shd")).isNull());
        // The three empty paragraphs leave the space for signing above the bracketed name.
        EXPECT_EQ(cellParagraphs(t[2], 1, 2), strings({"", "", "", "[S. Das]", "Exam I/C"}));
        EXPECT_EQ(gridWidths(t[2]), twips({100, 100, 100}));
    }
    {
        const Halves h = halvesOf(record(CardKind::Profile));
        const QStringList right = qt::paragraphTexts(h.right(2));
        // The sample's overall grades B1, A2 and B2 give "Qualified".
        EXPECT_TRUE(right.contains(QStringLiteral("Result [Qualified / EIOP]: Qualified")));
        const auto t = tables(h.right(2));
        ASSERT_EQ(t.size(), 3);
        EXPECT_EQ(gridWidths(t[0]), twips({50, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 28, 23}));
        EXPECT_EQ(rowTexts(t[0], 1).last(), QStringLiteral("GP"));
        EXPECT_EQ(rowTexts(t[0], 2).last(), QStringLiteral("8"));
        EXPECT_FALSE(qt::child(qt::cellOf(t[1], 1, 1), QStringLiteral("w:tcPr/w:shd")).isNull());
        // The profile signs in two rows of two, where the booklet has three signatures side by
        // side. The first row carries no names, so the principal stands in the second.
        ASSERT_EQ(rows(t[2]).size(), 2);
        EXPECT_EQ(rowTexts(t[2], 1), strings({"", ""}));
        EXPECT_EQ(cellParagraphs(t[2], 2, 2), strings({"", "", "", "[R. Iyer]", "Principal"}));
    }
}

TEST(TeachersRecord, ResultVerdictFromTheOverallGrades) {
    const struct {
        const char* overall;
        QString verdict;
    } cases[] = {{"E1", QStringLiteral("EIOP")},   {"E2@", QStringLiteral("EIOP")}, {"E1*", QStringLiteral("Qualified")},
                 {"D*", QStringLiteral("Qualified")}, {"", QString()}};
    for (const auto& c : cases) {
        const Halves h = halvesOf(record(CardKind::Profile, sampleRecord("Asha Rani", c.overall)));
        // The whole paragraph is compared, so the case without a verdict also proves that nothing
        // follows the colon and its space.
        EXPECT_TRUE(qt::paragraphTexts(h.right(2)).contains(QStringLiteral("Result [Qualified / EIOP]: ") + c.verdict))
            << c.overall;
    }
}

TEST(TeachersRecord, WholeClassStartsEachStudentAlikeAndEndsWithoutAnEmptyPage) {
    for (CardKind kind : {CardKind::Booklet, CardKind::Profile}) {
        WordReportWriter w;
        writeClassTeachersRecords(w, kind, sampleClass(), {sampleRecord("Asha Rani"), sampleRecord("Bina Devi")});
        const qt::Docx d = validated(w);
        const auto spreads = tables(d.body());
        ASSERT_EQ(spreads.size(), 4);
        // Two students give four spreads and three breaks between them. A fourth break would add
        // an empty page at the end, which the next check rules out for the last paragraph.
        EXPECT_EQ(pageBreaks(d.body()), 3);
        EXPECT_EQ(pageBreaks(d.body().lastChildElement(QStringLiteral("w:p"))), 0);
        // Takes the font size of the first paragraph in a spread's left half. Spreads 0 and 2 open
        // the first and second student, so formatting carried over from the end of one student
        // into the next would show as a difference.
        const auto firstRun = [](const QDomElement& spread) {
            return qt::attribute(qt::children(qt::cellOf(spread, 1, 1), QStringLiteral("w:p")).front(),
                                 QStringLiteral("w:r/w:rPr/w:sz"));
        };
        EXPECT_EQ(firstRun(spreads[0]), firstRun(spreads[2]));
        // Spread 3 is the second page of the second student.
        EXPECT_TRUE(qt::textOf(qt::cellOf(spreads[3], 1, 1)).contains(QStringLiteral("Name: Bina Devi")));
    }
    // Classes 6-8 type seven paragraph marks after the overall grade in the
    // class run, two for one student: the empty paragraphs up to the next table.
    const auto marksAfterOverall = [](const qt::Docx& d) {
        // Starts in the right half of the first student's page 2 and walks to the overall grade.
        // If that line is missing the element becomes null and the count stays 0, which matches
        // neither expected number.
        QDomElement e = qt::children(qt::cellOf(tables(d.body())[1], 1, 3), QStringLiteral("w:p")).front();
        while (!e.isNull() && qt::textOf(e) != QLatin1String("Overall Grade: B1")) e = e.nextSiblingElement();
        int empty = 0;
        // The walk ends at the first element that is not a paragraph, which is the next table.
        for (e = e.nextSiblingElement(); !e.isNull() && e.tagName() == QLatin1String("w:p"); e = e.nextSiblingElement())
            ++empty;
        return empty;
    };
    WordReportWriter w;
    writeClassTeachersRecords(w, CardKind::Booklet, sampleClass(), {sampleRecord()});
    // The first paragraph mark closes the grade line itself, so seven marks leave six empty
    // paragraphs and two leave one. A class run of a single student keeps the class spacing,
    // because the function called decides it and not the number of students.
    EXPECT_EQ(marksAfterOverall(qt::finish(w)), 6);
    EXPECT_EQ(marksAfterOverall(record(CardKind::Booklet)), 1);
}

namespace {

struct LoadedClassFixture {
    qt::TestDatabase db;

    // Gives the student a row in each of the six tables, since a missing one can make the record
    // refuse, as RefusalsSayWhy shows for ConvertedMarks. Marks and grades are not set here; tests
    // add them with UPDATE. The order of keys must match the column list.
    void addStudent(const QString& cls, const char* name, int adm, int roll) {
        const QVariantList keys{QString::fromUtf8(name), cls, adm, roll};
        for (const char* t : {"StudentProfile", "OriginalMarks", "ConvertedMarks", "Grades", "UpscaledGrades", "FinalGrade"})
            db.db().exec(QStringLiteral("INSERT INTO ") + QLatin1String(t) +
                             QStringLiteral(" (StudentName, ClassSec, AdmNo, Roll) VALUES (?, ?, ?, ?)"),
                         keys);
    }
    // Loading takes no kind, so a refusal of the kind can come only from teachersRecordsOf. A
    // failed load is passed on with its own reason.
    quenlo::data::Result<TeachersRecords> records(const char* cls, CardKind kind) {
        const auto loaded = loadSecondaryClass(db.db(), QString::fromUtf8(cls));
        if (!loaded) return quenlo::data::Result<TeachersRecords>::failure(loaded.reason());
        return teachersRecordsOf(*loaded, kind);
    }
};

}  // namespace

TEST(LoadedRecords, AnUnusedSlotInTheMiddleGetsNoRowInAnyGrid) {
    const struct {
        const char* cls;
        CardKind kind;
        const char* gradeTable;
        QStringList points;  // of the first three subjects
    } cases[] = {
        // Classes 6-8 work the grade point out on the scale of the moment; an
        // overall grade never made has none.
        {"6-A", CardKind::Booklet, "Grades", strings({"10", "0", ""})},
        // Classes 9-10 print the point the upscaling stored.
        {"9-A", CardKind::Profile, "UpscaledGrades", strings({"3", "", ""})},
    };
    for (const auto& c : cases) {
        LoadedClassFixture f;
        const QString cls = QString::fromUtf8(c.cls);
        // Slot 3 is marked unused with '--' and slot 7 gets a subject, so the used slots have a
        // gap. With TotalSubjects set to NULL the number of rows cannot be taken from a stored
        // count.
        f.db.db().exec(QStringLiteral("UPDATE ClassDetails SET Subject3 = '--', Subject7 = 'Sanskrit', "
                                      "TotalSubjects = NULL, FA1MM = 40 WHERE ClassName = ?"),
                       {cls});
        f.addStudent(cls, "Asha Rani", 11, 1);
        // The number in a column name is the slot and not the printed row. FA1Sub4 belongs to Soc.
        // Sci., which becomes row index 2 once slot 3 is dropped.
        f.db.db().exec(QStringLiteral("UPDATE ConvertedMarks SET FA1Sub4 = 77, OverallGTotal = 81 WHERE AdmNo = 11"));
        f.db.db().exec(QStringLiteral("UPDATE OriginalMarks SET SA2Sub7 = 55, FA1GTotal = 120 WHERE AdmNo = 11"));
        // The stored point 3 differs from the 10 that the scale gives for A1, so the result shows
        // which source was used. The '--' of the second subject counts as 0 on the scale, and the
        // third listed subject has no overall grade at all.
        f.db.db().exec(QStringLiteral("UPDATE ") + QLatin1String(c.gradeTable) +
                       QStringLiteral(" SET Sub1Overall = 'A1', Sub1GP = 3, Sub2Overall = '--' WHERE AdmNo = 11"));
        const auto loaded = f.records(c.cls, c.kind);
        ASSERT_TRUE(loaded.ok()) << c.cls << ": " << loaded.reason().toStdString();
        ASSERT_EQ(loaded->students.size(), 1) << c.cls;
        const StudentRecord& r = loaded->students[0];
        QStringList names;
        for (const MarksRow& m : r.marks.converted) names << m.subject;
        EXPECT_EQ(names, strings({"Hindi", "English", "Soc. Sci.", "Maths", "Sanskrit"})) << c.cls;
        // The converted, original and grade lists must drop the same slots. If one kept the gap,
        // the same row index would mean different subjects.
        ASSERT_EQ(r.marks.original.size(), r.card.grades.subjects.size()) << c.cls;
        ASSERT_EQ(r.marks.converted.size(), r.card.grades.subjects.size()) << c.cls;
        EXPECT_EQ(r.marks.converted[2].values[0], QStringLiteral("77")) << c.cls << ": slot 4 stands in the third row";
        EXPECT_EQ(r.marks.original.back().values[5], QStringLiteral("55")) << c.cls;
        EXPECT_EQ(r.marks.convertedTotals[10], QStringLiteral("81")) << c.cls;
        EXPECT_EQ(r.marks.originalTotals[0], QStringLiteral("120")) << c.cls;
        EXPECT_EQ(loaded->cls.maxima[0], QStringLiteral("40")) << c.cls;
        EXPECT_EQ(r.card.grades.subjects[0].scopes[kScopeColumns - 1], QStringLiteral("A1")) << c.cls;
        QStringList points;
        for (int i = 0; i < 3; ++i) points << r.card.grades.subjects[i].point;
        EXPECT_EQ(points, c.points) << c.cls;

        WordReportWriter w;
        writeTeachersRecord(w, c.kind, loaded->cls, r);
        const qt::Docx d = qt::finish(w);
        const auto grids = tables(qt::cellOf(tables(d.body())[1], 1, 1));
        ASSERT_EQ(grids.size(), 2) << c.cls;
        // Five subjects with a header and a totals row make seven rows in each grid.
        EXPECT_EQ(rows(grids[0]).size(), r.marks.converted.size() + 2) << c.cls;
        EXPECT_EQ(rows(grids[1]).size(), r.marks.original.size() + 2) << c.cls;
        EXPECT_EQ(rowTexts(grids[0], 4).mid(0, 2), strings({"Soc. Sci.", "77"})) << c.cls;
        const auto grades = tables(qt::cellOf(tables(d.body())[1], 1, 3));
        ASSERT_FALSE(grades.isEmpty()) << c.cls;
        EXPECT_EQ(rows(grades[0]).size(), r.card.grades.subjects.size() + 2) << c.cls;
    }
}

TEST(LoadedRecords, RefusalsSayWhy) {
    LoadedClassFixture f;
    f.addStudent(QStringLiteral("9-A"), "Kiran", 31, 1);
    f.addStudent(QStringLiteral("6-A"), "Meera", 32, 1);
    // Meera's missing row must not hide the wrong kind: asking for her class as Profile still
    // gives the class range as the reason, and the missing row is reported when the kind fits.
    f.db.db().exec(QStringLiteral("DELETE FROM ConvertedMarks WHERE AdmNo = 32"));
    // A class outside the record's range is refused in the record's own name.
    EXPECT_EQ(f.records("9-A", CardKind::Booklet).reason(),
              QStringLiteral("The teachers' record is printed for classes 6 to 8 only."));
    EXPECT_EQ(f.records("6-A", CardKind::Profile).reason(),
              QStringLiteral("The teachers' record is printed for classes 9 and 10 only."));
    EXPECT_EQ(f.records("6-A", CardKind::Booklet).reason(), missingRowText(QStringLiteral("Meera"), QStringLiteral("ConvertedMarks")));
    // The same class that was refused as Booklet is accepted here, so the refusal depended on the
    // kind and not on the data.
    const auto kiran = f.records("9-A", CardKind::Profile);
    ASSERT_TRUE(kiran.ok()) << kiran.reason().toStdString();
    EXPECT_EQ(kiran->students.size(), 1);
}

TEST(TeachersRecord, PhotosAndLogosOfAnyShapeStayInTheirBoxes) {
    qt::TestDatabase db;
    qt::saveBannerLogos();
    // A copy of its own is lengthened here, because sampleClass builds a new value on each call
    // and the other tests keep the short header.
    RecordClass cls = sampleClass();
    qt::lengthenSchoolHeader(cls.card.school);
    for (const qt::PhotoShape& shape : qt::oddPhotoShapes()) {
        // The number is the admissionNumber of sampleRecord. The photo has to be saved before the
        // record is written, and both kinds are then written with the same shape.
        qt::savePhotos({501}, shape);
        for (CardKind kind : {CardKind::Booklet, CardKind::Profile}) {
            WordReportWriter w;
            writeTeachersRecord(w, kind, cls, sampleRecord());
            // The label joins the shape's name with the classes, so a failure names the picture
            // and the layout it happened in.
            qt::expectPicturesInTheirBoxes(qt::finish(w), QString::fromLatin1(shape.name) +
                                                              (kind == CardKind::Booklet ? QStringLiteral(" 6-8")
                                                                                         : QStringLiteral(" 9-10")));
        }
    }
}
