#pragma once
// The eight co-scholastic sheets as rows of one table: where each keeps its
// cells, how its cells fall into blocks, and what its Save writes to FinalGrade.
// A block is its marks, then its average cell, then its grade cell, in
// consecutive indicator columns; cell 1 of a sheet is its first column.

#include "data/class_numbers.h"

#include <QString>
#include <QStringList>
#include <array>

namespace quenlo::coscholastic {

enum class AreaId { LifeSkills68, LifeSkills910, WorkEducation, Arts, Attitude, ValueSystem, CoCurricular, Health };

// How the area's FinalGrade pairs come from a student's stored cells.
enum class SummaryRule {
    EachBlock,       // block n's average and grade into the area's n-th pair
    MeanOfBlocks,    // one pair: the block averages' mean, rounded, and its grade
    FirstTwoFilled,  // the current student alone: the first two blocks above 0, in order
    OneBlockTwice,   // the single block into pairs 1 and 2
};

struct SheetArea {
    AreaId id;
    QString form;     // the window's name
    QString caption;  // the window's caption
    QString title;    // the banner
    QString table;    // the sheet table
    int firstColumn;  // the indicator number of cell 1
    int blocks;
    int marksPerBlock;  // also the divisor of a block's sum
    classes::ClassBound classes;
    QString summaryArea;  // "LS": the FinalGrade pairs are LS<n>P and LS<n>G
    int firstPair;        // the number of the area's first pair
    SummaryRule rule;
    bool refusesEmptyClass;  // Go refuses an empty class box with its own message

    int cellsPerBlock() const { return marksPerBlock + 2; }
    int cellCount() const { return blocks * cellsPerBlock(); }
    QString cellColumn(int cell) const;  // cell 1 .. cellCount
    QStringList cellColumns() const;
    int blockOf(int cell) const;  // 1 .. blocks; 0 outside the grid
    int rowOf(int cell) const;    // 1 .. cellsPerBlock within its block; 0 outside
    bool isMarkCell(int cell) const;
    int averageCell(int block) const { return block * cellsPerBlock() - 1; }
    int gradeCell(int block) const { return block * cellsPerBlock(); }
    int markCell(int block, int row) const { return (block - 1) * cellsPerBlock() + row; }
    int pairCount() const;
    QString pointsColumn(int pair) const;  // pair 1 .. pairCount
    QString gradeColumn(int pair) const;
    QStringList summaryColumns() const;  // every FinalGrade column the area writes
};

inline constexpr std::array<AreaId, 8> kAreas{AreaId::LifeSkills68, AreaId::LifeSkills910, AreaId::WorkEducation,
                                              AreaId::Arts,         AreaId::Attitude,      AreaId::ValueSystem,
                                              AreaId::CoCurricular, AreaId::Health};

const SheetArea& sheetArea(AreaId id);

}  // namespace quenlo::coscholastic
