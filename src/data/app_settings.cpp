/*
 * Opens the user's settings afresh for each read or write, so a stored password is what the next
 * read returns, and a missing key yields the delivered one.
 */
#include "data/app_settings.h"

#include <QSettings>

namespace quenlo::settings {
namespace {
const QString kPasswordKey = QStringLiteral("database/password");
QSettings userSettings() { return QSettings(QStringLiteral("Tamrel"), QStringLiteral("Quenlo")); }
}  // namespace

QString databasePassword() {
    return userSettings().value(kPasswordKey, QString::fromLatin1(kDeliveredDatabasePassword)).toString();
}

void setDatabasePassword(const QString& password) { userSettings().setValue(kPasswordKey, password); }

}  // namespace quenlo::settings
