#pragma once
// How the marks screens meet a write that failed: the row before a step, the
// row on closing, the document of a printout.

#include <QString>

class QCloseEvent;
class QWidget;

namespace quenlo::documents {
class WordReportWriter;
}

namespace quenlo::marks {

// True when written; otherwise the user is told `notSaved`.
bool rowWritten(QWidget* form, bool written, const QString& notSaved);

// A window whose row was not written stays open if the user says so.
void closeUnlessKept(QWidget* form, QCloseEvent* event, bool written, const QString& notSaved);

void deliverPrintout(QWidget* form, documents::WordReportWriter& writer, const QString& documentName);

}  // namespace quenlo::marks
