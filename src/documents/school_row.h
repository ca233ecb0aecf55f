#pragma once
// The school's header row (Settings) as every printout types it, read once
// by the one loader.

#include <QString>
#include <optional>

namespace quenlo::data {
class Database;
}

namespace quenlo::documents {

// An unset value could not be read (no Settings row); a stored Null reads as
// the empty text.
struct SchoolInfo {
    std::optional<QString> name, address1, address2, address3, session;
    QString principal;
    QString examIncharge;
    // The report cards' header lines; null when not stored.
    QString affiliationNo, email, website;
};

// One query on the Settings row of `db`.
SchoolInfo loadSchoolInfo(data::Database& db);

}  // namespace quenlo::documents
