/*
 * Builds real Word documents for the three mark views from a seeded class 6-A and checks the
 * tables, headings and page breaks that come out. Each test calls document(), which opens the
 * view's rows, reads the class, fills a ConsolidatedMarks, writes it and parses the bytes back, so
 * the assertions see the finished docx and not the structures in between. The small helpers then
 * pick the parsed body apart by table, row, break and trailing paragraph.
 */
#include "views/consolidated_marks.h"
#include "views/consolidated_marks_printout.h"

#include "data/data_control.h"
#include "documents/docx_probe.h"
#include "documents/docx_writer.h"
#include "documents/school_row.h"
#include "documents/word_report_writer.h"
#include "marks/marks_fixture.h"

#include <QDir>
#include <QFile>

namespace quenlo::views {
namespace {

using quenlo::testing::cellOf;
using quenlo::testing::children;
using quenlo::testing::descendants;
using quenlo::testing::textOf;

class ConsolidatedMarksTest : public marks::testing::MarksTest {
protected:
    void SetUp() override {
        // Principal is NULL so that the signature table is also tested with a missing name.
        ASSERT_TRUE(db.db().exec("UPDATE Settings SET SchoolName = 'Green Valley School', SchoolAddress1 = 'Main Road', "
                                 "SchoolAddress2 = 'Hill Town', SchoolAddress3 = 'PIN 123456', SessionY = '2024-25', "
                                 "ExamIncharge = 'K. Roy', Principal = NULL"));
        setClassDetail("6-A", "ClassTeacher", "M. Das");
        // A subject named "--" leaves its slot out of the printed table. Slots 1, 2, 4 and 5
        // remain, so slot 4 moves up to table row 4, after the header and slots 1 and 2.
        setClassDetail("6-A", "Subject3", "--");
        for (int i = 1; i <= 3; ++i) addStudent(QStringLiteral("Student %1").arg(i), QStringLiteral("6-A"), 600 + i, i);
        // Only student 601, the first in the class, gets marks. A document of one student is
        // therefore enough to check the values.
        ASSERT_TRUE(db.db().exec("UPDATE OriginalMarks SET FA1Sub4Total = 32.5, SA2Sub2 = 55, SA1GTotal = 250 "
                                 "WHERE AdmNo = 601"));
        ASSERT_TRUE(db.db().exec("UPDATE ConvertedMarks SET FA1Sub1 = 72.5, Sub4Overall = 85, OverallGTotal = 61.25 "
                                 "WHERE AdmNo = 601"));
        ASSERT_TRUE(db.db().exec("UPDATE Grades SET FA2Sub2Total = 'A2', Sub5Overall = '--' WHERE AdmNo = 601"));
    }

    // Cells read as their paragraphs run together. The document of the first `students` students of 6-A, valid and kept for a person to look at.
    quenlo::testing::Docx document(MarksView view, int students, const QString& name) {
        data::DataControl rows, details;
        EXPECT_TRUE(openViewRows(rows, view, QStringLiteral("6-A")));
        ViewClass cls;
        // The class is asked for in lower case on purpose: the lookup must still find 6-A.
        EXPECT_EQ(readViewClass(details, QStringLiteral("6-a"), cls), ClassRead::Found);
        ConsolidatedMarks doc = consolidatedMarks(view, cls, documents::loadSchoolInfo(db.db()));
        // Both ends of the range are included, so 3 students means rows 0 to 2.
        addStudents(doc, view, cls, rows, 0, students - 1);
        documents::WordReportWriter w;
        writeConsolidatedMarks(w, doc);
        const auto bytes = documents::docxBytes(*w.document());
        // A function that returns a value cannot use ASSERT, so a failed write is recorded here
        // and an empty document goes back to the test.
        EXPECT_TRUE(bytes.has_value());
        if (!bytes) return {};
        quenlo::testing::expectValid(*bytes, name);
        const QString folder = QStringLiteral(QUENLO_BUILD_DIR "/documents");
        QDir().mkpath(folder);
        QFile out(folder + u'/' + name + QStringLiteral(".docx"));
        // Failing to save the copy does not fail the test. The name is the file name, so two
        // documents with the same name would overwrite each other.
        if (out.open(QIODevice::WriteOnly)) out.write(*bytes);
        return *quenlo::testing::readDocx(*bytes);
    }
    QList<QDomElement> tables(const quenlo::testing::Docx& d) { return children(d.body(), QStringLiteral("w:tbl")); }
    // Rows count from 1, with the header as row 1. A row that does not exist gives an empty list,
    // so the comparison fails instead of reading out of range.
    QStringList row(const QDomElement& table, int r) {
        QStringList out;
        const auto cells = children(children(table, QStringLiteral("w:tr")).value(r - 1), QStringLiteral("w:tc"));
        for (int c = 1; c <= cells.size(); ++c) out << textOf(cellOf(table, r, c));
        return out;
    }
    // Plain line breaks are also w:br elements; only those with type "page" count.
    int pageBreaks(const quenlo::testing::Docx& d) {
        int n = 0;
        for (const QDomElement& br : descendants(d.body(), QStringLiteral("w:br")))
            if (br.attribute(QStringLiteral("w:type")) == QLatin1String("page")) ++n;
        return n;
    }
    // The body's last paragraphs, to see how the document ends.
    int trailingEmptyParagraphs(const quenlo::testing::Docx& d) {
        const QDomNodeList nodes = d.body().childNodes();
        int n = 0;
        for (int i = nodes.size() - 1; i >= 0; --i) {
            const QDomElement e = nodes.at(i).toElement();
            // The section properties close the body but print nothing, so they must not end the
            // count.
            if (e.tagName() == QLatin1String("w:sectPr")) continue;
            // A table, any text or any break stops the walk. A paragraph that holds only a page
            // break is thus not taken for an empty one.
            if (e.tagName() != QLatin1String("w:p") || !textOf(e).isEmpty() ||
                !descendants(e, QStringLiteral("w:br")).isEmpty())
                break;
            ++n;
        }
        return n;
    }
};

TEST_F(ConsolidatedMarksTest, OriginalMarksTableHasARowPerUsedSlotWithTheClassMaxima) {
    const auto d = document(MarksView::OriginalMarks, 1, QStringLiteral("Consolidated Original Marks"));
    const auto t = tables(d);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(children(t[0], QStringLiteral("w:tr")).size(), 6) << "header, four used slots, total";
    EXPECT_EQ(row(t[0], 1), QStringList({"Subjects", "FA - 1[40]", "FA - 2[100]", "SA - 1[60]", "FA - 3[40]",
                                         "FA - 4[100]", "SA - 2[60]"}));
    EXPECT_EQ(row(t[0], 3), QStringList({"English", "0", "0", "0", "0", "0", "55"}));
    EXPECT_EQ(row(t[0], 4), QStringList({"Soc. Sci.", "32.5", "0", "0", "0", "0", "0"})) << "slot 4 right under slot 2";
    // Totals are printed as stored, not summed: SA - 1 shows 250 although the rows above hold 0,
    // and FA - 1 shows 0 despite the 32.5 of slot 4.
    EXPECT_EQ(row(t[0], 6), QStringList({"Total:", "0", "0", "250", "0", "0", "0"}));
    EXPECT_EQ(row(t[1], 1), QStringList({"[M. Das]Class Teacher", "", "[K. Roy]Exam I/C", "[]Principal"}));
    const QStringList paragraphs = quenlo::testing::paragraphTexts(d.body());
    EXPECT_EQ(paragraphs.value(0), "GREEN VALLEY SCHOOL");
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("CONSOLIDATED ORIGINAL MARKS")));
    EXPECT_TRUE(paragraphs.contains(
        QStringLiteral("Name: Student 1    Class: 6-A    Roll No: 1    Adm. No: 601    Session: 2024-25")));
}

TEST_F(ConsolidatedMarksTest, ConvertedMarksAndGradesPrintTheStoredValuesUnderFixedHeaders) {
    const auto marks = document(MarksView::ConvertedMarks, 1, QStringLiteral("Consolidated Converted Marks"));
    const auto m = tables(marks);
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(children(m[0], QStringLiteral("w:tr")).size(), 6);
    EXPECT_EQ(row(m[0], 1).mid(0, 5), QStringList({"Subjects", "FA-1[100]", "FA-2[100]", "SA-1[100]", "Term-1[100]"}));
    EXPECT_EQ(row(m[0], 2).value(1), "72.5");
    // Index 0 is the subject and 1 to 11 are the mark columns, so 11 is Overall.
    EXPECT_EQ(row(m[0], 4).value(11), "85");
    EXPECT_EQ(row(m[0], 6).value(0), "Total");
    EXPECT_EQ(row(m[0], 6).value(11), "61.25");

    const auto grades = document(MarksView::Grades, 1, QStringLiteral("Scholastic Grades"));
    const auto g = tables(grades);
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(row(g[0], 1), QStringList({"Subjects", "FA-1", "FA-2", "SA-1", "Term-1", "FA-3", "FA-4", "SA-2", "Term-2",
                                         "All FA", "All SA", "Overall"}));
    EXPECT_EQ(row(g[0], 3).value(2), "A2");
    EXPECT_EQ(row(g[0], 5).value(0), "Maths");
    // As a grade "--" is printed like any other value; only as a subject name does it remove the
    // row.
    EXPECT_EQ(row(g[0], 5).value(11), "--");
    EXPECT_FALSE(quenlo::testing::paragraphTexts(grades.body()).join(u'|').contains(QStringLiteral("CGPA")));
}

TEST_F(ConsolidatedMarksTest, WholeClassPutsTwoStudentsToAPageAndNeverEndsOnAnEmptyPage) {
    // A break comes only when another student follows a full page: 3 students give one break, 2
    // give none. The trailing count is the least number of empty paragraphs expected at the end.
    const struct {
        MarksView view;
        int students, breaks, trailing;
    } cases[] = {
        {MarksView::OriginalMarks, 3, 1, 5}, {MarksView::OriginalMarks, 2, 0, 0},
        {MarksView::ConvertedMarks, 3, 1, 4}, {MarksView::ConvertedMarks, 2, 0, 4},
        {MarksView::Grades, 3, 1, 4}, {MarksView::Grades, 1, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.view) * 10 + c.students);
        const auto d = document(c.view, c.students,
                                QStringLiteral("Whole class %1 of %2").arg(int(c.view)).arg(c.students));
        const auto t = tables(d);
        EXPECT_EQ(t.size(), 2 * c.students);
        EXPECT_EQ(pageBreaks(d), c.breaks);
        // Each student has a marks table and a signature table, so the last of 3 students starts
        // at table 4. Finding Hindi there shows that the last student was written in full.
        EXPECT_EQ(row(t.value(2 * (c.students - 1)), 2).value(0), "Hindi");
        EXPECT_GE(trailingEmptyParagraphs(d), c.trailing);
        EXPECT_LE(trailingEmptyParagraphs(d), c.trailing + 1) << "the paragraph the cursor stands in";
    }
}

}  // namespace
}  // namespace quenlo::views
