#include "ui/printout_delivery.h"

#include "documents/document_sink.h"
#include "documents/word_report_writer.h"
#include "ui/busy_cursor.h"
#include "ui/messages.h"

#include <QDir>

namespace quenlo::ui {

QString unopenedMessage(const documents::DeliveryResult& delivered) {
    using documents::SaveFault;
    const QString path = QDir::toNativeSeparators(delivered.filePath);
    const char* why = nullptr;
    switch (delivered.fault) {
    case SaveFault::None:
        return QString::fromLatin1(kDocumentUnopenedText).arg(path);
    case SaveFault::Unwritable:
        why = kDocumentsUnwritableText;
        break;
    case SaveFault::NotAFolder:
        why = kDocumentsNotAFolderText;
        break;
    case SaveFault::DiskFull:
        why = kDocumentsFullText;
        break;
    case SaveFault::NamesTaken:
        why = kDocumentsNamesTakenText;
        break;
    case SaveFault::Failed:
        why = kDocumentsFailedText;
        break;
    }
    return QString::fromLatin1(kDocumentUnopenedTemporaryText).arg(path, QString::fromLatin1(why));
}

bool deliverPrintout(QWidget* owner, const QString& documentName,
                     const std::function<void(documents::WordReportWriter&)>& build) {
    const BusyCursor busy;
    documents::WordReportWriter writer;
    build(writer);
    const documents::DeliveryResult delivered = documents::deliverDocument(writer, documentName);
    if (delivered.ok) return true;
    qWarning("The document \"%s\" was not handed on: %s", qUtf8Printable(documentName),
             qUtf8Printable(delivered.reason));
    const QString title = QString::fromLatin1(kDocumentFailedTitle);
    if (delivered.savedUnopened) {
        messageToCopy(owner, unopenedMessage(delivered), title);
    } else {
        message(owner, QString::fromLatin1(kDocumentFailedText), title);
    }
    return false;
}

}  // namespace quenlo::ui
