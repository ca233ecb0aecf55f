/*
 * Works out averages, grades and FinalGrade fields from cell texts alone, without touching the
 * database. computedCells fills a sheet's average and grade cells from its marks; summaryOf then
 * reads those cells by the area's rule, so it needs cells that have been through that step. An
 * average is rounded to text first and graded from that text, which keeps the grade in line with
 * the number shown.
 */
#include "coscholastic/sheet_summary.h"

#include "data/numbers.h"

namespace quenlo::coscholastic {
namespace {

QString oneDecimal(double value) { return numbers::textForm(numbers::roundHalfEven(value, 1)); }

// Takes a cell number counted from 1; a cell beyond the end of the list reads as empty.
QString cellAt(const QStringList& cells, int cell) { return cells.value(cell - 1); }

FieldValues eachBlock(const SheetArea& area, const QStringList& cells) {
    FieldValues out;
    for (int b = 1; b <= area.blocks; ++b) {
        out.append({area.pointsColumn(b), cellAt(cells, area.averageCell(b))});
        out.append({area.gradeColumn(b), cellAt(cells, area.gradeCell(b))});
    }
    return out;
}

// Averages the blocks' rounded averages, not their marks, and divides by all blocks, so one at 0
// pulls the mean down: 4, 5 and 0 give 9 / 3 = 3. Only the first pair of columns is filled.
FieldValues meanOfBlocks(const SheetArea& area, const QStringList& cells, const grades::FivePointScale& scale) {
    double sum = 0;
    for (int b = 1; b <= area.blocks; ++b) sum += numbers::numericValue(cellAt(cells, area.averageCell(b)));
    const QString points = oneDecimal(sum / area.blocks);
    return {{area.pointsColumn(1), points},
            {area.gradeColumn(1), grades::makeGrade5(scale, numbers::numericValue(points))}};
}

Summary firstTwoFilled(const SheetArea& area, const QStringList& cells) {
    QVector<int> filled;
    for (int b = 1; b <= area.blocks; ++b)
        if (numbers::numericValue(cellAt(cells, area.averageCell(b))) > 0) filled << b;
    if (filled.size() > kMostFilledBlocks) return {{}, true};
    Summary s;
    for (int pair = 1; pair <= kMostFilledBlocks; ++pair) {
        // Block 0 stands for a pair with nothing to show. If only block 3 is filled, pair 1 takes
        // block 3 and pair 2 gets empty texts, which clear whatever an earlier save left there.
        const int b = pair <= filled.size() ? filled[pair - 1] : 0;
        s.fields.append({area.pointsColumn(pair), b ? cellAt(cells, area.averageCell(b)) : QString()});
        s.fields.append({area.gradeColumn(pair), b ? cellAt(cells, area.gradeCell(b)) : QString()});
    }
    return s;
}

FieldValues oneBlockTwice(const SheetArea& area, const QStringList& cells) {
    FieldValues out;
    for (int pair = 1; pair <= 2; ++pair) {
        out.append({area.pointsColumn(pair), cellAt(cells, area.averageCell(1))});
        out.append({area.gradeColumn(pair), cellAt(cells, area.gradeCell(1))});
    }
    return out;
}

}  // namespace

// The divisor must not be 0. Marks 4, 5 and 4 over 3 give 4.333, which is stored as 4.3 and graded
// as 4.3.
BlockResult blockResult(const QStringList& marks, int divisor, const grades::FivePointScale& scale) {
    double sum = 0;
    for (const QString& mark : marks) sum += numbers::numericValue(mark);
    const QString average = oneDecimal(sum / divisor);
    return {average, grades::makeGrade5(scale, numbers::numericValue(average))};
}

QStringList computedCells(const SheetArea& area, QStringList cells, const grades::FivePointScale& scale) {
    while (cells.size() < area.cellCount()) cells << QString();
    // The list has been padded to the area's full length by now, which the indexed writes below
    // depend on.
    for (int b = 1; b <= area.blocks; ++b) {
        const QStringList marks = cells.mid(area.markCell(b, 1) - 1, area.marksPerBlock);
        const BlockResult r = blockResult(marks, area.marksPerBlock, scale);
        cells[area.averageCell(b) - 1] = r.average;
        cells[area.gradeCell(b) - 1] = r.grade;
    }
    return cells;
}

// The limits 0 and 5 themselves are allowed.
bool isMarkOutOfRange(const QString& mark) {
    const double v = numbers::numericValue(mark);
    return v < 0 || v > 5;
}

// Cells count from 1, which leaves 0 free to mean that no mark is out of range. Average and grade
// cells are passed over, since computedCells replaces them anyway.
int firstMarkOutOfRange(const SheetArea& area, const QStringList& cells) {
    for (int cell = 1; cell <= area.cellCount() && cell <= cells.size(); ++cell)
        if (area.isMarkCell(cell) && isMarkOutOfRange(cells[cell - 1])) return cell;
    return 0;
}

Summary summaryOf(const SheetArea& area, const QStringList& storedCells, const grades::FivePointScale& scale) {
    switch (area.rule) {
        case SummaryRule::EachBlock: return {eachBlock(area, storedCells), false};
        case SummaryRule::MeanOfBlocks: return {meanOfBlocks(area, storedCells, scale), false};
        case SummaryRule::FirstTwoFilled: return firstTwoFilled(area, storedCells);
        case SummaryRule::OneBlockTwice: return {oneBlockTwice(area, storedCells), false};
    }
    return {};
}

}  // namespace quenlo::coscholastic
