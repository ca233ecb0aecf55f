// Two copies of the program on one school file: each has its own connection.
#include "data/app_settings.h"
#include "data/student_table_set.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace quenlo::data;

namespace {

const QString kKey = QString::fromLatin1(quenlo::settings::kDeliveredDatabasePassword);

// other_ plays the second copy of the program, with its own connection to the file behind t_. The
// tests that need the first copy open a `mine` connection themselves.
class TwoCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Database::resetShared();
        ASSERT_EQ(other_.open(t_.file(), kKey), OpenStatus::Ok);
    }
    // The other copy adds a student to every table in its own write.
    void addInOther(qint64 adm, const QString& cls, int roll) {
        // Outside a transaction each insert commits by itself. After a BEGIN on other_ they all
        // stay pending until its COMMIT.
        for (const QString& table : studentTables())
            ASSERT_TRUE(other_.exec("INSERT INTO " + quoteIdentifier(table) +
                                        " (StudentName, ClassSec, AdmNo, Roll) VALUES ('Other', ?, ?, ?)",
                                    {cls, adm, roll}))
                << table.toStdString() << ": " << other_.lastError().toStdString();
    }

    quenlo::testing::TestDatabase t_;
    Database other_;
};

TEST_F(TwoCopiesTest, NoTableTakesAnAdmissionNumberTwice) {
    addInOther(500, "6-A", 1);
    // The statement goes straight to the table, past the checks of StudentTableSet, and differs
    // from the first student in name, class and roll. Only the repeated number can be what the
    // table refuses.
    for (const QString& table : studentTables()) {
        EXPECT_FALSE(other_.exec("INSERT INTO " + quoteIdentifier(table) + " (StudentName, ClassSec, AdmNo, Roll) "
                                 "VALUES ('Twin', '6-B', 500, 2)"))
            << table.toStdString();
    }
}

// The other copy takes the number while this one waits for the write lock:
// the check, made under the lock, sees it.
TEST_F(TwoCopiesTest, AnAddChecksUnderTheWriteLock) {
    // Taken before the thread starts. IMMEDIATE claims the write lock at once but still lets
    // others read, so the adding side can open the school and then has to wait to write.
    ASSERT_TRUE(other_.exec("BEGIN IMMEDIATE"));
    auto adding = std::async(std::launch::async, [&] {
        Database mine;
        // A failure to open returns Failed, which can't be mistaken for the expected
        // AdmissionNumberTaken.
        if (mine.open(t_.file(), kKey) != OpenStatus::Ok) return AddOutcome::Failed;
        StudentTableSet set(nullptr, &mine);
        if (!set.openSchool()) return AddOutcome::Failed;
        return set.add("Mine", "6-B", "500", "1");
    });
    // Gives the thread time to reach the lock while 500 is still free. A check made before the
    // wait would find it free and add a second student.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    addInOther(500, "6-A", 1);
    ASSERT_TRUE(other_.exec("COMMIT"));
    EXPECT_EQ(adding.get(), AddOutcome::AdmissionNumberTaken);
    auto rows = other_.select("SELECT count(*) FROM StudentProfile WHERE AdmNo = 500");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->first().first().toInt(), 1);
}

TEST_F(TwoCopiesTest, AnOpenWaitsWhileTheOtherCopyWrites) {
    // EXCLUSIVE can keep readers out as well, where IMMEDIATE stops only writers, so even reading
    // the file to test the key has to wait.
    ASSERT_TRUE(other_.exec("BEGIN EXCLUSIVE"));
    auto opening = std::async(std::launch::async, [&] {
        Database mine;
        return mine.open(t_.file(), kKey);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(other_.exec("COMMIT"));
    EXPECT_EQ(opening.get(), OpenStatus::Ok);
}

TEST_F(TwoCopiesTest, ABusyOrReadOnlyFileIsNotCalledAWrongPassword) {
    ASSERT_TRUE(other_.exec("BEGIN EXCLUSIVE"));
    Database mine;
    // The lock is released further down on this same thread, so a longer wait could not succeed
    // and would only slow the test.
    mine.setBusyTimeout(100);
    EXPECT_EQ(mine.open(t_.file(), kKey), OpenStatus::Busy);
    EXPECT_EQ(mine.open(t_.file(), "wrong password"), OpenStatus::Busy) << "a locked file cannot tell a wrong key";
    ASSERT_TRUE(other_.exec("COMMIT"));
    // With the lock gone the file can be read, and the same wrong key now gets its own answer.
    EXPECT_EQ(mine.open(t_.file(), "wrong password"), OpenStatus::NotOpenable);

    const QString wrong = Database::openFailureMessage(OpenStatus::NotOpenable);
    for (OpenStatus s : {OpenStatus::Busy, OpenStatus::ReadOnly}) {
        EXPECT_NE(Database::openFailureMessage(s), wrong);
        EXPECT_FALSE(Database::openFailureMessage(s).contains("password"));
    }
    // Placed after the lock and message checks, so those still run for the superuser.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes whatever the modes say";
    const QString folder = QFileInfo(t_.file()).absolutePath();
    // The file itself stays writable here, but SQLite has to create its journal beside it, which a
    // folder without write permission prevents.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(mine.open(t_.file(), kKey), OpenStatus::ReadOnly);
    // The folder gets its write permission back first, so the next open meets only the file's own
    // read-only mode.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(t_.file(), QFile::ReadOwner);
    EXPECT_EQ(mine.open(t_.file(), kKey), OpenStatus::ReadOnly);
}

}  // namespace
