// The report card and the grade slips of a primary class, read back from their documents.
#include "documents/docx_probe.h"
#include "documents/picture_boxes.h"
#include "primary/primary_documents.h"
#include "primary_fixture.h"
#include "support/odd_files.h"


namespace qt = quenlo::testing;
using namespace quenlo;
using namespace quenlo::primary;

namespace {

using qt::cellOf;
using qt::children;
using qt::descendants;
using qt::textOf;

// Each test goes the whole way from database to document: the class is loaded from the database
// the fixture `f` sets up, its cards or slips are written by the real writer and delivered to the
// fixture's sink, and the document found there is read back as XML. Changes a test makes with
// `f.exec` or by saving photos must therefore come before the call that builds the document. The
// tests then pick tables by their position in the body, so a table added to a page shifts the
// numbers used below.
class PrimaryDocuments : public ::testing::Test {
protected:
    qt::PrimaryClassFixture f;
    // Reads the class anew on each call, so a change made to the tables shows in the next result
    // but not in one already held. It uses EXPECT because gtest's ASSERT macros return without a
    // value and cannot stand in a function that returns one.
    PrimaryClass cls() {
        LoadedPrimaryClass loaded = loadPrimaryClass(QStringLiteral("3-A"));
        EXPECT_EQ(loaded.outcome, PrimaryLoad::Loaded);
        return loaded.cls;
    }
    // Without an admission number the cards of the whole class go into one document; with one,
    // only that student's card does. The refusal's reason is printed on failure, since it says
    // which record was missing.
    qt::Docx cards(std::optional<qint64> admNo = {}) {
        const PrimaryClass c = cls();
        auto students = cardStudents(c, admNo);
        EXPECT_TRUE(students.ok()) << students.reason().toStdString();
        documents::WordReportWriter w;
        writeReportCards(w, documentContent(c, *students, f.db.db()));
        return delivered(w, admNo ? QStringLiteral("card") : QStringLiteral("cards"));
    }
    // The evaluation, 1 to 3, is given twice: to choose the rows the students need, and to tell
    // the writer which evaluation to print. The two must agree.
    qt::Docx slips(int evaluation) {
        const PrimaryClass c = cls();
        auto students = slipStudents(c, evaluation);
        EXPECT_TRUE(students.ok());
        documents::WordReportWriter w;
        writeGradeSlips(w, documentContent(c, *students, f.db.db()), evaluation);
        return delivered(w, QStringLiteral("slips%1").arg(evaluation));
    }
    // Takes the last document in the sink, which is the one just delivered because nothing else is
    // delivered in between. The name becomes that of the kept .docx, so cards, single card and
    // each evaluation's slips are kept apart.
    qt::Docx delivered(documents::WordReportWriter& w, const QString& name) {
        EXPECT_TRUE(documents::deliverDocument(w, name).ok);
        const documents::FinishedDocument& d = f.sink->documents.back();
        qt::keepForLooking(d.bytes, name + QStringLiteral(".docx"));
        return qt::finish(*d.model);
    }
};

// Takes only tables standing directly in the body. Those nested in a cell, such as the profile's
// details or the slips' sections, are not counted and must be fetched from their cell.
QList<QDomElement> bodyTables(const qt::Docx& d) { return children(d.body(), QStringLiteral("w:tbl")); }

using qt::gridWidths;

// Rows and columns count from 1, as in `cellOf`. Only the cell's first paragraph is looked at, so
// a cell of several paragraphs is judged by that one.
QString cellAlignment(const QDomElement& table, int row, int column) {
    const QDomElement p = children(cellOf(table, row, column), QStringLiteral("w:p")).value(0);
    return qt::attribute(p, QStringLiteral("w:pPr/w:jc"));
}

// Counts every `w:br` at any depth without looking at its type. A plain line break is the same
// element in Word's format, so one added to a text would raise the count too.
int pageBreaks(const qt::Docx& d) { return int(descendants(d.body(), QStringLiteral("w:br")).size()); }

// `value` gives an empty string for an index out of range, so a body without paragraphs makes
// index -1 and fails the comparison instead of stopping the test program.
QString lastParagraphText(const qt::Docx& d) { return qt::paragraphTexts(d.body()).value(qt::paragraphTexts(d.body()).size() - 1); }

}  // namespace

TEST_F(PrimaryDocuments, PageOneHasTheLogoHeaderTheNestedDetailsWithThePhotoAndSectionsAToC) {
    f.savePhoto(301);
    const qt::Docx d = cards(301);
    const auto tables = bodyTables(d);
    // 2 + 3 + 5 + 1 tables: 0 is the logo header, 1 the profile, 2 to 4 are A] to C], 5 to 9 are
    // D] to H] and 10 holds the signatures. The ASSERT keeps the indexes below within the list.
    ASSERT_EQ(tables.size(), 11);  // logo, profile, A] to C], D] to H], signatures
    EXPECT_EQ(qt::paragraphTexts(cellOf(tables[0], 1, 2)),
              (QStringList{"GREEN VALLEY SCHOOL", "", "Main Road", "Old Town", "District 4", "Email: office@gvs.in",
                           "Website: gvs.in", ""}));
    EXPECT_TRUE(qt::paragraphTexts(d.body()).contains(QStringLiteral("ACHIEVEMENT RECORD : 2026-27")));

    // The details are a table of their own inside the profile's left cell; the photo stands in the
    // right cell.
    const QList<QDomElement> nested = children(cellOf(tables[1], 1, 1), QStringLiteral("w:tbl"));
    ASSERT_EQ(nested.size(), 1);
    EXPECT_EQ(gridWidths(tables[1]), (QStringList{"7500", "2500"}));
    EXPECT_EQ(gridWidths(nested[0]), (QStringList{"2000", "4000"}));
    // Row 2 is a blank row between the name and the rest. The name is in capitals here, while the
    // student line on page two keeps it as "Asha".
    const struct {
        int row;
        const char *label, *value;
    } profile[] = {{1, "Name:", "ASHA"},       {2, "", ""},           {3, "Class:", "3-A"},
                   {4, "Admission No:", "301"}, {5, "Roll No:", "2"},   {9, "Mother's Name:", "Mrs. Meena"},
                   {10, "Father's Name:", "Mr. Ravi"}, {12, "Mobile:", "98000"}};
    for (const auto& r : profile) {
        EXPECT_EQ(textOf(cellOf(nested[0], r.row, 1)), QString::fromLatin1(r.label)) << r.row;
        EXPECT_EQ(textOf(cellOf(nested[0], r.row, 2)), QString::fromLatin1(r.value)) << r.row;
    }
    EXPECT_TRUE(qt::isBold(qt::textRuns(cellOf(nested[0], 1, 2)).value(0)));
    EXPECT_FALSE(qt::isBold(qt::textRuns(cellOf(nested[0], 3, 2)).value(0)));
    // Searched at any depth, since a drawing sits inside a run of a paragraph and not directly in
    // the cell.
    EXPECT_EQ(descendants(cellOf(tables[1], 1, 2), QStringLiteral("w:drawing")).size(), 1);
    EXPECT_EQ(cellAlignment(tables[1], 1, 2), QStringLiteral("center"));
}

TEST_F(PrimaryDocuments, SectionTablesHaveTheirWidthsCentredValueColumnsAndEveryRow) {
    const auto tables = bodyTables(cards(301));
    ASSERT_EQ(tables.size(), 11);
    // The row counts include the heading row, so 14 rows are 13 items. The first item tells apart
    // tables of equal size, such as 4 and 5 with 6 rows each.
    const struct {
        int table, rows;
        const char* firstItem;
    } sections[] = {{2, 14, "Pronunciation"}, {3, 14, "Pronunciation"}, {4, 6, "Height [cms.]"},
                    {5, 6, "Concept"},        {6, 9, "Envi. Sensitivity"}, {7, 11, "Enthusiasm"},
                    {8, 10, "Courteousness"}};
    for (const auto& s : sections) {
        const QDomElement t = tables[s.table];
        EXPECT_EQ(children(t, QStringLiteral("w:tr")).size(), s.rows) << s.table;
        EXPECT_EQ(gridWidths(t), (QStringList{"500", "2000", "2000", "1700", "1700", "1700"})) << s.table;
        EXPECT_EQ(qt::attribute(t, QStringLiteral("w:tblPr/w:jc")), QStringLiteral("center"));
        EXPECT_TRUE(qt::child(t, QStringLiteral("w:tblPr/w:tblStyle")).isNull()) << s.table;
        EXPECT_EQ(textOf(cellOf(t, 1, 4)), QStringLiteral("Evaluation-1"));
        EXPECT_EQ(textOf(cellOf(t, 1, 6)), QStringLiteral("Evaluation-3"));
        EXPECT_EQ(textOf(cellOf(t, 1, 1)), QString());
        EXPECT_TRUE(qt::isBold(qt::textRuns(cellOf(t, 1, 5)).value(0)));
        EXPECT_EQ(textOf(cellOf(t, 2, 1)), QStringLiteral("1."));
        EXPECT_EQ(textOf(cellOf(t, 2, 3)), QString::fromLatin1(s.firstItem)) << s.table;
        EXPECT_EQ(cellAlignment(t, 2, 5), QStringLiteral("center"));
        // Any other alignment passes, none at all included: only the value columns have to be
        // centred.
        EXPECT_NE(cellAlignment(t, 2, 3), QStringLiteral("center"));
    }
    // The three evaluations side by side, each from its own row; a group of one item shows "--".
    EXPECT_EQ(textOf(cellOf(tables[2], 2, 4)), QStringLiteral("A1"));
    // An evaluation's column is its number plus 3, so column 6 is Evaluation-3. The fixture's
    // grades carry the evaluation's number, which shows a value taken from the wrong row.
    EXPECT_EQ(textOf(cellOf(tables[2], 2, 6)), QStringLiteral("A3"));
    EXPECT_EQ(textOf(cellOf(tables[2], 13, 2)), QStringLiteral("Extra Reading"));
    EXPECT_EQ(textOf(cellOf(tables[2], 13, 3)), QStringLiteral("--"));
    // Column 5 is Evaluation-2.
    EXPECT_EQ(textOf(cellOf(tables[4], 6, 5)), QStringLiteral("82.6%"));
    EXPECT_EQ(textOf(cellOf(tables[5], 4, 4)), QStringLiteral("T1"));
    EXPECT_EQ(textOf(cellOf(tables[7], 9, 3)), QStringLiteral("Interest"));
    EXPECT_EQ(textOf(cellOf(tables[7], 9, 5)), QStringLiteral("M2"));
}

TEST_F(PrimaryDocuments, PageTwoHasTheStudentLineRemarksLegendAndSignatures) {
    const qt::Docx d = cards(301);
    const auto tables = bodyTables(d);
    ASSERT_EQ(tables.size(), 11);
    const QStringList texts = qt::paragraphTexts(d.body());
    // The runs of spaces are part of the text compared: `contains` on a string list wants a whole
    // paragraph equal.
    EXPECT_TRUE(texts.contains(QStringLiteral("Name: Asha        Class: 3-A         Roll: 2        Adm. No: 301")));
    // Entries 6 to 9 never print; a Null name leaves its " = " and the blanks.
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "A+ = Outstanding     A = Very Good     B =      C = Fair     D = Needs Help")));

    const QDomElement remarks = tables[9];
    EXPECT_EQ(qt::attribute(remarks, QStringLiteral("w:tblPr/w:tblStyle")), QStringLiteral("TableGrid"));
    EXPECT_EQ(gridWidths(remarks), (QStringList{"1500", "4000", "4000"}));
    EXPECT_EQ(textOf(cellOf(remarks, 1, 2)), QStringLiteral("Specific Participation"));
    EXPECT_EQ(cellAlignment(remarks, 1, 3), QStringLiteral("center"));
    // Row 1 is the heading, so an evaluation stands in the row of its number plus 1.
    EXPECT_EQ(textOf(cellOf(remarks, 3, 1)), QStringLiteral("Evaluation-2"));
    EXPECT_EQ(textOf(cellOf(remarks, 3, 2)), QStringLiteral("Quiz 2"));
    EXPECT_EQ(textOf(cellOf(remarks, 3, 3)), QString());  // Null
    EXPECT_EQ(textOf(cellOf(remarks, 4, 3)), QStringLiteral("Remark 3"));

    const QDomElement signatures = tables[10];
    EXPECT_TRUE(qt::child(signatures, QStringLiteral("w:tblPr/w:tblStyle")).isNull());
    EXPECT_EQ(textOf(cellOf(signatures, 1, 1)), QStringLiteral("Mrs. Sen"));  // the loaded class's own row
    EXPECT_EQ(textOf(cellOf(signatures, 2, 1)), QStringLiteral("[Class Teacher]"));
    EXPECT_EQ(textOf(cellOf(signatures, 1, 3)), QStringLiteral("P. Rao"));
    EXPECT_EQ(textOf(cellOf(signatures, 1, 2)), QString());
    EXPECT_EQ(lastParagraphText(d), QStringLiteral("[Page: 02]"));
    // One student's card is two pages with a single break between them.
    EXPECT_EQ(pageBreaks(d), 1);
}

TEST_F(PrimaryDocuments, WholeClassBreaksBetweenStudentsAndEndsOnTheLastPageTwo) {
    f.savePhoto(301);
    const qt::Docx d = cards();
    const auto tables = bodyTables(d);
    // Three students of 11 tables each. Table t of student s is at 11 * s + t, so the profiles are
    // at 1, 12 and 23.
    ASSERT_EQ(tables.size(), 33);
    // 3 breaks before a page two and 2 between students make 5.
    EXPECT_EQ(pageBreaks(d), 5);  // each page 2, and between two students; none after the last
    EXPECT_EQ(lastParagraphText(d), QStringLiteral("[Page: 02]"));
    // In ClassRowOrder; the photo of the second never reaches the third.
    const QStringList admNos{"302", "301", "303"};
    for (int s = 0; s < 3; ++s) {
        const QDomElement profile = children(cellOf(tables[11 * s + 1], 1, 1), QStringLiteral("w:tbl")).value(0);
        EXPECT_EQ(textOf(cellOf(profile, 4, 2)), admNos[s]);
        // Only 301 has a photo saved, and 301 comes second, at s = 1. A drawing in the third card
        // would mean the photo was carried over; the other two must show the placeholder text.
        EXPECT_EQ(descendants(cellOf(tables[11 * s + 1], 1, 2), QStringLiteral("w:drawing")).size(), s == 1 ? 1 : 0);
        if (s != 1) {
            EXPECT_EQ(textOf(cellOf(tables[11 * s + 1], 1, 2)), QStringLiteral("[Student Photo]"));
        }
    }
    // Table 24 is section A] of the third student, 303, whose grades differ from the others', so a
    // row mixed up between students shows here.
    EXPECT_EQ(textOf(cellOf(tables[2 * 11 + 2], 2, 4)), QStringLiteral("Z1"));
}

TEST_F(PrimaryDocuments, PhotosAndLogosOfAnyShapeStayInTheirBoxes) {
    qt::saveBannerLogos();
    for (const qt::PhotoShape& shape : qt::oddPhotoShapes()) {
        // All three students get the shape, and the cards are built again in each round, so every
        // shape is tried in each card of the class.
        qt::savePhotos({301, 302, 303}, shape);
        qt::expectPicturesInTheirBoxes(cards(), QString::fromLatin1(shape.name));
    }
}

// A FIFO, a link to /dev/zero or a directory in the place of every photo and
// both logos is left out as a missing file is; no card waits on it.
TEST_F(PrimaryDocuments, APictureThatIsNoRegularFileIsLeftOutWithoutWaitingAndTheCardsMade) {
    for (const qt::OddFileKind& odd : qt::oddFiles()) {
        SCOPED_TRACE(odd.name);
        // Every picture's place is taken, photos and logos alike, so the documents below must hold
        // no drawing at all.
        for (qint64 admNo : {301, 302, 303}) ASSERT_TRUE(qt::putOddFile(paths::studentPhotoFile(admNo), odd.kind));
        for (const QString& logo : {paths::schoolLogoFile(), paths::schemeLogoFile()}) ASSERT_TRUE(qt::putOddFile(logo, odd.kind));
        // Made once the odd files are in place and before the first document is built, and living
        // to the end of the round, so it spans all the documents of this kind of file.
        qt::HangGuard guard(QStringLiteral("the primary cards over %1").arg(QLatin1String(odd.name)));
        for (const qt::Docx& d : {cards(), cards(301), slips(1)})
            EXPECT_TRUE(descendants(d.body(), QStringLiteral("w:drawing")).isEmpty());
        // A regular file that cannot be read leaves its cell empty, any other kind is a missing photo.
        EXPECT_EQ(textOf(cards().body()).count(QStringLiteral("[Student Photo]")), odd.kind == qt::OddFile::Unreadable ? 0 : 3);
    }
}

// Joins the fixture with a gtest parameter: the evaluation whose slips are printed.
class PrimarySlips : public PrimaryDocuments, public ::testing::WithParamInterface<int> {};

TEST_P(PrimarySlips, EachStudentsPageHoldsTheSevenSectionsInTheTwoCells) {
    const int e = GetParam();
    const qt::Docx d = slips(e);
    const auto tables = bodyTables(d);
    // Two tables a student: the layout of student s is at 2 * s and the signatures at 2 * s + 1.
    ASSERT_EQ(tables.size(), 6);  // layout and signatures, three students
    EXPECT_EQ(pageBreaks(d), 2);  // no empty page ends the document
    const QStringList texts = qt::paragraphTexts(d.body());
    // The first page is Bela's, who has roll number 1. The school's name is in small letters here,
    // where the card's header has it in capitals.
    EXPECT_EQ(texts.mid(0, 6), (QStringList{"green valley school", "Main Road, Old Town, District 4", "",
                                             QStringLiteral("ACHIEVEMENT RECORD : EVALUATION - %1 [2026-27]").arg(e), "",
                                             "Name: BELA      Class: 3-A      Roll No: 1      Admission No: 302"}));
    EXPECT_TRUE(texts.contains(QStringLiteral("Specific Participation: Quiz %1").arg(e)));
    // The remark of evaluation 2 is Null, which leaves the label and its trailing space.
    EXPECT_TRUE(texts.contains(e == 2 ? QStringLiteral("General Remarks: ") : QStringLiteral("General Remarks: Remark %1").arg(e)));
    EXPECT_TRUE(texts.contains(QStringLiteral("A+ = Outstanding     A = Very Good     B =      C = Fair     D = Needs Help")));

    const QDomElement layout = tables[2];  // Asha of 301
    EXPECT_EQ(qt::attribute(layout, QStringLiteral("w:tblPr/w:tblStyle")), QStringLiteral("TableGrid"));
    EXPECT_EQ(gridWidths(layout), (QStringList{"5000", "5000"}));
    const auto left = children(cellOf(layout, 1, 1), QStringLiteral("w:tbl"));
    const auto right = children(cellOf(layout, 1, 2), QStringLiteral("w:tbl"));
    ASSERT_EQ(left.size(), 3);
    ASSERT_EQ(right.size(), 4);
    // The filter keeps only paragraphs with "] " in them, which picks the section titles out of
    // the cell's other paragraphs.
    const QStringList leftTitles = qt::paragraphTexts(cellOf(layout, 1, 1)).filter(QStringLiteral("] "));
    EXPECT_EQ(leftTitles, (QStringList{"A] ENGLISH", "B] HINDI / MOTHER TONGUE", "C] ENVIRONMENTAL SCIENCE / COMPUTER"}));
    EXPECT_EQ(qt::paragraphTexts(cellOf(layout, 1, 2)).filter(QStringLiteral("] ")),
              (QStringList{"D] MATHEMATICS", "E] CO-CURRICULAR ACTIVITIES", "F] PERSONALITY DEVELOPMENT",
                           "G] HEALTH / ATTENDANCE"}));
    // Heading rows included, in the slip's order A] to G]. It is not the card's order: the 6 rows
    // of health come last here but third on the card.
    const int rows[] = {14, 14, 9, 6, 11, 10, 6};
    // The left cell's three and then the right cell's four, so index 3 is D] and index 6 is G],
    // the one section headed "Value" instead of "Grade".
    QList<QDomElement> sections = left + right;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(children(sections[i], QStringLiteral("w:tr")).size(), rows[i]) << i;
        EXPECT_EQ(gridWidths(sections[i]), (QStringList{"400", "1800", "1800", "1000"})) << i;
        EXPECT_EQ(textOf(cellOf(sections[i], 1, 4)), i == 6 ? QStringLiteral("Value") : QStringLiteral("Grade"));
        EXPECT_EQ(cellAlignment(sections[i], 3, 4), QStringLiteral("center"));
    }
    EXPECT_EQ(textOf(cellOf(sections[0], 2, 4)), QStringLiteral("A%1").arg(e));
    EXPECT_EQ(textOf(cellOf(sections[3], 4, 4)), QStringLiteral("T%1").arg(e));
    // 121, 122 or 123 by evaluation, so a value from another evaluation's row fails.
    EXPECT_EQ(textOf(cellOf(sections[6], 2, 4)), QString::number(120 + e));
    EXPECT_EQ(textOf(cellOf(sections[6], 6, 4)), QStringLiteral("82.6%"));
    EXPECT_EQ(textOf(cellOf(tables[3], 1, 1)), QStringLiteral("Mrs. Sen"));
}

// Runs the test above once for each evaluation; without this line it would have no parameter to
// run with.
INSTANTIATE_TEST_SUITE_P(Evaluations, PrimarySlips, ::testing::Values(1, 2, 3));

TEST_F(PrimaryDocuments, RowsArePairedByAdmissionNumberAndAMissingRowStopsTheDocument) {
    // The profiles stand in another order than the evaluation rows: pairing by position would mix students.
    f.exec(QStringLiteral("UPDATE StudentProfile SET Roll = 9 WHERE AdmNo = 302"));
    PrimaryClass c = cls();
    auto students = cardStudents(c);
    ASSERT_TRUE(students.ok());
    ASSERT_EQ(students->size(), 3);
    for (const PrimaryStudent& s : *students) {
        // A profile without an admission number counts as 0 and so fails against any real number.
        EXPECT_EQ(s.profile.admissionNumber.value_or(0), s.evaluations[0].admNo);
        EXPECT_EQ(s.evaluations[2].admNo, s.evaluations[0].admNo);
    }
    // `evaluations` counts from 0, so index 1 is Evaluation-2, and "Z2" is a grade of the third
    // student's own row.
    EXPECT_EQ(students->at(2).evaluations[1].value(QStringLiteral("engrspronunciation")), QStringLiteral("Z2"));

    // Only one row of one student goes: the whole class is refused for it, while a card of 301 and
    // the slips of evaluation 1 do not need it and can still be made.
    f.exec(QStringLiteral("DELETE FROM PrimaryEva3 WHERE AdmNo = 303"));
    // The class must be loaded again, because `c` still holds the rows read before the deletion.
    c = cls();
    const auto refused = cardStudents(c);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.reason(), QStringLiteral("The student Asha (Adm No. 303) has no record of Evaluation - 3. Nothing was printed."));
    EXPECT_TRUE(cardStudents(c, 301).ok());  // one student needs only their own rows
    EXPECT_TRUE(slipStudents(c, 1).ok());
}

TEST_F(PrimaryDocuments, OnlyAPrimaryClassWithItsOwnDetailsAndRowsLoads) {
    // Puts a student into 6-A, so that its refusal below cannot come from the class being empty.
    data::StudentTableSet set;
    ASSERT_TRUE(set.openSchool());
    ASSERT_EQ(set.add(QStringLiteral("Dev"), QStringLiteral("6-A"), QStringLiteral("601"), QStringLiteral("1")),
              data::AddOutcome::Added);
    // "3-a" differs from the loaded class only in case, and is not taken for it.
    const struct {
        const char* typed;
        PrimaryLoad outcome;
    } cases[] = {{"3-A", PrimaryLoad::Loaded}, {"6-A", PrimaryLoad::NoStudents}, {"4-B", PrimaryLoad::NoStudents},
                 {"3-Z", PrimaryLoad::NoStudents}, {"3-a", PrimaryLoad::NoStudents}, {"", PrimaryLoad::NoStudents}};
    for (const auto& c : cases) EXPECT_EQ(loadPrimaryClass(QString::fromLatin1(c.typed)).outcome, c.outcome) << c.typed;
    const PrimaryClass loaded = loadPrimaryClass(QStringLiteral("3-A")).cls;
    EXPECT_EQ(loaded.classTeacher, QStringLiteral("Mrs. Sen"));
    EXPECT_EQ(loaded.evaluations[0].size(), 3);
    EXPECT_EQ(loaded.evaluations[0][0].studentName, QStringLiteral("Bela"));
}

