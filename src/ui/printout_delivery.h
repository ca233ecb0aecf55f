#pragma once
// The one end of every printout: the written document is handed on, and a
// document that could not be written is reported in the one message.

#include <QString>

class QWidget;

namespace quenlo::documents {
class WordReportWriter;
}

namespace quenlo::ui {

inline constexpr const char* kDocumentFailedTitle = "Attention";
inline constexpr const char* kDocumentFailedText = "The document could not be written.";

// True when the document was handed on; otherwise `owner` shows the failure.
bool deliverPrintout(QWidget* owner, documents::WordReportWriter& writer, const QString& documentName);

}  // namespace quenlo::ui
