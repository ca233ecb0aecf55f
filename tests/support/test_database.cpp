/*
 * Gives each test its own copy of a delivered database, with the shared connection and the
 * application folder pointed at it. The first fixture of a process builds the template through
 * templateFile; the later ones copy that file, which carries hashes made with the same low
 * iteration count that the constructor sets. The destructor's body resets the shared connection
 * while the folder still stands, since the member holding it is destroyed afterwards.
 */
#include "support/test_database.h"

#include "data/password_store.h"
#include "data/app_paths.h"
#include "data/app_settings.h"
#include "data/database_builder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace quenlo::testing {
namespace {

constexpr int kTestIterations = 1000;

// Built once a process and copied for every test: building costs a key derivation.
QString templateFile() {
    static QTemporaryDir dir;
    static QString file;
    // The name is kept only after a build that succeeded, so a failed one is tried and reported
    // again by the next fixture.
    if (file.isEmpty()) {
        data::DeliveredDatabaseOptions o;
        o.file = dir.path() + QStringLiteral("/template.mdb");
        o.sourceFolder = QStringLiteral(QUENLO_SCHEMA_DIR);
        o.databasePassword = QString::fromLatin1(settings::kDeliveredDatabasePassword);
        o.adminPassword = QString::fromLatin1(kTestAdminPassword);
        o.userPassword = QString::fromLatin1(kTestUserPassword);
        o.hashIterations = kTestIterations;
        QString error;
        if (data::buildDeliveredDatabase(o, &error) != data::BuildOutcome::Built) {
            ADD_FAILURE() << "the test database could not be built: " << error.toStdString();
            return QString();
        }
        file = o.file;
    }
    return file;
}

}  // namespace

TestDatabase::TestDatabase() {
    passwords::setIterations(kTestIterations);
    paths::setApplicationFolder(dir_.path());
    // QFile::copy makes no folders, so this one has to be there before the copy.
    QDir(dir_.path()).mkpath(QStringLiteral("Database"));
    QDir(dir_.path()).mkpath(QStringLiteral("Images"));
    QFile::copy(templateFile(), file());
    data::Database::configureShared(file(), QString::fromLatin1(settings::kDeliveredDatabasePassword));
}

TestDatabase::~TestDatabase() {
    data::Database::resetShared();
    paths::setApplicationFolder(QString());
}

QString TestDatabase::file() const { return dir_.path() + QStringLiteral("/Database/Quenlo Database.mdb"); }

}  // namespace quenlo::testing
