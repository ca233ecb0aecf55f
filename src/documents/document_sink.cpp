#include "documents/document_sink.h"

#include "documents/docx_writer.h"
#include "documents/word_report_writer.h"
#include "documents/xml_text.h"
#include "pictures/decode_budget.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <string>
#include <string_view>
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

// What the clerk is told of what the disk answered.
SaveFault faultOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveFault::Unwritable;
    case ENOTDIR:
        return SaveFault::NotAFolder;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveFault::DiskFull;
    default:
        return SaveFault::Failed;
    }
}

DeliveryResult failure(const QString& reason, SaveFault fault) {
    DeliveryResult failed{false, QString(), reason};
    failed.fault = fault;
    return failed;
}

DeliveryResult failedAt(const char* step) {
    const int error = errno;
    return failure(QStringLiteral("%1: %2").arg(QLatin1String(step), qt_error_string(error)), faultOf(error));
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

// Where a save takes a name with an empty file and renames its temporary
// over it, a record beside the temporary ("<temporary>.name") says what name
// it took. It is held locked while the save runs, where the file system
// locks, so that a later save tells a killed save's record from a running one's.
constexpr char kRecordSuffix[] = ".name";
constexpr std::string_view kRecordMark = "Quenlo name taken\n";  // then the name and a line's end

QByteArray recordOf(const char* temporary) { return QByteArray(temporary) + kRecordSuffix; }

// Locks the record open as `fd` for this process alone: 0, or -1 and errno.
int lockRecord(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock);
}

bool heldByAnother(int error) { return error == EAGAIN || error == EACCES; }

// The record of the name `to` taken for `temporary`, locked and open; -1
// where none could be made, and the save goes on without one.
int writeRecord(const QByteArray& record, const char* to) {
    const int fd = ::open(record.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    // Another save that looks at it already would take it for a killed one's.
    const bool lost = lockRecord(fd) != 0 && heldByAnother(errno);
    const QByteArray path(to);
    const QByteArray text = QByteArray(kRecordMark.data(), qsizetype(kRecordMark.size())) +
                            path.mid(path.lastIndexOf('/') + 1) + '\n';
    if (lost || ::write(fd, text.constData(), std::size_t(text.size())) != text.size()) {
        ::unlink(record.constData());
        ::close(fd);
        return -1;
    }
    return fd;
}

// Gives the whole file `from` the name `to` by one rename, never over a file
// that is there (EEXIST).
int takeName(const char* from, const char* to, const FileOperations& files) {
    if (files.rename(from, to) == 0) return 0;
    // Some file systems (NFS) know no flags for a rename: a second link is as
    // sure never to take an earlier file's place.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (files.link(from, to) == 0) {
        ::unlink(from);
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return -1;
    // Nor links (FAT, some shares): the name is taken first by an empty file
    // that no other save can create, and the document takes its place. A
    // record of the two, held while they are, lets a later save end the
    // rename of one killed between them.
    const QByteArray record = recordOf(from);
    const int held = writeRecord(record, to);
    const auto dropRecord = [&] {
        if (held < 0) return;
        ::unlink(record.constData());
        ::close(held);
    };
    if (files.reserve(to) != 0) {
        const int error = errno;
        dropRecord();
        errno = error;
        return -1;
    }
    if (files.replace(from, to) == 0) {
        dropRecord();
        return 0;
    }
    const int error = errno;
    ::unlink(to);  // the empty one, ours alone
    dropRecord();
    errno = error;
    return -1;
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
    const int fd = files.makeTemporary(part.data());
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
        if (takeName(part.constData(), QFile::encodeName(path).constData(), files) == 0) {
            syncFolder(folder, files);
            return {true, path, QString()};
        }
        if (errno != EEXIST) return failed("rename");
        if (number == names) {
            DeliveryResult taken = failed("rename");  // EEXIST
            taken.fault = SaveFault::NamesTaken;
            return taken;
        }
    }
}

// Makes `folder` and the missing folders above it, as mkdir -p; errno says
// why not, ENOTDIR where a file stands in the way.
bool makeFolders(const QByteArray& folder) {
    if (::mkdir(folder.constData(), 0777) == 0) return true;
    if (errno == ENOENT) {
        const qsizetype up = folder.lastIndexOf('/');
        if (up <= 0 || !makeFolders(folder.first(up))) return false;
        if (::mkdir(folder.constData(), 0777) == 0) return true;
    }
    if (errno != EEXIST) return false;
    struct stat there {};
    if (::stat(folder.constData(), &there) == 0 && S_ISDIR(there.st_mode)) return true;
    errno = ENOTDIR;
    return false;
}

// The documents folder's folder of the program's own.
QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QString() : documents + u'/' + QLatin1String(kDocumentsFolderName);
}

// A name that mkostemp gives a save's temporary in `writeWhole`.
bool isTemporaryName(const char* name) {
    constexpr std::string_view prefix = ".document-";
    const std::string_view whole(name);
    if (whole.size() != prefix.size() + 6 || !whole.starts_with(prefix)) return false;
    for (const char c : whole.substr(prefix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// When a file was last written.
std::chrono::system_clock::time_point modifiedAt(const struct stat& st) {
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
}

// Removes the temporaries in `folder` that saves killed in the middle left:
// only regular files of the user's own, of that name alone, untouched for
// kLeftTemporaryAge, which no save still running writes.
void removeLeftTemporaries(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return;
    const int fd = ::dirfd(dir);
    const auto oldest = std::chrono::system_clock::now() - kLeftTemporaryAge;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name)) continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && modifiedAt(st) < oldest)
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// Ends the saves in `folder` killed between taking a name with an empty file
// and renaming their whole temporary over it: the temporary takes the empty
// file's place, or, where it is gone, the empty file goes. Only by a record
// that no running save holds (where the file system has no locks, one older
// than kLeftTemporaryAge), and only an empty file of the user's own made since
// its record: never one of the clerk's.
void settleTakenNames(const QString& folder, const FileOperations& files) {
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir) return;
    const int fd = ::dirfd(dir);
    const std::string_view suffix(kRecordSuffix);
    // All first: a folder renamed in while it is read may show its names twice.
    std::vector<std::string> records;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.ends_with(suffix) && isTemporaryName(std::string(name.substr(0, name.size() - suffix.size())).c_str()))
            records.emplace_back(name);
    }
    const auto oldest = std::chrono::system_clock::now() - kLeftTemporaryAge;
    const auto isOwnFile = [](const struct stat& st) { return S_ISREG(st.st_mode) && st.st_uid == ::geteuid(); };
    bool settled = false;
    for (const std::string& record : records) {
        const int held = ::openat(fd, record.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (held < 0) continue;
        struct stat st {};
        char bytes[kRecordMark.size() + kMaxFileNameBytes + 1];
        const bool free = ::fstat(held, &st) == 0 && isOwnFile(st) &&
                          (lockRecord(held) == 0 ? true : !heldByAnother(errno) && modifiedAt(st) < oldest);
        const long n = free ? long(::pread(held, bytes, sizeof bytes, 0)) : -1;
        const std::string_view text(bytes, std::size_t(std::max(n, 0L)));
        if (!text.starts_with(kRecordMark) || !text.ends_with('\n')) {
            ::close(held);
            continue;
        }
        const std::string name(text.substr(kRecordMark.size(), text.size() - kRecordMark.size() - 1));
        struct stat taken {}, whole {};
        const bool ours = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
                          ::fstatat(fd, name.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0 && isOwnFile(taken) &&
                          taken.st_size == 0 && modifiedAt(taken) >= modifiedAt(st);
        bool done = true;
        if (ours) {
            const std::string temporary = record.substr(0, record.size() - suffix.size());
            const QByteArray from = path + '/' + temporary.c_str(), to = path + '/' + name.c_str();
            if (::fstatat(fd, temporary.c_str(), &whole, AT_SYMLINK_NOFOLLOW) == 0 && isOwnFile(whole))
                done = files.replace(from.constData(), to.constData()) == 0;
            else
                done = ::unlinkat(fd, name.c_str(), 0) == 0;
            settled = settled || done;
        }
        if (done) ::unlinkat(fd, record.c_str(), 0);
        ::close(held);
    }
    ::closedir(dir);
    if (settled) syncFolder(folder, files);
}

// An opener watched to its end from the event loop: a descriptor of the
// process says when it ends, or, where the kernel has none, it is asked every
// moment. Once ended it is reaped and `ended` told its exit status, none where
// a signal ended it or its end cannot be read. It is never killed, and one
// still running when the program ends runs on.
class OpenerWatch : public QObject {
public:
    OpenerWatch(pid_t pid, std::function<void(std::optional<int> exitStatus)> ended)
        : QObject(QCoreApplication::instance()), pid_(pid), ended_(std::move(ended)) {
        fd_ = int(::syscall(SYS_pidfd_open, pid, 0));
        if (fd_ >= 0) {
            notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, &OpenerWatch::check);
        } else {
            poll_ = new QTimer(this);
            connect(poll_, &QTimer::timeout, this, &OpenerWatch::check);
            poll_->start(kPollInterval);
        }
    }
    ~OpenerWatch() override {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenerWatch(const OpenerWatch&) = delete;
    OpenerWatch& operator=(const OpenerWatch&) = delete;

private:
    static constexpr std::chrono::milliseconds kPollInterval{20};

    void check() {
        int status = 0;
        pid_t ended = 0;
        do {
            ended = ::waitpid(pid_, &status, WNOHANG);
        } while (ended < 0 && errno == EINTR);
        if (ended == 0) return;
        if (notifier_) notifier_->setEnabled(false);
        if (poll_) poll_->stop();
        deleteLater();
        ended_(ended == pid_ && WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt);
    }

    pid_t pid_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* poll_ = nullptr;
    std::function<void(std::optional<int>)> ended_;
};

// Starts the xdg-open of the PATH for `filePath`; 0 where there is none or it cannot be started.
pid_t startOpener(const QString& filePath) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return 0;
    const QByteArray program = QFile::encodeName(opener), file = QFile::encodeName(filePath);
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(file.constData()), nullptr};
    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0) return 0;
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
    return started == 0 ? pid : 0;
}

}  // namespace

FileOperations FileOperations::posix() {
    return {
        [](int fd, const char* data, std::size_t size) { return long(::write(fd, data, size)); },
        [](int fd) { return ::fdatasync(fd); },
        [](int fd) { return ::close(fd); },
        [](char* pattern) { return ::mkostemp(pattern, O_CLOEXEC); },
        [](const char* from, const char* to) { return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE); },
        [](const char* from, const char* to) { return ::link(from, to); },
        [](const char* path) {
            const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) return -1;
            ::close(fd);  // the name is taken whatever close says
            return 0;
        },
        [](const char* from, const char* to) { return ::rename(from, to); },
        [](int fd) { return ::fsync(fd); },
    };
}

bool openWithDesktop(const QString& filePath, const std::function<void()>& refusedLater) {
    const pid_t pid = startOpener(filePath);
    if (pid == 0) return false;
    // The answer, once there, and who is told of an end that comes after the wait.
    struct Answer {
        std::optional<bool> opened;
        QEventLoop* waiting = nullptr;
        std::function<void()> refusedLater;
    };
    const auto answer = std::make_shared<Answer>();
    new OpenerWatch(pid, [answer](std::optional<int> exitStatus) {
        // xdg-utils answer 1 to 4 for what they could not open. Within the
        // wait, an end by a signal, or one that cannot be read, says nothing
        // opened; after it, one ended from outside (with its session) says
        // nothing about a document it may long have shown.
        answer->opened = exitStatus == 0;
        if (answer->waiting)
            answer->waiting->quit();
        else if (exitStatus.value_or(0) != 0 && answer->refusedLater)
            answer->refusedLater();
    });
    // The windows paint and answer meanwhile; the one that asked takes no input (ui::deliverPrintout).
    QEventLoop loop;
    answer->waiting = &loop;
    QTimer::singleShot(kOpenerPatience, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    answer->waiting = nullptr;
    if (answer->opened) return *answer->opened;
    // Still running: it waits for the word processor that has the document.
    answer->refusedLater = refusedLater;
    return true;
}

DesktopDocumentSink::DesktopDocumentSink(FileOperations files, DocumentOpener open)
    : files_(std::move(files)), open_(std::move(open)) {}

DeliveryResult DesktopDocumentSink::save(const FinishedDocument& document, const FileOperations& files) {
    // Qt gives no temporary folder where TMPDIR names none: never the root folder in its place.
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty())
        return failure(QStringLiteral("no temporary folder: ") + qEnvironmentVariable("TMPDIR"), SaveFault::NotAFolder);
    // Whatever fails, the folder goes with all it holds.
    QTemporaryDir dir(temporary + QStringLiteral("/Quenlo-XXXXXX"));
    if (!dir.isValid()) return failure(QStringLiteral("no private folder: ") + dir.errorString(), SaveFault::Failed);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    DeliveryResult saved = writeWhole(dir.path(), document, files, 1);
    if (saved.ok) dir.setAutoRemove(false);  // the user's document stays
    return saved;
}

DeliveryResult DesktopDocumentSink::saveInDocuments(const FinishedDocument& document, const FileOperations& files) {
    const QString folder = documentsFolder();
    if (folder.isEmpty()) return failure(QStringLiteral("no documents folder"), SaveFault::Failed);
    const QString documents = QFileInfo(folder).path();
    if (!makeFolders(QFile::encodeName(documents))) return failedAt("mkdir");
    // The program's own, its owner's alone as the documents in it.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
        syncFolder(documents, files);
    else if (errno != EEXIST)
        return failedAt("mkdir");
    settleTakenNames(folder, files);
    removeLeftTemporaries(folder);
    return writeWhole(folder, document, files, kMostNumberedNames);
}

DeliveryResult DesktopDocumentSink::keepUnopened(const FinishedDocument& document, DeliveryResult written,
                                                 const FileOperations& files) {
    written.ok = false;
    written.savedUnopened = true;
    written.reason = QStringLiteral("no program on the desktop opened ") + written.filePath;
    if (QFileInfo(written.filePath).path() == documentsFolder()) return written;
    // The temporary folder is emptied at the next start: the document the
    // clerk must find again is saved where it lasts, where that can be written.
    const DeliveryResult kept = saveInDocuments(document, files);
    if (kept.ok) {
        written.filePath = kept.filePath;
        written.reason += QStringLiteral("; saved again as ") + kept.filePath;
    } else {
        written.fault = kept.fault;
        written.reason += QStringLiteral("; not saved in the documents folder: ") + kept.reason;
    }
    return written;
}

DeliveryResult DesktopDocumentSink::receive(const FinishedDocument& document) {
    DeliveryResult saved = save(document, files_);
    // Where the temporary folder cannot be written (full, or TMPDIR naming no
    // folder), the document is handed on from the documents folder.
    if (!saved.ok) {
        const DeliveryResult kept = saveInDocuments(document, files_);
        if (!kept.ok) return {false, QString(), saved.reason + QStringLiteral("; ") + kept.reason};
        saved = kept;
    }
    // An opener that fails after the window stopped waiting: the document is
    // read back from where it was written, so that none is held meanwhile.
    const auto refusedLater = [files = files_, saved, name = document.fileName, tell = document.unopenedLater] {
        QFile written(saved.filePath);
        DeliveryResult kept = saved;
        if (written.open(QIODevice::ReadOnly)) {
            kept = keepUnopened(FinishedDocument{name, written.readAll(), nullptr, {}}, saved, files);
        } else {
            kept.ok = false;
            kept.savedUnopened = true;
            kept.reason = QStringLiteral("no program on the desktop opened %1; not read again: %2")
                              .arg(saved.filePath, written.errorString());
        }
        if (tell) tell(kept);
    };
    return open_(saved.filePath, refusedLater) ? saved : keepUnopened(document, saved, files_);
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

namespace {

// The thread that packs documents for a window; one, kept, so that what it
// holds for the next package (see docxBytes) lasts.
QThreadPool& packingThread() {
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;  // never deleted: its thread may outlive every static
        made->setMaxThreadCount(1);
        made->setExpiryTimeout(-1);
        return made;
    }();
    return *pool;
}

// The package of `doc`, made off this thread where this is the application's,
// whose event loop runs meanwhile (the window paints and answers the desktop)
// and tells `follow`, every kFollowInterval, how far it has come.
std::optional<QByteArray> packed(const Document& doc, QString* why, int students,
                                 const std::function<void(const WorkDone&)>& follow) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() != QThread::currentThread()) return docxBytes(doc, why);
    std::optional<QByteArray> bytes;
    QEventLoop loop;
    QTimer tell;
    if (follow) {
        tell.setInterval(kFollowInterval);
        QObject::connect(&tell, &QTimer::timeout, &loop,
                         [&] { follow(workDone(doc, students, students, false)); });
        tell.start();
    }
    std::atomic<bool> done{false};
    packingThread().start([&] {
        bytes = docxBytes(doc, why);
        done.store(true);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    if (!done.load()) loop.exec();
    packingThread().waitForDone();
    return bytes;
}

}  // namespace

DeliveryResult deliverDocument(WordReportWriter& writer, const QString& documentName, LateDelivery unopenedLater,
                               const std::function<void(const WorkDone&)>& follow) {
    const int students = writer.students();
    std::shared_ptr<Document> doc(writer.takeDocument());
    if (!doc) return {false, QString(), QStringLiteral("no document was started")};
    if (doc->properties.title.isEmpty()) doc->properties.title = documentName;
    if (!doc->properties.created.isValid()) doc->properties.created = QDateTime::currentDateTimeUtc();
    const DeliveryResult delivered = [&]() -> DeliveryResult {
        QString why;
        std::optional<QByteArray> bytes = packed(*doc, &why, students, follow);
        if (follow) follow(workDone(*doc, students, students, true));
        if (!bytes) return {false, QString(), why};
        const FinishedDocument finished{safeDocumentName(documentName) + QLatin1String(kDocumentExtension), *bytes, doc,
                                        std::move(unopenedLater)};
        return documentSink()->receive(finished);
    }();
    pictures::giveBackFreedMemory();
    return delivered;
}

}  // namespace quenlo::documents
