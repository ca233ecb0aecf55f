/*
 * Copies grading scales from the columns of a Settings1 row into plain structs, then turns marks,
 * points or grade names into results. The loaders without arguments use the shared connection,
 * those taking a database open a control of their own, and both end in the ones that fill a scale
 * field by field. Most lookups work on the loaded copy, but one form of makeGP reads the control
 * at each call. Where several rows match, the last one wins throughout.
 */
#include "data/grade_scale.h"

#include "data/column_types.h"
#include "data/data_control.h"
#include "data/database.h"
#include "data/numbers.h"
#include "data/school_schema.h"

#include <cmath>

namespace quenlo::grades {
namespace {

void readWhole(const data::DataControl& c, const QString& column, qint16& into) {
    QVariant v;
    if (!c.read(column, &v)) return;
    if (const auto n = numbers::toInt16(v)) into = *n;
}

// The target is written only once a usable number is in hand. Text must pass isNumber before it is
// converted; other types go through QVariant, and an infinity or NaN is refused because it would
// upset the range comparisons.
void readDouble(const data::DataControl& c, const QString& column, double& into) {
    QVariant v;
    if (!c.read(column, &v) || data::isNull(v)) return;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (!numbers::isNumber(s)) return;
        into = numbers::numericValue(QStringView(s));
        return;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && std::isfinite(d)) into = d;
}

// Null cannot be taken as text; an empty text can.
void readText(const data::DataControl& c, const QString& column, QString& into) {
    QVariant v;
    if (!c.read(column, &v) || data::isNull(v)) return;
    into = v.toString();
}

const QString kNoGrade = QStringLiteral("--");

}  // namespace

// Columns count from 1 and the array from 0, so i = 0 reads the columns of row 1. kGradeRows must
// not exceed the nine elements of the array, whose index is not checked.
void loadGradeScale(const data::DataControl& settings1, GradeScale& scale) {
    for (int i = 0; i < schema::kGradeRows; ++i) {
        auto& r = scale.rows[size_t(i)];
        readWhole(settings1, schema::gradeScaleColumn(i + 1, "Min"), r.lower);
        readWhole(settings1, schema::gradeScaleColumn(i + 1, "Max"), r.upper);
        readText(settings1, schema::gradeScaleColumn(i + 1, "Grade"), r.name);
        readWhole(settings1, schema::gradeScaleColumn(i + 1, "GP"), r.point);
    }
}

GradeScale loadGradeScale(const data::DataControl& settings1) {
    // Starts from zeros and empty names, which is what a field that cannot be read keeps.
    GradeScale scale;
    loadGradeScale(settings1, scale);
    return scale;
}

void loadFivePointScale(const data::DataControl& settings1, FivePointScale& scale) {
    for (int i = 0; i < schema::kFivePointRows; ++i) {
        auto& r = scale.rows[size_t(i)];
        readDouble(settings1, schema::fivePointScaleColumn(i + 1, "Min"), r.lower);
        readDouble(settings1, schema::fivePointScaleColumn(i + 1, "Max"), r.upper);
        readText(settings1, schema::fivePointScaleColumn(i + 1, "Grade"), r.grade);
    }
}

FivePointScale loadFivePointScale(const data::DataControl& settings1) {
    FivePointScale scale;
    loadFivePointScale(settings1, scale);
    return scale;
}

namespace {
// A table that cannot be opened leaves the control without rows, so every
// read fails and the scale keeps its zeros.
void openSettings1(data::DataControl& c) {
    c.setRecordSource(QStringLiteral("SELECT * FROM Settings1"));
    c.refresh();
}
}  // namespace

GradeScale loadGradeScale(data::Database& db) {
    // The control lives only for this call; the scale is returned by value and does not depend on
    // it.
    data::DataControl c(nullptr, &db);
    openSettings1(c);
    return loadGradeScale(c);
}

FivePointScale loadFivePointScale(data::Database& db) {
    data::DataControl c(nullptr, &db);
    openSettings1(c);
    return loadFivePointScale(c);
}

GradeScale loadGradeScale() { return loadGradeScale(data::Database::shared()); }
FivePointScale loadFivePointScale() { return loadFivePointScale(data::Database::shared()); }

QString makeGrade9(const GradeScale& scale, double points) {
    QString result;
    for (const auto& r : scale.rows) {
        // Both bounds are inclusive. With whole bounds a fraction can fall between rows: given 81
        // to 90 and 91 to 100, 90.5 matches neither and the result stays empty.
        if (double(r.lower) <= points && points <= double(r.upper)) result = r.name;
    }
    // Comes after the loop so that it overrides a match: a row from 0 to 20 still gives "--" for
    // 0.
    if (points == 0 || points > 100) result = kNoGrade;
    return result;
}

QString makeGrade5(const FivePointScale& scale, double points) {
    QString result;
    for (const auto& r : scale.rows) {
        if (r.lower <= points && points <= r.upper) result = r.grade;
    }
    // Exactly 5 is still looked up in the rows, while 5.01 gives "--".
    if (points == 0 || points > 5) result = kNoGrade;
    return result;
}

QString grade(const GradeScale& scale, qint16 marks) {
    QString result;
    for (const auto& r : scale.rows) {
        if (r.lower <= marks && marks <= r.upper) result = r.name;
    }
    return result;
}

qint16 makeGP(const GradeScale& scale, const QString& name, StoredNames match) {
    // Only the wanted name is upper-cased in AsStored mode, so a stored "a1" is found for "a1" by
    // UpperCased but not by AsStored.
    const QString wanted = name.toUpper();
    const bool asStored = match == StoredNames::AsStored;
    // Without this an empty name would match an unused row, whose name is empty too, and take its
    // point.
    if (asStored && (wanted == kNoGrade || wanted.isEmpty())) return 0;
    qint16 result = 0;
    for (const auto& r : scale.rows) {
        if ((asStored ? r.name : r.name.toUpper()) == wanted) result = r.point;
    }
    return result;
}

// A failed read of any grade name gives nothing, even after an earlier row matched. The point is
// read for matching rows only, so an unusable point elsewhere does no harm.
std::optional<qint16> makeGP(const data::DataControl& settings1, const QString& name) {
    const QString wanted = name.toUpper();
    qint16 result = 0;
    for (int i = 1; i <= 9; ++i) {
        QVariant stored;
        if (!settings1.read(schema::gradeScaleColumn(i, "Grade"), &stored)) return std::nullopt;
        // A Null name equals nothing.
        if (data::isNull(stored) || stored.toString() != wanted) continue;
        QVariant point;
        if (!settings1.read(schema::gradeScaleColumn(i, "GP"), &point)) return std::nullopt;
        const auto gp = numbers::toInt16(point);
        if (!gp) return std::nullopt;
        result = *gp;
    }
    // Set after the loop, so "--" also gives nothing when a read fails, and a stored "--" row
    // cannot lend its point.
    if (wanted == kNoGrade) result = 0;
    return result;
}

QVector<PrimaryGrade> loadPrimaryGrades(const data::DataControl& settings1) {
    QVector<PrimaryGrade> grades(9);
    for (int i = 0; i < 9; ++i) {
        readText(settings1, schema::primaryGradeColumn(i + 1, "Grade"), grades[i].grade);
        readText(settings1, schema::primaryGradeColumn(i + 1, "GName"), grades[i].name);
    }
    return grades;
}

QStringList offeredPrimaryGrades(const QVector<PrimaryGrade>& grades) {
    QStringList offered;
    for (const auto& g : grades) {
        // Only the grade decides; an entry with just a name is left out. Positions close up: with
        // entries 1 and 3 filled, entry 3 is offered second, so an offered position is no index
        // into the grades.
        if (!g.grade.isEmpty()) offered << g.grade;
    }
    return offered;
}

}  // namespace quenlo::grades
