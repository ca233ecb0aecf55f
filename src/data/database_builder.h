#pragma once
// Makes the delivered database and pictures of a new installation. An existing
// file is never overwritten.

#include <QString>

namespace quenlo::data {

struct DeliveredDatabaseOptions {
    QString file;            // the database file to make
    QString sourceFolder;    // holds schema.sql and delivered_rows.sql
    QString databasePassword;
    QString adminPassword;
    QString userPassword;
    int hashIterations = 0;  // 0: the product's count
};

enum class BuildOutcome { Built, AlreadyThere, Failed };

BuildOutcome buildDeliveredDatabase(const DeliveredDatabaseOptions& options, QString* error = nullptr);

// The school and scheme logos under the images folder, where missing.
bool writeDeliveredPictures(const QString& imagesFolder, QString* error = nullptr);

}  // namespace quenlo::data
