#pragma once
// "English ASL Marks for Class: ": the stored ASL marks of a class on a
// landscape page, with a note on how the totals are formed.

#include "documents/printout_frame.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace quenlo::marks {

struct AslMarksContent {
    documents::SchoolInfo school;
    QString className;
    QString formula;  // the tooltip of the total boxes
    QVector<QStringList> rows;  // ten stored values a student, as text
};

// The ten stored columns a row of the table shows, in order.
const QStringList& aslPrintColumns();

void writeAslMarks(documents::WordReportWriter& w, const AslMarksContent& content);

}  // namespace quenlo::marks
