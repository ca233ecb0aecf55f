#pragma once
// How the marks screens meet a write that failed: the row before a step and
// the document of a printout. Closing is the close policy of ui/child_windows.h.

#include <QString>

class QWidget;

namespace quenlo::documents {
class WordReportWriter;
}

namespace quenlo::marks {

// True when written; otherwise the user is told `notSaved`.
bool rowWritten(QWidget* form, bool written, const QString& notSaved);

void deliverPrintout(QWidget* form, documents::WordReportWriter& writer, const QString& documentName);

}  // namespace quenlo::marks
