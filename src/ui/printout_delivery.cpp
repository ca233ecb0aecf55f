#include "ui/printout_delivery.h"

#include "documents/document_sink.h"
#include "documents/word_report_writer.h"
#include "ui/busy_cursor.h"
#include "ui/messages.h"

namespace quenlo::ui {

bool deliverPrintout(QWidget* owner, const QString& documentName,
                     const std::function<void(documents::WordReportWriter&)>& build) {
    const BusyCursor busy;
    documents::WordReportWriter writer;
    build(writer);
    if (documents::deliverDocument(writer, documentName).ok) return true;
    message(owner, QString::fromLatin1(kDocumentFailedText), QString::fromLatin1(kDocumentFailedTitle));
    return false;
}

}  // namespace quenlo::ui
