#pragma once
// The in-memory document as standard WordprocessingML, packed as a .docx.

#include "documents/document_model.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace quenlo::documents {

// word/document.xml of the document. Its paragraphs and runs name the styles
// that the package's word/styles.xml holds: each distinct format written once.
QByteArray documentXml(const Document& doc);

// The whole package, or nothing (and a reason) when it cannot be made.
std::optional<QByteArray> docxBytes(const Document& doc, QString* error = nullptr);

// The width in points each column of a table takes where it stands.
std::vector<double> resolvedColumnWidths(const Table& table, double available);

}  // namespace quenlo::documents
