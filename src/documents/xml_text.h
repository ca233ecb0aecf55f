#pragma once
// Text as XML can carry it.

#include <QString>
#include <QStringList>
#include <string>

namespace quenlo::documents {

// Drops what XML 1.0 forbids: control characters other than tab, line feed and
// carriage return, U+FFFE/U+FFFF and unpaired surrogates.
QString xmlSafeText(const QString& text);

// The paragraphs of a typed text: a carriage return, a line feed or the pair
// of them ends a paragraph. Always at least one element.
QStringList paragraphsOf(const QString& text);

// The one way text enters any part of a package, as element text or as an
// attribute value: what XML 1.0 forbids is dropped (as xmlSafeText), &, <, >
// and the double quote are escaped, and the rest is appended to out as UTF-8.
void appendXmlText(std::string& out, QStringView text);

}  // namespace quenlo::documents
