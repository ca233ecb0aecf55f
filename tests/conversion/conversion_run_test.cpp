/*
 * Checks class conversion end to end: raw marks go into OriginalMarks, convertClass runs, and
 * cells of ConvertedMarks, Grades and UpscaledGrades are compared with figures worked out by hand.
 * The fixture opens the table set over a test database, adds students through it and changes the
 * other tables with SQL. Subject slots and exam positions are turned into column names by the
 * pattern arrays. A checksum over the tables shows that a refused run, or a repeated one, leaves
 * them as they were, and a recording sink keeps the progress reports.
 */
#include "conversion/conversion_run.h"

#include "data/student_table_set.h"
#include "support/test_database.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

#include <vector>

namespace conv = quenlo::conversion;
using quenlo::data::AddOutcome;
using quenlo::data::quoteIdentifier;

namespace {

// Texts and bar values are kept in two lists, so the order is known within each but not between
// them.
struct RecordingSink : conv::ProgressSink {
    QStringList statuses;
    std::vector<float> bars;
    void showStatus(const QString& text) override { statuses << text; }
    void showProgress(float value) override { bars.push_back(value); }
};

// Column names as the tables spell them, written out here rather than taken
// from the code under test. Scope order: FA-1, FA-2, SA-1, Term 1, FA-3, FA-4,
// SA-2, Term 2, FA total, SA total, overall.
const char* const kScopeColumn[11] = {"FA1Sub%1", "FA2Sub%1Total", "SA1Sub%1",     "Sub%1Term1",
                                      "FA3Sub%1", "FA4Sub%1Total", "SA2Sub%1",     "Sub%1Term2",
                                      "Sub%1FATotal", "Sub%1SATotal", "Sub%1Overall"};
// Position for position the same scopes as kScopeColumn, so one index serves both.
const char* const kAverageColumn[11] = {"FA1GTotal", "FA2GTotal", "SA1GTotal", "Term1GTotal",
                                        "FA3GTotal", "FA4GTotal", "SA2GTotal", "Term2GTotal",
                                        "FAGTotal",  "SAGTotal",  "OverallGTotal"};
// OriginalMarks, exam order FA-1, FA-2, SA-1, FA-3, FA-4, SA-2.
const char* const kRawColumn[6] = {"FA1Sub%1Total", "FA2Sub%1Total", "SA1Sub%1",
                                   "FA3Sub%1Total", "FA4Sub%1Total", "SA2Sub%1"};
// Follows kRawColumn, which has no term columns: index 3 is FA-3 here but Term 1 in the two lists
// of eleven.
const char* const kRawGrandTotal[6] = {"FA1GTotal", "FA2GTotal", "SA1GTotal", "FA3GTotal", "FA4GTotal", "SA2GTotal"};

// Puts the slot in place of %1: FA2Sub%1Total with 3 gives FA2Sub3Total.
QString slotColumn(const char* pattern, int slot) { return QString::fromLatin1(pattern).arg(slot); }

class ConversionRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(set_.openSchool()); }

    void addStudent(const QString& cls, int adm, int roll) {
        ASSERT_EQ(set_.add("Student " + QString::number(adm), cls, QString::number(adm), QString::number(roll)),
                  AddOutcome::Added);
    }
    void exec(const QString& sql, const QVariantList& params = {}) {
        ASSERT_TRUE(t_.db().exec(sql, params)) << sql.toStdString() << ": " << t_.db().lastError().toStdString();
    }
    // Raw marks of one slot in exam order; a Null variant stores an empty cell.
    void setMarks(int adm, int slot, const std::array<QVariant, 6>& marks) {
        QStringList sets;
        QVariantList params;
        for (int e = 0; e < 6; ++e) {
            sets << quoteIdentifier(slotColumn(kRawColumn[e], slot)) + " = ?";
            params << marks[size_t(e)];
        }
        // The admission number is bound last, because its placeholder stands after the six marks.
        params << adm;
        exec("UPDATE OriginalMarks SET " + sets.join(", ") + " WHERE AdmNo = ?", params);
    }
    QVariant value(const QString& table, const QString& column, int adm) {
        auto rows = t_.db().select("SELECT " + quoteIdentifier(column) + " FROM " + quoteIdentifier(table) +
                                       " WHERE AdmNo = ?",
                                   {adm});
        // A failed query, no row and more than one row for the student all give the marker.
        return rows && rows->size() == 1 ? rows->first().first() : QVariant(QStringLiteral("<no row>"));
    }
    // As stored, so that Null never passes for 0 or "".
    QString stored(const QString& table, const QString& column, int adm) {
        const QVariant v = value(table, column, adm);
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    // Every row of every table a run reads or writes.
    QByteArray checksum() {
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const char* table :
             {"OriginalMarks", "ConvertedMarks", "Grades", "UpscaledGrades", "ClassDetails", "Settings1"}) {
            auto rows = t_.db().select(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            EXPECT_TRUE(rows);
            if (!rows) continue;
            // Each value goes in with its type, so the number 0 and the text 0 hash differently.
            for (const auto& row : *rows)
                for (const QVariant& v : row)
                    h.addData((QString::number(v.typeId()) + ':' + v.toString() + '|').toUtf8());
        }
        return h.result();
    }

    quenlo::testing::TestDatabase t_;
    quenlo::data::StudentTableSet set_;
};

// One student of class 8-A worked out by hand. The class uses slots 1, 2, 3, 5
// and 6 (slot 4 is "--" but holds marks left from an earlier use); maxima FA-1
// 40, FA-2 100, SA-1 60, FA-3 40, FA-4 100, SA-2 60, every scale 100.
TEST_F(ConversionRunTest, EveryWrittenColumnOfAStudent) {
    // Five slots stay in use, and that is the divisor of the averages below.
    exec("UPDATE ClassDetails SET Subject4 = '--', Subject6 = 'Sanskrit' WHERE ClassName = '8-A'");
    addStudent("8-A", 502, 1);
    // Ordering by admission number and by roll would pair the two students differently, so rows
    // mixed up between the tables would give 502 the empty marks of 501.
    addStudent("8-A", 501, 2);  // a lower admission number on the later roll
    // Marks are scaled to 100 and rounded up: 16.5 of 40 is 41.25 and becomes 42, 29 of 60 is
    // 48.33 and becomes 49.
    setMarks(502, 1, {34, 90, 40, 31, 92, 43});
    setMarks(502, 2, {40, 100, 60, 40, 100, 60});
    setMarks(502, 3, {16.5, 41, 33, 12, 96, 56});
    setMarks(502, 4, {38, 88, 55, 37, 90, 50});
    setMarks(502, 5, {20, 55, 30, 22, 47, 29});
    setMarks(502, 6, {8, 30, 15, 5, 25, QVariant()});  // SA-2 cell left empty
    // What an earlier run and the upscaling left.
    exec("UPDATE ConvertedMarks SET FA1Sub4 = 95, Sub4Overall = 99 WHERE AdmNo = 502");
    exec("UPDATE Grades SET Sub4Overall = 'A1', Sub4GP = 10, CGPA = 9.99 WHERE AdmNo = 502");
    // The starred grade and its points must give way: the run is expected to fill UpscaledGrades
    // with the same values as Grades.
    exec("UPDATE UpscaledGrades SET Sub1Overall = '*A1', Sub1GP = 10, CGPA = 9.9 WHERE AdmNo = 502");

    const conv::ConversionResult r = conv::convertClass("8-A");
    ASSERT_TRUE(r.succeeded()) << r.message().toStdString();
    EXPECT_EQ(r.title, "Congratulation!");
    EXPECT_EQ(r.message(), "Marks were converted and grades were made successfully.");

    // Sums of the five subjects' raw marks: 34 + 40 + 16.5 + 20 + 8 = 118.5 is 119.
    const int grandTotals[6] = {119, 316, 178, 110, 360, 188};
    for (int e = 0; e < 6; ++e)
        EXPECT_EQ(stored("OriginalMarks", kRawGrandTotal[e], 502), QString::number(grandTotals[e])) << e;

    // The figures fit a weight of a tenth for each FA and three tenths for each SA. Slot 1 has
    // Term 1 at (8.5 + 9 + 20.1) / 50, or 75.2 percent, which goes up to 76. Its FA total adds
    // 8.5, 9, 7.8 and 9.2 to 34.5, goes up to 35 of 40, or 87.5, and then to 88. Its SA total is
    // 41.7, up to 42 of 60, or 70. Overall is 35 + 42 = 77.
    const int converted[7][11] = {
        {85, 90, 67, 76, 78, 92, 72, 78, 88, 70, 77},
        {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
        {42, 41, 55, 50, 30, 96, 94, 82, 53, 75, 66},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {50, 55, 50, 51, 55, 47, 49, 50, 53, 50, 51},
        {20, 30, 25, 25, 13, 25, 0, 8, 23, 14, 17},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // The band edges show here: 90 is A2 and 92 is A1, 50 is C2 and 51 is C1, 20 is E2 and 23 is
    // E1. A used subject with 0, as slot 6 in SA-2, gets -- like an unused one.
    const char* const grades[7][11] = {
        {"A2", "A2", "B2", "B1", "B1", "A1", "B1", "B1", "A2", "B2", "B1"},
        {"A1", "A1", "A1", "A1", "A1", "A1", "A1", "A1", "A1", "A1", "A1"},
        {"C2", "C2", "C1", "C2", "E1", "A1", "A1", "A2", "C1", "B1", "B2"},
        {"--", "--", "--", "--", "--", "--", "--", "--", "--", "--", "--"},
        {"C2", "C1", "C2", "C1", "C1", "C2", "C2", "C2", "C1", "C2", "C1"},
        {"E2", "E1", "E1", "E1", "E2", "E1", "--", "E2", "E1", "E2", "E2"},
        {"--", "--", "--", "--", "--", "--", "--", "--", "--", "--", "--"},
    };
    // Over five subjects: FA-1 297 / 5 = 59.4 is 60; overall 311 / 5 = 62.2 is 63.
    const int averages[11] = {60, 64, 60, 61, 56, 72, 63, 64, 64, 62, 63};
    // OverallGTotal is the grade of CGPA x 10 = 66.
    const char* const averageGrades[11] = {"C1", "B2", "C1", "B2", "C1", "B1", "B2", "B2", "B2", "B2", "B2"};
    const int points[7] = {8, 10, 7, 0, 6, 2, 0};  // B1, A1, B2, --, C1, E2, --

    // The unused slots 4 and 7 are checked as well: they must hold 0 and --, not their former
    // contents or Null.
    for (int slot = 1; slot <= 7; ++slot) {
        for (int x = 0; x < 11; ++x) {
            const QString column = slotColumn(kScopeColumn[x], slot);
            EXPECT_EQ(stored("ConvertedMarks", column, 502), QString::number(converted[slot - 1][x]))
                << column.toStdString();
            for (const char* table : {"Grades", "UpscaledGrades"})
                EXPECT_EQ(stored(table, column, 502), grades[slot - 1][x]) << table << " " << column.toStdString();
        }
        const QString gp = slotColumn("Sub%1GP", slot);
        for (const char* table : {"Grades", "UpscaledGrades"})
            EXPECT_EQ(stored(table, gp, 502), QString::number(points[slot - 1])) << table << " " << gp.toStdString();
    }
    for (int x = 0; x < 11; ++x) {
        EXPECT_EQ(stored("ConvertedMarks", kAverageColumn[x], 502), QString::number(averages[x])) << kAverageColumn[x];
        for (const char* table : {"Grades", "UpscaledGrades"})
            EXPECT_EQ(stored(table, kAverageColumn[x], 502), averageGrades[x]) << table << " " << kAverageColumn[x];
    }
    EXPECT_EQ(stored("ConvertedMarks", "Overall", 502), "63");
    // Overall is graded from the average 63, OverallGTotal above from the CGPA; both come to B2
    // here.
    for (const char* table : {"Grades", "UpscaledGrades"}) {
        EXPECT_EQ(stored(table, "Overall", 502), "B2") << table;  // the grade of 63
        EXPECT_EQ(stored(table, "CGPA", 502), "6.6") << table;    // 33 / 5
    }
    // The student on roll 2 has no marks.
    EXPECT_EQ(value("ConvertedMarks", "Sub1Overall", 501).toInt(), 0);
    EXPECT_EQ(value("Grades", "Sub1Overall", 501).toString(), "--");
    EXPECT_EQ(value("Grades", "OverallGTotal", 501).toString(), "--");
    EXPECT_DOUBLE_EQ(value("UpscaledGrades", "CGPA", 501).toDouble(), 0);
}

TEST_F(ConversionRunTest, StepsReportTheirStatusAndTheBarInOrder) {
    for (int i = 1; i <= 3; ++i) addStudent("8-A", 600 + i, i);
    RecordingSink sink;
    ASSERT_TRUE(conv::convertClass("8-A", &sink).succeeded());
    EXPECT_EQ(sink.statuses, QStringList({"Preparing for conversion of marks and grades ...",
                                          "Converting original marks into grades ...",
                                          "Calculating totals for FAs, SAs, Term1 and Term2 ...",
                                          "Converting marks into grades ...", "Conversion completed."}));
    // The values fit one advance for each student in three steps: 3 times 3, with the opening 0
    // and the closing 100, makes 11. The first stage goes from 0 to 25, so one student of three
    // moves the bar by 8.33.
    ASSERT_EQ(sink.bars.size(), 11u);
    EXPECT_EQ(sink.bars.front(), 0.f);
    EXPECT_NEAR(sink.bars[1], 8.33, 0.01);
    EXPECT_NEAR(sink.bars[3], 25, 0.001);
    EXPECT_NEAR(sink.bars[6], 50, 0.001);
    EXPECT_NEAR(sink.bars[9], 74, 0.001);
    EXPECT_EQ(sink.bars.back(), 100.f);
    // The steps' names for the window, in the same order.
    const auto& steps = conv::conversionSteps();
    EXPECT_STREQ(steps[0].caption, "Putting Zero");
    EXPECT_STREQ(steps[3].caption, "Make Grade");
    EXPECT_EQ(conv::statusOf(conv::Step::AddTotals), sink.statuses[2]);
}

TEST_F(ConversionRunTest, EachRefusalWritesNothingAndSaysWhy) {
    addStudent("8-A", 601, 1);
    addStudent("8-A", 602, 2);
    setMarks(601, 1, {30, 80, 50, 30, 80, 50});
    setMarks(602, 2, {20, 60, 40, 20, 60, 40});
    // setup is run before the conversion and undone after it; message is the whole text expected.
    // The trigger case refuses a single row of a single table, so whatever the run had written by
    // then must be undone for the checksum to agree.
    const struct {
        const char* what;
        QStringList setup;
        QString className;
        QString message;
    } cases[] = {
        {"no class chosen", {}, "", conv::refusal::noClassChosen()},
        {"no class details", {}, "8-C", conv::refusal::unknownClass("8-C")},
        {"no students", {}, "7-B", "No student record found. Please enter name of students in the Student Profile."},
        {"FA-2 maximum 0", {"UPDATE ClassDetails SET FA2MM = 0 WHERE ClassName = '8-A'"}, "8-A",
         conv::refusal::badMaximum("8-A", "FA-2")},
        {"SA-1 maximum missing", {"UPDATE ClassDetails SET SA1MM = NULL WHERE ClassName = '8-A'"}, "8-A",
         conv::refusal::badMaximum("8-A", "SA-1")},
        {"SA-2 scale missing", {"UPDATE ClassDetails SET SA2Conv = NULL WHERE ClassName = '8-A'"}, "8-A",
         conv::refusal::badScale("8-A", "SA-2")},
        {"FA-3 scale 0", {"UPDATE ClassDetails SET FA3Conv = 0 WHERE ClassName = '8-A'"}, "8-A",
         conv::refusal::badScale("8-A", "FA-3")},
        {"no used subject",
         {"UPDATE ClassDetails SET Subject1 = '--', Subject2 = '--', Subject3 = '', Subject4 = NULL, "
          "Subject5 = '--' WHERE ClassName = '8-A'"},
         "8-A", conv::refusal::noSubjects("8-A")},
        {"no grades in the scale",
         {"UPDATE Settings1 SET \"9P1Grade\" = NULL, \"9P2Grade\" = NULL, \"9P3Grade\" = NULL, \"9P4Grade\" = NULL, "
          "\"9P5Grade\" = NULL, \"9P6Grade\" = NULL, \"9P7Grade\" = NULL, \"9P8Grade\" = '', \"9P9Grade\" = NULL"},
         "8-A", conv::refusal::noGradeScale()},
        {"no Settings1 row", {"DELETE FROM Settings1"}, "8-A", conv::refusal::noGradeScale()},
        {"rows out of step", {"UPDATE Grades SET Roll = 9 WHERE AdmNo = 601"}, "8-A",
         conv::refusal::rowsDoNotMatch("Student 601", "1", "Grades")},
        {"a row missing", {"DELETE FROM UpscaledGrades WHERE AdmNo = 602"}, "8-A",
         conv::refusal::rowCountsDiffer("8-A", "UpscaledGrades")},
        {"a mark beyond 16 bits", {"UPDATE OriginalMarks SET SA1Sub1 = 1000000 WHERE AdmNo = 602"}, "8-A",
         conv::refusal::markTooLarge("Student 602", "2")},
        {"a row the database refuses",
         {"CREATE TRIGGER refuse BEFORE UPDATE ON UpscaledGrades WHEN NEW.AdmNo = 602 "
          "BEGIN SELECT RAISE(ABORT, 'no'); END"},
         "8-A", conv::refusal::notSaved()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(t_.db().exec("SAVEPOINT kase"));
        for (const QString& sql : c.setup) exec(sql);
        // Taken after setup, so the fault itself belongs to the state that must be kept.
        const QByteArray before = checksum();
        RecordingSink sink;
        const conv::ConversionResult r = conv::convertClass(c.className, &sink);
        EXPECT_FALSE(r.succeeded());
        EXPECT_EQ(r.title, "Attention");
        EXPECT_EQ(r.message(), c.message);
        EXPECT_EQ(checksum(), before);
        EXPECT_FALSE(sink.statuses.contains("Conversion completed."));
        EXPECT_TRUE(std::find(sink.bars.begin(), sink.bars.end(), 100.f) == sink.bars.end());
        // ROLLBACK TO undoes the setup, the trigger included, but leaves the savepoint open;
        // RELEASE then removes it, so the next pass can set its own.
        ASSERT_TRUE(t_.db().exec("ROLLBACK TO kase") && t_.db().exec("RELEASE kase"));
    }
    // Without the faults the same class converts.
    EXPECT_TRUE(conv::convertClass("8-A").succeeded());
    // 40 of 60 is 66.67, rounded up.
    EXPECT_EQ(value("ConvertedMarks", "SA1Sub2", 602).toInt(), 67);
}

TEST_F(ConversionRunTest, NothingOfAnEarlierRunCarriesIntoTheNext) {
    // 8-B uses six subjects and FA-1 of 20; 8-A keeps five and FA-1 of 40.
    exec("UPDATE ClassDetails SET Subject6 = 'Sanskrit', TotalSubjects = 6, FA1MM = 20 WHERE ClassName = '8-B'");
    addStudent("8-A", 701, 1);
    addStudent("8-B", 702, 1);
    setMarks(701, 1, {40, 100, 60, 40, 100, 60});
    setMarks(702, 6, {20, 0, 0, 0, 0, 0});
    // The order matters: a maximum of 40 kept from 8-A would turn the 20 marks of 8-B into 50
    // instead of 100, and a divisor of 5 would make its FA-1 average 20 instead of 17.
    ASSERT_TRUE(conv::convertClass("8-A").succeeded());
    ASSERT_TRUE(conv::convertClass("8-B").succeeded());
    EXPECT_EQ(value("ConvertedMarks", "FA1Sub6", 702).toInt(), 100);   // 20 of 20
    EXPECT_EQ(value("ConvertedMarks", "FA1GTotal", 702).toInt(), 17);  // 100 / 6
    EXPECT_EQ(value("Grades", "Sub6Overall", 702).toString(), "E2");    // FA total 10 of 100
    EXPECT_DOUBLE_EQ(value("Grades", "CGPA", 702).toDouble(), 0.33);    // 2 / 6
    // Read after the run for 8-B, which must have left the rows of 8-A alone.
    EXPECT_DOUBLE_EQ(value("Grades", "CGPA", 701).toDouble(), 2);       // 10 / 5

    // A changed grading system is read again; a class that lost its maximum is refused.
    exec("UPDATE Settings1 SET \"9P1Grade\" = 'AA'");
    ASSERT_TRUE(conv::convertClass("8-A").succeeded());
    // Full marks give 100, which falls in the first grade of the scale.
    EXPECT_EQ(value("Grades", "Sub1Overall", 701).toString(), "AA");
    // 8-B converted a moment ago with 20; keeping that value would let this run pass.
    exec("UPDATE ClassDetails SET FA1MM = NULL WHERE ClassName = '8-B'");
    EXPECT_FALSE(conv::convertClass("8-B").succeeded());
}

TEST_F(ConversionRunTest, ASecondRunOverTheSameMarksChangesNothing) {
    addStudent("9-A", 801, 1);
    setMarks(801, 3, {33, 77, 45, 21, 64, 52});
    ASSERT_TRUE(conv::convertClass("9-A").succeeded());
    // The base is the state after the first run. Totals added onto earlier ones, or grades read
    // back as input, would change the second result.
    const QByteArray first = checksum();
    ASSERT_TRUE(conv::convertClass("9-A").succeeded());
    EXPECT_EQ(checksum(), first);
}

}  // namespace
