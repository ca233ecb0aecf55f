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

void writeMarksTable(documents::WordReportWriter& w, const MarksTableContent& content);

}  // namespace quenlo::marks
