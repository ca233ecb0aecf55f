#pragma once
// Where a finished document goes. The program's sink writes it into a new
// private folder under the system's temporary folder and opens it with the
// desktop's default application; tests install a sink that keeps it instead.
// The program never prints or deletes a document.

#include "documents/document_model.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace quenlo::documents {

class WordReportWriter;

struct FinishedDocument {
    QString fileName;  // such as "Student Profile - Asha Rani.docx"
    QByteArray bytes;  // the .docx package
    std::shared_ptr<const Document> model;
};

struct DeliveryResult {
    bool ok = false;
    QString filePath;  // where it was written, when it was
    QString reason;    // why not, for logs; never shown
};

class DocumentSink {
public:
    virtual ~DocumentSink() = default;
    virtual DeliveryResult receive(const FinishedDocument& document) = 0;
};

// Writes the file (mode 0600, in a folder of mode 0700) and asks the desktop to open it.
class DesktopDocumentSink : public DocumentSink {
public:
    DeliveryResult receive(const FinishedDocument& document) override;
    // The writing alone, without opening.
    static DeliveryResult save(const FinishedDocument& document);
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

// Ends a printout: packs the writer's document and hands it to the sink as
// "<safe name>.docx". Printouts end through ui::deliverPrintout, which reports a failure.
DeliveryResult deliverDocument(WordReportWriter& writer, const QString& documentName);

}  // namespace quenlo::documents
