#pragma once
// The one way every printout is made: the document is built under the busy
// pointer, the windows taking no input, and handed on; a document that could
// not be written is reported in the one message, and one written that nothing
// opened with where it is (and, where that is the temporary folder, why the
// documents folder did not take it), also where its opener fails later.

#include <QString>
#include <functional>

class QWidget;

namespace quenlo::documents {
class WordReportWriter;
struct DeliveryResult;
}

namespace quenlo::ui {

inline constexpr const char* kDocumentFailedTitle = "Attention";
inline constexpr const char* kDocumentFailedText = "The document could not be written.";
// %1 is the document's full path.
inline constexpr const char* kDocumentUnopenedText =
    "The document was saved as\n%1\nbut no program on this computer could open it.";
// Where the documents folder did not take it: %1 is its full path under the
// temporary folder, %2 why, one of the reasons below.
inline constexpr const char* kDocumentUnopenedTemporaryText =
    "No program on this computer could open the document, and it could not be saved in the folder Quenlo of "
    "your Documents folder: %2.\nIt is in the temporary folder, as\n%1\nwhich is emptied when the computer "
    "starts: copy it to another folder to keep it.";
inline constexpr const char* kDocumentsUnwritableText = "that folder cannot be written";
inline constexpr const char* kDocumentsNotAFolderText = "a file stands where that folder should be";
inline constexpr const char* kDocumentsFullText = "the disk is full";
inline constexpr const char* kDocumentsNamesTakenText = "it holds too many documents of this name";
inline constexpr const char* kDocumentsFailedText = "the disk could not write it";

// The text of the box of a document nothing opened: where it is and, where
// that is the temporary folder, that it does not last there and why.
QString unopenedMessage(const documents::DeliveryResult& delivered);

// The bar that says how far a document of a whole class has come: which
// student of how many while it is built, then which of its photos.
inline constexpr const char* kPrintProgressName = "PrintProgress";
inline constexpr const char* kPrintProgressAccessibleName = "Printing";
inline constexpr const char* kPrintProgressFormat = "Student %1 of %2";
inline constexpr const char* kPrintPhotosFormat = "Photo %1 of %2";

// `build` writes the printout into a new writer. True when the document was
// handed on (and opened); otherwise `owner` shows what became of it.
bool deliverPrintout(QWidget* owner, const QString& documentName,
                     const std::function<void(documents::WordReportWriter&)>& build);

}  // namespace quenlo::ui
