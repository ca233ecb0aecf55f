/*
 * Passes a finished report to the document sink and stays silent on success, so the message box
 * over the form appears only after a failed delivery.
 */
#include "analysis/screens/analysis_delivery.h"

#include "documents/document_sink.h"
#include "ui/messages.h"

namespace quenlo::analysis {

void deliverAnalysisPrintout(QWidget* form, documents::WordReportWriter& writer, const QString& documentName) {
    if (!documents::deliverDocument(writer, documentName).ok)
        ui::message(form, QString::fromLatin1(documents::kDocumentFailedText),
                    QString::fromLatin1(documents::kDocumentFailedTitle));
}

}  // namespace quenlo::analysis
