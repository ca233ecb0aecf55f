#pragma once
// Reads back the .docx that a test made: its parts, its document.xml as a DOM,
// and the schema check of the validator shipped beside the project.

#include "documents/word_report_writer.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace quenlo::testing {

struct Docx {
    QMap<QString, QByteArray> parts;
    QDomDocument document;
    QDomElement body() const;
};

std::optional<Docx> readDocx(const QByteArray& bytes);

struct Validation {
    bool ran = false;  // false when the validator is not there or could not run (then `output` says why)
    bool valid = false;
    QString output;
};
// Runs the schema validator on the bytes.
Validation validateDocx(const QByteArray& bytes, const QString& name = QStringLiteral("test"));
// Adds a test failure when the package does not validate, and when the
// validator is missing: a document check never passes unchecked.
void expectValid(const QByteArray& bytes, const QString& name = QStringLiteral("test"));
// With QUENLO_DOCX_OUT naming a folder, the bytes are also left there as
// `fileName`, to be rendered and looked at.
void keepForLooking(const QByteArray& bytes, const QString& fileName);

// The writer's document packed, checked against the schema and read back.
Docx finish(const documents::WordReportWriter& w);
Docx finish(const documents::Document& doc);

QList<QDomElement> children(const QDomElement& parent, const QString& tag);
QList<QDomElement> descendants(const QDomElement& parent, const QString& tag);
QString textOf(const QDomElement& element);  // w:t texts, w:tab as '\t'
QStringList paragraphTexts(const QDomElement& container);  // of the container's own paragraphs
QDomElement cellOf(const QDomElement& table, int row, int column);
QDomElement child(const QDomElement& parent, const QString& path);  // "w:pPr/w:jc"
QString attribute(const QDomElement& parent, const QString& path, const QString& name = QStringLiteral("w:val"));
bool isBold(const QDomElement& run);
QList<QDomElement> textRuns(const QDomElement& container);  // runs holding text, anywhere inside
QList<QDomElement> tables(const QDomElement& container);  // its own tables, not nested ones
QList<QDomElement> rows(const QDomElement& table);
QString cellText(const QDomElement& table, int row, int column);
QStringList rowTexts(const QDomElement& table, int row);  // a text a cell
QStringList gridWidths(const QDomElement& table);  // the columns' widths in twips, as written
int pageBreaks(const QDomElement& container);  // page breaks anywhere inside

}  // namespace quenlo::testing
