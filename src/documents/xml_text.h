#pragma once
// Text as XML can carry it.

#include <QString>
#include <QStringList>

namespace quenlo::documents {

// Drops what XML 1.0 forbids: control characters other than tab, line feed and
// carriage return, U+FFFE/U+FFFF and unpaired surrogates.
QString xmlSafeText(const QString& text);

// The paragraphs of a typed text: a carriage return, a line feed or the pair
// of them ends a paragraph. Always at least one element.
QStringList paragraphsOf(const QString& text);

// Escapes &, <, > and, for attribute values, the double quote; appends to out.
void appendEscaped(QString& out, QStringView text);

}  // namespace quenlo::documents
