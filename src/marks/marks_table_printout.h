#pragma once
// "CONSOLIDATED MARKS": the loaded marks grid as the screen shows it, one row
// a student, under the school's header and above the signatories.

#include "documents/printout_frame.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace quenlo::marks {

struct MarksTableContent {
    documents::SchoolInfo school;
    QString classLine;  // the band over the grid: class, exam and subject
    QStringList headers;          // the captions of the shown columns
    QVector<QStringList> rows;    // the shown cells of each student
};

// Points: the name column's width, enough for a name of some 25 letters at 10 pt.
inline constexpr double kNameColumnWidth = 130;
// The widths of the table's columns within the text width.
QList<double> marksTableWidths(const QStringList& headers, double textWidth);

void writeMarksTable(documents::WordReportWriter& w, const MarksTableContent& content);

}  // namespace quenlo::marks
