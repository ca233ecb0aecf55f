#pragma once
// The in-memory document as standard WordprocessingML, packed as a .docx.

#include "documents/document_model.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace quenlo::documents {

// word/document.xml of the document.
QByteArray documentXml(const Document& doc);
// word/styles.xml: the defaults, "Normal" and "Table Grid".
QByteArray stylesXml();

// The whole package, or nothing (and a reason) when it cannot be made.
std::optional<QByteArray> docxBytes(const Document& doc, QString* error = nullptr);

// The width in points each column of a table takes where it stands.
std::vector<double> resolvedColumnWidths(const Table& table, double available);

}  // namespace quenlo::documents
