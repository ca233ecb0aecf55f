#pragma once
// Where a finished document goes. The program's sink writes it into a new
// private folder under the system's temporary folder (or, where that cannot be
// written, into the program's folder of the user's documents folder) and opens
// it with the desktop's default application; one that nothing opened is saved
// again in the documents folder, where it lasts. Tests install a sink that
// keeps it instead. The program never prints or deletes a document.

#include "documents/document_model.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace quenlo::documents {

class WordReportWriter;
struct WorkDone;

struct DeliveryResult;

// Told once, from the event loop, what became of a document handed on as
// opened whose opener, still running at its answer, ended without opening it.
using LateDelivery = std::function<void(const DeliveryResult&)>;

struct FinishedDocument {
    QString fileName;  // such as "Student Profile - Asha Rani.docx"
    QByteArray bytes;  // the .docx package
    std::shared_ptr<const Document> model;
    LateDelivery unopenedLater = {};  // none: nobody is told
};

// Why a folder did not take a document, as the clerk is told it.
enum class SaveFault {
    None,
    Unwritable,  // read-only, the disk or the folder (or the one it is made in)
    NotAFolder,  // a file stands where the folder should be
    DiskFull,    // or the user's share of it
    NamesTaken,  // every numbered name of the document is taken
    Failed,      // anything else the disk answered
};

struct DeliveryResult {
    bool ok = false;             // handed on: written and, by the desktop's sink, opened
    QString filePath;            // where it was written, when it was
    QString reason;              // why not, for logs; never shown
    // Nothing on the desktop opened it: filePath is where it is kept, in the
    // documents folder or, where that cannot be written, the temporary one.
    bool savedUnopened = false;
    // Of a failed save, why it failed; of a document saved unopened, why the
    // documents folder did not take it: None where filePath is there.
    SaveFault fault = SaveFault::None;
};

class DocumentSink {
public:
    virtual ~DocumentSink() = default;
    virtual DeliveryResult receive(const FinishedDocument& document) = 0;
};

// The calls the desktop's sink writes a document with, as POSIX has them:
// -1 and errno on a failure. Tests put in ones that fail as a sick disk or a
// network share does.
struct FileOperations {
    std::function<long(int fd, const char* data, std::size_t size)> write;
    std::function<int(int fd)> flush;  // fdatasync
    std::function<int(int fd)> close;
    // Makes and opens the file of a pattern ending in XXXXXX (mkostemp).
    std::function<int(char* pattern)> makeTemporary;
    // One rename that happens or fails, never a copy, never over a file that
    // is there (EEXIST): renameat2 with RENAME_NOREPLACE, EINVAL where the
    // file system takes no flags for a rename.
    std::function<int(const char* from, const char* to)> rename;
    // Where it takes none (NFS): a second link, EPERM where it has no links.
    std::function<int(const char* from, const char* to)> link;
    // Where it has neither (FAT, some shares): the name taken by an empty file
    // that no other save can create (O_CREAT | O_EXCL; EEXIST where one is there),
    std::function<int(const char* path)> reserve;
    // then a plain rename over it.
    std::function<int(const char* from, const char* to)> replace;
    std::function<int(int fd)> syncFolder;  // fsync of the folder, once the document has its name

    static FileOperations posix();
};

// Opens a written document with the desktop's default application; true
// when it did. One that cannot tell yet (its opener still runs) answers true
// and, where it ends without opening it, calls `refusedLater` once, from the event loop.
using DocumentOpener = std::function<bool(const QString& filePath, const std::function<void()>& refusedLater)>;

// How long the window waits for the desktop's opener to answer. One still
// running then waits for the word processor it started: the document is open.
inline constexpr std::chrono::milliseconds kOpenerPatience{3000};

// Starts the xdg-open of the PATH and takes its answer, the event loop running
// meanwhile: exit status 0, or still running after kOpenerPatience, is opened;
// any other end, or no xdg-open, is not. One still running is left to run, in
// a session of its own, and watched to its end from the event loop: an exit
// status other than 0 calls `refusedLater` (an end by a signal, from outside,
// says nothing of a document it may long have shown). It is reaped, never killed.
bool openWithDesktop(const QString& filePath, const std::function<void()>& refusedLater = {});

// The folder of the program's own in the user's documents folder.
inline constexpr char kDocumentsFolderName[] = "Quenlo";

// A temporary that a save killed in the middle left in the documents folder
// is removed by a later save there once it is this old: no running save holds it.
inline constexpr std::chrono::minutes kLeftTemporaryAge{10};

// Writes the file (mode 0600, in a folder of mode 0700) and asks the desktop to
// open it; one it did not open is saved again in the documents folder, and so
// is one whose opener fails later, the document's `unopenedLater` told.
class DesktopDocumentSink : public DocumentSink {
public:
    explicit DesktopDocumentSink(FileOperations files = FileOperations::posix(),
                                 DocumentOpener open = openWithDesktop);
    DeliveryResult receive(const FinishedDocument& document) override;
    // The writing alone, without opening: into a new private folder under the temporary folder.
    static DeliveryResult save(const FinishedDocument& document, const FileOperations& files = FileOperations::posix());
    // The same writing into kDocumentsFolderName of the user's documents folder,
    // under the document's name or, where one of that name is there, the first
    // free "<name> (2).docx", "<name> (3).docx", ...; first it removes the
    // temporaries older than kLeftTemporaryAge that killed saves left there.
    static DeliveryResult saveInDocuments(const FinishedDocument& document,
                                          const FileOperations& files = FileOperations::posix());
    // The document `written` (by save, or by saveInDocuments where the temporary
    // folder could not take it) that nothing opened, kept where it lasts: saved
    // again in the documents folder unless it is there, or left where it is,
    // with why the documents folder did not take it. For an opener that fails
    // at once and for one that fails later alike.
    static DeliveryResult keepUnopened(const FinishedDocument& document, DeliveryResult written,
                                       const FileOperations& files = FileOperations::posix());

private:
    FileOperations files_;
    DocumentOpener open_;
};

// Keeps every document it receives; for tests.
class RecordingDocumentSink : public DocumentSink {
public:
    DeliveryResult receive(const FinishedDocument& document) override;
    std::vector<FinishedDocument> documents;
    bool refuse = false;  // to try a printout whose document cannot be written
};

// The installed sink. Without one, the desktop sink serves the program; under
// a test (QStandardPaths test mode) nothing is opened and delivery fails.
DocumentSink* documentSink();
void setDocumentSink(std::shared_ptr<DocumentSink> sink);

// Installs a sink for the length of a scope.
class ScopedDocumentSink {
public:
    explicit ScopedDocumentSink(std::shared_ptr<DocumentSink> sink);
    ~ScopedDocumentSink();
    ScopedDocumentSink(const ScopedDocumentSink&) = delete;
    ScopedDocumentSink& operator=(const ScopedDocumentSink&) = delete;

private:
    std::shared_ptr<DocumentSink> previous_;
};

inline constexpr char kDocumentExtension[] = ".docx";
inline constexpr qsizetype kMaxFileNameBytes = 255;  // of UTF-8, extension included

// A name a file system takes: no path separators or characters that Windows,
// macOS or Linux refuse, no control characters, no bidirectional marks, no
// trailing dots or blanks; cut at a whole character so that with the
// extension it stays within kMaxFileNameBytes; "Document" when nothing is left.
QString safeDocumentName(const QString& name);

// How often a window that waits for a printout is told how far it has come.
inline constexpr std::chrono::milliseconds kFollowInterval{40};

// Ends a printout: packs the writer's document and hands it to the sink as
// "<safe name>.docx", `unopenedLater` told where its opener fails after the
// answer. Printouts end through ui::deliverPrintout, which reports a failure.
// Where this thread is the application's, its event loop runs while the
// package is made on a thread of its own, from the document taken out of the
// writer first, so that nothing the loop runs changes what is printed;
// `follow` is told how far it has come every kFollowInterval, then once packed.
DeliveryResult deliverDocument(WordReportWriter& writer, const QString& documentName,
                               LateDelivery unopenedLater = {},
                               const std::function<void(const WorkDone&)>& follow = {});

}  // namespace quenlo::documents
