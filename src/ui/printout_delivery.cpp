#include "ui/printout_delivery.h"

#include "documents/document_sink.h"
#include "ui/messages.h"

namespace quenlo::ui {

bool deliverPrintout(QWidget* owner, documents::WordReportWriter& writer, const QString& documentName) {
    if (documents::deliverDocument(writer, documentName).ok) return true;
    message(owner, QString::fromLatin1(kDocumentFailedText), QString::fromLatin1(kDocumentFailedTitle));
    return false;
}

}  // namespace quenlo::ui
