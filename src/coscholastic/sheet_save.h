#pragma once
// Save of a co-scholastic sheet as one transaction: the current student's
// cells with their averages and grades, then the area's FinalGrade pairs of
// every student of the class (of the current student alone where the area
// says so), each from the cells stored in that student's own sheet row.
// Sheet rows and FinalGrade rows are paired by AdmNo, and only columns whose
// text changed are written. A shown mark outside 0 to 5 writes nothing: the
// reason names its indicator.

#include "coscholastic/sheet_area.h"
#include "data/grade_scale.h"

#include <QString>
#include <QStringList>

namespace quenlo::data {
class Database;
}

namespace quenlo::coscholastic {

struct SheetSave {
    const SheetArea* area = nullptr;
    QString className;
    qint64 admissionNumber = 0;  // the current student
    QStringList cells;           // the current student's cells as shown; averages and grades are worked out
    grades::FivePointScale scale;
};

struct SaveResult {
    enum class Outcome {
        Saved,
        SummaryRefused,  // the cells were stored; the FinalGrade pairs were not
        Failed,          // nothing was written
    };
    Outcome outcome = Outcome::Failed;
    QString reason;     // why not Saved, as the user is told
    QStringList cells;  // the current student's cells as now stored
    int rowsWritten = 0;

    bool saved() const { return outcome == Outcome::Saved; }
};

SaveResult saveSheet(data::Database& db, const SheetSave& request);

}  // namespace quenlo::coscholastic
