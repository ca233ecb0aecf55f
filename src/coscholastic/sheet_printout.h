#pragma once
// SheetPrintout: the printed sheet of a co-scholastic area, for the student
// shown ("Print") or for every student of the loaded class ("Print All").
// Every sheet is written by one routine; what differs between the areas (and
// between the two ways of printing one area) is a SheetPrintDesign.

#include "coscholastic/sheet_area.h"
#include "documents/school_row.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace quenlo::data {
class DataControl;
}

namespace quenlo::documents {
class WordReportWriter;
}

namespace quenlo::coscholastic {

enum class SheetRun { OneStudent, WholeClass };

struct SheetBlockPrint {
    QString heading;  // with its brackets; empty: no heading line
    int marksAfter = 1;  // paragraph marks typed once the cursor has left the table
    bool pageBreakAfter = false;
};

struct SheetPrintDesign {
    QString title;
    double nameSize = 12;     // the school name, and the base font's size
    double addressSize = 10;  // from the address lines to the end of the sheet
    QVector<SheetBlockPrint> blocks;  // one per block of the area, in order
    // The left column of each block's rows; empty where the rows come from the
    // database (SheetContent::indicatorTexts).
    QVector<QStringList> rowTexts;
    QString ending;  // typed after the last block, with no paragraph mark after it
    int sheetsPerPage = 1;
    bool onlyBlocksAboveZero = false;  // a block whose average reads 0 or less is left out
};

const SheetPrintDesign& sheetPrintDesign(AreaId area, SheetRun run);

// One student as the window shows them: the key boxes and every cell.
struct SheetStudent {
    QString name, classSec, roll, admNo;
    QStringList cells;  // cell 1 of the area first
};

// Every row of the class's sheet rows, in their order, as the boxes show them.
QVector<SheetStudent> sheetStudents(const data::DataControl& rows, const SheetArea& area);

struct SheetContent {
    documents::SchoolInfo school;
    QString className;  // the loaded class
    QStringList indicatorTexts;  // the life skills of classes 6-8: one a cell, cell 1 first
    QVector<SheetStudent> students;  // the one shown, or the class in its order
};

// A new document: the page once, then each student's sheet. Sheets are
// grouped by the design's sheets to a page; no page break follows the last
// sheet, so the document never ends on an empty page.
void writeSheetPrintout(documents::WordReportWriter& w, AreaId area, SheetRun run, const SheetContent& content);

// The document's name: the area's, then the student's or the class's.
QString sheetPrintoutName(AreaId area, SheetRun run, const SheetContent& content);

}  // namespace quenlo::coscholastic
