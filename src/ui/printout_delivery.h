#pragma once
// The one way every printout is made: the document is built under the busy
// pointer and handed on, and a document that could not be written is
// reported in the one message.

#include <QString>
#include <functional>

class QWidget;

namespace quenlo::documents {
class WordReportWriter;
}

namespace quenlo::ui {

inline constexpr const char* kDocumentFailedTitle = "Attention";
inline constexpr const char* kDocumentFailedText = "The document could not be written.";

// `build` writes the printout into a new writer. True when the document was
// handed on; otherwise `owner` shows the failure.
bool deliverPrintout(QWidget* owner, const QString& documentName,
                     const std::function<void(documents::WordReportWriter&)>& build);

}  // namespace quenlo::ui
