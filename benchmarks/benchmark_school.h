#pragma once
// What the benchmarks share: the delivered database, made as the build makes
// it and opened as the program opens it, and a main under a Qt application.

#include "data/app_paths.h"
#include "data/app_settings.h"
#include "data/database.h"
#include "data/database_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace quenlo::benchmarks {

// The delivered database at `file`, as the shared connection.
inline void openDeliveredDatabase(const QString& file) {
    data::DeliveredDatabaseOptions o{file, QStringLiteral(QUENLO_SCHEMA_DIR),
                                     QString::fromLatin1(settings::kDeliveredDatabasePassword), "a", "u", 1000};
    data::buildDeliveredDatabase(o);
    data::Database::configureShared(file, o.databasePassword);
}

// `folder` as the application folder, with its Database and Images folders
// and the delivered database in its place.
inline void openDeliveredSchool(const QString& folder) {
    paths::setApplicationFolder(folder);
    QDir(folder).mkpath(QStringLiteral("Database"));
    QDir(folder).mkpath(QStringLiteral("Images"));
    openDeliveredDatabase(paths::databaseFile());
}

inline int runBenchmarks(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace quenlo::benchmarks
