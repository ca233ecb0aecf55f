/*
 * The tests drive a StudentTableSet against a test database and then check the outcome mostly with
 * plain SQL on that database, so the set's own view of its rows is not the only witness. The
 * fixture's tests follow one pattern: open the school, add students, then change, delete, search
 * or move, and count the rows in every student table. SQL triggers make a write fail partway, to
 * show that a change reaches all the tables or none. The last test gives a set its own database
 * file beside a differing shared one.
 */
#include "data/student_table_set.h"
#include "support/test_database.h"
#include "data/app_settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlo::data;

namespace {

class StudentTableSetTest : public ::testing::Test {
protected:
    // `where` goes into the SQL as it stands, while `params` are bound to its placeholders. A
    // failed query gives -1, so it can't pass for an expected count of 0.
    int rowsOf(const QString& table, const QString& where = "1", const QVariantList& params = {}) {
        auto rows = t_.db().select("SELECT count(*) FROM " + quoteIdentifier(table) + " WHERE " + where, params);
        return rows ? rows->first().first().toInt() : -1;
    }
    // Takes the count in the first table and compares the others with it. The result is -1 when
    // two tables disagree or when the query fails, so an expected count of 0 or more also asserts
    // that all tables agree.
    int studentsEverywhere(const QString& where = "1", const QVariantList& params = {}) {
        int n = rowsOf(studentTables()[0], where, params);
        for (const QString& table : studentTables())
            if (rowsOf(table, where, params) != n) return -1;
        return n;
    }
    // Rolls start at 1 whatever the first admission number: ("6-B", 10, 3) adds numbers 10, 11 and
    // 12 with rolls 1, 2 and 3. A failed ASSERT_EQ leaves only this helper, and the calling test
    // runs on.
    void addClass(const QString& cls, int firstAdm, int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(set_.add("Student " + QString::number(firstAdm + i), cls, QString::number(firstAdm + i),
                               QString::number(i + 1)),
                      AddOutcome::Added);
    }

    // Declared before set_, so the database exists when the set is built and is destroyed after
    // it.
    quenlo::testing::TestDatabase t_;
    StudentTableSet set_;
};

TEST_F(StudentTableSetTest, AddWritesTheKeysIntoAllTwelveTables) {
    ASSERT_TRUE(set_.openSchool());
    ASSERT_EQ(set_.add("Asha", "6-A", "101", "3"), AddOutcome::Added);
    EXPECT_EQ(studentsEverywhere("StudentName = 'Asha' AND ClassSec = '6-A' AND AdmNo = 101 AND Roll = 3"), 1);
    EXPECT_TRUE(set_.hasCurrentStudent());
    for (int i = 0; i < StudentTableSet::kTables; ++i) EXPECT_EQ(set_.set(i).value("AdmNo").toLongLong(), 101);
    // Every other column keeps its default: marks read 0.
    auto marks = t_.db().select("SELECT FA1Sub1A1, SA2Sub7 FROM OriginalMarks WHERE AdmNo = 101");
    ASSERT_TRUE(marks && !marks->isEmpty());
    EXPECT_EQ(marks->first()[0].toInt(), 0);
}

TEST_F(StudentTableSetTest, AddRefusesBadKeysAndChangesNothing) {
    ASSERT_TRUE(set_.openSchool());
    ASSERT_EQ(set_.add("Asha", "6-A", "101", "3"), AddOutcome::Added);
    // Each row has one fault against Asha's 101 and roll 3, so the outcome names that fault alone.
    // "1O2" holds a letter O. "0101" and " 101 " both read as 101, and "3.0" reads as roll 3, so
    // spelling a number differently does not get round the check.
    const struct {
        const char* name;
        const char* cls;
        const char* adm;
        const char* roll;
        AddOutcome outcome;
    } cases[] = {
        {"B", "6-A", "0", "4", AddOutcome::BadAdmissionNumber},
        {"B", "6-A", "-5", "4", AddOutcome::BadAdmissionNumber},
        {"B", "6-A", "12.5", "4", AddOutcome::BadAdmissionNumber},
        {"B", "6-A", "1O2", "4", AddOutcome::BadAdmissionNumber},
        {"B", "6-A", "", "4", AddOutcome::BadAdmissionNumber},
        {"B", "6-A", "102", "four", AddOutcome::BadRoll},
        {"B", "6-C", "102", "4", AddOutcome::UnknownClass},
        {"B", "6-a", "102", "4", AddOutcome::UnknownClass},
        {"B", "6-A", "101", "4", AddOutcome::AdmissionNumberTaken},
        {"B", "6-A", "0101", "4", AddOutcome::AdmissionNumberTaken},
        {"B", "6-A", " 101 ", "4", AddOutcome::AdmissionNumberTaken},
        {"B", "6-A", "102", "3", AddOutcome::RollTaken},
        {"B", "6-A", "102", "3.0", AddOutcome::RollTaken},
    };
    for (const auto& c : cases) EXPECT_EQ(set_.add(c.name, c.cls, c.adm, c.roll), c.outcome) << c.adm << " " << c.roll;
    EXPECT_EQ(studentsEverywhere(), 1);
    // The same roll in another class is allowed.
    EXPECT_EQ(set_.add("B", "6-B", "102", "3"), AddOutcome::Added);
}

TEST_F(StudentTableSetTest, AFailureInTheEleventhTableLeavesNoStudentHalfAdded) {
    ASSERT_TRUE(set_.openSchool());
    addClass("7-A", 1, 2);
    // RAISE(ABORT) undoes only the refused insert and leaves an open transaction standing, so rows
    // already written to earlier tables disappear only if the set rolls them back itself.
    ASSERT_TRUE(t_.db().exec("CREATE TRIGGER refuse BEFORE INSERT ON PrimaryEva2 BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_EQ(set_.add("C", "7-A", "3", "3"), AddOutcome::Failed);
    EXPECT_EQ(studentsEverywhere(), 2);
    EXPECT_EQ(rowsOf("StudentProfile", "AdmNo = 3"), 0);
    // The open recordsets must be free of the refused student too, not just the tables.
    for (int i = 0; i < StudentTableSet::kTables; ++i) EXPECT_EQ(set_.set(i).recordCount(), 2);
    EXPECT_TRUE(set_.inStep());
}

TEST_F(StudentTableSetTest, ChangeKeysMovesTheStudentEverywhereOrNowhere) {
    ASSERT_TRUE(set_.openSchool());
    addClass("8-A", 1, 1);
    // The student added last is the current one, so no move is needed first. The admission number
    // is not among the keys changed: it stays 1.
    ASSERT_TRUE(set_.changeKeys("Renamed", "9-B", "7"));
    EXPECT_EQ(studentsEverywhere("StudentName = 'Renamed' AND ClassSec = '9-B' AND Roll = 7 AND AdmNo = 1"), 1);
    ASSERT_TRUE(t_.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON UpscaledGrades BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_FALSE(set_.changeKeys("Again", "9-A", "8"));
    EXPECT_EQ(studentsEverywhere("StudentName = 'Renamed' AND ClassSec = '9-B'"), 1);
    // The current record must still show the stored name, not the one whose update was refused.
    EXPECT_EQ(set_.set(0).value("StudentName").toString(), "Renamed");
    EXPECT_FALSE(set_.changeKeys("X", "11-A", "1"));
}

TEST_F(StudentTableSetTest, DeleteCurrentRemovesOneStudentFromEveryTable) {
    ASSERT_TRUE(set_.openSchool());
    addClass("6-A", 1, 3);
    // Adding leaves the last student current. Opening again goes back to the first row, so a
    // single moveNext reaches number 2.
    ASSERT_TRUE(set_.openSchool());
    ASSERT_TRUE(set_.moveNext());
    ASSERT_EQ(set_.set(0).value("AdmNo").toInt(), 2);
    ASSERT_TRUE(set_.deleteCurrent());
    EXPECT_EQ(rowsOf("StudentProfile", "AdmNo = 2"), 0);
    EXPECT_EQ(studentsEverywhere(), 2);
    // After a delete the following row becomes current: 3 takes the place of 2.
    EXPECT_EQ(set_.set(0).value("AdmNo").toInt(), 3);
    EXPECT_TRUE(set_.inStep());
    ASSERT_TRUE(set_.deleteCurrent());
    EXPECT_EQ(set_.set(0).value("AdmNo").toInt(), 1);  // past the end: back to the last row
}

TEST_F(StudentTableSetTest, DeleteAllOfAClassRemovesExactlyThatClass) {
    ASSERT_TRUE(set_.openSchool());
    addClass("6-A", 1, 4);
    addClass("6-B", 10, 3);
    ASSERT_TRUE(set_.find({"6-A", "", "", ""}));
    EXPECT_EQ(set_.recordCount(), 4);
    // Without an argument deleteAll covers the students of the last find, here four of the seven
    // in the school.
    EXPECT_EQ(set_.deleteAll(), 4);
    EXPECT_EQ(studentsEverywhere("ClassSec = '6-A'"), 0);
    EXPECT_EQ(studentsEverywhere("ClassSec = '6-B'"), 3);
}

TEST_F(StudentTableSetTest, DeleteAllDeletesTheStudentsFoundNotOneAddedSince) {
    ASSERT_TRUE(set_.openSchool());
    addClass("6-A", 1, 3);
    ASSERT_TRUE(set_.find({"6-A", "", "", ""}));
    ASSERT_EQ(set_.add("Late", "6-A", "9", "9"), AddOutcome::Added);
    // The add made Late the current student, so without this move the delete would take number 9
    // instead of 1.
    ASSERT_TRUE(set_.moveFirst());
    ASSERT_TRUE(set_.deleteCurrent());
    // The list is fixed by find: adding 9 does not extend it, while deleting 1 takes that number
    // out, which leaves 2 and 3.
    EXPECT_EQ(set_.foundStudents(), QVector<qint64>({2, 3}));
    EXPECT_EQ(set_.deleteAll(set_.foundStudents()), 2);
    EXPECT_EQ(studentsEverywhere("ClassSec = '6-A'"), 1);
    EXPECT_EQ(studentsEverywhere("AdmNo = 9"), 1);
    EXPECT_TRUE(set_.foundStudents().isEmpty());
}

TEST_F(StudentTableSetTest, ClassRowsAreThoseOfTheClassSpeltExactly) {
    ASSERT_TRUE(set_.openSchool());
    addClass("6-A", 1, 2);
    DataControl rows(nullptr, &t_.db());
    // Here the case of the class name counts, unlike in find, where "6-a" also finds the students
    // of 6-A.
    ASSERT_TRUE(openClassRows(rows, "StudentProfile", "6-a"));
    EXPECT_EQ(rows.recordCount(), 0);
    ASSERT_TRUE(openClassRows(rows, "StudentProfile", "6-A", "\"AdmNo\""));
    EXPECT_EQ(rows.recordCount(), 2);
    // The class index still finds the rows.
    auto plan = t_.db().select("EXPLAIN QUERY PLAN " + classRowsQuery("StudentProfile"), {"6-A"});
    ASSERT_TRUE(plan && !plan->isEmpty());
    // The last column of a query plan row is its description, which names the index SQLite chose.
    // A change to the query that keeps the index from being used fails here, even if the rows stay
    // right.
    EXPECT_TRUE(plan->last().last().toString().contains("StudentProfile_ClassRoll")) << plan->last().last().toString().toStdString();
}

TEST_F(StudentTableSetTest, SearchCriteria) {
    ASSERT_TRUE(set_.openSchool());
    ASSERT_EQ(set_.add("Anna_Maria", "6-A", "1", "1"), AddOutcome::Added);
    ASSERT_EQ(set_.add("AnnaXMaria", "6-A", "2", "2"), AddOutcome::Added);
    ASSERT_EQ(set_.add("100% Ravi", "6-B", "3", "1"), AddOutcome::Added);
    ASSERT_EQ(set_.add("ravi kumar", "7-A", "4", "1"), AddOutcome::Added);
    // Number 0 takes this student out of every search: the empty criteria find 3 of the 4, and
    // "RAVI" finds only "100% Ravi".
    ASSERT_TRUE(t_.db().exec("UPDATE StudentProfile SET AdmNo = 0 WHERE AdmNo = 4"));
    // The criteria are class, admission number, roll and name, and an empty one sets no limit. The
    // name matches any part in either case, with "_" and "%" taken literally: as a wildcard "_"
    // would find all three, but only Anna_Maria has one. The quoted OR text is searched for as a
    // name and finds nobody.
    const struct {
        StudentCriteria criteria;
        int found;
    } cases[] = {
        {{"", "", "", ""}, 3},        {{"6-a", "", "", ""}, 2},    {{"", "2", "", ""}, 1},
        {{"", "", "1", ""}, 2},       {{"", "", "", "_"}, 1},      {{"", "", "", "%"}, 1},
        {{"", "", "", "RAVI"}, 1},    {{"6-A", "", "2", "anna"}, 1}, {{"", "", "", "' OR 1=1 --"}, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(set_.find(c.criteria));
        EXPECT_EQ(set_.set(0).recordCount(), c.found) << c.criteria.name.toStdString() << c.criteria.className.toStdString();
    }
}

TEST_F(StudentTableSetTest, EqualRollsStayPairedByAdmissionNumber) {
    ASSERT_TRUE(set_.openSchool());
    addClass("6-A", 20, 3);
    // After edits two students share a roll; every table must still list them alike.
    ASSERT_TRUE(set_.moveFirst());
    // Student 21 already has roll 2. Unlike add, changeKeys accepts a roll that is taken, so roll
    // order alone can't decide which of the two comes first.
    ASSERT_TRUE(set_.changeKeys("Student 20", "6-A", "2"));
    ASSERT_TRUE(set_.find({"6-A", "", "", ""}));
    for (int step = 0; step < 3; ++step) {
        EXPECT_TRUE(set_.inStep());
        set_.moveNext();
    }
    DataControl a, b;
    ASSERT_TRUE(openClassRows(a, "Grades", "6-A"));
    ASSERT_TRUE(openClassRows(b, "PrimaryEva3", "6-A"));
    // Two tables opened separately must give the same admission number at each row index, or one
    // student's marks would be paired with another's.
    for (int i = 0; i < a.recordCount(); ++i) EXPECT_EQ(a.valueAt(i, a.columnIndex("AdmNo")), b.valueAt(i, b.columnIndex("AdmNo")));
}

TEST_F(StudentTableSetTest, MovesClampAtBothEnds) {
    ASSERT_TRUE(set_.openSchool());
    addClass("6-A", 1, 2);
    ASSERT_TRUE(set_.openSchool());
    // A move beyond either end still returns true and stays on the end row, so a loop that waits
    // for false would not stop. The indexes 11 and 5 below show that other tables' recordsets
    // moved along.
    EXPECT_TRUE(set_.movePrevious());
    EXPECT_EQ(set_.set(11).value("AdmNo").toInt(), 1);
    set_.moveNext();
    EXPECT_TRUE(set_.moveNext());
    EXPECT_EQ(set_.set(5).value("AdmNo").toInt(), 2);
    EXPECT_EQ(set_.recordCount(), 2);
}

}  // namespace

namespace {

// A set handed its own database checks the class, the admission number and
// the roll there, whatever the shared connection holds.
TEST(StudentTableSetOnItsOwnDatabase, ChecksKeysInTheDatabaseItWasHanded) {
    quenlo::testing::TestDatabase shared;
    QTemporaryDir dir;
    const QString copy = dir.path() + "/other.mdb";
    // Both files start out alike, and the two statements below make them differ: class 6-A is gone
    // from the copy, and number 7 is taken only in the shared one.
    ASSERT_TRUE(QFile::copy(shared.file(), copy));
    Database other;
    ASSERT_EQ(other.open(copy, QString::fromLatin1(quenlo::settings::kDeliveredDatabasePassword)), OpenStatus::Ok);
    ASSERT_TRUE(other.exec("UPDATE ClassDetails SET ClassName = '6-Z' WHERE ClassName = '6-A'"));
    ASSERT_TRUE(shared.db().exec("INSERT INTO StudentProfile (AdmNo, ClassSec, Roll, StudentName) VALUES (7, '6-A', 1, 'X')"));

    StudentTableSet set(nullptr, &other);
    ASSERT_TRUE(set.openSchool());
    EXPECT_EQ(set.add("Asha", "6-A", "8", "1"), AddOutcome::UnknownClass);
    // Number 7 is free in the copy, so a check against the shared database would wrongly refuse
    // it.
    EXPECT_EQ(set.add("Asha", "6-Z", "7", "1"), AddOutcome::Added);
    EXPECT_EQ(set.add("Bina", "6-Z", "7", "2"), AddOutcome::AdmissionNumberTaken);
    EXPECT_EQ(set.add("Bina", "6-Z", "9", "1"), AddOutcome::RollTaken);
    EXPECT_TRUE(isKnownClass(other, "6-Z"));
    EXPECT_FALSE(isKnownClass(shared.db(), "6-Z"));
}

}  // namespace
