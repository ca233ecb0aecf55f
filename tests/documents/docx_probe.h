#pragma once
// Reads back the .docx that a test made: its parts, its document.xml as a DOM,
// the package check that always runs and the optional schema check.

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
    // document.xml with what its styles give each paragraph and run written
    // into the paragraph's and the run's own properties (w:pPr, w:pPr/w:rPr,
    // w:rPr), toggles resolved: w:b is there for a bold run, never off. A test
    // reads the formatting a reader sees; parts holds the XML as written.
    QDomDocument document;
    QDomDocument styles;  // styles.xml
    QDomElement body() const;
};

std::optional<Docx> readDocx(const QByteArray& bytes);
// Every entry of the package by name; nothing when it is no zip.
std::optional<QMap<QString, QByteArray>> readParts(const QByteArray& bytes);

// What a word processor refuses in a package, found without any outside tool:
// a part that is not well-formed XML or holds a character XML 1.0 forbids
// (looked for in the bytes, whatever a parser lets through), a part that
// [Content_Types].xml does not cover, an internal relationship to a part that
// is not there, core or app properties that _rels/.rels does not name.
// One line a fault; none for a sound package.
QStringList packageFaults(const QByteArray& bytes);

struct Validation {
    bool ran = false;  // false when the validator is not there or could not run (then `output` says why)
    bool missing = false;  // the validator is not there
    bool valid = false;
    QString output;
};
// The schema validator: QUENLO_VALIDATE_DOCX at run time, else the one the
// build was configured with. It may not exist: the schema step is optional.
QString validatorPath();
// QUENLO_REQUIRE_SCHEMA_CHECK=1: a missing validator fails instead of skipping.
bool schemaCheckRequired();
// Runs the schema validator on the bytes.
Validation validateDocx(const QByteArray& bytes, const QString& name = QStringLiteral("test"));
// Adds a test failure for every fault packageFaults finds, then for a package
// the validator refuses. Without the validator the schema step is left out and
// the test passes on the rest (one test of its own reports the step skipped);
// under QUENLO_REQUIRE_SCHEMA_CHECK=1 that fails.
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
