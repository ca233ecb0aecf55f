#include "marks/screens/failed_writes.h"

#include "documents/document_sink.h"
#include "marks/marks_texts.h"
#include "ui/messages.h"


namespace quenlo::marks {

bool rowWritten(QWidget* form, bool written, const QString& notSaved) {
    if (!written) ui::message(form, notSaved, texts::attention());
    return written;
}

void deliverPrintout(QWidget* form, documents::WordReportWriter& writer, const QString& documentName) {
    if (!documents::deliverDocument(writer, documentName).ok)
        ui::message(form, QString::fromLatin1(documents::kDocumentFailedText),
                    QString::fromLatin1(documents::kDocumentFailedTitle));
}

}  // namespace quenlo::marks
