#include "documents/document_sink.h"

#include "documents/decode_budget.h"
#include "documents/docx_writer.h"
#include "documents/word_report_writer.h"
#include "documents/xml_text.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

FileOperations FileOperations::posix() {
    return {
        [](int fd, const char* data, std::size_t size) { return long(::write(fd, data, size)); },
        [](int fd) { return ::fdatasync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) {
            if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
            // Some file systems know no flags for a rename.
            if (errno != EINVAL && errno != ENOSYS) return -1;
            return ::rename(from, to);
        },
    };
}

bool openWithDesktop(const QString& filePath) { return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath)); }

DesktopDocumentSink::DesktopDocumentSink(FileOperations files, DocumentOpener open)
    : files_(std::move(files)), open_(std::move(open)) {}

DeliveryResult DesktopDocumentSink::save(const FinishedDocument& document, const FileOperations& files) {
    // Whatever fails, the folder goes with all it holds.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/Quenlo-XXXXXX"));
    if (!dir.isValid()) return {false, QString(), QStringLiteral("no private folder: ") + dir.errorString()};
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path = dir.filePath(document.fileName);
    // Written under a short name of its own and given the document's by one
    // rename once whole and on the disk, so that a process ended in the
    // middle leaves no cut-off document; short, since a name of 255 bytes
    // leaves no room for a longer one.
    const QByteArray part = QFile::encodeName(dir.filePath(QStringLiteral(".document.part")));
    const auto failed = [](const char* step) {
        const QString why = QStringLiteral("%1: %2").arg(QLatin1String(step), qt_error_string(errno));
        return DeliveryResult{false, QString(), why};
    };
    // A report card is for the office alone: readable by its owner only, whatever the umask.
    const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return failed("open");
    const char* failing = ::fchmod(fd, 0600) == 0 ? nullptr : "fchmod";
    const char* at = document.bytes.constData();
    qsizetype left = document.bytes.size();
    while (!failing && left > 0) {
        const long n = files.write(fd, at, std::size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;  // no progress is no write
            failing = "write";
        } else {
            at += n;
            left -= n;
        }
    }
    if (!failing && files.flush(fd) != 0) failing = "fdatasync";
    if (failing) {
        const DeliveryResult why = failed(failing);
        files.close(fd);
        return why;
    }
    // The descriptor is gone whatever close says, and its failure may be the write's.
    if (files.close(fd) != 0) return failed("close");
    if (files.rename(part.constData(), QFile::encodeName(path).constData()) != 0) return failed("rename");
    dir.setAutoRemove(false);  // the user's document stays
    return {true, path, QString()};
}

DeliveryResult DesktopDocumentSink::receive(const FinishedDocument& document) {
    DeliveryResult saved = save(document, files_);
    if (saved.ok && !open_(saved.filePath)) {
        saved.ok = false;
        saved.savedUnopened = true;
        saved.reason = QStringLiteral("no program on the desktop opened ") + saved.filePath;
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
    const DeliveryResult delivered = [&]() -> DeliveryResult {
        QString why;
        std::optional<QByteArray> bytes = docxBytes(*doc, &why);
        if (!bytes) return {false, QString(), why};
        const FinishedDocument finished{safeDocumentName(documentName) + QLatin1String(kDocumentExtension), *bytes, doc};
        return documentSink()->receive(finished);
    }();
    giveBackFreedMemory();
    return delivered;
}

}  // namespace quenlo::documents
