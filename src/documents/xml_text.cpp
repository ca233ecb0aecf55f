/*
 * Cleans text of characters XML forbids, splits it into paragraphs and escapes it into UTF-8
 * output. The two XML functions share one test of a single UTF-16 unit, and the appending one
 * hands each stretch beyond ASCII to the cleaning one, so both drop the same characters. Splitting
 * is independent of them and leaves forbidden characters in place.
 */
#include "documents/xml_text.h"

#include <algorithm>

namespace quenlo::documents {

namespace {

// Surrogates fail this test even when properly paired, since one unit cannot tell; xmlSafeText
// then looks at the neighbour.
bool isPlain(char16_t u) {
    return (u >= 0x20 && u < 0xD800) || u == u'\t' || u == u'\n' || u == u'\r' || (u >= 0xE000 && u < 0xFFFE);
}

}  // namespace

QString xmlSafeText(const QString& text) {
    // Nearly every text typed is plain: it is kept as it is, without a copy.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return isPlain(c.unicode()); })) return text;
    QString out;
    out.reserve(text.size());
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate()) {
            if (i + 1 < n && text[i + 1].isLowSurrogate()) {
                out += c;
                out += text[++i];
            }
            // An unpaired high surrogate is dropped alone; the unit after it is still judged by
            // itself.
            continue;
        }
        if (c.isLowSurrogate()) continue;
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') continue;
        if (u == 0xFFFE || u == 0xFFFF) continue;
        out += c;
    }
    return out;
}

QStringList paragraphsOf(const QString& text) {
    if (!text.contains(u'\r') && !text.contains(u'\n')) return {text};
    QStringList parts;
    QString current;
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            parts << current;
            current.clear();
            // The pair counts as one break: "a\r\nb" gives two parts, but "a\n\rb" gives three,
            // the middle one empty.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        } else {
            current += c;
        }
    }
    // Added even when empty, so "a\r" gives "a" and an empty last paragraph.
    parts << current;
    return parts;
}

void appendXmlText(std::string& out, QStringView text) {
    // Plain ASCII, nearly all of a document, is gathered and appended in one go.
    char plain[256];
    int held = 0;
    auto flush = [&] {
        out.append(plain, size_t(held));
        held = 0;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        const char* entity = nullptr;
        switch (u) {
        case u'&': entity = "&amp;"; break;
        case u'<': entity = "&lt;"; break;
        case u'>': entity = "&gt;"; break;
        case u'"': entity = "&quot;"; break;
        default: break;
        }
        if (!entity && u < 0x80) {
            if (!isPlain(u)) continue;
            if (held == int(sizeof plain)) flush();
            plain[held++] = char(u);
            continue;
        }
        // The held ASCII must go out before the entity or the UTF-8 bytes, or the output would
        // lose its order.
        flush();
        if (entity) {
            out += entity;
            continue;
        }
        // A stretch beyond ASCII goes through the one UTF-8 encoder, once what
        // XML forbids in it is gone.
        qsizetype end = i + 1;
        while (end < n && text[end].unicode() >= 0x80) ++end;
        // Both halves of a surrogate pair lie above 0x80, so a stretch never ends between them.
        const QString clean = xmlSafeText(text.sliced(i, end - i).toString());
        const QByteArray utf8 = clean.toUtf8();
        out.append(utf8.constData(), size_t(utf8.size()));
        i = end - 1;
    }
    flush();
}

}  // namespace quenlo::documents
