/*
 * Collects the settings for one class from the database and returns them as a complete set or as a
 * single refusal. loadClassRules makes its checks in a fixed order and stops at the first that
 * fails, so a later problem shows only once the earlier ones are mended. The helpers turn missing
 * or unusable values into an empty result, and loadClassRules or readScales picks the reason.
 */
#include "conversion/class_rules.h"

#include "conversion/conversion_texts.h"
#include "data/column_types.h"
#include "data/data_control.h"

#include <algorithm>
#include <cmath>

namespace quenlo::conversion {
namespace {

std::optional<double> aboveZero(const QVariant& v) {
    if (data::isNull(v)) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // NaN needs the isfinite test, since NaN <= 0 is false. Null, text that is no number, 0 and
    // negative values also give nothing.
    if (!ok || !std::isfinite(d) || d <= 0) return std::nullopt;
    return d;
}

// The maxima and scales of the six exams, or why one is unusable.
data::Result<ExamScales> readScales(const data::DataControl& details, const QString& className) {
    ExamScales scales;
    // Goes exam by exam, the maximum before the scale, so the refusal names the first unusable
    // value in that order.
    for (Exam e : kAllExams) {
        const auto maximum = aboveZero(details.value(schema::examMaximumColumn(e)));
        if (!maximum) return data::Result<ExamScales>::failure(refusal::badMaximum(className, examName(e)));
        const auto scale = aboveZero(details.value(schema::conversionScaleColumn(e)));
        if (!scale) return data::Result<ExamScales>::failure(refusal::badScale(className, examName(e)));
        scales.maximum[size_t(index(e))] = *maximum;
        scales.scale[size_t(index(e))] = *scale;
    }
    return scales;
}

std::optional<grades::GradeScale> readGradeScale(data::Database& db) {
    data::DataControl settings1(nullptr, &db);
    settings1.setRecordSource(QStringLiteral("SELECT * FROM Settings1"));
    // An unreadable table, a missing row and a scale without names all come back as nothing, and
    // the caller gives one refusal for the three.
    if (!settings1.refresh() || !settings1.hasCurrentRow()) return std::nullopt;
    grades::GradeScale scale;
    grades::loadGradeScale(settings1, scale);
    // One row with a name is enough; a name of spaces alone does not count.
    const bool anyGrade = std::any_of(scale.rows.begin(), scale.rows.end(),
                                      [](const auto& r) { return !r.name.trimmed().isEmpty(); });
    if (!anyGrade) return std::nullopt;
    return scale;
}

}  // namespace

data::Result<ClassRules> loadClassRules(const QString& className, data::Database& db) {
    using Refused = data::Result<ClassRules>;
    // Trimmed for this test only; the lookup below uses the name exactly as given.
    if (className.trimmed().isEmpty()) return Refused::failure(refusal::noClassChosen());
    data::DataControl details(nullptr, &db);
    details.setRecordSource(QStringLiteral("SELECT * FROM ClassDetails WHERE ClassName = ?"), {className});
    if (!details.refresh()) return Refused::failure(refusal::notRead());
    if (!details.hasCurrentRow()) return Refused::failure(refusal::unknownClass(className));
    ClassRules rules;
    rules.className = className;
    for (int s = 0; s < kSlots; ++s)
        rules.used[size_t(s)] = schema::isUsedSubject(details.value(schema::subjectColumn(s + 1)));
    // Comes before the scales, so a class without subjects is refused for that even when its
    // maxima are missing too.
    if (usedCount(rules.used) == 0) return Refused::failure(refusal::noSubjects(className));
    const auto scales = readScales(details, className);
    if (!scales) return Refused::failure(scales.reason());
    rules.scales = *scales;
    const auto scale = readGradeScale(db);
    if (!scale) return Refused::failure(refusal::noGradeScale());
    rules.gradeScale = *scale;
    return rules;
}

}  // namespace quenlo::conversion
