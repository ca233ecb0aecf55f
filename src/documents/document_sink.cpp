#include "documents/document_sink.h"

#include "documents/docx_writer.h"
#include "documents/word_report_writer.h"
#include "documents/xml_text.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace quenlo::documents {
namespace {

std::shared_ptr<DocumentSink>& installedSink() {
    static std::shared_ptr<DocumentSink> sink;
    return sink;
}

class RefusingSink : public DocumentSink {
public:
    DeliveryResult receive(const FinishedDocument&) override {
        return {false, QString(), QStringLiteral("no document sink installed under test")};
    }
};

}  // namespace

DeliveryResult DesktopDocumentSink::save(const FinishedDocument& document) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/Quenlo-XXXXXX"));
    if (!dir.isValid()) return {false, QString(), QStringLiteral("no private folder")};
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path = dir.filePath(document.fileName);
    // Written under a short name of its own and given the document's only when
    // whole and on the disk, so that a process ended in the middle leaves no
    // cut-off document; short, since a name of 255 bytes has no room for a
    // save file's spare name where the folder's file system needs one.
    const QString whole = dir.filePath(QStringLiteral(".document.part"));
    QSaveFile file(whole);
    // A report card is for the office alone: readable by its owner only.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(document.bytes) != document.bytes.size() || !file.commit() || !QFile::rename(whole, path))
        return {false, QString(), QStringLiteral("the file cannot be written")};  // the folder goes with it
    dir.setAutoRemove(false);  // the user's document stays
    return {true, path, QString()};
}

DeliveryResult DesktopDocumentSink::receive(const FinishedDocument& document) {
    DeliveryResult saved = save(document);
    if (saved.ok && !QDesktopServices::openUrl(QUrl::fromLocalFile(saved.filePath))) {
        saved.ok = false;
        saved.reason = QStringLiteral("the desktop cannot open the file");
    }
    return saved;
}

DeliveryResult RecordingDocumentSink::receive(const FinishedDocument& document) {
    if (refuse) return {false, QString(), QStringLiteral("refused")};
    documents.push_back(document);
    return {true, document.fileName, QString()};
}

DocumentSink* documentSink() {
    if (installedSink()) return installedSink().get();
    if (QStandardPaths::isTestModeEnabled()) {
        static RefusingSink refusing;
        return &refusing;
    }
    static DesktopDocumentSink desktop;
    return &desktop;
}

void setDocumentSink(std::shared_ptr<DocumentSink> sink) { installedSink() = std::move(sink); }

ScopedDocumentSink::ScopedDocumentSink(std::shared_ptr<DocumentSink> sink) : previous_(installedSink()) {
    installedSink() = std::move(sink);
}

ScopedDocumentSink::~ScopedDocumentSink() { installedSink() = std::move(previous_); }

QString safeDocumentName(const QString& name) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString out;
    // A lone surrogate or a non-character has no place in a file name either.
    for (QChar c : xmlSafeText(name)) {
        const char16_t u = c.unicode();
        // Marks that turn the shown order of the name around are dropped.
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F ||
            u == 0x061C)
            continue;
        const bool bad = u < 0x20 || u == 0x7F || refused.contains(c);
        out += bad ? QChar(u' ') : c;
    }
    out = out.simplified();
    // A file system takes 255 bytes for a name: cut at the last whole character within that.
    const qsizetype budget = kMaxFileNameBytes - qsizetype(sizeof(kDocumentExtension) - 1);
    if (out.toUtf8().size() > budget) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, out);
        qsizetype kept = 0;
        for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
            // Qt's finder may part the two halves of a character beyond U+FFFF.
            if (at < out.size() && out[at].isLowSurrogate() && out[at - 1].isHighSurrogate()) continue;
            if (QStringView(out).first(at).toUtf8().size() > budget) break;
            kept = at;
        }
        out.truncate(kept);
    }
    while (!out.isEmpty() && (out.back() == u'.' || out.back() == u' ')) out.chop(1);
    while (!out.isEmpty() && out.front() == u'.') out.remove(0, 1);
    return out.isEmpty() ? QStringLiteral("Document") : out;
}

DeliveryResult deliverDocument(WordReportWriter& writer, const QString& documentName) {
    std::shared_ptr<Document> doc(writer.takeDocument());
    if (!doc) return {false, QString(), QStringLiteral("no document was started")};
    if (doc->properties.title.isEmpty()) doc->properties.title = documentName;
    if (!doc->properties.created.isValid()) doc->properties.created = QDateTime::currentDateTimeUtc();
    QString why;
    std::optional<QByteArray> bytes = docxBytes(*doc, &why);
    if (!bytes) return {false, QString(), why};
    FinishedDocument finished{safeDocumentName(documentName) + QLatin1String(kDocumentExtension), *bytes, doc};
    return documentSink()->receive(finished);
}

}  // namespace quenlo::documents
