#pragma once
// The one way every printout is made: the document is built under the busy
// pointer, the windows taking no input, and handed on; a document that could
// not be written is reported in the one message, and one written that nothing
// opened with where it is, also where its opener fails later.

#include <QString>
#include <functional>

class QWidget;

namespace quenlo::documents {
class WordReportWriter;
}

namespace quenlo::ui {

inline constexpr const char* kDocumentFailedTitle = "Attention";
inline constexpr const char* kDocumentFailedText = "The document could not be written.";
// %1 is the document's full path.
inline constexpr const char* kDocumentUnopenedText =
    "The document was saved as\n%1\nbut no program on this computer could open it.";

// The bar at the foot of the window that says which student of how many a
// document of a whole class has come to while it is built.
inline constexpr const char* kPrintProgressName = "PrintProgress";
inline constexpr const char* kPrintProgressFormat = "Student %v of %m";

// `build` writes the printout into a new writer. True when the document was
// handed on (and opened); otherwise `owner` shows what became of it.
bool deliverPrintout(QWidget* owner, const QString& documentName,
                     const std::function<void(documents::WordReportWriter&)>& build);

}  // namespace quenlo::ui
