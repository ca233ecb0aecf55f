/*
 * Turns a finished Word document into something a test can examine, after checking that it is a
 * sound package. The writer's bytes go through zip, XML and relationship checks, then an external
 * validator run through bash, and are then unpacked and parsed into DOM trees. On reading, the
 * formatting that styles supply is folded into each paragraph and its runs, so the query helpers
 * at the end can look at local properties without following style references. Those helpers answer
 * a missing element with a null element, an empty string or an empty list, so lookups can be
 * chained.
 */
#include "documents/docx_probe.h"

#include "documents/docx_writer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <zip.h>

namespace quenlo::testing {

// The DOM is parsed without namespace processing, so elements are found by their literal prefixed
// name. A document that was never filled gives a null element here.
QDomElement Docx::body() const { return document.documentElement().firstChildElement(QStringLiteral("w:body")); }

// Unpacks every entry into memory, keyed by its full path in the archive. Bytes that do not open
// as a zip give no value, which differs from an empty map for an archive without entries.
std::optional<QMap<QString, QByteArray>> readParts(const QByteArray& bytes) {
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 tells libzip not to free the buffer. It reads straight from it, so the bytes must stay
    // alive until the archive is closed.
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &ze);
    zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY, &ze) : nullptr;
    if (!za) {
        // A successful open hands the source over to the archive, and closing that releases it.
        // After a failed open it still belongs to this function and has to be freed here.
        if (src) zip_source_free(src);
        return std::nullopt;
    }
    QMap<QString, QByteArray> parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
        QByteArray data(qsizetype(st.size), '\0');
        if (f) {
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
        parts.insert(QString::fromUtf8(st.name), data);
    }
    zip_close(za);
    return parts;
}

namespace {

// An on/off element without w:val counts as on, so a bare w:b means bold, while 0, false and off
// switch it off.
bool isOn(const QDomElement& e) {
    const QString v = e.attribute(QStringLiteral("w:val"), QStringLiteral("1"));
    return v != QLatin1String("0") && v != QLatin1String("false") && v != QLatin1String("off");
}

// The run properties whose value a style turns over instead of setting.
bool isToggle(const QString& tag) {
    static const QSet<QString> toggles = [] {
        QSet<QString> tags;
        for (const char* tag : {"w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike", "w:dstrike",
                                "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:vanish"})
            tags.insert(QString::fromLatin1(tag));
        return tags;
    }();
    return toggles.contains(tag);
}

// Properties by tag, in the order first set; the attributes of an element set
// at several levels (w:spacing, w:rFonts) each come from the last that sets it.
class Properties {
public:
    // Called once per level, from the weakest to the strongest. If a base style sets w:spacing
    // with before=120 and after=60 and a later level only has after=0, the result is before=120
    // and after=0. A null element adds nothing.
    void set(const QDomElement& from) {
        for (QDomElement e = from.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString tag = e.tagName();
            // The style references and the paragraph mark's run properties are not formatting
            // values to merge. The callers pick them out and put them back themselves.
            if (tag == QLatin1String("w:pStyle") || tag == QLatin1String("w:rStyle") || tag == QLatin1String("w:rPr"))
                continue;
            if (!values_.contains(tag)) order_ << tag;
            // Indexing creates the entry even for an element without attributes. That keeps a bare
            // element in the result and stops its tag from entering the order twice.
            QMap<QString, QString>& attributes = values_[tag];
            const QDomNamedNodeMap a = e.attributes();
            for (int i = 0; i < a.size(); ++i) attributes[a.item(i).nodeName()] = a.item(i).nodeValue();
        }
    }
    // A toggle: at a style level it turns the value over when on, direct formatting sets it.
    void toggles(const QDomElement& from, bool direct) {
        // The comparison works as an exclusive or, starting from off. Two style levels that both
        // say bold give false, true, false, so the text is not bold; an off value at a style level
        // changes nothing. A direct w:b then replaces whatever the styles arrived at.
        for (QDomElement e = from.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            if (isToggle(e.tagName()))
                toggles_[e.tagName()] = direct ? isOn(e) : toggles_.value(e.tagName()) != isOn(e);
    }
    // Appends to the element without clearing it, so the caller must have emptied it first.
    // Toggles were collected by both passes; they are skipped in the ordered part and written from
    // their resolved state, where an off toggle leaves no element at all.
    void writeInto(QDomDocument& doc, QDomElement& into) const {
        for (const QString& tag : order_) {
            if (isToggle(tag)) continue;
            QDomElement e = doc.createElement(tag);
            const QMap<QString, QString>& a = values_[tag];
            for (auto it = a.cbegin(); it != a.cend(); ++it) e.setAttribute(it.key(), it.value());
            into.appendChild(e);
        }
        for (auto it = toggles_.cbegin(); it != toggles_.cend(); ++it)
            if (it.value()) into.appendChild(doc.createElement(it.key()));
    }

private:
    // A QMap iterates by key, so the order in which tags first appeared has to be kept separately.
    QStringList order_;
    QMap<QString, QMap<QString, QString>> values_;
    QMap<QString, bool> toggles_;
};

// A style and those it is based on, the furthest first.
QList<QDomElement> styleChain(const QMap<QString, QDomElement>& styles, const QString& id) {
    QList<QDomElement> chain;
    // The walk ends at an id that is not in the map, which includes the empty id of a style based
    // on nothing. The limit of 20 ends it when styles are based on each other in a circle.
    // Prepending puts the base first, so that later levels override it.
    for (QString at = id; styles.contains(at) && chain.size() < 20;) {
        chain.prepend(styles[at]);
        at = attribute(styles[at], QStringLiteral("w:basedOn"));
    }
    return chain;
}

// A new child goes in front of the existing ones, because WordprocessingML wants w:pPr first in a
// paragraph and w:rPr first in a run. The parent is passed by value, but a QDomElement is a
// handle, so the document itself changes.
QDomElement ensureChild(QDomDocument& doc, QDomElement parent, const QString& tag) {
    QDomElement e = parent.firstChildElement(tag);
    if (e.isNull()) e = parent.insertBefore(doc.createElement(tag), parent.firstChild()).toElement();
    return e;
}

// Writes into the element the run properties of those levels: the styles', then its own.
void resolveRunProperties(QDomDocument& doc, QDomElement rPr, const QList<QDomElement>& styleLevels) {
    // The element is both the last source and the destination, so everything is collected before
    // its children are removed.
    Properties p;
    for (const QDomElement& level : styleLevels) {
        p.set(level);
        p.toggles(level, false);
    }
    p.set(rPr);
    p.toggles(rPr, true);
    // This handle keeps the node alive while the children are removed, so the same w:rStyle can be
    // appended again. Tests can then still see which style a run names.
    const QDomElement style = rPr.firstChildElement(QStringLiteral("w:rStyle"));
    while (!rPr.firstChild().isNull()) rPr.removeChild(rPr.firstChild());
    if (!style.isNull()) rPr.appendChild(style);
    p.writeInto(doc, rPr);
}

// What the styles give each paragraph and run written into its own properties,
// so that a test reads a paragraph's and a run's formatting where it always
// did: w:pPr (its mark's in w:pPr/w:rPr) and w:rPr hold what they have from
// their styles and their own formatting, toggles resolved (w:b present for
// bold, absent otherwise). The document defaults and the table styles stay
// where they are.
void resolveStyles(QDomDocument& doc, const QByteArray& stylesPart) {
    QDomDocument sheet;
    // A styles part that is absent or does not parse leaves the document as it was written.
    if (!sheet.setContent(stylesPart)) return;
    QMap<QString, QDomElement> styles;
    QString defaultParagraph, defaultCharacter;
    for (const QDomElement& s : children(sheet.documentElement(), QStringLiteral("w:style"))) {
        const QString id = s.attribute(QStringLiteral("w:styleId"));
        styles.insert(id, s);
        if (s.attribute(QStringLiteral("w:default")) == QLatin1String("1")) {
            if (s.attribute(QStringLiteral("w:type")) == QLatin1String("paragraph")) defaultParagraph = id;
            if (s.attribute(QStringLiteral("w:type")) == QLatin1String("character")) defaultCharacter = id;
        }
    }
    // One element per style in the chain, furthest base first. A style without that child
    // contributes a null element, which the merging loops pass over.
    auto levels = [&](const QString& id, const QString& tag) {
        QList<QDomElement> out;
        for (const QDomElement& s : styleChain(styles, id)) out << s.firstChildElement(tag);
        return out;
    };
    // The list is a copy taken before the loop, so adding and removing nodes inside it does not
    // disturb the iteration.
    for (QDomElement p : descendants(doc.documentElement(), QStringLiteral("w:p"))) {
        QDomElement pPr = ensureChild(doc, p, QStringLiteral("w:pPr"));
        // A paragraph that names no style takes the default paragraph style. If the sheet marks
        // none, the id is empty, the chain is empty and just the paragraph's own properties count.
        const QString paragraphStyle = attribute(pPr, QStringLiteral("w:pStyle")).isEmpty()
                                           ? defaultParagraph
                                           : attribute(pPr, QStringLiteral("w:pStyle"));
        Properties paragraph;
        for (const QDomElement& level : levels(paragraphStyle, QStringLiteral("w:pPr"))) paragraph.set(level);
        paragraph.set(pPr);
        const QList<QDomElement> paragraphRuns = levels(paragraphStyle, QStringLiteral("w:rPr"));
        // The mark is taken out before w:pPr is emptied below. A newly created one belongs to no
        // parent until it is appended.
        QDomElement mark = pPr.firstChildElement(QStringLiteral("w:rPr"));
        const bool hadMark = !mark.isNull();
        if (!hadMark) mark = doc.createElement(QStringLiteral("w:rPr"));
        resolveRunProperties(doc, mark, paragraphRuns);
        const QDomElement style = pPr.firstChildElement(QStringLiteral("w:pStyle"));
        while (!pPr.firstChild().isNull()) pPr.removeChild(pPr.firstChild());
        if (!style.isNull()) pPr.appendChild(style);
        paragraph.writeInto(doc, pPr);
        // The mark goes last, after the paragraph properties. One that was there before is kept
        // even when empty, while a created one is added only if the styles gave it something.
        if (hadMark || mark.hasChildNodes()) pPr.appendChild(mark);
        for (QDomElement r : children(p, QStringLiteral("w:r"))) {
            QDomElement rPr = ensureChild(doc, r, QStringLiteral("w:rPr"));
            const QString characterStyle = attribute(rPr, QStringLiteral("w:rStyle")).isEmpty()
                                               ? defaultCharacter
                                               : attribute(rPr, QStringLiteral("w:rStyle"));
            // The paragraph style's run levels come before the character style's, and toggles run
            // through both. Bold in the paragraph style and again in the character style therefore
            // cancels out, and the run ends up without w:b unless it sets bold directly. The
            // mark's own formatting is not passed on to the runs.
            resolveRunProperties(doc, rPr, paragraphRuns + levels(characterStyle, QStringLiteral("w:rPr")));
            // Drops the element again when nothing was resolved into it, so a plain run has no
            // w:rPr.
            if (!rPr.hasChildNodes()) r.removeChild(rPr);
        }
    }
}

}  // namespace

// Only the document tree has its styles resolved. The parts map keeps the bytes as they were
// packed and the styles tree stays as parsed, so a test of what was literally written should look
// there.
std::optional<Docx> readDocx(const QByteArray& bytes) {
    auto parts = readParts(bytes);
    if (!parts) return std::nullopt;
    Docx docx;
    docx.parts = std::move(*parts);
    // A missing part yields empty bytes, which do not parse, so a package without a main document
    // gives no value. The styles part below is optional in this sense.
    if (!docx.document.setContent(docx.parts.value(QStringLiteral("word/document.xml")))) return std::nullopt;
    docx.styles.setContent(docx.parts.value(QStringLiteral("word/styles.xml")));
    resolveStyles(docx.document, docx.parts.value(QStringLiteral("word/styles.xml")));
    return docx;
}

namespace {

// Other parts, such as images, may hold arbitrary bytes and must not go through the character
// checks.
bool isXmlPart(const QString& name) {
    return name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".rels"), Qt::CaseInsensitive);
}

// The character range of XML 1.0: tab, line feed and carriage return are the permitted controls,
// and surrogates, U+FFFE and U+FFFF are excluded. It serves raw characters and numeric references
// alike.
bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Pads to at least four digits, so 0x1F becomes U+001F, while a longer value such as U+1F600 keeps
// all its digits.
QString hex(char32_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper(); }

// The bytes decoded by hand: a parser may drop, replace or let through what
// XML 1.0 forbids, and a word processor refuses it all the same.
QStringList forbiddenCharacters(const QString& part, const QByteArray& b) {
    QStringList faults;
    auto fault = [&](qsizetype at, const QString& what) {
        // Three faults per part are enough to find the cause; a damaged part would otherwise flood
        // the test output.
        if (faults.size() < 3) faults << QStringLiteral("%1: %2 at byte %3").arg(part, what).arg(at);
    };
    const auto* u = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char lead = u[i];
        if (lead < 0x80) {
            if (!isXmlChar(lead)) fault(i, QStringLiteral("the control character ") + hex(lead));
            if (lead == '&' && i + 2 < n && u[i + 1] == '#') {
                // A character reference names a character as well.
                const qsizetype end = b.indexOf(';', i);
                // For &#x1F; at offset 0 the semicolon is at 5, so the digits are the two bytes
                // from offset 3 and the value is 0x1F, which is reported. A decimal reference
                // starts one byte earlier. Without a semicolon or with unreadable digits ok stays
                // false, and the message says it names no character.
                const bool isHex = u[i + 2] == 'x';
                bool ok = false;
                const uint c =
                    end > 0 ? b.mid(i + (isHex ? 3 : 2), end - i - (isHex ? 3 : 2)).toUInt(&ok, isHex ? 16 : 10) : 0;
                if (!ok || !isXmlChar(c))
                    fault(i, QStringLiteral("a reference to ") + (ok ? hex(c) : QStringLiteral("no character")));
            }
            ++i;
            continue;
        }
        // C0 and C1 could only start overlong two-byte forms, and F5 upwards would lie beyond
        // U+10FFFF, so neither counts as a lead byte. A stray continuation byte also ends up with
        // length 0.
        int length = 0;  // of the sequence its lead byte starts; 0 for no lead byte
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        if (lead >= 0xE0 && lead <= 0xEF) length = 3;
        if (lead >= 0xF0 && lead <= 0xF4) length = 4;
        char32_t c = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // The length is checked against the end of the data before any following byte is read.
        // Each of those adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        bool ok = length > 0 && i + length <= n;
        for (int k = 1; ok && k < length; ++k) {
            ok = (u[i + k] & 0xC0) == 0x80;
            c = (c << 6) | (u[i + k] & 0x3F);
        }
        // Rejects a character coded in more bytes than it needs, such as E0 80 80, and four-byte
        // values beyond the Unicode range, such as F4 90 80 80. The lead byte alone cannot rule
        // these out.
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF));
        if (!ok || overlong) {
            fault(i, QStringLiteral("a byte that is not UTF-8"));
            // Moves on by one byte rather than by the claimed length, so a valid character that
            // follows a broken sequence is still decoded.
            ++i;
            continue;
        }
        // ED A0 80 has the right bit pattern but decodes to U+D800. It gets its own message
        // because it usually comes from half of a UTF-16 pair.
        if (c >= 0xD800 && c <= 0xDFFF)
            fault(i, QStringLiteral("the lone surrogate ") + hex(c));
        else if (!isXmlChar(c))
            fault(i, QStringLiteral("the non-character ") + hex(c));
        i += length;
    }
    return faults;
}

// No value means the XML is well-formed. The reader reports an error only when it gets there, so
// the whole part has to be read; an empty part is an error too.
std::optional<QString> notWellFormed(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) r.readNext();
    if (!r.hasError()) return std::nullopt;
    return QStringLiteral("line %1, column %2: %3").arg(r.lineNumber()).arg(r.columnNumber()).arg(r.errorString());
}

// The attributes of every element of that name, in document order.
QList<QXmlStreamAttributes> elements(const QByteArray& xml, QLatin1String name) {
    // Names are compared without their prefix, whatever prefix the part uses. After a parse error
    // the elements found so far are returned, and the error itself is reported by the
    // well-formedness check.
    QList<QXmlStreamAttributes> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == name) out << r.attributes();
    return out;
}

QString lower(QStringView s) { return s.toString().toLower(); }

}  // namespace

// Collects every fault instead of stopping at the first, and an empty list means none was found.
// Only bytes that are no zip end it early, since there are no parts to look at.
QStringList packageFaults(const QByteArray& bytes) {
    const auto read = readParts(bytes);
    if (!read) return {QStringLiteral("the package is no zip")};
    const QMap<QString, QByteArray>& parts = *read;
    QStringList faults;
    QSet<QString> names;  // part names compare ignoring case
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) names.insert(lower(it.key()));

    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        if (!isXmlPart(it.key())) continue;
        faults << forbiddenCharacters(it.key(), it.value());
        if (const auto why = notWellFormed(it.value()))
            faults << it.key() + QStringLiteral(": not well-formed, ") + *why;
    }

    const QString typesName = QStringLiteral("[Content_Types].xml");
    if (!parts.contains(typesName)) {
        faults << typesName + QStringLiteral(" is missing");
    } else {
        QSet<QString> defaults, overrides;
        for (const auto& a : elements(parts[typesName], QLatin1String("Default")))
            defaults.insert(lower(a.value(QLatin1String("Extension"))));
        for (const auto& a : elements(parts[typesName], QLatin1String("Override")))
            overrides.insert(lower(a.value(QLatin1String("PartName"))));
        // A part needs a content type either by its own name or by its extension. Override names
        // start with a slash, so word/document.xml is looked up as /word/document.xml, then as the
        // extension xml. Folder entries and the types part itself need none.
        for (const QString& name : parts.keys()) {
            if (name == typesName || name.endsWith(u'/')) continue;
            const QString last = name.section(u'/', -1);
            const QString extension = last.contains(u'.') ? lower(last.section(u'.', -1)) : QString();
            if (!overrides.contains(lower(u'/' + name)) && !defaults.contains(extension))
                faults << name + QStringLiteral(": not covered by ") + typesName;
        }
    }

    // A relationship part "<folder>/_rels/<source>.rels" resolves its targets from <folder>.
    static const QRegularExpression relsName(QStringLiteral("^(.*/)?_rels/[^/]*\\.rels$"));
    QSet<QString> fromPackage;  // the targets of _rels/.rels
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        const QRegularExpressionMatch m = relsName.match(it.key());
        if (!m.hasMatch()) continue;
        for (const auto& a : elements(it.value(), QLatin1String("Relationship"))) {
            // An external target, such as a web link, is not a part of the package.
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External")) continue;
            const QString target = QUrl::fromPercentEncoding(a.value(QLatin1String("Target")).toUtf8());
            // In word/_rels/document.xml.rels the captured folder is word/, so media/image1.png
            // becomes word/media/image1.png and ../customXml/item1.xml becomes
            // customXml/item1.xml. A leading slash means the package root, and zip names have no
            // such slash, so it is cut off. For _rels/.rels the capture is empty.
            const QString resolved =
                lower(QDir::cleanPath(target.startsWith(u'/') ? target.mid(1) : m.captured(1) + target));
            if (it.key() == QLatin1String("_rels/.rels")) fromPackage.insert(resolved);
            if (!names.contains(resolved))
                faults << it.key() + QStringLiteral(": the relationship %1 points at %2, which is not there")
                                         .arg(a.value(QLatin1String("Id")).toString(), target);
        }
    }
    // These parts are optional, but when present they must be reachable from the package's root
    // relationships. This has to follow the loop above, which fills that set.
    for (const char* properties : {"docProps/core.xml", "docProps/app.xml"}) {
        const QString name = QLatin1String(properties);
        if (names.contains(lower(name)) && !fromPackage.contains(lower(name)))
            faults << name + QStringLiteral(": not named by _rels/.rels");
    }
    return faults;
}

// The environment variable wins over the path built in through the macro of the same name. A
// variable that is set but empty counts as unset.
QString validatorPath() {
    const QString configured = qEnvironmentVariable("QUENLO_VALIDATE_DOCX");
    return configured.isEmpty() ? QStringLiteral(QUENLO_VALIDATE_DOCX) : configured;
}

bool schemaCheckRequired() { return qEnvironmentVariable("QUENLO_REQUIRE_SCHEMA_CHECK") == QLatin1String("1"); }

namespace {

QString missingValidator() { return QStringLiteral("the document validator is missing: ") + validatorPath(); }

// Under QUENLO_REQUIRE_SCHEMA_CHECK=1 a program of document tests fails before
// its first test. It ends there: a failure of the set-up would leave its tests
// reported as skipped, and ctest would count the program as skipped too.
class SchemaCheckRequired : public ::testing::Environment {
public:
    void SetUp() override {
        if (!schemaCheckRequired() || QFile::exists(validatorPath())) return;
        std::fprintf(stderr, "%s (QUENLO_REQUIRE_SCHEMA_CHECK=1)\n", missingValidator().toLocal8Bit().constData());
        std::exit(1);
    }
};
// The variable exists so that the registration runs during static initialisation, before the tests
// start. GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const schemaCheckRequired_ =
    ::testing::AddGlobalTestEnvironment(new SchemaCheckRequired);

// Without the validator a test passes on its other checks: the step is reported
// once for the whole run, by WriterValidation.TheSchemaCheckIsLive, and noted in
// the test's XML record.
void schemaStepSkipped(const QString& why) {
    if (schemaCheckRequired()) {
        ADD_FAILURE() << why.toStdString() << " (QUENLO_REQUIRE_SCHEMA_CHECK=1)";
        return;
    }
    ::testing::Test::RecordProperty("schema_check", ("skipped, " + why).toStdString());
}

}  // namespace

// There are three outcomes to tell apart: missing when there is no validator, neither missing nor
// ran when the check could not be carried out, and ran with the verdict in valid. The output holds
// the reason or the validator's own text.
Validation validateDocx(const QByteArray& bytes, const QString& name) {
    Validation v;
    const QString tool = validatorPath();
    if (!QFile::exists(tool)) {
        v.missing = true;
        v.output = missingValidator();
        return v;
    }
    // The folder and the document in it are deleted on return. The process is declared later and
    // so destroyed first, which ends a validator that is still running before its input goes away.
    QTemporaryDir dir;
    const QString file = dir.filePath(name + QStringLiteral(".docx"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        v.output = QStringLiteral("the document could not be written for the validator: ") + file;
        return v;
    }
    // Closing flushes the buffered bytes to disk, so the validator sees the complete document.
    out.close();
    QProcess p;
    // Run through bash, the script does not need its executable bit. The wait below lasts up to
    // two minutes and also fails when bash cannot be started.
    p.start(QStringLiteral("bash"), {tool, file});
    if (!p.waitForFinished(120000)) {
        v.output = QStringLiteral("the document validator did not finish: ") + tool;
        return v;
    }
    v.ran = true;
    v.output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    // The exit code means something only after a normal exit, so a crash counts as invalid
    // whatever the code says.
    v.valid = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return v;
}

void expectValid(const QByteArray& bytes, const QString& name) {
    const QStringList faults = packageFaults(bytes);
    // Not fatal, so the schema check still runs and one test run shows both kinds of fault.
    EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n" << faults.join(u'\n').toStdString();
    const Validation v = validateDocx(bytes, name);
    if (v.missing) {
        schemaStepSkipped(v.output);
        return;
    }
    // A validator that is there but could not do its work fails the test; only a missing one may
    // be passed over. The assertion leaves this function, not the calling test.
    ASSERT_TRUE(v.ran) << v.output.toStdString();
    EXPECT_TRUE(v.valid) << v.output.toStdString();
}

// Does nothing unless QUENLO_DOCX_OUT names a folder, which must already exist because opening a
// file does not create it. A failed open is ignored, since the copy is for people to look at and
// no test depends on it.
void keepForLooking(const QByteArray& bytes, const QString& fileName) {
    const QString folder = qEnvironmentVariable("QUENLO_DOCX_OUT");
    if (folder.isEmpty()) return;
    QFile out(folder + u'/' + fileName);
    if (out.open(QIODevice::WriteOnly)) out.write(bytes);
}

namespace {
// Named for the test that made it.
void keepUnderTestName(const QByteArray& bytes) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no name to use.
    if (!info) return;
    // Counts across the whole program, so a test that finishes several documents gets a separate
    // file for each, with endings such as -1 and -2.
    static int count = 0;
    keepForLooking(bytes, QStringLiteral("%1.%2-%3.docx")
                              .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()))
                              .arg(++count));
}
}  // namespace

// Failures are recorded without stopping the test, which then gets an empty Docx whose lookups
// find nothing. An invalid package is still kept and read back, so the file can be examined and
// later checks can add detail.
Docx finish(const documents::Document& doc) {
    QString why;
    const auto bytes = documents::docxBytes(doc, &why);
    if (!bytes) {
        ADD_FAILURE() << "no package: " << why.toStdString();
        return {};
    }
    expectValid(*bytes);
    keepUnderTestName(*bytes);
    auto docx = readDocx(*bytes);
    if (!docx) {
        ADD_FAILURE() << "the package cannot be read back";
        return {};
    }
    return *docx;
}

Docx finish(const documents::WordReportWriter& w) {
    if (!w.document()) {
        ADD_FAILURE() << "no document";
        return {};
    }
    return finish(*w.document());
}

// Looks at direct children only, so the rows of a nested table are not mixed with those of the
// outer one.
QList<QDomElement> children(const QDomElement& parent, const QString& tag) {
    QList<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) out << e;
    return out;
}

QList<QDomElement> descendants(const QDomElement& parent, const QString& tag) {
    QList<QDomElement> out;
    // The node list follows later changes to the tree. Copying it gives callers a fixed list they
    // can edit the document by. The parent itself is not included.
    const QDomNodeList list = parent.elementsByTagName(tag);
    for (int i = 0; i < list.size(); ++i) out << list.at(i).toElement();
    return out;
}

QString textOf(const QDomElement& element) {
    QString s;
    QList<QDomElement> runs = descendants(element, QStringLiteral("w:r"));
    // The search covers only what lies below the element, so a run passed in directly has to be
    // added. Reading just the direct children of each run keeps text in nested runs from being
    // counted twice, and leaves out tab stops, which sit in the paragraph properties.
    if (element.tagName() == QLatin1String("w:r")) runs.prepend(element);
    for (const QDomElement& r : runs) {
        for (QDomElement c = r.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            if (c.tagName() == QLatin1String("w:t")) s += c.text();
            if (c.tagName() == QLatin1String("w:tab")) s += u'\t';
        }
    }
    return s;
}

QStringList paragraphTexts(const QDomElement& container) {
    QStringList out;
    for (const QDomElement& p : children(container, QStringLiteral("w:p"))) out << textOf(p);
    return out;
}

// Rows and columns count from 1. A position outside the table gives a null element, so cellText
// returns an empty string there.
QDomElement cellOf(const QDomElement& table, int row, int column) {
    const auto rows = children(table, QStringLiteral("w:tr"));
    if (row < 1 || row > rows.size()) return {};
    const auto cells = children(rows[row - 1], QStringLiteral("w:tc"));
    if (column < 1 || column > cells.size()) return {};
    return cells[column - 1];
}

// Takes the first match at each step, so w:rPr/w:b goes from a run to its bold element. A step
// that finds nothing ends the walk with a null element.
QDomElement child(const QDomElement& parent, const QString& path) {
    QDomElement e = parent;
    for (const QString& step : path.split(u'/')) {
        if (e.isNull()) break;
        e = e.firstChildElement(step);
    }
    return e;
}

// An absent element and an absent attribute both give an empty string. Style resolution relies on
// this to recognise a paragraph or run that names no style.
QString attribute(const QDomElement& parent, const QString& path, const QString& name) {
    const QDomElement e = child(parent, path);
    return e.isNull() ? QString() : e.attribute(name);
}

bool isBold(const QDomElement& run) {
    const QDomElement b = child(run, QStringLiteral("w:rPr/w:b"));
    return !b.isNull() && isOn(b);
}

// Leaves out runs that hold only a tab, a break or a drawing, so indexes into the result count
// pieces of text.
QList<QDomElement> textRuns(const QDomElement& container) {
    QList<QDomElement> out;
    for (const QDomElement& r : descendants(container, QStringLiteral("w:r")))
        if (!r.firstChildElement(QStringLiteral("w:t")).isNull()) out << r;
    return out;
}

QList<QDomElement> tables(const QDomElement& container) { return children(container, QStringLiteral("w:tbl")); }
QList<QDomElement> rows(const QDomElement& table) { return children(table, QStringLiteral("w:tr")); }

QString cellText(const QDomElement& table, int row, int column) { return textOf(cellOf(table, row, column)); }

QStringList rowTexts(const QDomElement& table, int row) {
    QStringList out;
    // The row counts from 1 here too. An index out of range yields a null row and so an empty
    // list.
    for (const QDomElement& c : children(rows(table).value(row - 1), QStringLiteral("w:tc"))) out << textOf(c);
    return out;
}

QStringList gridWidths(const QDomElement& table) {
    QStringList out;
    // Starting from the table's own grid keeps the columns of nested tables out. The widths stay
    // strings, exactly as written.
    for (const QDomElement& col : descendants(child(table, QStringLiteral("w:tblGrid")), QStringLiteral("w:gridCol")))
        out << col.attribute(QStringLiteral("w:w"));
    return out;
}

int pageBreaks(const QDomElement& container) {
    int n = 0;
    // Counts at any depth, including inside table cells. A w:br without a type is a line break and
    // is not counted, nor is a page start that comes from a paragraph property.
    for (const QDomElement& br : descendants(container, QStringLiteral("w:br")))
        if (br.attribute(QStringLiteral("w:type")) == QLatin1String("page")) ++n;
    return n;
}

}  // namespace quenlo::testing
