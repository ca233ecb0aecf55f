#pragma once
#include <QString>

class QWidget;
namespace quenlo::documents {
class WordReportWriter;
}

namespace quenlo::analysis {

// Hands the finished document over; one message box when it cannot be written.
void deliverAnalysisPrintout(QWidget* form, documents::WordReportWriter& writer, const QString& documentName);

}  // namespace quenlo::analysis
