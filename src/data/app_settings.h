#pragma once
// The one setting kept outside the database: the password that opens it.

#include <QString>

namespace quenlo::settings {

// The password the delivered file is keyed with; the setting's value while unset.
inline constexpr const char* kDeliveredDatabasePassword = "quietbrookmist";

// QSettings of organisation "Tamrel", application "Quenlo", key "database/password".
QString databasePassword();
void setDatabasePassword(const QString& password);

}  // namespace quenlo::settings
