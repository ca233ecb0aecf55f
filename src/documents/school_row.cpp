/*
 * Reads the school's settings through a data control and turns them into the texts a printout
 * types. The record source has to be set and refreshed before the first read. The header lines and
 * the session go through settingText, which tells unreadable from empty; the other fields are
 * plain texts without that distinction.
 */
#include "documents/school_row.h"

#include "data/column_types.h"
#include "data/data_control.h"
#include "documents/field_text.h"

namespace quenlo::documents {
namespace {

// Three outcomes: a failed read is nullopt, a stored Null is an empty but non-null text, and other
// values go through fieldText.
std::optional<QString> settingText(const data::DataControl& settings, const QString& column) {
    QVariant v;
    if (!settings.read(column, &v)) return std::nullopt;
    return data::isNull(v) ? QStringLiteral("") : fieldText(v);
}

}  // namespace

SchoolInfo loadSchoolInfo(data::Database& db) {
    // Through a data control, so that values take the column types the screens show.
    data::DataControl settings(nullptr, &db);
    settings.setRecordSource(QStringLiteral("SELECT * FROM Settings"));
    settings.refresh();
    SchoolInfo s;
    s.name = settingText(settings, QStringLiteral("SchoolName"));
    s.address1 = settingText(settings, QStringLiteral("SchoolAddress1"));
    s.address2 = settingText(settings, QStringLiteral("SchoolAddress2"));
    s.address3 = settingText(settings, QStringLiteral("SchoolAddress3"));
    s.session = settingText(settings, QStringLiteral("SessionY"));
    s.principal = fieldText(settings.value(QStringLiteral("Principal")));
    s.examIncharge = fieldText(settings.value(QStringLiteral("ExamIncharge")));
    s.affiliationNo = fieldText(settings.value(QStringLiteral("AffiliationNo")));
    s.email = fieldText(settings.value(QStringLiteral("Email")));
    s.website = fieldText(settings.value(QStringLiteral("Website")));
    return s;
}

}  // namespace quenlo::documents
