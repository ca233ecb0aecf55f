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
    if (!ok || !std::isfinite(d) || d <= 0) return std::nullopt;
    return d;
}

bool isUsedSubject(const QVariant& name) {
    if (data::isNull(name)) return false;
    const QString n = name.toString().trimmed();
    return !n.isEmpty() && n != QStringLiteral("--");
}

// The maxima and scales of the six exams; false with the reason when one is unusable.
bool readScales(const data::DataControl& details, const QString& className, ExamScales& scales, QString* why) {
    for (Exam e : kAllExams) {
        const auto maximum = aboveZero(details.value(maximumColumn(e)));
        if (!maximum) {
            *why = refusal::badMaximum(className, examName(e));
            return false;
        }
        const auto scale = aboveZero(details.value(scaleColumn(e)));
        if (!scale) {
            *why = refusal::badScale(className, examName(e));
            return false;
        }
        scales.maximum[size_t(index(e))] = *maximum;
        scales.scale[size_t(index(e))] = *scale;
    }
    return true;
}

std::optional<grades::GradeScale> readGradeScale(data::Database& db) {
    data::DataControl settings1(nullptr, &db);
    settings1.setRecordSource(QStringLiteral("SELECT * FROM Settings1"));
    if (!settings1.refresh() || !settings1.hasCurrentRow()) return std::nullopt;
    grades::GradeScale scale;
    grades::loadGradeScale(settings1, scale);
    const bool anyGrade = std::any_of(scale.rows.begin(), scale.rows.end(),
                                      [](const auto& r) { return !r.name.trimmed().isEmpty(); });
    if (!anyGrade) return std::nullopt;
    return scale;
}

}  // namespace

std::optional<ClassRules> loadClassRules(const QString& className, data::Database& db, QString* why) {
    if (className.trimmed().isEmpty()) {
        *why = refusal::noClassChosen();
        return std::nullopt;
    }
    data::DataControl details(nullptr, &db);
    details.setRecordSource(QStringLiteral("SELECT * FROM ClassDetails WHERE ClassName = ?"), {className});
    if (!details.refresh()) {
        *why = refusal::notRead();
        return std::nullopt;
    }
    if (!details.hasCurrentRow()) {
        *why = refusal::unknownClass(className);
        return std::nullopt;
    }
    ClassRules rules;
    rules.className = className;
    for (int s = 0; s < kSlots; ++s) rules.used[size_t(s)] = isUsedSubject(details.value(subjectColumn(s)));
    if (usedCount(rules.used) == 0) {
        *why = refusal::noSubjects(className);
        return std::nullopt;
    }
    if (!readScales(details, className, rules.scales, why)) return std::nullopt;
    const auto scale = readGradeScale(db);
    if (!scale) {
        *why = refusal::noGradeScale();
        return std::nullopt;
    }
    rules.gradeScale = *scale;
    return rules;
}

}  // namespace quenlo::conversion
