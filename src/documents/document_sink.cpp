#include "documents/document_sink.h"

#include "pictures/decode_budget.h"
#include "documents/docx_writer.h"
#include "documents/word_report_writer.h"
#include "documents/xml_text.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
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

// The numbered names a save tries in one folder before it gives up.
constexpr int kMostNumberedNames = 1000;

DeliveryResult failedAt(const char* step) {
    return {false, QString(), QStringLiteral("%1: %2").arg(QLatin1String(step), qt_error_string(errno))};
}

// `text` up to the last whole character whose UTF-8 bytes stay within `budget`.
QString cutToBytes(const QString& text, qsizetype budget) {
    if (text.toUtf8().size() <= budget) return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        // Qt's finder may part the two halves of a character beyond U+FFFF.
        if (at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate()) continue;
        if (QStringView(text).first(at).toUtf8().size() > budget) break;
        kept = at;
    }
    return text.first(kept);
}

// The name the `number`th document of one name takes in a folder: the first
// its own, then "<name> (2).docx", cut to stay within what a file system takes.
QString numberedName(const QString& fileName, int number) {
    if (number == 1) return fileName;
    const QLatin1String extension(kDocumentExtension);
    const bool hasExtension = fileName.endsWith(extension);
    const QString suffix = QStringLiteral(" (%1)").arg(number) + (hasExtension ? QString(extension) : QString());
    QString stem = cutToBytes(hasExtension ? fileName.chopped(extension.size()) : fileName,
                              kMaxFileNameBytes - suffix.toUtf8().size());
    while (stem.endsWith(u' ')) stem.chop(1);
    return stem + suffix;
}

// A rename lasts a power cut only once its folder is on the disk. Its answer
// is not taken: a file system that cannot flush a folder still holds the document.
void syncFolder(const QString& folder, const FileOperations& files) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    files.syncFolder(fd);
    ::close(fd);
}

// The writing of every save. The bytes go into `folder` under a short name of
// their own and take the document's by one rename once whole and on the disk,
// so that a process ended in the middle leaves no cut-off document; short,
// since a name of 255 bytes leaves no room for a longer one. Where the name is
// taken, the next of `names` numbered ones is tried. A save that fails leaves
// nothing in the folder.
DeliveryResult writeWhole(const QString& folder, const FinishedDocument& document, const FileOperations& files,
                          int names) {
    QByteArray part = QFile::encodeName(folder + QStringLiteral("/.document-XXXXXX"));
    const int fd = ::mkostemp(part.data(), O_CLOEXEC);
    if (fd < 0) return failedAt("open");
    const auto failed = [&part](const char* step) {
        const DeliveryResult why = failedAt(step);
        ::unlink(part.constData());
        return why;
    };
    // A report card is for the office alone: readable by its owner only, whatever the umask.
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
    // The descriptor is gone whatever close says, and its failure may be the
    // write's; but one interrupted comes after the flush put every byte on the disk.
    if (files.close(fd) != 0 && errno != EINTR) return failed("close");
    for (int number = 1;; ++number) {
        const QString path = folder + u'/' + numberedName(document.fileName, number);
        if (files.rename(part.constData(), QFile::encodeName(path).constData()) == 0) {
            syncFolder(folder, files);
            return {true, path, QString()};
        }
        if (errno != EEXIST || number == names) return failed("rename");
    }
}

// Waits for an opener left running, so that no zombie of it stays.
void reapWhenItEnds(pid_t pid) {
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // Then it stays a zombie until the program ends; never killed.
    }
}

}  // namespace

FileOperations FileOperations::posix() {
    return {
        [](int fd, const char* data, std::size_t size) { return long(::write(fd, data, size)); },
        [](int fd) { return ::fdatasync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) {
            if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
            // Some file systems (NFS) know no flags for a rename: a second link
            // is as sure never to take an earlier file's place.
            if (errno != EINVAL && errno != ENOSYS) return -1;
            if (::link(from, to) == 0) {
                ::unlink(from);
                return 0;
            }
            if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return -1;
            // Nor links (FAT, some shares): asked first.
            struct stat there {};
            if (::lstat(to, &there) == 0) {
                errno = EEXIST;
                return -1;
            }
            return ::rename(from, to);
        },
        [](int fd) { return ::fsync(fd); },
    };
}

bool openWithDesktop(const QString& filePath) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return false;
    const QByteArray program = QFile::encodeName(opener), file = QFile::encodeName(filePath);
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(file.constData()), nullptr};
    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0) return false;
    // A session of its own, so that the word processor it may wait for outlives
    // the program and its terminal; nothing blocked, and SIGPIPE not ignored.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int started = ::posix_spawn(&pid, program.constData(), nullptr, &attributes, argv, environ);
    ::posix_spawnattr_destroy(&attributes);
    if (started != 0) return false;
    // No event loop meanwhile: the clerk cannot press Print again under the busy pointer.
    const auto until = std::chrono::steady_clock::now() + kOpenerPatience;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        // xdg-utils answer 1 to 4 for what they could not open.
        if (ended == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0 && errno != EINTR) return false;  // an answer that cannot be read says nothing opened
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Still running: it waits for the word processor that has the document.
    reapWhenItEnds(pid);
    return true;
}

DesktopDocumentSink::DesktopDocumentSink(FileOperations files, DocumentOpener open)
    : files_(std::move(files)), open_(std::move(open)) {}

DeliveryResult DesktopDocumentSink::save(const FinishedDocument& document, const FileOperations& files) {
    // Whatever fails, the folder goes with all it holds.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/Quenlo-XXXXXX"));
    if (!dir.isValid()) return {false, QString(), QStringLiteral("no private folder: ") + dir.errorString()};
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    DeliveryResult saved = writeWhole(dir.path(), document, files, 1);
    if (saved.ok) dir.setAutoRemove(false);  // the user's document stays
    return saved;
}

DeliveryResult DesktopDocumentSink::saveInDocuments(const FinishedDocument& document, const FileOperations& files) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir().mkpath(documents))
        return {false, QString(), QStringLiteral("no documents folder: ") + documents};
    // The program's own, its owner's alone as the documents in it.
    const QString folder = documents + u'/' + QLatin1String(kDocumentsFolderName);
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
        syncFolder(documents, files);
    else if (errno != EEXIST)
        return failedAt("mkdir");
    return writeWhole(folder, document, files, kMostNumberedNames);
}

DeliveryResult DesktopDocumentSink::receive(const FinishedDocument& document) {
    DeliveryResult saved = save(document, files_);
    if (!saved.ok || open_(saved.filePath)) return saved;
    // The temporary folder is emptied at the next start: the document the
    // clerk must find again is saved where it lasts, where that can be written.
    saved.ok = false;
    saved.savedUnopened = true;
    saved.reason = QStringLiteral("no program on the desktop opened ") + saved.filePath;
    const DeliveryResult kept = saveInDocuments(document, files_);
    if (kept.ok) {
        saved.filePath = kept.filePath;
        saved.reason += QStringLiteral("; saved again as ") + kept.filePath;
    } else {
        saved.reason += QStringLiteral("; not saved in the documents folder: ") + kept.reason;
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
    // A file system takes 255 bytes for a name.
    out = cutToBytes(out, kMaxFileNameBytes - qsizetype(sizeof(kDocumentExtension) - 1));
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
    pictures::giveBackFreedMemory();
    return delivered;
}

}  // namespace quenlo::documents
