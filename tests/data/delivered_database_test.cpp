/*
 * Checks the database that buildDeliveredDatabase makes from the real schema folder: its tables,
 * its first rows, its hashed passwords and the key that opens it. Most cases begin with a
 * TestDatabase, which supplies a built file and an open connection; a DataControl made without
 * arguments reads through the shared connection. Cases about opening or rebuilding the file first
 * reset or reconfigure that shared connection. Others call the builder directly in a temporary
 * folder, run the command line tool as a separate process, or inspect a picture that is delivered
 * too.
 */
#include "data/password_store.h"
#include "data/app_settings.h"
#include "data/data_control.h"
#include "data/database_builder.h"
#include "support/test_database.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtMath>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>


using namespace quenlo::data;

namespace {

// Tables that hold one student per row: each must have the four identifying columns and be
// delivered empty.
const QStringList kStudentTables = {"StudentProfile", "FinalGrade", "Grades", "N2DI2ABC", "N3DI2D", "N4DI3AB",
                                    "OriginalMarks", "ConvertedMarks", "UpscaledGrades", "PrimaryEva1",
                                    "PrimaryEva2", "PrimaryEva3"};

// Returns the first value of the first row as an int. A failed query or an empty result gives -1,
// so it cannot pass for a real count of 0.
int count(Database& db, const QString& sql, const QVariantList& params = {}) {
    auto rows = db.select(sql, params);
    return rows && !rows->isEmpty() ? rows->first().first().toInt() : -1;
}

TEST(DeliveredDatabase, HasEveryTableWithItsColumns) {
    quenlo::testing::TestDatabase t;
    const struct {
        const char* table;
        int columns;
    } tables[] = {
        {"Settings", 16},       {"Settings1", 69},     {"Security", 2},       {"ClassDetails", 66},
        {"StudentProfile", 33}, {"FinalGrade", 87},    {"Grades", 101},       {"N2DI2ABC", 110},
        {"N3DI2D", 100},        {"N4DI3AB", 64},       {"OriginalMarks", 200}, {"ConvertedMarks", 93},
        {"UpscaledGrades", 101}, {"PrimaryEva1", 69},  {"PrimaryEva2", 69},   {"PrimaryEva3", 69},
        {"N1DIText", 4},        {"Upscale", 7},
    };
    // The list above has 18 entries, so this total also catches a table that was added without an
    // entry there.
    EXPECT_EQ(count(t.db(), "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), 18);
    for (const auto& c : tables) {
        const TableInfo* info = t.db().tableInfo(c.table);
        ASSERT_NE(info, nullptr) << c.table;
        EXPECT_EQ(info->columns.size(), c.columns) << c.table;
    }
    for (const QString& table : kStudentTables) {
        const TableInfo* info = t.db().tableInfo(table);
        for (const char* key : {"StudentName", "ClassSec", "AdmNo", "Roll"}) EXPECT_GE(info->indexOf(key), 0) << key;
        EXPECT_EQ(count(t.db(), "SELECT count(*) FROM " + quoteIdentifier(table)), 0) << table.toStdString();
    }
    // The columns whose names begin with a digit are there under their own names.
    EXPECT_GE(t.db().tableInfo("Settings1")->indexOf("9P9GP"), 0);
    EXPECT_GE(t.db().tableInfo("N4DI3AB")->indexOf("DI262"), 0);
}

// The insert names only the four identifying columns, so every other value comes from a column
// default. A column without one would read null, not 0.
TEST(DeliveredDatabase, ANewStudentRowReadsZeroMarks) {
    quenlo::testing::TestDatabase t;
    ASSERT_TRUE(t.db().exec("INSERT INTO OriginalMarks (StudentName, ClassSec, AdmNo, Roll) VALUES ('A', '6-A', 1, 1)"));
    DataControl marks;
    marks.setRecordSource("OriginalMarks");
    ASSERT_TRUE(marks.refresh());
    const TableInfo* info = t.db().tableInfo("OriginalMarks");
    // Starts at 4 because the four filled columns come first in the table.
    for (int i = 4; i < info->columns.size(); ++i) {
        EXPECT_EQ(marks.valueAt(0, i), QVariant(qlonglong(0))) << info->columns[i].name.toStdString();
    }
}

TEST(DeliveredDatabase, HasTheDeliveredRows) {
    quenlo::testing::TestDatabase t;
    Database& db = t.db();
    EXPECT_EQ(count(db, "SELECT count(*) FROM Settings"), 1);
    EXPECT_EQ(count(db, "SELECT count(*) FROM Settings WHERE SessionY = '2016-17' AND SchoolName = 'School Name'"), 1);
    EXPECT_EQ(count(db, "SELECT count(*) FROM Settings1"), 1);
    EXPECT_EQ(count(db, "SELECT count(*) FROM Settings1 WHERE \"9P1Min\" = 91 AND \"9P9Grade\" = 'E2' AND \"5P5Min\" = 0"
                        " AND \"PG1Grade\" = 'A*' AND \"PG5GName\" = 'Average' AND \"PG6Grade\" = ''"),
              1);
    EXPECT_EQ(count(db, "SELECT count(*) FROM Upscale"), 7);
    // Seven rows numbered 1 to 7 add up to 28.
    EXPECT_EQ(count(db, "SELECT sum(SNo) FROM Upscale"), 28);
    EXPECT_EQ(count(db, "SELECT count(*) FROM N1DIText"), 70);

    // Columns 2 to 7 of the result are the six conversion values. Column 8 is a maximum mark and
    // column 9 the sum of its five parts, which must agree. One NULL part would make the whole sum
    // NULL and read as 0.
    auto classes = db.select("SELECT ClassName, ClassTeacher, FA1Conv, FA2Conv, FA3Conv, FA4Conv, SA1Conv, SA2Conv,"
                             " FA1MM, FA11MM + FA12MM + FA13MM + FA14MM + FA15MM FROM ClassDetails");
    ASSERT_TRUE(classes);
    QStringList names;
    for (const Row& r : *classes) {
        names << r[0].toString();
        EXPECT_EQ(r[1].toString(), QString());
        for (int i = 2; i < 8; ++i) EXPECT_EQ(r[i].toDouble(), 100) << r[0].toString().toStdString();
        EXPECT_EQ(r[8].toDouble(), r[9].toDouble());
    }
    QStringList expected;
    for (int c = 1; c <= 10; ++c)
        for (const char* s : {"A", "B"}) expected << QString::number(c) + "-" + s;
    // The query has no ORDER BY, so this compares the order in which the rows are stored: by
    // number, 1-A, 1-B, 2-A and on to 10-B, unlike the text order of classList.
    EXPECT_EQ(names, expected);
}

TEST(DeliveredDatabase, HoldsThePasswordsHashed) {
    quenlo::testing::TestDatabase t;
    auto rows = t.db().select("SELECT AdminPassword, UserPassword FROM Security");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1);
    const Row& r = rows->first();
    // The stored text begins with the name of its hash method. The checks below pass the plain
    // password and the stored value, and the last one shows that the user password does not open
    // the administrator's entry.
    EXPECT_TRUE(r[0].toString().startsWith("pbkdf2-sha256$"));
    EXPECT_TRUE(quenlo::passwords::checkPassword(quenlo::testing::kTestAdminPassword, r[0]));
    EXPECT_TRUE(quenlo::passwords::checkPassword(quenlo::testing::kTestUserPassword, r[1]));
    EXPECT_FALSE(quenlo::passwords::checkPassword(quenlo::testing::kTestUserPassword, r[0]));
}

TEST(DeliveredDatabase, OpensOnlyWithItsKey) {
    quenlo::testing::TestDatabase t;
    // Lets go of the shared connection, so that the file is opened here only by this case's own
    // Database.
    Database::resetShared();
    Database db;
    EXPECT_EQ(db.open(t.file(), "wrong password"), OpenStatus::NotOpenable);
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(db.open(t.file(), ""), OpenStatus::NotOpenable);
    // The key is the right one here, so only the path can be the cause, and the status must say
    // so.
    EXPECT_EQ(db.open(t.file() + ".missing", quenlo::settings::kDeliveredDatabasePassword), OpenStatus::Missing);
    EXPECT_FALSE(Database::openFailureMessage(OpenStatus::NotOpenable).isEmpty());
    EXPECT_NE(Database::openFailureMessage(OpenStatus::Missing), Database::openFailureMessage(OpenStatus::NotOpenable));
    // The file's bytes give nothing away.
    QFile f(t.file());
    // A plain SQLite file starts with this header and keeps its table names as readable text, so
    // finding either would mean the content was not encrypted.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("ClassDetails"));
    // The same object opens the file after several refusals, so a failed open leaves nothing
    // behind that blocks the next one.
    EXPECT_EQ(db.open(t.file(), quenlo::settings::kDeliveredDatabasePassword), OpenStatus::Ok);
}

TEST(DeliveredDatabase, TheSharedConnectionReportsAFileItCannotOpen) {
    quenlo::testing::TestDatabase t;
    Database::configureShared(t.file(), "wrong password");
    // shared() still returns an object when the file cannot be opened; callers learn of the
    // failure from isOpen() and lastOpenStatus(), and a DataControl on it fails to refresh.
    Database& db = Database::shared();
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(db.lastOpenStatus(), OpenStatus::NotOpenable);
    DataControl dc;
    dc.setRecordSource("Settings");
    EXPECT_FALSE(dc.refresh());
    EXPECT_EQ(dc.recordCount(), 0);
}

TEST(DeliveredDatabase, AnExistingFileIsNeverOverwritten) {
    quenlo::testing::TestDatabase t;
    // The changed name makes this file differ from a freshly built one, so a rebuild would show in
    // the hash.
    t.db().exec("UPDATE Settings SET SchoolName = 'Kept'");
    // The connection is dropped before the first hash, so that nothing of its own can change the
    // bytes between the two readings.
    Database::resetShared();
    QFile f(t.file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    f.close();
    DeliveredDatabaseOptions o{t.file(), QUENLO_SCHEMA_DIR, quenlo::settings::kDeliveredDatabasePassword, "x", "y", 10};
    EXPECT_EQ(buildDeliveredDatabase(o), BuildOutcome::AlreadyThere);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256), before);
}

TEST(DeliveredDatabase, TheFileAndItsNewFolderAreTheOwnersAlone) {
    QTemporaryDir dir;
    // The Database folder does not exist yet, so the builder has to create it, and its permissions
    // are checked as well as the file's.
    DeliveredDatabaseOptions o{dir.path() + "/Database/x.mdb", QUENLO_SCHEMA_DIR, "pw", "a", "u", 10};
    ASSERT_EQ(buildDeliveredDatabase(o), BuildOutcome::Built);
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(o.file).permissions() & others, QFile::Permissions());
    EXPECT_EQ(QFileInfo(dir.path() + "/Database").permissions() & others, QFile::Permissions());
    EXPECT_EQ(QFileInfo(o.file).permissions() & (QFile::ReadOwner | QFile::WriteOwner),
              QFile::ReadOwner | QFile::WriteOwner);
}

// The tool that makes a database takes its passwords on standard input or from a file.
TEST(MakeDatabase, TakesThePasswordsFromStandardInputOrAFile) {
    const QString tool = QStringLiteral(QUENLO_BUILD_DIR "/tools/quenlo-make-database");
    // Runs the tool and returns its exit code, or -1 after a crash. Closing the write channel
    // marks the end of the input; without it, a tool that reads standard input to the end would
    // wait until the two minutes run out.
    const auto run = [&](const QStringList& args, const QByteArray& input) {
        QProcess p;
        p.start(tool, args);
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(120000);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QTemporaryDir stdinFolder, fileFolder;
    // Only the first '=' splits a line, so the user password is "cl=rk". The carriage return
    // before the line end is dropped, while the space inside "Head Mistress" stays.
    ASSERT_EQ(run({"--app-folder", stdinFolder.path(), "--passwords-from", "-"},
                  "admin-password=Head Mistress\nuser-password=cl=rk\r\ndatabase-password=k3y\n"),
              0);
    QFile list(fileFolder.path() + "/passwords");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Only the user password is listed, so the other two must take their defaults: the delivered
    // database key and "admin", as the second entry of the table below expects.
    list.write("user-password=cl=rk\n");
    list.close();
    ASSERT_EQ(run({"--app-folder", fileFolder.path(), "--passwords-from", list.fileName()}, {}), 0);

    const struct {
        QString folder;
        const char* key;
        const char* admin;
    } made[] = {{stdinFolder.path(), "k3y", "Head Mistress"},
                {fileFolder.path(), quenlo::settings::kDeliveredDatabasePassword, "admin"}};
    for (const auto& m : made) {
        Database db;
        ASSERT_EQ(db.open(m.folder + "/Database/Quenlo Database.mdb", m.key), OpenStatus::Ok) << m.key;
        auto rows = db.select("SELECT AdminPassword, UserPassword FROM Security");
        ASSERT_TRUE(rows && rows->size() == 1);
        EXPECT_TRUE(quenlo::passwords::checkPassword(m.admin, rows->first()[0])) << m.admin;
        EXPECT_TRUE(quenlo::passwords::checkPassword("cl=rk", rows->first()[1]));
    }

    QTemporaryDir refused;
    EXPECT_NE(run({"--app-folder", refused.path(), "--admin-password", "X"}, {}), 0)
        << "a password on the command line is refused";
    // "admin" is not one of the accepted names, "admin-password" is. An unknown name must stop the
    // tool before it makes a file.
    EXPECT_NE(run({"--app-folder", refused.path(), "--passwords-from", "-"}, "admin=X\n"), 0);
    EXPECT_FALSE(QFile::exists(refused.path() + "/Database/Quenlo Database.mdb"));
}

// The ring round the school logo's word is unbroken: the word stands inside
// it, not cut at the picture's edge.
TEST(DeliveredPictures, TheSchoolLogosWordStandsWholeInsideItsRing) {
    QTemporaryDir dir;
    ASSERT_TRUE(writeDeliveredPictures(dir.path()));
    QImage logo(dir.filePath(QStringLiteral("School Logo.jpg")));
    ASSERT_FALSE(logo.isNull());
    const QPointF centre(logo.width() / 2.0, logo.height() / 2.0);
    // Half the width and height less 8 pixels, so the sampled points lie on an ellipse just inside
    // the picture's edge.
    const double a = logo.width() / 2.0 - 8, b = logo.height() / 2.0 - 8;  // the middle of the ring
    int broken = 0;
    // Samples 41 angles on the right and 41 on the left, the parts of the ring that a wide word
    // would reach first. At 0 degrees the point is level with the centre, 8 pixels from the side.
    for (int degrees = -40; degrees <= 40; degrees += 2)
        for (double side : {1.0, -1.0}) {
            const double t = qDegreesToRadians(double(degrees));
            const QPoint at = (centre + QPointF(side * a * std::cos(t), b * std::sin(t))).toPoint();
            if (qGray(logo.pixel(at)) > 200) ++broken;  // white: a letter crosses it
        }
    EXPECT_EQ(broken, 0);
}

TEST(DeliveredDatabase, AFailedBuildLeavesNoFile) {
    QTemporaryDir dir;
    DeliveredDatabaseOptions o{dir.path() + "/Database/x.mdb", dir.path() + "/no-sources", "pw", "a", "u", 10};
    QString error;
    // The source folder does not exist, so the build must fail and give a reason. A file left
    // behind would make the next attempt answer AlreadyThere instead of building.
    EXPECT_EQ(buildDeliveredDatabase(o, &error), BuildOutcome::Failed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(o.file));
}

}  // namespace
