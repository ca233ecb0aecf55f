#pragma once
// Loading the class that the result analysis works on: its ClassDetails row,
// the grade scale and its Grades rows in ClassRowOrder, read once at Go so
// that every analysis and the printout use that same class.

#include "analysis/result_analysis.h"

#include <QString>

namespace quenlo::data {
class DataControl;
class Database;
}  // namespace quenlo::data

namespace quenlo::analysis {

enum class LoadOutcome {
    Loaded,
    NoStudents,  // outside 6 to 10, no ClassDetails row, or no Grades row
    ReadFailed,
};

struct LoadedClass {
    LoadOutcome outcome = LoadOutcome::ReadFailed;
    AnalysisClass cls;  // filled only when Loaded
};

// The class as typed; with no database given, the shared connection.
LoadedClass loadAnalysisClass(const QString& typedClass, data::Database* db = nullptr);

// The grades of every row of an open Grades control; false when a grade
// column is missing.
bool readStudentGrades(const data::DataControl& grades, QVector<StudentGrades>* out);

}  // namespace quenlo::analysis
