#pragma once
// What the benchmarks share: the delivered database, made as the build makes
// it and opened as the program opens it, and a main under a Qt application.

#include "data/app_paths.h"
#include "data/app_settings.h"
#include "data/database.h"
#include "data/database_builder.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/document_sink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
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

// Students 1 to `count` of `classSec`, added as the entry screen adds them;
// student i has AdmNo `admNoBase` + i and roll i.
inline void addStudents(const QString& classSec, int count, int admNoBase = 0) {
    data::StudentTableSet set;
    set.openSchool();
    for (int i = 1; i <= count; ++i)
        set.add(QStringLiteral("Student %1").arg(i), classSec, QString::number(admNoBase + i), QString::number(i));
}

// The same students' rows written straight into every student table, in one transaction.
inline void insertStudentRows(const QString& classSec, int count, int admNoBase = 0) {
    data::Database& db = data::Database::shared();
    data::Transaction t(db);
    for (int roll = 1; roll <= count; ++roll)
        for (const QString& table : data::studentTables())
            db.exec("INSERT INTO " + data::quoteIdentifier(table) +
                        " (StudentName, ClassSec, AdmNo, Roll) VALUES (?, ?, ?, ?)",
                    {QStringLiteral("Student %1").arg(admNoBase + roll), classSec, admNoBase + roll, roll});
    t.commit();
}

// A photo of its own colour for each of those students, in the Images folder.
inline void addStudentPhotos(int count, int admNoBase) {
    QImage photo(240, 320, QImage::Format_RGB32);
    for (int i = 1; i <= count; ++i) {
        photo.fill(QColor::fromHsv(i * 5, 120, 200));
        photo.save(paths::studentPhotoFile(admNoBase + i), "JPEG", 85);
    }
}

// "A = value, B = value, ..." over the columns, for an UPDATE.
inline QString setAll(const QStringList& columns, const QString& value) {
    QStringList out;
    for (const QString& c : columns) out << data::quoteIdentifier(c) + QStringLiteral(" = ") + value;
    return out.join(QStringLiteral(", "));
}

// The converted-mark and grade columns of slots 1 to `subjects`, every scope.
inline QStringList resultColumns(int subjects) {
    QStringList out;
    for (int slot = 1; slot <= subjects; ++slot)
        for (schema::Scope s : schema::kScopes) out << schema::resultColumn(s, slot);
    return out;
}

// Classes 7-A and 9-A of 60 students each (AdmNo from 1001 and 2001), every
// one with a photo, the profile's details and B1 in every grade of five subjects.
inline void addGradedSecondaryClasses() {
    for (const auto& [classSec, admNoBase] : {std::pair{QStringLiteral("7-A"), 1000}, {QStringLiteral("9-A"), 2000}}) {
        addStudents(classSec, 60, admNoBase);
        addStudentPhotos(60, admNoBase);
    }
    data::Database& db = data::Database::shared();
    db.exec(QStringLiteral("UPDATE StudentProfile SET Sex = 'Girl', DOB = '05-03-2010', House = 'Red', "
                           "MotherName = 'Mother', FatherName = 'Father', Height = '140', Weight = '35'"));
    for (const char* table : {"Grades", "UpscaledGrades"})
        db.exec(QStringLiteral("UPDATE ") + QLatin1String(table) + QStringLiteral(" SET ") +
                setAll(resultColumns(5), QStringLiteral("'B1'")) + QStringLiteral(", CGPA = 7.4"));
}

// Writes each document over the last one in a file of its own.
class FileSink : public documents::DocumentSink {
public:
    explicit FileSink(QString path) : path_(std::move(path)) {}
    documents::DeliveryResult receive(const documents::FinishedDocument& d) override {
        QFile f(path_);
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(d.bytes) == d.bytes.size();
        bytes = d.bytes.size();
        return {ok, path_, QString()};
    }
    qint64 bytes = 0;

private:
    QString path_;
};

inline int runBenchmarks(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace quenlo::benchmarks
