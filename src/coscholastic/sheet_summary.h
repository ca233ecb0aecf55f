#pragma once
// The arithmetic of the co-scholastic sheets, plain code over cell texts: a
// block's average and grade, a student's computed cells, and what an area
// writes into the student's FinalGrade row.

#include "coscholastic/sheet_area.h"
#include "data/grade_scale.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace quenlo::coscholastic {

struct BlockResult {
    QString average;  // one decimal, halves to even, shortest form ("3.2", "4", "0")
    QString grade;    // MakeGrade5 of the average
};

// The marks' sum over the fixed divisor: an empty or non-numeric mark counts 0
// and still counts in the divisor.
BlockResult blockResult(const QStringList& marks, int divisor, const grades::FivePointScale& scale);

// A student's cells (cell 1 at index 0) with every block's average and grade
// worked out from its marks; the marks stay as given.
QStringList computedCells(const SheetArea& area, QStringList cells, const grades::FivePointScale& scale);

using FieldValues = QVector<QPair<QString, QString>>;  // FinalGrade column, text

struct Summary {
    FieldValues fields;
    bool refused = false;  // more blocks filled than the area allows; nothing to write
};

// What the area writes into a student's FinalGrade row, from the cells stored
// in the student's sheet row: copies of the stored averages and grades, or
// their mean graded again, as the area's rule says.
Summary summaryOf(const SheetArea& area, const QStringList& storedCells, const grades::FivePointScale& scale);

// A mark no sheet counts: its value lies outside 0 to 5. A text without a
// number counts 0 and passes.
bool isMarkOutOfRange(const QString& mark);
// The first mark cell (cell 1 at index 0) holding such a mark; 0 when none does.
int firstMarkOutOfRange(const SheetArea& area, const QStringList& cells);

// The co-curricular sheet's limit of blocks with an average above 0.
inline constexpr int kMostFilledBlocks = 2;

}  // namespace quenlo::coscholastic
