#pragma once
// The teachers' records' content from the loaded class of the report window.

#include "data/result.h"
#include "reports/report_card_rows.h"
#include "reports/secondary_class.h"
#include "reports/teachers_record_content.h"

#include <QVector>
#include <optional>

namespace quenlo::reports {

struct TeachersRecords {
    RecordClass cls;
    QVector<StudentRecord> students;  // by roll, then admission number
};

// The record of one student (by AdmNo) or, without one, of the whole class:
// the report card of the kind with the marks behind it. Classes 6-8 print the
// grade point that the grading scale gives each overall grade now, 9-10 the
// stored one. Refuses a class outside the kind's classes and a class with a
// student without a row of the tables the record reads.
data::Result<TeachersRecords> teachersRecordsOf(const SecondaryClass& cls, CardKind kind,
                                                std::optional<qint64> only = std::nullopt);

}  // namespace quenlo::reports
