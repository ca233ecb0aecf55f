/*
 * Checks the calculation behind the result analysis in two halves. The first half builds classes
 * in memory and passes them to analyseScope, which counts the grades of one scope for each used
 * subject slot and derives a score from the counts. The second half fills a test database and
 * checks that loadAnalysisClass picks the right rows, order, columns and grade names, or reports
 * why it could not. One table of scopes, with its column names and titles, serves both halves, so
 * a scope read from the wrong column shows up as a count in the wrong place.
 */
#include "analysis/analysis_class.h"
#include "analysis/result_analysis.h"

#include "data/column_types.h"
#include "support/test_database.h"

#include <QStringList>
#include <gtest/gtest.h>

// GoogleTest finds this through the namespace of QString, the global one, so it has to stay
// outside the namespaces below. It makes a failed comparison print readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quenlo::analysis {
namespace {

using schema::Scope;

// The position is what matters: index 0 earns 10 points and each later one a point less, down to 2
// for index 8.
const GradeNames kDefaultNames{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"),
                               QStringLiteral("B2"), QStringLiteral("C1"), QStringLiteral("C2"),
                               QStringLiteral("D"),  QStringLiteral("E1"), QStringLiteral("E2")};

// Every scope and slot of every student holds `fill` unless set afterwards.
AnalysisClass makeClass(int students, const QString& fill = QStringLiteral("--")) {
    // Slots 1, 2, 4 and 6 are used, and "--" marks the others as unused. The gaps let a test tell
    // a row's position from its slot number.
    AnalysisClass c;
    c.className = QStringLiteral("6-A");
    c.subjects = {QStringLiteral("Hindi"), QStringLiteral("English"), QStringLiteral("--"), QStringLiteral("Maths"),
                  QStringLiteral("--"),    QStringLiteral("Science"), QStringLiteral("--")};
    c.gradeNames = kDefaultNames;
    for (int i = 0; i < students; ++i) {
        StudentGrades g;
        for (auto& scope : g.grades) scope.fill(fill);
        c.students << g;
    }
    return c;
}

// Builds the expected counts from pairs of column and count. Columns that are not named stay 0, so
// counts({{0, 2}, {3, 1}}) means two A1 and one B2 on the default scale.
std::array<int, kGrades> counts(std::initializer_list<std::pair<int, int>> columnCounts) {
    std::array<int, kGrades> out{};
    for (auto [column, count] : columnCounts) out[size_t(column)] = count;
    return out;
}

struct ScopeCase {
    Scope scope;
    const char* column;   // of slot 1, written out
    const char* seventh;  // of slot 7
    const char* title;
};
// The names are spelled out in full, so the tests do not depend on the code that builds them.
// Slots 1 and 7 cover both ends of the slot range.
const ScopeCase kScopeCases[] = {
    {Scope::FA1, "FA1Sub1", "FA1Sub7", "Formative Assessment - 1"},
    {Scope::FA2, "FA2Sub1Total", "FA2Sub7Total", "Formative Assessment - 2"},
    {Scope::SA1, "SA1Sub1", "SA1Sub7", "Summative Assessment - 1"},
    {Scope::FA3, "FA3Sub1", "FA3Sub7", "Formative Assessment - 3"},
    {Scope::FA4, "FA4Sub1Total", "FA4Sub7Total", "Formative Assessment - 4"},
    {Scope::SA2, "SA2Sub1", "SA2Sub7", "Summative Assessment - 2"},
    {Scope::Term1, "Sub1Term1", "Sub7Term1", "Term - 1"},
    {Scope::Term2, "Sub1Term2", "Sub7Term2", "Term - 2"},
    {Scope::FATotal, "Sub1FATotal", "Sub7FATotal", "Formative Assessment [1-4] Overall"},
    {Scope::SATotal, "Sub1SATotal", "Sub7SATotal", "Summative Assessment [1-2] Overall"},
    {Scope::Overall, "Sub1Overall", "Sub7Overall", "Overall [FAs+SAs]"},
};

TEST(ResultAnalysis, EachScopeCountsOnlyItsOwnGradesOfTheUsedSlots) {
    for (const ScopeCase& c : kScopeCases) {
        // Filling every other scope and slot with E2 makes a wrong read visible: it would add to
        // column 8 instead of 0 or 3.
        AnalysisClass cls = makeClass(3, QStringLiteral("E2"));
        cls.students[0].at(c.scope, 1) = QStringLiteral("A1");
        cls.students[1].at(c.scope, 1) = QStringLiteral("A1");
        cls.students[2].at(c.scope, 1) = QStringLiteral("B2");
        cls.students[2].at(c.scope, 3) = QStringLiteral("A1");  // an unused slot is not analysed
        const GradeDistribution d = analyseScope(cls, c.scope);
        SCOPED_TRACE(c.title);
        EXPECT_EQ(d.title, QString::fromLatin1(c.title));
        EXPECT_EQ(d.studentCount, 3);
        ASSERT_EQ(d.rows.size(), 4);
        // Rows exist for used slots alone and keep their slot number, so rows[2] is slot 4. The A1
        // put into slot 3 appears nowhere.
        EXPECT_EQ((QVector<int>{d.rows[0].slot, d.rows[1].slot, d.rows[2].slot, d.rows[3].slot}),
                  (QVector<int>{1, 2, 4, 6}));
        EXPECT_EQ(d.rows[2].subject, "Maths");
        EXPECT_EQ(d.rows[0].counts, counts({{0, 2}, {3, 1}}));
        EXPECT_EQ(d.rows[0].score, "9") << "(2 x 10 + 7) / 3";
        EXPECT_EQ(d.rows[1].counts, counts({{8, 3}}));
        // Three times E2 is 6 points, and 6 / 3 = 2.
        EXPECT_EQ(d.rows[1].score, "2");
    }
}

// A grade must equal a scale name exactly, including letter case and spaces. A student whose grade
// is not counted still stands in the divisor, as the fixed 2 in the tip shows.
TEST(ResultAnalysis, OnlyTheScalesNamesExactlyAreCountedYetEveryStudentDivides) {
    const struct {
        const char* grade;
        int column;  // -1: counted nowhere
    } cases[] = {{"A1", 0}, {"D", 6}, {"E2", 8}, {"--", -1}, {"", -1}, {"a1", -1}, {"A1 ", -1}, {" B1", -1}, {"A", -1}};
    for (const auto& c : cases) {
        AnalysisClass cls = makeClass(2);
        cls.students[0].at(Scope::SA2, 2) = QString::fromLatin1(c.grade);
        cls.students[1].at(Scope::SA2, 2) = QString();  // a Null grade reads as empty
        // Slots 1 and 2 are both used, so index 1 is slot 2.
        const SubjectRow row = analyseScope(cls, Scope::SA2).rows[1];
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(row.counts, c.column < 0 ? counts({}) : counts({{c.column, 1}}));
        EXPECT_EQ(row.scoreTip, QStringLiteral("Total Score [%1] / No. of Students [2]").arg(row.totalScore));
    }
}

// Points go with the place on the scale, not with the name. "A+" is second and earns 9, "A1" is no
// longer on the scale, and 9 / 3 students = 3.
TEST(ResultAnalysis, ARenamedScaleCountsUnderItsOwnNamesInScaleOrder) {
    AnalysisClass cls = makeClass(3);
    cls.gradeNames = {QStringLiteral("O"), QStringLiteral("A+"), QStringLiteral("A"), QStringLiteral("B+"),
                      QStringLiteral("B"), QStringLiteral("C"),  QStringLiteral("D"), QStringLiteral("E"),
                      QString()};
    const char* grades[] = {"A+", "A1", ""};
    for (int i = 0; i < 3; ++i) cls.students[i].at(Scope::Term1, 1) = QString::fromLatin1(grades[i]);
    const GradeDistribution d = analyseScope(cls, Scope::Term1);
    EXPECT_EQ(d.gradeNames, cls.gradeNames);
    EXPECT_EQ(d.rows[0].counts, counts({{1, 1}})) << "an empty scale name matches no empty grade";
    EXPECT_EQ(d.rows[0].score, "3");
}

TEST(ResultAnalysis, SubjectScoreRoundsToTwoDecimalsWithHalvesToEven) {
    // Two decimals at most, with trailing zeros dropped: 45 / 6 gives "7.5" and 60 / 6 gives "10".
    // An exact half goes to the even digit, so 8.625 becomes 8.62 and 6.375 becomes 6.38. With no
    // students the score is "0", whatever the total.
    const struct {
        int total, students;
        const char* score;
    } cases[] = {{53, 6, "8.83"}, {60, 6, "10"},  {45, 6, "7.5"}, {45, 5, "9"}, {69, 8, "8.62"},
                 {51, 8, "6.38"}, {10, 3, "3.33"}, {0, 6, "0"},   {0, 0, "0"},  {7, 0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(subjectScore(c.total, c.students), QString::fromLatin1(c.score)) << c.total << "/" << c.students;
    // One of each grade: 10 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2 = 54.
    EXPECT_EQ(totalScore(counts({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}})), 54);
    // 2 x 10 + 9 + 3 x 8 = 53.
    EXPECT_EQ(totalScore(counts({{0, 2}, {1, 1}, {2, 3}})), 53);
}

// The same halves as above, now reached through the whole analysis. The eighth student keeps "--"
// and brings no points but makes the divisor 8.
TEST(ResultAnalysis, AClassWhoseEveryScoreIsAnExactHalf) {
    AnalysisClass cls = makeClass(8);
    cls.subjects = {QStringLiteral("Hindi"), QStringLiteral("English"), QStringLiteral("--"), QStringLiteral("--"),
                    QStringLiteral("--"),    QStringLiteral("--"),      QStringLiteral("--")};
    // Slot 1 gets 6 x 10 + 9 = 69 points.
    for (int i = 0; i < 7; ++i) cls.students[i].at(Scope::Overall, 1) = QString::fromLatin1(i < 6 ? "A1" : "A2");  // 69
    // Slot 2 gets 5 x 7 + 2 x 8 = 51 points.
    for (int i = 0; i < 7; ++i) cls.students[i].at(Scope::Overall, 2) = QString::fromLatin1(i < 5 ? "B2" : "B1");  // 51
    const GradeDistribution d = analyseScope(cls, Scope::Overall);
    ASSERT_EQ(d.rows.size(), 2);
    EXPECT_EQ(d.rows[0].score, "8.62");
    EXPECT_EQ(d.rows[0].scoreTip, "Total Score [69] / No. of Students [8]");
    EXPECT_EQ(d.rows[1].score, "6.38");
    EXPECT_EQ(d.rows[1].scoreTip, "Total Score [51] / No. of Students [8]");
}

// Each test writes its own rows, since loadAnalysisClass takes no database argument and reads what
// is stored here.
class LoadAnalysisClassTest : public ::testing::Test {
protected:
    // Grades are not given, so a new student starts without them until setGrade is called.
    void addStudent(const char* cls, int admNo, int roll) {
        ASSERT_TRUE(db.db().exec(QStringLiteral("INSERT INTO Grades (StudentName, ClassSec, AdmNo, Roll) VALUES (?, ?, ?, ?)"),
                                 {QStringLiteral("S%1").arg(admNo), QString::fromLatin1(cls), admNo, roll}));
    }
    // The column goes in as a quoted identifier because a placeholder can stand for a value but
    // not for a name. An empty QVariant puts the column back to Null.
    void setGrade(int admNo, const char* column, const QVariant& grade) {
        ASSERT_TRUE(db.db().exec(
            QStringLiteral("UPDATE Grades SET %1 = ? WHERE AdmNo = ?").arg(data::quoteIdentifier(QString::fromLatin1(column))),
            {grade, admNo}));
    }
    quenlo::testing::TestDatabase db;
};

TEST_F(LoadAnalysisClassTest, RefusesAClassOutsideSixToTenOrWithoutRowsAndSaysWhenItCannotRead) {
    addStudent("5-A", 1, 1);
    addStudent("11-A", 2, 1);
    // 7-B now has a student but no row of class details, which is refused like a class without
    // students.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM ClassDetails WHERE ClassName = '7-B'")));
    addStudent("7-B", 3, 1);
    // 5-A and 11-A do have students, so it is their number that excludes them. 6-A is in range but
    // still empty at this point, and "X-A" has no number at all.
    for (const char* typed : {"5-A", "6-A", "11-A", "7-B", "", "X-A"})
        EXPECT_EQ(loadAnalysisClass(QString::fromLatin1(typed)).outcome, LoadOutcome::NoStudents) << typed;
    addStudent("6-A", 4, 1);
    EXPECT_EQ(loadAnalysisClass(QStringLiteral("6-A")).outcome, LoadOutcome::Loaded);
    // With the table gone the query itself fails. That must be told apart from a class that was
    // read and found empty.
    ASSERT_TRUE(db.db().exec(QStringLiteral("ALTER TABLE Grades RENAME TO GradesGone")));
    EXPECT_EQ(loadAnalysisClass(QStringLiteral("6-A")).outcome, LoadOutcome::ReadFailed);
}

TEST_F(LoadAnalysisClassTest, LoadsTheClassRowsInRollOrderWithItsDetailsAndTheStoredScale) {
    // Inserted out of order on purpose: the expected order is 20 (roll 1), then 10 and 30, which
    // share roll 2. The student of 6-B must not appear.
    addStudent("6-A", 30, 2);
    addStudent("6-A", 20, 1);
    addStudent("6-A", 10, 2);
    addStudent("6-B", 40, 1);
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE ClassDetails SET ClassTeacher = 'R. Rao' WHERE ClassName = '6-A'")));
    // The column name begins with a digit and has to be quoted in SQL. It holds the second name of
    // the scale.
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE Settings1 SET \"9P2Grade\" = 'A+'")));
    setGrade(20, "FA1Sub1", QStringLiteral("A1"));
    setGrade(10, "FA1Sub1", QStringLiteral("A+"));
    const LoadedClass loaded = loadAnalysisClass(QStringLiteral("6-A"));
    ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded);
    const AnalysisClass& c = loaded.cls;
    EXPECT_EQ(c.className, "6-A");
    EXPECT_EQ(c.classTeacher, "R. Rao");
    EXPECT_EQ(c.subjects[0], "Hindi");
    EXPECT_EQ(c.subjects[6], "--");
    EXPECT_EQ(c.gradeNames[0], "A1");
    EXPECT_EQ(c.gradeNames[1], "A+");
    ASSERT_EQ(c.students.size(), 3);
    EXPECT_EQ(c.students[0].at(Scope::FA1, 1), "A1");
    EXPECT_EQ(c.students[1].at(Scope::FA1, 1), "A+") << "equal rolls in admission number order";
    EXPECT_EQ(c.students[2].at(Scope::FA1, 1), "") << "a Null grade";
}

// Each round marks the two columns of one scope and then analyses all the scopes. The marks must
// turn up in that scope and in no other, which catches two scopes sharing a column.
TEST_F(LoadAnalysisClassTest, EachScopeReadsItsWrittenOutColumns) {
    addStudent("9-A", 1, 1);
    for (const ScopeCase& c : kScopeCases) {
        SCOPED_TRACE(c.column);
        setGrade(1, c.column, QStringLiteral("A1"));
        setGrade(1, c.seventh, QStringLiteral("B1"));
        // Naming the seventh subject makes slot 7 a used slot; otherwise the last row would belong
        // to an earlier one.
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE ClassDetails SET Subject7 = 'Art' WHERE ClassName = '9-A'")));
        const LoadedClass loaded = loadAnalysisClass(QStringLiteral("9-A"));
        ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded);
        for (const ScopeCase& other : kScopeCases) {
            const GradeDistribution d = analyseScope(loaded.cls, other.scope);
            const bool same = other.scope == c.scope;
            // A1 was written to slot 1, the first row, and counts in column 0; B1 in slot 7 counts
            // in column 2.
            EXPECT_EQ(d.rows.front().counts[0], same ? 1 : 0) << other.title;
            EXPECT_EQ(d.rows.back().slot, 7);
            EXPECT_EQ(d.rows.back().counts[2], same ? 1 : 0) << other.title;
        }
        // Cleared again, or the marks would still be there in the next round and count for the
        // wrong scope.
        setGrade(1, c.column, QVariant());
        setGrade(1, c.seventh, QVariant());
    }
}

}  // namespace
}  // namespace quenlo::analysis
