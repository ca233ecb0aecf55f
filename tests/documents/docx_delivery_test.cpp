// How a finished document leaves the program: the package, the sinks, the file's name and folder.
#include "documents/docx_probe.h"
#include "documents/document_sink.h"
#include "documents/docx_package.h"
#include "documents/docx_writer.h"
#include "documents/printout_frame.h"
#include "documents/word_report_writer.h"
#include "support/scoped_desktop.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <barrier>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <random>
#include <utility>
#include <thread>
#include <vector>
#include <zip.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qt = quenlo::testing;
using namespace quenlo::documents;

TEST(DocumentName, KeepsWhatFileSystemsTakeAndDropsTheRest) {
    const struct {
        const char* name;
        const char* safe;
    } cases[] = {
        {"Report Card - Asha Rani", "Report Card - Asha Rani"},
        {"Class Register - 10-B", "Class Register - 10-B"},
        {"Student Profile - ../../etc/passwd", "Student Profile - .. .. etc passwd"},
        {"a\\b:c*d?e\"f<g>h|i", "a b c d e f g h i"},
        {"tab\there\nline", "tab here line"},
        {"trailing dots...", "trailing dots"},
        {"...", "Document"},
        {"", "Document"},
        // Marks that would show the name reversed, or in another order, go.
        {"Report Card - \u202Efdp.exe", "Report Card - fdp.exe"},
        {"\u202AA\u202Bs\u202Ch\u202Da \u2066Rani\u2067\u2068\u2069 \u200E\u200F\u061CDevi", "Asha Rani Devi"},
    };
    for (const auto& c : cases) EXPECT_EQ(safeDocumentName(QString::fromUtf8(c.name)), QString::fromUtf8(c.safe)) << c.name;
}

// The file system takes 255 bytes for a name; a Devanagari letter is three.
TEST(DocumentName, ALongNameIsCutAtAWholeCharacterWithinWhatTheFileSystemTakes) {
    const QString extension = QLatin1String(kDocumentExtension);
    const struct {
        QString name;
        QString whole;  // what the cut name is made of
    } cases[] = {
        {QStringLiteral("Report Card - ") + QString(300, QChar(0x0915)), QString(QChar(0x0915))},  // क
        {QStringLiteral("Report Card - ") + QString(300, u'x'), QStringLiteral("x")},
        // A consonant with its vowel sign is one character to a reader: never split.
        {QStringLiteral("Report Card - ") + QString::fromUtf8("\u0915\u093F").repeated(150),
         QString::fromUtf8("\u0915\u093F")},
        {QStringLiteral("Report Card - ") + QString::fromUtf8("\U0001F600").repeated(100),
         QString::fromUtf8("\U0001F600")},
    };
    for (const auto& c : cases) {
        const QString safe = safeDocumentName(c.name);
        const qsizetype bytes = (safe + extension).toUtf8().size();
        EXPECT_LE(bytes, 255) << qPrintable(safe);
        EXPECT_GT(bytes, 255 - c.whole.toUtf8().size()) << "cut no further than needed";
        const QString kept = safe.mid(14);
        EXPECT_EQ(kept, c.whole.repeated(kept.size() / c.whole.size())) << qPrintable(safe);
    }

    // And the desktop's sink can write it.
    WordReportWriter w;
    w.startDocument();
    FinishedDocument doc{safeDocumentName(cases[0].name) + extension, QByteArrayLiteral("PK"), nullptr};
    const DeliveryResult saved = DesktopDocumentSink::save(doc);
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_EQ(QFileInfo(saved.filePath).fileName(), doc.fileName);
    QFile::remove(saved.filePath);
    QDir().rmdir(QFileInfo(saved.filePath).absolutePath());
}

namespace {

using qt::ScopedTempFolder;

bool hasLoneSurrogate(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return true;
    }
    return false;
}

}  // namespace

// Whatever the script, the name with its extension is at most 255 bytes of
// UTF-8, cut at the last whole character that fits, and the desktop's sink
// writes the file. Qt's grapheme finder puts a boundary between the halves of
// a character beyond U+FFFF that follows a Devanagari letter: counted piece by
// piece, each half passed for one byte.
TEST(DocumentName, NamesOfEveryScriptAreCutWithinWhatTheFileSystemTakesAndSaved) {
    const QString ka(QChar(0x0915)), kaI = QString::fromUtf8("\u0915\u093F"),
                  ksha = QString::fromUtf8("\u0915\u094D\u0937"), smile = QString::fromUtf8("\U0001F600"),
                  family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                  card = QStringLiteral("Report Card - ");
    const struct {
        const char* what;
        QString name;
        QString cut;  // null where Qt's graphemes decide it
    } cases[] = {
        {"Latin of 300 letters", card + QString(300, u'x'), card + QString(236, u'x')},
        {"Devanagari of 300 letters", card + ka.repeated(300), card + ka.repeated(78)},
        {"letters with vowel signs", card + kaI.repeated(150), card + kaI.repeated(39)},
        {"conjuncts", card + ksha.repeated(100), QString()},
        {"an emoji at the cut after Devanagari", ka.repeated(83) + smile + ka.repeated(5), ka.repeated(83)},
        {"Devanagari and emoji in turn", (ka + smile).repeated(40), (ka + smile).repeated(35) + ka},
        {"an emoji at the cut after Latin", QString(249, u'x') + smile + QStringLiteral("xx"), QString(249, u'x')},
        {"an emoji of several characters at the cut", QString(240, u'x') + family + QString(10, u'x'),
         QString(240, u'x')},
        {"only emoji", smile.repeated(100), smile.repeated(62)},
        {"a short name", card + ka.repeated(5) + smile, card + ka.repeated(5) + smile},
    };
    const QString extension = QLatin1String(kDocumentExtension);
    ScopedTempFolder temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString safe = safeDocumentName(c.name);
        EXPECT_LE((safe + extension).toUtf8().size(), 255);
        EXPECT_FALSE(hasLoneSurrogate(safe));
        EXPECT_TRUE(c.name.startsWith(safe));
        if (!c.cut.isNull()) {
            EXPECT_EQ(safe, c.cut);
        }
        const FinishedDocument doc{safe + extension, QByteArrayLiteral("PK"), nullptr};
        const DeliveryResult saved = DesktopDocumentSink::save(doc);
        EXPECT_TRUE(saved.ok) << saved.reason.toStdString();
        if (!saved.ok) continue;
        EXPECT_EQ(QFileInfo(saved.filePath).fileName(), doc.fileName);
        QFile file(saved.filePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), doc.bytes);
    }
}

namespace {

// How a child process that saves `doc` with writes above `fileLimit` bytes refused ended:
// the signal that ended it, or its exit code.
struct ChildEnd {
    int signal = 0;
    int exitCode = -1;
};

ChildEnd saveInChild(const FinishedDocument& doc, rlim_t fileLimit, bool killedByTheLimit) {
    const pid_t pid = fork();
    if (pid == 0) {
        // A file grown past the limit ends the process in its write, as a
        // log-out or a power cut would; with the signal ignored the write fails instead.
        const rlimit limit{fileLimit, fileLimit}, noCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &limit);
        setrlimit(RLIMIT_CORE, &noCore);
        signal(SIGXFSZ, killedByTheLimit ? SIG_DFL : SIG_IGN);
        _exit(DesktopDocumentSink::save(doc).ok ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return {};
    if (WIFSIGNALED(status)) return {WTERMSIG(status), -1};
    return {0, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

// A document is written under another name and takes its own only when it is whole.
TEST(Delivery, AProcessEndedWhileItWritesLeavesNoFileUnderTheDocumentsName) {
    const FinishedDocument doc{QStringLiteral("Report Cards - 3-A.docx"), QByteArray(1 << 20, 'x'), nullptr};
    {
        ScopedTempFolder temp;
        const ChildEnd end = saveInChild(doc, 64 * 1024, true);
        ASSERT_EQ(end.signal, SIGXFSZ) << "the child ended in its write";
        for (const QString& entry : temp.entries())
            EXPECT_NE(QFileInfo(entry).fileName(), doc.fileName) << qPrintable(entry);
    }
    {
        ScopedTempFolder temp;
        const ChildEnd end = saveInChild(doc, 64 * 1024, false);
        EXPECT_EQ(end.exitCode, 1) << "the failed write is a failure";
        EXPECT_EQ(temp.entries(), QStringList()) << "nothing stays, no folder either";
    }
    // Written whole, it is there under its name and its owner's alone.
    ScopedTempFolder temp;
    ASSERT_EQ(saveInChild(doc, RLIM_INFINITY, true).exitCode, 0);
    const QStringList entries = temp.entries();
    ASSERT_EQ(entries.size(), 2) << qPrintable(entries.join(u' '));  // the folder and the document
    const QFileInfo saved(temp.path() + u'/' + entries.back());
    EXPECT_EQ(saved.fileName(), doc.fileName);
    EXPECT_EQ(saved.size(), doc.bytes.size());
    EXPECT_EQ(saved.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
}

namespace {

// The bytes of a document that no two runs of a pattern could pass for.
QByteArray noiseBytes(qsizetype size) {
    QByteArray bytes(size, '\0');
    quint32 seed = 2024;
    for (char& c : bytes) c = char((seed = seed * 1103515245u + 12345u) >> 24);
    return bytes;
}

// The files under `root` that carry the document's name, each checked to be
// the whole document and its owner's alone.
int expectWholeWhereNamed(const QString& root, const FinishedDocument& doc) {
    int named = 0;
    for (const QString& entry : qt::entriesUnder(root)) {
        if (QFileInfo(entry).fileName() != doc.fileName) continue;
        ++named;
        QFile file(root + u'/' + entry);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes == doc.bytes) << "a cut-off document of " << bytes.size() << " bytes of "
                                        << doc.bytes.size();
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(file.fileName()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
    return named;
}

// Makes the system calls `calls` of this process fail with `error`, as some
// network shares and FUSE file systems answer them; false where the kernel
// takes no such filter.
bool failCalls(std::initializer_list<long> calls, int error) {
#if defined(__x86_64__)
    std::vector<sock_filter> filter{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    // Each call that matches jumps past the ones after it and the allowing return, to the failing one.
    auto left = quint8(calls.size());
    for (const long call : calls) filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(call), left--, 0));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (quint32(error) & SECCOMP_RET_DATA)));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    (void)calls;
    (void)error;
    return false;
#endif
}

// Makes every rename of this process fail with `error`.
bool failRenames(int error) {
#if defined(__x86_64__)
    return failCalls({__NR_rename, __NR_renameat, __NR_renameat2}, error);
#else
    return failCalls({}, error);
#endif
}

}  // namespace

// Where the desktop's sink saves: a new private folder under the temporary
// folder, and the program's own folder of the documents folder for a document
// nothing opened, which stays whatever becomes of a save in it.
struct SavePlace {
    const char* what;
    DeliveryResult (*save)(const FinishedDocument&, const FileOperations&);
    bool inDocuments;
};
constexpr SavePlace kSavePlaces[] = {
    {"under the temporary folder", &DesktopDocumentSink::save, false},
    {"in the documents folder", &DesktopDocumentSink::saveInDocuments, true},
};

// What a sick disk or a network share answers at each step of a save, in either
// place. A save that fails leaves nothing: no document, no temporary, no folder of
// its own. Writes that come in pieces or are interrupted, and a close interrupted
// after the flush, still make the whole document.
TEST(Delivery, ASaveWhoseWriteFlushCloseOrRenameFailsFailsAndLeavesNothing) {
    const FinishedDocument doc{QStringLiteral("Report Card - Asha Rani.docx"), noiseBytes(1 << 20), nullptr};
    const FileOperations posix = FileOperations::posix();
    const auto failWith = [](int error) {
        return [error](auto...) {
            errno = error;
            return -1;
        };
    };
    // A close that closes and answers `error`.
    const auto closeAnswering = [&posix](int error) {
        return [close = posix.close, error](int fd) {
            close(fd);
            errno = error;
            return -1;
        };
    };
    const struct {
        const char* what;
        std::function<void(FileOperations&)> make;
        bool saved;
    } cases[] = {
        {"the rename fails with EIO", [&](FileOperations& f) { f.rename = failWith(EIO); }, false},
        {"the rename fails with EPERM", [&](FileOperations& f) { f.rename = failWith(EPERM); }, false},
        {"the rename fails with ENOSPC", [&](FileOperations& f) { f.rename = failWith(ENOSPC); }, false},
        {"the rename fails with EXDEV", [&](FileOperations& f) { f.rename = failWith(EXDEV); }, false},
        {"the temporary cannot be made on a disk that is read-only",
         [&](FileOperations& f) { f.makeTemporary = failWith(EROFS); }, false},
        {"renames take no flags and the link fails with EIO",
         [&](FileOperations& f) {
             f.rename = failWith(EINVAL);
             f.link = failWith(EIO);
         },
         false},
        // The empty file that took the name first goes with the save.
        {"neither rename flags nor links, and the rename over the name taken fails with EIO",
         [&](FileOperations& f) {
             f.rename = failWith(EINVAL);
             f.link = failWith(EPERM);
             f.replace = failWith(EIO);
         },
         false},
        {"neither rename flags nor links",
         [&](FileOperations& f) {
             f.rename = failWith(EINVAL);
             f.link = failWith(EPERM);
         },
         true},
        {"fdatasync fails with EIO", [&](FileOperations& f) { f.flush = failWith(EIO); }, false},
        {"close fails with EIO", [&](FileOperations& f) { f.close = closeAnswering(EIO); }, false},
        // Linux has closed the descriptor all the same, and the flush put every byte on the disk.
        {"close is interrupted after the flush", [&](FileOperations& f) { f.close = closeAnswering(EINTR); }, true},
        {"the disk fills in the middle",
         [&](FileOperations& f) {
             f.write = [write = posix.write, written = std::size_t(0)](int fd, const char* data,
                                                                       std::size_t size) mutable -> long {
                 if (written >= (1 << 19)) {
                     errno = ENOSPC;
                     return -1;
                 }
                 const long n = write(fd, data, std::min<std::size_t>(size, 1 << 16));
                 written += std::size_t(std::max(n, 0L));
                 return n;
             };
         },
         false},
        {"writes come in pieces and are interrupted",
         [&](FileOperations& f) {
             f.write = [write = posix.write, calls = 0](int fd, const char* data, std::size_t size) mutable -> long {
                 if (++calls % 3 == 0) {
                     errno = EINTR;
                     return -1;
                 }
                 return write(fd, data, std::min<std::size_t>(size, 4093));
             };
         },
         true},
    };
    for (const SavePlace& place : kSavePlaces) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + place.what);
            qt::ScopedDesktop desktop;
            ScopedTempFolder temp;
            const QString root = place.inDocuments ? desktop.documents() : temp.path();
            const QString folder = place.inDocuments ? QString::fromLatin1(kDocumentsFolderName) : QString();
            FileOperations files = posix;
            c.make(files);
            const DeliveryResult saved = place.save(doc, files);
            EXPECT_EQ(saved.ok, c.saved) << saved.reason.toStdString();
            if (c.saved) {
                EXPECT_EQ(expectWholeWhereNamed(root, doc), 1);
                EXPECT_EQ(qt::entriesUnder(root).size(), 2) << "the folder and the document alone";
                if (place.inDocuments) {
                    EXPECT_EQ(QFileInfo(saved.filePath).absolutePath(), root + u'/' + folder);
                }
            } else {
                EXPECT_FALSE(saved.reason.isEmpty());
                EXPECT_EQ(qt::entriesUnder(root).join(u' '), folder) << "nothing stays but the program's own folder";
            }
            EXPECT_EQ(qt::entriesUnder(place.inDocuments ? temp.path() : desktop.documents()), QStringList())
                << "nothing in the other place";
        }
    }
}

// Every save flushes its folder once the document has its name, as the folder
// it made in the documents folder: a power cut then loses no rename.
TEST(Delivery, EverySaveFlushesTheFolderAfterTheRename) {
    const FinishedDocument doc{QStringLiteral("Report Card - Asha Rani.docx"), noiseBytes(100000), nullptr};
    const auto folderOf = [](int fd) {
        struct stat st {};
        return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? QString::number(st.st_ino) : QStringLiteral("no folder");
    };
    const auto inode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? QString::number(st.st_ino) : QString();
    };
    for (const SavePlace& place : kSavePlaces) {
        SCOPED_TRACE(place.what);
        qt::ScopedDesktop desktop;
        ScopedTempFolder temp;
        QStringList calls;
        const FileOperations posix = FileOperations::posix();
        FileOperations files = posix;
        files.write = [&](int fd, const char* data, std::size_t size) {
            if (calls.isEmpty() || calls.back() != QLatin1String("write")) calls << QStringLiteral("write");
            return posix.write(fd, data, size);
        };
        files.flush = [&](int fd) {
            calls << QStringLiteral("fdatasync");
            return posix.flush(fd);
        };
        files.close = [&](int fd) {
            calls << QStringLiteral("close");
            return posix.close(fd);
        };
        files.rename = [&](const char* from, const char* to) {
            calls << QStringLiteral("rename");
            return posix.rename(from, to);
        };
        files.syncFolder = [&](int fd) {
            calls << QStringLiteral("fsync ") + folderOf(fd);
            return posix.syncFolder(fd);
        };
        const DeliveryResult saved = place.save(doc, files);
        ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
        const QString folder = QFileInfo(saved.filePath).absolutePath();
        QStringList expected{QStringLiteral("write"), QStringLiteral("fdatasync"), QStringLiteral("close"),
                             QStringLiteral("rename"), QStringLiteral("fsync ") + inode(folder)};
        if (place.inDocuments) expected.prepend(QStringLiteral("fsync ") + inode(desktop.documents()));
        EXPECT_EQ(calls.join(u' ').toStdString(), expected.join(u' ').toStdString());
    }
}

// A document nothing opened is saved in the documents folder beside the ones
// saved before, never over one of them, whatever wrote it: the next number is
// added, and the name still fits in what a file system takes.
TEST(Delivery, InTheDocumentsFolderAnEarlierDocumentOfTheSameNameIsNeverReplaced) {
    const auto pathIn = [](const qt::ScopedDesktop& desktop, const QString& name) {
        return desktop.documents() + u'/' + QLatin1String(kDocumentsFolderName) + u'/' + name;
    };
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
    };
    const QString extension = QLatin1String(kDocumentExtension);
    {
        qt::ScopedDesktop desktop;
        const QString name = QStringLiteral("Report Card - Asha Rani");
        ASSERT_TRUE(QDir().mkpath(pathIn(desktop, QString())));
        QFile own(pathIn(desktop, name + extension));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("the clerk's own");
        own.close();
        for (int copy = 2; copy <= 3; ++copy) {
            const FinishedDocument doc{name + extension, noiseBytes(1000 + copy), nullptr};
            const DeliveryResult saved = DesktopDocumentSink::saveInDocuments(doc);
            ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
            EXPECT_EQ(saved.filePath, pathIn(desktop, name + QStringLiteral(" (%1)").arg(copy) + extension));
            EXPECT_EQ(bytesOf(saved.filePath), doc.bytes.toStdString());
        }
        EXPECT_EQ(bytesOf(own.fileName()), "the clerk's own");
        EXPECT_EQ(qt::entriesUnder(pathIn(desktop, QString())).size(), 3) << "no temporary stays";
    }
    {
        // A name of 255 bytes leaves no room for a number: it is cut at a whole character.
        qt::ScopedDesktop desktop;
        const QString name = safeDocumentName(QStringLiteral("Report Card - ") + QString(300, QChar(0x0915)));
        const FinishedDocument doc{name + extension, QByteArrayLiteral("PK"), nullptr};
        ASSERT_TRUE(DesktopDocumentSink::saveInDocuments(doc).ok);
        const DeliveryResult second = DesktopDocumentSink::saveInDocuments(doc);
        ASSERT_TRUE(second.ok) << second.reason.toStdString();
        const QString numbered = QFileInfo(second.filePath).fileName();
        EXPECT_LE(numbered.toUtf8().size(), 255);
        EXPECT_GT(numbered.toUtf8().size(), 252) << "cut no further than needed";
        EXPECT_TRUE(numbered.endsWith(QStringLiteral(" (2)") + extension)) << qPrintable(numbered);
        EXPECT_TRUE(name.startsWith(numbered.chopped(4 + extension.size())));
    }
#if defined(__x86_64__)
    // Where the file system takes no flags for a rename (NFS), or neither those
    // nor links (FAT, some shares), the rename that may replace is never used
    // over a document that is there.
    const struct {
        const char* what;
        bool links;
    } systems[] = {{"renames without flags", true}, {"renames without flags and no links", false}};
    for (const auto& system : systems) {
        SCOPED_TRACE(system.what);
        qt::ScopedDesktop desktop;
        const FinishedDocument first{QStringLiteral("Report Card - Asha.docx"), QByteArrayLiteral("first"), nullptr};
        const FinishedDocument next{first.fileName, QByteArrayLiteral("next"), nullptr};
        ASSERT_TRUE(DesktopDocumentSink::saveInDocuments(first).ok);
        const pid_t pid = fork();
        if (pid == 0) {
            if (!failCalls({__NR_renameat2}, EINVAL)) _exit(2);
            if (!system.links && !failCalls({__NR_link, __NR_linkat}, EPERM)) _exit(2);
            _exit(DesktopDocumentSink::saveInDocuments(next).ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "renames cannot be made to fail here";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(bytesOf(pathIn(desktop, first.fileName)), "first");
        EXPECT_EQ(bytesOf(pathIn(desktop, QStringLiteral("Report Card - Asha (2).docx"))), "next");
        EXPECT_EQ(qt::entriesUnder(pathIn(desktop, QString())).size(), 2) << "no temporary stays";
    }
#endif
}

// Where the file system takes neither flags for a rename nor links (FAT, some
// shares), saves of one name at once each keep their document under a name of
// its own: none takes the name that another found free a moment before.
TEST(Delivery, SavesOfOneNameAtOnceWithoutRenameFlagsOrLinksEachKeepTheirOwnDocument) {
#if defined(__x86_64__)
    constexpr int kSaves = 6, kRounds = 8;
    enum : int { kKept = 0, kNoFilter = 2, kLost = 3 };
    qt::ScopedDesktop desktop;
    const QString folder = desktop.documents() + u'/' + QLatin1String(kDocumentsFolderName);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!failCalls({__NR_renameat2}, EINVAL) || !failCalls({__NR_link, __NR_linkat}, EPERM)) _exit(kNoFilter);
        int lost = 0;
        for (int round = 0; round < kRounds; ++round) {
            QDir(folder).removeRecursively();
            std::vector<FinishedDocument> docs;
            for (int save = 0; save < kSaves; ++save)
                docs.push_back({QStringLiteral("Report Card - Asha Rani.docx"),
                                QByteArray::number(round) + " save " + QByteArray::number(save), nullptr});
            // Every save is whole on the disk before any looks for its name: they all look at once.
            std::barrier ready(kSaves);
            std::vector<DeliveryResult> results(kSaves);
            std::vector<std::thread> saves;
            for (int save = 0; save < kSaves; ++save) {
                saves.emplace_back([&, save] {
                    FileOperations files = FileOperations::posix();
                    files.rename = [&ready, rename = files.rename, first = true](const char* from,
                                                                                 const char* to) mutable {
                        if (std::exchange(first, false)) ready.arrive_and_wait();
                        return rename(from, to);
                    };
                    results[save] = DesktopDocumentSink::saveInDocuments(docs[save], files);
                });
            }
            for (std::thread& save : saves) save.join();
            QSet<QString> named;
            bool whole = true;
            for (int save = 0; save < kSaves; ++save) {
                QFile file(results[save].filePath);
                whole = whole && results[save].ok && file.open(QIODevice::ReadOnly) && file.readAll() == docs[save].bytes;
                named.insert(results[save].filePath);
            }
            if (!whole || named.size() != kSaves || qt::entriesUnder(folder).size() != kSaves) ++lost;
        }
        _exit(lost == 0 ? kKept : kLost + lost);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoFilter) GTEST_SKIP() << "renames cannot be made to fail here";
    EXPECT_EQ(WEXITSTATUS(status), kKept) << "rounds of " << kRounds << " that lost a document: "
                                          << WEXITSTATUS(status) - kLost;
#else
    GTEST_SKIP() << "renames cannot be made to fail here";
#endif
}

// A save killed in the middle leaves its hidden temporary in the program's
// folder of the documents folder. The next save there removes it once it is old
// enough that no running save holds it, and nothing else: no file of the clerk's,
// however it is named, no folder, no link, none of a save that may still run.
TEST(Delivery, TheTemporaryOfAKilledSaveInTheDocumentsFolderIsRemovedLater) {
    qt::ScopedDesktop desktop;
    const QString folder = desktop.documents() + u'/' + QLatin1String(kDocumentsFolderName);
    const FinishedDocument doc{QStringLiteral("Report Cards - 3-A.docx"), noiseBytes(1 << 20), nullptr};
    // A file grown past the limit ends the process in its write.
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit limit{64 * 1024, 64 * 1024}, noCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &limit);
        setrlimit(RLIMIT_CORE, &noCore);
        signal(SIGXFSZ, SIG_DFL);
        _exit(DesktopDocumentSink::saveInDocuments(doc).ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was killed in its write";
    const QStringList killed = qt::entriesUnder(folder);
    ASSERT_EQ(killed.size(), 1) << qPrintable(killed.join(u' '));
    ASSERT_TRUE(killed.front().startsWith(QStringLiteral(".document-"))) << qPrintable(killed.front());

    const auto make = [&folder](const QString& name) {
        QFile file(folder + u'/' + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
        file.write("the clerk's");
    };
    const auto age = [&folder](const QString& name, std::chrono::seconds by) {
        timespec times[2] = {{::time(nullptr) - by.count(), 0}, {::time(nullptr) - by.count(), 0}};
        EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder + u'/' + name).constData(), times,
                              AT_SYMLINK_NOFOLLOW),
                  0)
            << qPrintable(name);
    };
    const QStringList kept{
        QStringLiteral(".document-Ab3xY"),    // not of the pattern
        QStringLiteral(".document-Ab3xYz7"),
        QStringLiteral(".document-Ab_xYz"),
        QStringLiteral("document-Ab3xYz"),
        QStringLiteral(".document-Ab3xYz.docx"),
        QStringLiteral(".document-Fresh1"),   // a save may still write it
        QStringLiteral(".document-Folder"),   // a folder
        QStringLiteral(".document-Linked"),   // a link to a file of the clerk's
        QStringLiteral("Notes.docx"),
    };
    for (const QString& name : kept) {
        if (name == QStringLiteral(".document-Folder"))
            ASSERT_TRUE(QDir(folder).mkdir(name));
        else if (name == QStringLiteral(".document-Linked"))
            ASSERT_TRUE(QFile::link(folder + QStringLiteral("/Notes.docx"), folder + u'/' + name));
        else
            make(name);
    }
    make(QStringLiteral("Notes.docx"));
    for (const QString& name : kept)
        if (name != QStringLiteral(".document-Fresh1")) age(name, std::chrono::hours(24));
    age(killed.front(), std::chrono::hours(1));

    const FinishedDocument next{QStringLiteral("Report Card - Asha Rani.docx"), QByteArrayLiteral("PK"), nullptr};
    const DeliveryResult saved = DesktopDocumentSink::saveInDocuments(next);
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    QStringList expected = kept;
    expected << QFileInfo(saved.filePath).fileName();
    expected.sort();
    EXPECT_EQ(qt::entriesUnder(folder).join(u' ').toStdString(), expected.join(u' ').toStdString());
    QFile notes(folder + QStringLiteral("/Notes.docx"));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("the clerk's"));
}

// Where the file system takes neither flags for a rename nor links (FAT, some
// shares), a save killed between taking its name with an empty file and
// renaming its whole temporary over it left that name empty. The next save in
// the folder puts the whole document there, or removes the empty file where
// the temporary is gone since; it leaves alone a save still running and a file
// of the clerk's of that name.
TEST(Delivery, ANameThatAKilledSaveLeftEmptyIsSettledByTheNextSave) {
#if defined(__x86_64__)
    enum : int { kNoFilter = 2 };
    enum class Case { Killed, TemporaryGone, ClerksEmptyFile, StillRunning };
    const struct {
        const char* what;
        Case is;
    } cases[] = {{"killed", Case::Killed},
                 {"killed, its temporary removed since", Case::TemporaryGone},
                 {"killed, an empty file of the clerk's of that name there before", Case::ClerksEmptyFile},
                 {"stopped, and killed after the next save", Case::StillRunning}};
    const QString name = QStringLiteral("Report Card - Asha Rani.docx");
    const QString second = QStringLiteral("Report Card - Asha Rani (2).docx");
    const FinishedDocument doc{name, noiseBytes(64 << 10), nullptr};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qt::ScopedDesktop desktop;
        const QString folder = desktop.documents() + u'/' + QLatin1String(kDocumentsFolderName);
        const auto bytesOf = [&folder](const QString& file) {
            QFile f(folder + u'/' + file);
            return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(none)");
        };
        const auto nextSave = [&folder](const QString& file) {
            const DeliveryResult saved = DesktopDocumentSink::saveInDocuments({file, QByteArrayLiteral("PK"), nullptr});
            EXPECT_TRUE(saved.ok) << saved.reason.toStdString();
            return qt::entriesUnder(folder).join(u'|').toStdString();
        };
        if (c.is == Case::ClerksEmptyFile) {
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile own(folder + u'/' + name);
            ASSERT_TRUE(own.open(QIODevice::WriteOnly));
            own.close();
            const timespec earlier[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(own.fileName()).constData(), earlier, 0), 0);
        }
        const bool stop = c.is == Case::StillRunning;
        const pid_t pid = fork();
        if (pid == 0) {
            if (!failCalls({__NR_renameat2}, EINVAL) || !failCalls({__NR_link, __NR_linkat}, EPERM)) _exit(kNoFilter);
            FileOperations files = FileOperations::posix();
            // Ended once its name is taken, before the rename over it.
            files.replace = [stop](const char*, const char*) {
                ::raise(stop ? SIGSTOP : SIGKILL);
                return -1;
            };
            DesktopDocumentSink::saveInDocuments(doc, files);
            _exit(1);
        }
        // A stopped one is ended and reaped whatever fails.
        struct Stopped {
            pid_t pid = 0;
            ~Stopped() {
                if (pid > 0 && ::kill(pid, SIGKILL) == 0) ::waitpid(pid, nullptr, 0);
            }
        } stopped;
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
        if (WIFSTOPPED(status)) stopped.pid = pid;
        if (WIFEXITED(status) && WEXITSTATUS(status) == kNoFilter)
            GTEST_SKIP() << "renames cannot be made to fail here";
        ASSERT_TRUE(stop ? WIFSTOPPED(status) : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const QString taken = c.is == Case::ClerksEmptyFile ? second : name;
        ASSERT_EQ(bytesOf(taken), "") << "the name taken, empty";
        const QStringList left = qt::entriesUnder(folder).filter(QStringLiteral(".document-"));
        ASSERT_FALSE(left.isEmpty());
        if (c.is == Case::TemporaryGone)
            for (const QString& file : left) {
                if (file.size() == 16) {
                    ASSERT_TRUE(QFile::remove(folder + u'/' + file));
                }
            }

        const std::string after = nextSave(QStringLiteral("Notes.docx"));
        switch (c.is) {
        case Case::Killed:
            EXPECT_EQ(after, "Notes.docx|" + name.toStdString());
            EXPECT_TRUE(bytesOf(name) == doc.bytes.toStdString()) << "the whole document under its name, not "
                                                                   << bytesOf(name).size() << " bytes";
            break;
        case Case::TemporaryGone:
            EXPECT_EQ(after, "Notes.docx");
            break;
        case Case::ClerksEmptyFile:
            EXPECT_EQ(after, "Notes.docx|" + second.toStdString() + '|' + name.toStdString());
            EXPECT_EQ(bytesOf(name), "") << "the clerk's own, as it was";
            EXPECT_TRUE(bytesOf(second) == doc.bytes.toStdString()) << bytesOf(second).size() << " bytes";
            break;
        case Case::StillRunning: {
            EXPECT_EQ(bytesOf(name), "") << "a running save's name is its own";
            EXPECT_EQ(qt::entriesUnder(folder).filter(QStringLiteral(".document-")), left);
            stopped.pid = 0;
            kill(pid, SIGKILL);
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_EQ(nextSave(QStringLiteral("Notes (2).docx")),
                      "Notes (2).docx|Notes.docx|" + name.toStdString());
            EXPECT_TRUE(bytesOf(name) == doc.bytes.toStdString()) << bytesOf(name).size() << " bytes";
            break;
        }
        }
    }
#else
    GTEST_SKIP() << "renames cannot be made to fail here";
#endif
}

// Killed at any moment of a save, by a log-out or the power button, a process
// leaves its document whole under its name or not at all, in either place; also
// where the file system refuses every rename, and a copy would be left half made.
TEST(Delivery, AProcessKilledAtAnyMomentOfASaveNeverLeavesACutOffDocument) {
    const FinishedDocument doc{QStringLiteral("Report Cards - 3-A.docx"), noiseBytes(8 << 20), nullptr};
    enum : int { kSaved = 0, kFailed = 1, kNoFilter = 2 };
    const auto startSave = [&doc](const SavePlace& place, int renameError) {
        const pid_t pid = fork();
        if (pid == 0) {
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            if (renameError != 0 && !failRenames(renameError)) _exit(kNoFilter);
            _exit(place.save(doc, FileOperations::posix()).ok ? kSaved : kFailed);
        }
        return pid;
    };
    const auto waitFor = [](pid_t pid) {
        int status = 0;
        return pid > 0 && waitpid(pid, &status, 0) == pid ? status : -1;
    };
    std::mt19937 random(41);
    for (const auto& [place, renameError] : {std::pair(kSavePlaces[0], 0), std::pair(kSavePlaces[0], EXDEV),
                                             std::pair(kSavePlaces[1], 0), std::pair(kSavePlaces[1], EXDEV)}) {
        SCOPED_TRACE(std::string(renameError ? "every rename fails, " : "renames work, ") + place.what);
        const QString ownFolder = place.inDocuments ? QString::fromLatin1(kDocumentsFolderName) : QString();
        // How long a whole save takes here, at the quickest of a few.
        auto took = std::chrono::steady_clock::duration::max();
        for (int calm = 0; calm < 3; ++calm) {
            qt::ScopedDesktop desktop;
            ScopedTempFolder temp;
            const QString root = place.inDocuments ? desktop.documents() : temp.path();
            const auto start = std::chrono::steady_clock::now();
            const int status = waitFor(startSave(place, renameError));
            took = std::min(took, std::chrono::steady_clock::now() - start);
            ASSERT_TRUE(WIFEXITED(status));
            if (WEXITSTATUS(status) == kNoFilter) GTEST_SKIP() << "renames cannot be made to fail here";
            EXPECT_EQ(WEXITSTATUS(status), renameError ? kFailed : kSaved);
            EXPECT_EQ(expectWholeWhereNamed(root, doc), renameError ? 0 : 1);
            if (renameError) {
                EXPECT_EQ(qt::entriesUnder(root).join(u' '), ownFolder);
            }
        }
        // One kill in each of as many stretches of a save, at a random moment of it. A save
        // that ended before its kill was quicker than the saves timed before it, as when
        // other work shared the cores while they were timed: the stretches shrink to it and
        // that stretch is tried again.
        constexpr int kRuns = 60;
        constexpr int kTries = 4;
        int killed = 0;
        for (int run = 0; run < kRuns; ++run) {
            for (int attempt = 0; attempt < kTries; ++attempt) {
                qt::ScopedDesktop desktop;
                ScopedTempFolder temp;
                const auto at = std::chrono::duration_cast<std::chrono::microseconds>(
                    took * (run + std::uniform_real_distribution<double>(0, 1)(random)) / kRuns);
                const auto start = std::chrono::steady_clock::now();
                const pid_t pid = startSave(place, renameError);
                std::this_thread::sleep_for(at);
                const auto sent = std::chrono::steady_clock::now() - start;
                kill(pid, SIGKILL);
                const int status = waitFor(pid);
                const int named = expectWholeWhereNamed(place.inDocuments ? desktop.documents() : temp.path(), doc);
                if (renameError) {
                    EXPECT_EQ(named, 0) << "killed after " << at.count() << " us";
                }
                if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
                    ++killed;
                    break;
                }
                took = std::min(took, sent);
            }
        }
        EXPECT_GT(killed, kRuns / 2) << "the kills fell within the saves";
    }
}

// The desktop's opener is started and taken at its word: xdg-utils answer 1 to
// 4 for what they could not open. One still running waits for the word
// processor, which has the document: the window does not wait for it, and it
// is left to run and reaped when it ends.
TEST(Opener, TheDesktopsOpenerIsTakenAtItsWord) {
    const struct {
        const char* what;
        QByteArray script;  // none: no xdg-open on the PATH
        bool opened;
    } cases[] = {
        {"it opened the document", "exit 0", true},
        {"it was called wrongly", "exit 1", false},
        {"the file is not there", "exit 2", false},
        {"no method is available for the file", "echo \"xdg-open: no method available\" >&2; exit 3", false},
        {"the program it names is gone", "exit 4", false},
        {"it was killed", "kill -9 $$", false},
        {"no xdg-open", "", false},
        {"it waits for the word processor", "exec sleep 30", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qt::ScopedDesktop desktop;
        desktop.setOpener(c.script);
        const QString file = desktop.home() + QStringLiteral("/Report Card - Asha Rani.docx");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(openWithDesktop(file), c.opened);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited, std::chrono::seconds(5)) << "the window is never held for the word processor";
        if (c.script.isEmpty()) continue;
        EXPECT_EQ(desktop.given().toStdString(), file.toStdString());
        if (c.script.startsWith("exec sleep")) {
            EXPECT_TRUE(desktop.openerRuns()) << "it is left to run";
            EXPECT_TRUE(desktop.endOpener()) << "once ended, it is reaped";
        } else {
            EXPECT_LT(waited, kOpenerPatience) << "its answer is taken as it comes";
        }
    }
}

// An opener left running outlives the program that started it, and nothing of
// it stays once it ends.
TEST(Opener, AnOpenerLeftRunningIsNotEndedWithTheProgram) {
    qt::ScopedDesktop desktop;
    desktop.setOpener("exec sleep 30");
    // What the program leaves running comes to this process when it ends.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const pid_t program = fork();
    if (program == 0) _exit(openWithDesktop(desktop.home() + QStringLiteral("/Report Card.docx")) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it was opened";
    EXPECT_TRUE(desktop.openerRuns()) << "the opener runs on after the program";
    const pid_t opener = desktop.openerPid();
    if (opener > 0 && desktop.openerRuns()) {
        ::kill(-opener, SIGKILL);
        EXPECT_EQ(waitpid(opener, &status, 0), opener);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST(Delivery, TheSinkReceivesTheFinishedPackageUnderTheDocumentsName) {
    auto sink = std::make_shared<RecordingDocumentSink>();
    ScopedDocumentSink scope(sink);
    WordReportWriter w;
    w.startDocument();
    w.typeText(QStringLiteral("hello"));
    const DeliveryResult r = deliverDocument(w, QStringLiteral("Student Profile - A/B"));
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(w.hasDocument());
    ASSERT_EQ(sink->documents.size(), 1u);
    const FinishedDocument& doc = sink->documents.front();
    EXPECT_EQ(doc.fileName, QStringLiteral("Student Profile - A B.docx"));
    ASSERT_TRUE(doc.model);
    qt::expectValid(doc.bytes);
    const auto docx = qt::readDocx(doc.bytes);
    ASSERT_TRUE(docx);
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels",
                             "word/styles.xml"})
        EXPECT_TRUE(docx->parts.contains(QLatin1String(part))) << part;
    EXPECT_TRUE(docx->parts.value(QStringLiteral("word/styles.xml")).contains("w:styleId=\"TableGrid\""));
    EXPECT_EQ(qt::paragraphTexts(docx->body()), QStringList{QStringLiteral("hello")});
}

TEST(Delivery, ADocumentThatCannotBeWrittenIsAFailure) {
    auto sink = std::make_shared<RecordingDocumentSink>();
    ScopedDocumentSink scope(sink);
    WordReportWriter never;
    EXPECT_FALSE(deliverDocument(never, QStringLiteral("x")).ok);  // never started
    sink->refuse = true;
    WordReportWriter w;
    w.startDocument();
    EXPECT_FALSE(deliverDocument(w, QStringLiteral("x")).ok);
    EXPECT_TRUE(sink->documents.empty());
}

TEST(Delivery, UnderTestNothingIsOpenedWithoutASinkOfTheTests) {
    WordReportWriter w;
    w.startDocument();
    EXPECT_FALSE(deliverDocument(w, QStringLiteral("x")).ok);
}

TEST(Delivery, TheDesktopSinkWritesIntoANewPrivateFolder) {
    WordReportWriter w;
    w.startDocument();
    FinishedDocument doc{QStringLiteral("Report Card - Asha.docx"), QByteArrayLiteral("PK"), nullptr};
    const DeliveryResult first = DesktopDocumentSink::save(doc);
    const DeliveryResult second = DesktopDocumentSink::save(doc);
    ASSERT_TRUE(first.ok);
    ASSERT_TRUE(second.ok);
    const QFileInfo file(first.filePath), folder(QFileInfo(first.filePath).absolutePath());
    EXPECT_EQ(file.fileName(), QStringLiteral("Report Card - Asha.docx"));
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(second.filePath).absolutePath());
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther;
    EXPECT_EQ(folder.permissions() & others, QFile::Permissions());
    EXPECT_EQ(file.permissions() & others, QFile::Permissions()) << "the document is its owner's alone";
    for (const QString& p : {first.filePath, second.filePath}) {
        QFile::remove(p);
        QDir().rmdir(QFileInfo(p).absolutePath());
    }
}

TEST(Delivery, AWriteThatFailsLeavesNoFolderBehind) {
    QTemporaryDir temp;
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // A name too long for the file system.
    FinishedDocument doc{QString(300, u'x') + QStringLiteral(".docx"), QByteArrayLiteral("PK"), nullptr};
    const DeliveryResult saved = DesktopDocumentSink::save(doc);
    const QStringList left = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(left, QStringList()) << "no private folder stays";
}

// Hostile text where a school types it: every part of the package stays
// well-formed, the properties and the file name included.
TEST(Delivery, CharactersXmlForbidsInTheSchoolNameAndTheTitleLeaveEveryPartWellFormed) {
    auto sink = std::make_shared<RecordingDocumentSink>();
    ScopedDocumentSink scope(sink);
    const QString hostile = QStringLiteral("A&B <School>\u0001 \"Quotes\" ") + QChar(0xFFFF) + QChar(0xD800) +
                            QStringLiteral(" end") + QChar(0xDC00);
    SchoolInfo school;
    school.name = hostile;
    school.address1 = school.address2 = school.address3 = hostile;
    WordReportWriter w;
    w.startDocument();
    schoolHeader(w, school, hostile);
    const DeliveryResult r = deliverDocument(w, QStringLiteral("Report Card - ") + hostile);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(sink->documents.size(), 1u);
    const FinishedDocument& doc = sink->documents.front();
    EXPECT_EQ(qt::packageFaults(doc.bytes).join(u'\n').toStdString(), "");
    qt::expectValid(doc.bytes, QStringLiteral("hostile"));
    const auto docx = qt::readDocx(doc.bytes);
    ASSERT_TRUE(docx);
    QDomDocument core;
    ASSERT_TRUE(core.setContent(docx->parts.value(QStringLiteral("docProps/core.xml")), true));
    const QString clean = QStringLiteral("A&B <School> \"Quotes\"  end");
    EXPECT_EQ(core.documentElement().firstChildElement(QStringLiteral("title")).text(),
              QStringLiteral("Report Card - ") + clean);
    EXPECT_EQ(core.documentElement().firstChildElement(QStringLiteral("creator")).text(), clean);
    EXPECT_FALSE(doc.fileName.contains(QChar(0xFFFF)));
}

namespace {

// A good package of one paragraph, as parts to break.
QMap<QString, QByteArray> goodParts() {
    WordReportWriter w;
    w.startDocument();
    w.setDocumentAuthor(QStringLiteral("Sunrise School"));
    w.typeText(QStringLiteral("hello"));
    const auto bytes = docxBytes(*w.document());
    return bytes ? qt::readParts(*bytes).value_or(QMap<QString, QByteArray>()) : QMap<QString, QByteArray>();
}

QByteArray packed(const QMap<QString, QByteArray>& parts) {
    std::vector<PackagePart> list;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) list.push_back({it.key(), it.value()});
    return zipPackage(list).value_or(QByteArray());
}

}  // namespace

TEST(PackageCheck, FindsEachFaultAWordProcessorRefuses) {
    const QMap<QString, QByteArray> good = goodParts();
    ASSERT_TRUE(good.contains(QStringLiteral("docProps/core.xml")));
    EXPECT_EQ(qt::packageFaults(packed(good)).join(u'\n').toStdString(), "");
    using Edit = std::function<void(QMap<QString, QByteArray>&)>;
    auto replace = [](const char* part, const QByteArray& from, const QByteArray& to) -> Edit {
        return [=](QMap<QString, QByteArray>& parts) {
            QByteArray& bytes = parts[QLatin1String(part)];
            ASSERT_TRUE(bytes.contains(from)) << part << ": " << from.constData();
            bytes.replace(from, to);
        };
    };
    const struct {
        const char* what;
        Edit edit;
        const char* found;  // the fault names it
    } cases[] = {
        {"a part that is not well-formed", replace("word/document.xml", "</w:body>", "</w:bdy>"),
         "word/document.xml: not well-formed"},
        {"a control character in the core properties", replace("docProps/core.xml", "Sunrise", "Sun\x01rise"),
         "docProps/core.xml: the control character U+0001"},
        {"a relationship to a missing part",
         replace("word/_rels/document.xml.rels", "Target=\"styles.xml\"", "Target=\"style.xml\""),
         "the relationship rIdStyles points at style.xml"},
        {"a part that the content types do not cover",
         [](QMap<QString, QByteArray>& parts) {
             parts.insert(QStringLiteral("word/media/image1.png"), QByteArrayLiteral("PNG"));
         },
         "word/media/image1.png: not covered"},
        // What a parser may let through is found in the bytes.
        {"U+FFFF in the core properties", replace("docProps/core.xml", "Sunrise", "Sun\xEF\xBF\xBFrise"),
         "docProps/core.xml: the non-character U+FFFF"},
        {"a lone surrogate in the body", replace("word/document.xml", "hello", "hel\xED\xA0\x80lo"),
         "word/document.xml: the lone surrogate U+D800"},
        {"a reference to a forbidden character", replace("word/document.xml", "hello", "hel&#x1;lo"),
         "word/document.xml: a reference to U+0001"},
        {"core properties the package does not name",
         replace("_rels/.rels", "Target=\"docProps/core.xml\"", "Target=\"word/styles.xml\""),
         "docProps/core.xml: not named by _rels/.rels"},
    };
    for (const auto& c : cases) {
        QMap<QString, QByteArray> parts = good;
        c.edit(parts);
        const QStringList faults = qt::packageFaults(packed(parts));
        EXPECT_TRUE(faults.join(u'\n').contains(QLatin1String(c.found))) << c.what << ":\n"
                                                                         << faults.join(u'\n').toStdString();
    }
}

namespace {

// Every entry of the package read with its checksum checked, by name.
std::optional<QMap<QString, QByteArray>> unpacked(const QByteArray& package) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(package.constData(), zip_uint64_t(package.size()), 0, &ze);
    zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze) : nullptr;
    if (!za) {
        if (src) zip_source_free(src);
        return std::nullopt;
    }
    QMap<QString, QByteArray> parts;
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
        QByteArray data(qsizetype(st.size) + 1, '\0');  // one more: a longer entry shows
        const zip_int64_t read = f ? zip_fread(f, data.data(), zip_uint64_t(data.size())) : -1;
        if (f) zip_fclose(f);
        ok = read == zip_int64_t(st.size);
        data.truncate(qsizetype(st.size));
        parts.insert(QString::fromUtf8(st.name), data);
    }
    zip_close(za);
    if (!ok) return std::nullopt;
    return parts;
}

}  // namespace

// A class's markup runs to megabytes and is packed in slices: it must come
// back whole, byte for byte, wherever the slices meet, and the same package
// must come out each time.
TEST(Package, PartsOfAnySizeComeBackWholeAndTheSamePackageEachTime) {
    QByteArray markup;
    for (int i = 0; markup.size() < 3 * (1 << 20) + 12345; ++i)
        markup += "<w:p><w:r><w:t>" + QByteArray::number(i * 7919 % 100003) + " Asha Rani</w:t></w:r></w:p>";
    QByteArray noise(70000, '\0');
    quint32 seed = 12345;
    for (char& c : noise) c = char((seed = seed * 1103515245u + 12345u) >> 24);
    const std::vector<PackagePart> parts{
        {QStringLiteral("word/document.xml"), markup},
        {QStringLiteral("empty.xml"), QByteArray()},
        {QStringLiteral("word/media/image1.jpeg"), noise, false},
        {QStringLiteral("whole slices.xml"), QByteArray(1 << 20, 'x')},
    };
    const auto package = zipPackage(parts);
    ASSERT_TRUE(package);
    EXPECT_LT(package->size(), markup.size() / 3);
    const auto back = unpacked(*package);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), qsizetype(parts.size()));
    for (const PackagePart& part : parts) EXPECT_TRUE(back->value(part.name) == part.bytes) << qPrintable(part.name);
    EXPECT_EQ(zipPackage(parts), package);
}

TEST(Package, ALargeDocumentValidatesAndReadsBack) {
    WordReportWriter w;
    w.startDocument();
    const int paragraphs = 30000;  // some 3 MB of markup: several slices
    for (int i = 1; i <= paragraphs; ++i) {
        w.typeText(QStringLiteral("Line %1 of the class list").arg(i));
        if (i < paragraphs) w.typeText(QStringLiteral("\n"));
    }
    const qt::Docx docx = qt::finish(w);
    EXPECT_GT(docx.parts.value(QStringLiteral("word/document.xml")).size(), 2 << 20);
    const QStringList texts = qt::paragraphTexts(docx.body());
    ASSERT_EQ(texts.size(), paragraphs);
    EXPECT_EQ(texts.front(), QStringLiteral("Line 1 of the class list"));
    EXPECT_EQ(texts.back(), QStringLiteral("Line 30000 of the class list"));
}
