/*
 * Gathers one class from its ClassDetails row, the grade scale in Settings1 and its Grades rows
 * into a single AnalysisClass. loadAnalysisClass tests the class number before any query, then
 * opens the three sources in turn and gives up at the first that fails or is empty.
 * readStudentGrades turns the open Grades rows into plain texts, so the result no longer depends
 * on the controls. The class data is returned only with the outcome Loaded; the other outcomes
 * carry an empty class.
 */
#include "analysis/analysis_class.h"

#include "data/class_numbers.h"
#include "data/column_types.h"
#include "data/data_control.h"
#include "data/grade_scale.h"
#include "data/student_table_set.h"

namespace quenlo::analysis {
namespace {

QString text(const QVariant& v) { return data::isNull(v) ? QString() : v.toString(); }

// False means that the query failed. A query that finds no row still succeeds, so callers test for
// rows themselves.
bool openQuery(data::DataControl& c, const QString& source, const QVariantList& params = {}) {
    c.setRecordSource(source, params);
    return c.refresh();
}

LoadedClass outcome(LoadOutcome o) { return {o, {}}; }

}  // namespace

bool readStudentGrades(const data::DataControl& grades, QVector<StudentGrades>* out) {
    // All column indexes are looked up before the rows are read. This spares a search by name for
    // each cell, and a missing column returns false while *out is still untouched.
    std::array<std::array<int, schema::kSlotCount>, schema::kScopeCount> columns{};
    for (schema::Scope scope : schema::kScopes)
        for (int slot = 1; slot <= schema::kSlotCount; ++slot) {
            const int c = grades.columnIndex(schema::resultColumn(scope, slot));
            if (c < 0) return false;
            // Slots count from 1 and the arrays from 0, so slot 1 lies at index 0.
            columns[size_t(schema::indexOf(scope))][size_t(slot - 1)] = c;
        }
    out->clear();
    out->reserve(grades.recordCount());
    for (int row = 0; row < grades.recordCount(); ++row) {
        StudentGrades student;
        for (int s = 0; s < schema::kScopeCount; ++s)
            for (int slot = 0; slot < schema::kSlotCount; ++slot)
                student.grades[size_t(s)][size_t(slot)] =
                    text(grades.valueAt(row, columns[size_t(s)][size_t(slot)]));
        out->push_back(student);
    }
    return true;
}

LoadedClass loadAnalysisClass(const QString& typedClass, data::Database* db) {
    if (!classes::meetsBound(classes::classNumber(typedClass), classes::ClassBound::Above5))
        return outcome(LoadOutcome::NoStudents);

    data::DataControl details(nullptr, db);
    if (!openQuery(details, QStringLiteral("SELECT * FROM ClassDetails WHERE ClassName = ?"), {typedClass}))
        return outcome(LoadOutcome::ReadFailed);
    if (!details.hasCurrentRow()) return outcome(LoadOutcome::NoStudents);

    // A missing scale row is a failed read, not a class without students: it says nothing about
    // the class, and no grade could be counted without the names.
    data::DataControl scale(nullptr, db);
    if (!openQuery(scale, QStringLiteral("SELECT * FROM Settings1")) || !scale.hasCurrentRow())
        return outcome(LoadOutcome::ReadFailed);

    data::DataControl grades(nullptr, db);
    if (!data::openClassRows(grades, QString::fromLatin1(schema::table::kGrades), typedClass))
        return outcome(LoadOutcome::ReadFailed);
    if (grades.recordCount() == 0) return outcome(LoadOutcome::NoStudents);

    LoadedClass loaded{LoadOutcome::Loaded, {}};
    // Refers into loaded, so filling cls fills the value returned at the end.
    AnalysisClass& cls = loaded.cls;
    if (!readStudentGrades(grades, &cls.students)) return outcome(LoadOutcome::ReadFailed);
    // Takes the stored spelling of the name, not the typed one, for the window and the printout.
    cls.className = text(details.value(QStringLiteral("ClassName")));
    cls.classTeacher = text(details.value(QStringLiteral("ClassTeacher")));
    for (int slot = 1; slot <= schema::kSlotCount; ++slot)
        cls.subjects[size_t(slot - 1)] = text(details.value(schema::subjectColumn(slot)));
    const grades::GradeScale gradeScale = grades::loadGradeScale(scale);
    for (int j = 0; j < kGrades; ++j) cls.gradeNames[size_t(j)] = gradeScale.rows[size_t(j)].name;
    return loaded;
}

}  // namespace quenlo::analysis
