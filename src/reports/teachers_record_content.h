#pragma once
// What the teachers' records of classes 6-10 print beside a student's report
// card: the converted and the original marks from which the grades were made.

#include "reports/report_card_content.h"

#include <QString>
#include <QVector>
#include <array>

namespace quenlo::reports {

inline constexpr int kExamColumns = 6;  // FA-1, FA-2, SA-1, FA-3, FA-4, SA-2

// One row of a marks grid: the subject and its values in column order.
struct MarksRow {
    QString subject;
    QStringList values;
};

// The marks behind a student's grades, one row a used subject slot.
struct MarksBehindGrades {
    QVector<MarksRow> converted;  // the eleven scopes, out of 100
    QStringList convertedTotals;  // the class-wide averages of the student
    QVector<MarksRow> original;   // the six exams as entered
    QStringList originalTotals;   // the six exam grand totals
};

struct RecordClass {
    CardClass card;
    std::array<QString, kExamColumns> maxima;  // each exam's maximum marks
};

struct StudentRecord {
    StudentCard card;
    MarksBehindGrades marks;
};

}  // namespace quenlo::reports
