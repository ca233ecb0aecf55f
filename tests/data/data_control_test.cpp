/*
 * Exercises DataControl, a cursor over the rows of a table or query, on a small database built
 * afresh for each case. A case gets an open cursor from control(), moves it or edits through it,
 * and then asks stored(), which runs its own select, what the database really holds. The
 * difference between the two views is the point of many cases: rows are a snapshot taken by
 * refresh(), and an edit stays in the cursor until update() or a move writes it. The later cases
 * add transactions and the signals sent to bound controls.
 */
#include "data/data_control.h"
#include "data/database_builder.h"

#include <QDate>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quenlo::data;

namespace {

// A small keyed database of its own, so that each case shows its fault plainly.
class DataControlTest : public ::testing::Test {
protected:
    // The order matters: the build reads both source files from dir_, so they are written first,
    // and the database is opened with the same "pw" it was built with.
    void SetUp() override {
        // The column types of Marks drive the conversion cases: SMALLINT, DOUBLE, DATETIME and
        // TEXT each accept different input. "9P1Min" begins with a digit, so it works in SQL only
        // when quoted.
        writeSource("schema.sql",
                    "CREATE TABLE \"Security\" (\"AdminPassword\" TEXT, \"UserPassword\" TEXT);\n"
                    "CREATE TABLE \"Marks\" (\"StudentName\" TEXT, \"ClassSec\" TEXT, \"AdmNo\" INTEGER, \"Roll\" INTEGER,"
                    " \"FA1Sub1\" SMALLINT DEFAULT 0, \"Average\" DOUBLE, \"Born\" DATETIME, \"9P1Min\" SMALLINT);\n"
                    "CREATE TABLE \"Empty\" (\"A\" TEXT);\n"
                    "CREATE TABLE \"Settings1\" (\"PG1Grade\" TEXT);\n");
        // Asha and Dev share roll 2 in 6-A, so only the admission number can order them. Asha is
        // inserted first, and the cases that open plain "Marks" rely on starting at her row, AdmNo
        // 11.
        writeSource("delivered_rows.sql",
                    "INSERT INTO \"Marks\" (\"StudentName\", \"ClassSec\", \"AdmNo\", \"Roll\", \"FA1Sub1\") VALUES"
                    " ('Asha', '6-A', 11, 2, 5), ('Binu', '6-A', 12, 1, 7), ('Chitra', '6-B', 13, 1, 9),"
                    " ('Dev', '6-A', 10, 2, 3);\n");
        DeliveredDatabaseOptions o{dir_.path() + "/db.mdb", dir_.path(), "pw", "a", "u", 10};
        ASSERT_EQ(buildDeliveredDatabase(o), BuildOutcome::Built);
        ASSERT_EQ(db_.open(o.file, "pw"), OpenStatus::Ok);
    }

    // The file is closed when f goes out of scope, so the text is on disk before the build reads
    // it.
    void writeSource(const char* name, const char* text) {
        QFile f(dir_.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // The cursor belongs to owner_, so cases never delete it. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    DataControl* control(const QString& source, const QVariantList& params = {}) {
        auto* dc = new DataControl(&owner_, &db_);
        dc->setRecordSource(source, params);
        EXPECT_TRUE(dc->refresh()) << dc->lastError().toStdString();
        return dc;
    }

    // Reads past any cursor, straight from the table. A failed query or a missing row gives an
    // invalid QVariant, which cases use to show that a row does not exist. The column name is
    // joined into the text because an identifier cannot be bound; the number is bound.
    QVariant stored(const QString& column, int admNo) {
        auto rows = db_.select("SELECT \"" + column + "\" FROM Marks WHERE AdmNo = ?", {admNo});
        return rows && !rows->isEmpty() ? rows->first().first() : QVariant();
    }

    // Members are destroyed in reverse order: owner_ deletes its cursors while db_ still exists,
    // and db_ goes before the folder that holds its file. Keep this order.
    QTemporaryDir dir_;
    Database db_;
    QObject owner_;
    const QString classRows_ = "SELECT * FROM Marks WHERE ClassSec = ? ORDER BY Roll ASC, AdmNo ASC";
};

TEST_F(DataControlTest, EmptyRowsAreAtBothEnds) {
    DataControl* dc = control("Empty");
    EXPECT_TRUE(dc->isOpen());
    EXPECT_EQ(dc->recordCount(), 0);
    EXPECT_TRUE(dc->bof());
    EXPECT_TRUE(dc->eof());
    QVariant v;
    EXPECT_FALSE(dc->read("A", &v));
    EXPECT_FALSE(dc->moveNext());
    EXPECT_FALSE(dc->moveFirst());
    EXPECT_FALSE(dc->setValue("A", "x"));
}

TEST_F(DataControlTest, ClassRowsInRollThenAdmissionOrder) {
    DataControl* dc = control(classRows_, {"6-A"});
    ASSERT_EQ(dc->recordCount(), 3);
    QStringList names;
    // moveNext() from the last row steps to the end position, where eof() stops the loop. Binu has
    // roll 1; Dev (10) comes before Asha (11) at roll 2.
    for (dc->moveFirst(); !dc->eof(); dc->moveNext()) names << dc->value("StudentName").toString();
    EXPECT_EQ(names, QStringList({"Binu", "Dev", "Asha"}));
}

TEST_F(DataControlTest, MovesStopPastTheEndsAndComeBack) {
    DataControl* dc = control(classRows_, {"6-A"});
    EXPECT_TRUE(dc->moveLast());
    // The step from the last row to the end position counts as a successful move. Only a further
    // step fails, and one step back returns to the last row.
    EXPECT_TRUE(dc->moveNext());
    EXPECT_TRUE(dc->eof());
    EXPECT_FALSE(dc->hasCurrentRow());
    EXPECT_FALSE(dc->moveNext());
    EXPECT_TRUE(dc->movePrevious());
    EXPECT_EQ(dc->value("StudentName").toString(), "Asha");
    dc->moveFirst();
    // The front mirrors the end: the step before the first row succeeds and sets bof().
    EXPECT_TRUE(dc->movePrevious());
    EXPECT_TRUE(dc->bof());
    EXPECT_EQ(dc->recordCount(), 3);
}

TEST_F(DataControlTest, ColumnNamesWithoutRegardToCase) {
    DataControl* dc = control("marks");
    EXPECT_EQ(dc->value("studentname"), dc->value("StudentName"));
    EXPECT_TRUE(dc->setValue("fa1SUB1", 4));
    EXPECT_TRUE(dc->update());
    EXPECT_EQ(stored("FA1Sub1", 11).toInt(), 4);
    EXPECT_TRUE(dc->setValue("9p1min", 91));
    EXPECT_TRUE(dc->update());
    EXPECT_EQ(stored("9P1Min", 11).toInt(), 91);
}

TEST_F(DataControlTest, AnEditReachesTheFileOnUpdateOrMoveAndNotBefore) {
    DataControl* dc = control(classRows_, {"6-A"});
    ASSERT_TRUE(dc->setValue("FA1Sub1", 8));
    // The first row in roll order is Binu, AdmNo 12, whose stored mark is still 7 here. The move
    // writes the 8 and leaves the cursor on Dev, AdmNo 10, for the second half.
    EXPECT_EQ(stored("FA1Sub1", 12).toInt(), 7);
    EXPECT_TRUE(dc->moveNext());
    EXPECT_EQ(stored("FA1Sub1", 12).toInt(), 8);

    ASSERT_TRUE(dc->setValue("FA1Sub1", 6));
    EXPECT_EQ(stored("FA1Sub1", 10).toInt(), 3);
    EXPECT_TRUE(dc->update());
    EXPECT_EQ(stored("FA1Sub1", 10).toInt(), 6);
}

// Both cursors hold the same row as first read. If the second wrote its whole row, it would put
// the old mark 5 back over the 1.
TEST_F(DataControlTest, OnlyChangedColumnsAreWritten) {
    DataControl* first = control("Marks");
    DataControl* second = control("Marks");
    ASSERT_TRUE(first->setValue("FA1Sub1", 1));
    ASSERT_TRUE(second->setValue("StudentName", "Asha K"));
    ASSERT_TRUE(first->update());
    ASSERT_TRUE(second->update());
    EXPECT_EQ(stored("FA1Sub1", 11).toInt(), 1);
    EXPECT_EQ(stored("StudentName", 11).toString(), "Asha K");
}

// The entries run in order on one row, so each depends on those before it: a refused value must
// leave the last accepted one, as "x" leaves 4.25. "40000" is above 32767, the top of a 16-bit
// SMALLINT, and 2.5 goes to the even 2. Empty text in a number column becomes null.
TEST_F(DataControlTest, TheColumnTypeRefusesWhatItCannotHold) {
    DataControl* dc = control("Marks");
    const struct {
        const char* column;
        QVariant value;
        bool accepted;
        QVariant reads;
    } cases[] = {
        {"FA1Sub1", "7abc", false, 5},
        {"FA1Sub1", "40000", false, 5},
        {"FA1Sub1", " 12 ", true, 12},
        {"FA1Sub1", 2.5, true, 2},
        {"Average", "4.25", true, 4.25},
        {"Average", "x", false, 4.25},
        {"AdmNo", "eleven", false, 11},
        {"Born", "31/12/2009", true, QDate(2009, 12, 31)},
        {"Born", "yesterday", false, QDate(2009, 12, 31)},
        {"FA1Sub1", "", true, QVariant()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dc->setValue(c.column, c.value), c.accepted) << c.column << " " << c.value.toString().toStdString();
        EXPECT_EQ(dc->value(c.column), c.reads) << c.column;
    }
    EXPECT_TRUE(dc->update());
    // The date was typed day first and reads back as a QDate, but it is stored as year-month-day
    // text.
    EXPECT_EQ(stored("Born", 11).toString(), "2009-12-31");
    EXPECT_TRUE(isNull(stored("FA1Sub1", 11)));
}

// A text column keeps "" as a value of its own, both in the cursor and in the table; only an empty
// QVariant stores NULL.
TEST_F(DataControlTest, NullIsNotTheEmptyText) {
    DataControl* dc = control("Marks");
    EXPECT_TRUE(isNull(dc->value("Average")));
    ASSERT_TRUE(dc->setValue("StudentName", ""));
    EXPECT_FALSE(isNull(dc->value("StudentName")));
    EXPECT_EQ(dc->value("StudentName").toString(), "");
    ASSERT_TRUE(dc->update());
    EXPECT_FALSE(isNull(stored("StudentName", 11)));
    ASSERT_TRUE(dc->setValue("StudentName", QVariant()));
    ASSERT_TRUE(dc->update());
    EXPECT_TRUE(isNull(stored("StudentName", 11)));
}

TEST_F(DataControlTest, SnapshotDoesNotSeeOtherWritesUntilRefreshed) {
    DataControl* reader = control("Marks");
    DataControl* writer = control("Marks");
    writer->setValue("FA1Sub1", 2);
    writer->update();
    // The reader still shows the 5 it loaded, although both cursors share one connection.
    EXPECT_EQ(reader->value("FA1Sub1").toInt(), 5);
    reader->refresh();
    EXPECT_EQ(reader->value("FA1Sub1").toInt(), 2);
}

TEST_F(DataControlTest, AddNewWritesOnUpdateWithTheDefaults) {
    DataControl* dc = control(classRows_, {"6-B"});
    ASSERT_TRUE(dc->addNew());
    // The new row counts at once: Chitra plus the pending row make 2, though the table has no row
    // 20 until update().
    EXPECT_EQ(dc->recordCount(), 2);
    dc->setValue("StudentName", "Esha");
    dc->setValue("ClassSec", "6-B");
    dc->setValue("AdmNo", "20");
    dc->setValue("Roll", "3");
    EXPECT_FALSE(stored("StudentName", 20).isValid());
    ASSERT_TRUE(dc->update());
    EXPECT_EQ(stored("StudentName", 20).toString(), "Esha");
    // FA1Sub1 was never set, so its 0 comes from the column default, and the cursor shows it after
    // update() without a refresh.
    EXPECT_EQ(dc->value("FA1Sub1").toInt(), 0);
    EXPECT_EQ(dc->value("AdmNo").toLongLong(), 20);
}

// The order is Binu, Dev, Asha. Deleting Binu leaves the cursor on no row, but its place is kept,
// so moveNext() reaches Dev and skips nobody. Deleting Asha, the last row, leaves nothing to move
// on to, and moveLast() goes back to Dev.
TEST_F(DataControlTest, DeleteThenMoveNextLandsOnTheFollowingRow) {
    DataControl* dc = control(classRows_, {"6-A"});
    ASSERT_TRUE(dc->deleteCurrent());
    EXPECT_FALSE(dc->hasCurrentRow());
    EXPECT_FALSE(stored("StudentName", 12).isValid());
    ASSERT_TRUE(dc->moveNext());
    EXPECT_EQ(dc->value("StudentName").toString(), "Dev");
    dc->moveLast();
    ASSERT_TRUE(dc->deleteCurrent());
    EXPECT_FALSE(dc->moveNext());
    EXPECT_TRUE(dc->moveLast());
    EXPECT_EQ(dc->value("StudentName").toString(), "Dev");
    EXPECT_EQ(dc->recordCount(), 1);
}

// A DISTINCT row can stand for several table rows, as 6-A does for three here, so there is no
// single row to write to.
TEST_F(DataControlTest, ReadOnlyQueriesRefuseWrites) {
    DataControl* dc = control("SELECT DISTINCT ClassSec FROM Marks ORDER BY ClassSec");
    EXPECT_EQ(dc->recordCount(), 2);
    EXPECT_FALSE(dc->setValue("ClassSec", "7-A"));
    EXPECT_FALSE(dc->addNew());
}

TEST_F(DataControlTest, AFailedOpenLeavesNoRowsAndEveryCallFails) {
    // Made by hand because control() expects the refresh to succeed.
    auto* dc = new DataControl(&owner_, &db_);
    dc->setRecordSource("SELECT * FROM NoSuchTable");
    EXPECT_FALSE(dc->refresh());
    EXPECT_FALSE(dc->isOpen());
    EXPECT_EQ(dc->recordCount(), 0);
    EXPECT_FALSE(dc->moveFirst());
    EXPECT_FALSE(dc->update());
    EXPECT_TRUE(isNull(dc->value("A")));
}

// The whole text is compared as one class name and matches nothing. Joined into the SQL, its OR
// would match every row.
TEST_F(DataControlTest, ParametersAreBoundNotSpliced) {
    DataControl* dc = control(classRows_, {"6-A' OR '1'='1"});
    EXPECT_EQ(dc->recordCount(), 0);
    DataControl* all = control("Marks");
    all->setValue("StudentName", "O'Brien \"x\"; DROP TABLE Marks; --");
    ASSERT_TRUE(all->update());
    EXPECT_EQ(stored("StudentName", 11).toString(), "O'Brien \"x\"; DROP TABLE Marks; --");
}

TEST_F(DataControlTest, ARolledBackRunLeavesTheFileAsItWas) {
    DataControl* dc = control("Marks");
    // A rollback undoes the table but not the rows the cursor holds in memory, so the case saves
    // the cursor's state first and restores it afterwards. That also brings it back from Binu to
    // Asha, the row the second block edits.
    const auto before = dc->saveState();
    {
        // Leaving the block without commit() rolls back both updates.
        Transaction t(db_);
        dc->setValue("FA1Sub1", 1);
        dc->update();
        dc->moveNext();
        dc->setValue("FA1Sub1", 1);
        dc->update();
    }
    dc->restoreState(before);
    EXPECT_EQ(stored("FA1Sub1", 11).toInt(), 5);
    EXPECT_EQ(stored("FA1Sub1", 12).toInt(), 7);
    EXPECT_EQ(dc->value("FA1Sub1").toInt(), 5);
    {
        Transaction t(db_);
        dc->setValue("FA1Sub1", 2);
        dc->update();
        EXPECT_TRUE(t.commit());
    }
    EXPECT_EQ(stored("FA1Sub1", 11).toInt(), 2);
}

// RAISE(ROLLBACK) ends the transaction inside the engine, as an I/O error or a full disk does.
TEST_F(DataControlTest, ATransactionTheEngineEndedIsOverAndNothingAfterItIsWritten) {
    // The trigger fires only for updates of Average, so the FA1Sub1 update below succeeds first
    // and is then undone with the rest.
    ASSERT_TRUE(db_.exec("CREATE TRIGGER refuse BEFORE UPDATE OF Average ON Marks BEGIN SELECT RAISE(ROLLBACK, 'no'); END"));
    {
        Transaction outer(db_);
        Transaction inner(db_);
        ASSERT_TRUE(inner.isActive());
        EXPECT_TRUE(db_.exec("UPDATE Marks SET FA1Sub1 = 1 WHERE AdmNo = 11"));
        EXPECT_FALSE(db_.exec("UPDATE Marks SET Average = 1 WHERE AdmNo = 12"));
        EXPECT_FALSE(inner.isActive());
        EXPECT_FALSE(outer.isActive());
        EXPECT_FALSE(db_.exec("UPDATE Marks SET FA1Sub1 = 1 WHERE AdmNo = 13")) << "it would commit on its own";
        EXPECT_FALSE(db_.exec("INSERT INTO Empty (A) VALUES ('x')"));
        EXPECT_TRUE(db_.select("SELECT FA1Sub1 FROM Marks").has_value()) << "reads go on";
        Transaction late(db_);
        EXPECT_FALSE(late.isActive()) << "no new transaction inside the ended one";
        EXPECT_FALSE(inner.commit());
        EXPECT_FALSE(outer.commit());
    }
    // All three guards have been destroyed, which takes the depth back to 0 and lets the
    // connection write again.
    EXPECT_EQ(db_.transactionDepth(), 0);
    EXPECT_EQ(stored("FA1Sub1", 11).toInt(), 5);
    EXPECT_EQ(stored("FA1Sub1", 13).toInt(), 9);
    EXPECT_EQ(db_.select("SELECT A FROM Empty")->size(), 0);

    // Then the connection writes again, all or nothing.
    Transaction t(db_);
    ASSERT_TRUE(t.isActive());
    EXPECT_TRUE(db_.exec("UPDATE Marks SET FA1Sub1 = 2 WHERE AdmNo = 11"));
    EXPECT_TRUE(t.commit());
    EXPECT_EQ(stored("FA1Sub1", 11).toInt(), 2);
}

TEST_F(DataControlTest, BoundControlsAreAskedBeforeEveryMove) {
    DataControl* dc = control("Marks");
    QSignalSpy leaving(dc, &DataControl::aboutToLeaveRow);
    QSignalSpy moved(dc, &DataControl::currentChanged);
    dc->moveNext();
    dc->update();
    // Both the move and the update() must ask, so at least two signals are due; the update stays
    // on its row, so currentChanged comes once.
    EXPECT_GE(leaving.count(), 2);
    EXPECT_EQ(moved.count(), 1);
}

}  // namespace
