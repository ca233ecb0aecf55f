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

// Points, for 10 pt Tahoma. The roll and admission number columns as designed;
// the name column enough for a name of some 25 letters.
inline constexpr double kRollColumnWidth = 40;
inline constexpr double kAdmNoColumnWidth = 100;
inline constexpr double kNameColumnWidth = 130;
// A mark column keeps a heading word of some eight letters whole ("Sanskrit",
// "Proj-1"); what it lacks comes out of the admission number column, then the
// name column, down to what each still needs itself.
inline constexpr double kMarkColumnMinWidth = 46;
inline constexpr double kAdmNoColumnMinWidth = 50;
inline constexpr double kNameColumnMinWidth = 60;
// The widths of the table's columns within the text width.
QList<double> marksTableWidths(const QStringList& headers, double textWidth);

void writeMarksTable(documents::WordReportWriter& w, const MarksTableContent& content);

}  // namespace quenlo::marks
