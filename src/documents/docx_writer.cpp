#include "documents/docx_writer.h"

#include "documents/docx_package.h"
#include "pictures/picture_file.h"
#include "documents/side_by_side.h"
#include "documents/xml_text.h"

#include "data/numbers.h"

#include <QSet>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <deque>
#include <string>
#include <utility>

namespace quenlo::documents {
namespace {

constexpr double kEmuPerPoint = 12700;
// Photos are decoded on every core there is.
constexpr int kMostPictureThreads = 64;

const char* const kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char* const kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Prefixes joined to the literals they start at compile time.
#define WML "application/vnd.openxmlformats-officedocument.wordprocessingml."
#define RELS "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"

int twips(double points) { return int(std::lround(points * 20)); }
QString num(long long v) { return QString::number(v); }

// The body is written straight as UTF-8: a class's document holds tens of
// thousands of paragraphs, and formatting each through a QString cost more
// than everything else in a printout.
void appendNumber(std::string& out, long long v) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, size_t(end - digits));
}

// A name="value" attribute with a number, a leading space included.
void appendAttribute(std::string& out, const char* name, long long value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, value);
    out += '"';
}

// What the package holds of each picture; nothing for one that did not decode.
using Media = std::vector<std::optional<pictures::EmbeddedPicture>>;

bool isLeftOut(const Media* media, size_t picture) { return media && picture < media->size() && !(*media)[picture]; }

// The kind of what is embedded: where it is not known yet, the file's.
const QString& mediaExtension(const Document& doc, const Media* media, size_t picture) {
    return media && picture < media->size() && (*media)[picture] ? (*media)[picture]->extension
                                                                 : doc.pictures[picture].extension;
}

// What a run or a paragraph takes where nothing states otherwise, as
// styles.xml's document defaults write it.
constexpr const char* kDefaultFont = "Tahoma";
constexpr double kDefaultSize = 11;  // points

// A format as it reads: the defaults' font and size where it leaves them
// unset, a toggle that is off left out (as it was always written).
RunFormat effective(RunFormat f) {
    if (!f.font) f.font = QString::fromLatin1(kDefaultFont);
    if (!f.size) f.size = kDefaultSize;
    if (!f.bold.value_or(false)) f.bold.reset();
    if (!f.underline.value_or(false)) f.underline.reset();
    return f;
}

// The run properties stated in `f`; a toggle stated false is written off.
std::string runPropertiesXml(const RunFormat& f) {
    std::string p;
    if (f.font) {
        for (const char* attribute : {"<w:rFonts w:ascii=\"", "\" w:hAnsi=\"", "\" w:cs=\""}) {
            p += attribute;
            appendXmlText(p, *f.font);
        }
        p += "\"/>";
    }
    if (f.bold) p += *f.bold ? "<w:b/><w:bCs/>" : "<w:b w:val=\"0\"/><w:bCs w:val=\"0\"/>";
    if (f.size) {
        const long long hp = std::lround(*f.size * 2);
        p += "<w:sz";
        appendAttribute(p, "w:val", hp);
        p += "/><w:szCs";
        appendAttribute(p, "w:val", hp);
        p += "/>";
    }
    if (f.underline) p += *f.underline ? "<w:u w:val=\"single\"/>" : "<w:u w:val=\"none\"/>";
    return p;
}

std::string paragraphPropertiesXml(const ParagraphFormat& f) {
    std::string out;
    if (f.spaceBefore || f.spaceBeforeAuto || f.spaceAfter || f.spaceAfterAuto || f.lineSpacing) {
        out += "<w:spacing";
        if (f.spaceBefore) appendAttribute(out, "w:before", twips(*f.spaceBefore));
        if (f.spaceBeforeAuto) appendAttribute(out, "w:beforeAutospacing", *f.spaceBeforeAuto ? 1 : 0);
        if (f.spaceAfter) appendAttribute(out, "w:after", twips(*f.spaceAfter));
        if (f.spaceAfterAuto) appendAttribute(out, "w:afterAutospacing", *f.spaceAfterAuto ? 1 : 0);
        if (f.lineSpacing) {
            appendAttribute(out, "w:line", *f.lineSpacing == LineSpacing::Single ? 240 : 360);
            out += " w:lineRule=\"auto\"";
        }
        out += "/>";
    }
    if (f.alignment) out += f.alignment == Alignment::Centre ? "<w:jc w:val=\"center\"/>" : "<w:jc w:val=\"left\"/>";
    return out;
}

QString points(double value) { return numbers::shortestDecimal(value); }

// The words of a run format's name: "9 Bold", "Tahoma 11 Not Underlined".
QStringList runWords(const RunFormat& f, bool withDefaultFont) {
    QStringList words;
    if (f.font && (withDefaultFont || *f.font != QLatin1String(kDefaultFont))) words << *f.font;
    if (f.size) words << points(*f.size);
    if (f.bold.value_or(false)) words << QStringLiteral("Bold");
    if (f.underline) words << (*f.underline ? QStringLiteral("Underlined") : QStringLiteral("Not Underlined"));
    return words;
}

// A paragraph's name: "Centred 9 Bold", "Left 11 1.5 Lines After 6".
QString paragraphName(const ParagraphFormat& f, const RunFormat& mark) {
    QStringList words{!f.alignment                     ? QStringLiteral("Text")
                      : *f.alignment == Alignment::Centre ? QStringLiteral("Centred")
                                                          : QStringLiteral("Left")};
    words << runWords(mark, false);
    if (f.lineSpacing == LineSpacing::OneAndHalf) words << QStringLiteral("1.5 Lines");
    if (f.spaceBefore.value_or(0) != 0) words << QStringLiteral("Before ") + points(*f.spaceBefore);
    if (f.spaceAfter.value_or(0) != 0) words << QStringLiteral("After ") + points(*f.spaceAfter);
    if (f.spaceBeforeAuto.value_or(false)) words << QStringLiteral("Auto Before");
    if (f.spaceAfterAuto.value_or(false)) words << QStringLiteral("Auto After");
    return words.join(u' ');
}

// The formatting of a document, each distinct paragraph format written once
// as a paragraph style (holding its mark's run properties) and each distinct
// run format as a character style. A paragraph style's run properties reach
// every run of its paragraphs, which the direct formatting of the marks never
// did: a run's character style states what it has where its paragraph style
// gives otherwise, and bold, a toggle that a paragraph style and a character
// style would cancel between them in Word, is turned off on the run itself.
// Every paragraph style states a font and a size: in a table of a table style
// LibreOffice sets the defaults' font and size over a character style's where
// the paragraph style leaves them out.
class StyleSheet {
public:
    StyleSheet() {
        for (const char* name : {"Normal", "Default Paragraph Font", "Normal Table", "Table Grid"})
            names_.insert(QString::fromLatin1(name).toCaseFolded());
    }

    // The id of the paragraph style of that format and what it gives the mark (as `effective` makes it).
    std::string paragraphStyle(const ParagraphFormat& format, const RunFormat& mark) {
        const std::string p = paragraphPropertiesXml(format), r = runPropertiesXml(mark);
        for (const Style& s : paragraphStyles_)
            if (s.pPr == p && s.rPr == r) return s.id;
        paragraphStyles_.push_back(named(paragraphName(format, mark), 'P', paragraphStyles_.size(), p, r));
        return paragraphStyles_.back().id;
    }

    // A run's w:rPr under a paragraph style that gives the mark that, or nothing.
    std::string runProperties(const RunFormat& format, const RunFormat& mark) {
        const RunFormat run = effective(format);
        RunFormat style, direct;
        if (run.font != mark.font) style.font = run.font;
        if (run.size != mark.size) style.size = run.size;
        if (run.underline != mark.underline) style.underline = run.underline.has_value();
        if (run.bold != mark.bold) (run.bold ? style : direct).bold = run.bold.has_value();
        const std::string stated = runPropertiesXml(style);
        std::string xml;
        if (!stated.empty()) {
            const Style* s = nullptr;
            for (const Style& c : characterStyles_)
                if (c.rPr == stated) s = &c;
            if (!s) {
                characterStyles_.push_back(named(runWords(style, true).join(u' ') + QStringLiteral(" Char"), 'C',
                                                 characterStyles_.size(), {}, stated));
                s = &characterStyles_.back();
            }
            xml = "<w:rStyle w:val=\"" + s->id + "\"/>";
        }
        xml += runPropertiesXml(direct);
        return xml.empty() ? xml : "<w:rPr>" + xml + "</w:rPr>";
    }

    // The w:style elements of the document's own styles, in the order first met.
    std::string xml() const {
        std::string out;
        for (const Style& s : paragraphStyles_) {
            out += "<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"" + s.id + "\"><w:name w:val=\"" +
                   s.name + "\"/><w:basedOn w:val=\"Normal\"/>";
            if (!s.pPr.empty()) out += "<w:pPr>" + s.pPr + "</w:pPr>";
            if (!s.rPr.empty()) out += "<w:rPr>" + s.rPr + "</w:rPr>";
            out += "</w:style>";
        }
        for (const Style& s : characterStyles_)
            out += "<w:style w:type=\"character\" w:customStyle=\"1\" w:styleId=\"" + s.id + "\"><w:name w:val=\"" +
                   s.name + "\"/><w:basedOn w:val=\"DefaultParagraphFont\"/><w:rPr>" + s.rPr + "</w:rPr></w:style>";
        return out;
    }

private:
    struct Style {
        std::string id, name, pPr, rPr;
    };

    // A name no other style has (a second look-alike is "(2)"), and a short
    // id, named by every paragraph and run that takes the style: P1, C1, ...
    Style named(const QString& described, char kind, size_t before, std::string pPr, std::string rPr) {
        QString name = described;
        for (int n = 2; names_.contains(name.toCaseFolded()); ++n) name = described + QStringLiteral(" (%1)").arg(n);
        names_.insert(name.toCaseFolded());
        Style s{std::string(1, kind) + std::to_string(before + 1), {}, std::move(pPr), std::move(rPr)};
        appendXmlText(s.name, name);
        return s;
    }

    std::deque<Style> paragraphStyles_, characterStyles_;
    QSet<QString> names_;
};

class BodyWriter {
public:
    // `media` is what the package holds, once known: a picture that did not decode has runs that hold nothing.
    BodyWriter(const Document& doc, StyleSheet& styles, std::string& out, const Media* media)
        : doc_(doc), styles_(styles), out_(out), media_(media), shownWidths_(doc.pictures.size(), 0.0) {}

    // The widest each picture is shown, in points.
    const std::vector<double>& shownWidths() const { return shownWidths_; }

    void body(const Body& b, double available) {
        for (const Block& block : b.blocks) {
            if (block.paragraph) paragraph(*block.paragraph, available);
            if (block.table) table(*block.table, available);
        }
    }

private:
    struct RunEntry {
        RunFormat format;
        std::string xml;  // its w:rPr, or nothing
    };
    struct ParagraphEntry {
        ParagraphFormat format;
        RunFormat mark;
        bool keepsSize;  // its mark's size stays on the mark
        RunFormat styleMark;  // what its style gives the mark and the runs
        std::string xml;  // its w:pPr, or nothing
        std::vector<RunEntry> runs;  // the runs met under this style
        size_t lastRun;
    };

    // Equal formats, the cheap fields first.
    static bool sameRun(const RunFormat& a, const RunFormat& b) {
        return a.size == b.size && a.bold == b.bold && a.underline == b.underline && a.font == b.font;
    }

    // A paragraph with a picture left out when packed is written as if it had
    // been left out at its check: without its run, its text typed in its place.
    void paragraph(const Paragraph& para, double available) {
        if (media_ && std::any_of(para.runs.begin(), para.runs.end(), [&](const Run& r) { return leftOut(r); })) {
            for (const Paragraph& p : withPlaceholders(para)) written(p, available);
            return;
        }
        written(para, available);
    }

    bool leftOut(const Run& r) const { return r.kind == Run::Kind::Picture && isLeftOut(media_, size_t(r.picture)); }

    std::vector<Paragraph> withPlaceholders(const Paragraph& para) const {
        std::vector<Paragraph> out(1);
        out.back().format = para.format;
        out.back().mark = para.mark;
        for (const Run& r : para.runs) {
            if (!leftOut(r)) {
                out.back().runs.push_back(r);
                continue;
            }
            const QStringList parts = paragraphsOf(r.placeholder);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                appendText(out.back(), parts[i], r.format);
                if (i + 1 < parts.size()) out.push_back(Paragraph{para.format, r.format, {}});
            }
        }
        return out;
    }

    void written(const Paragraph& para, double available) {
        out_ += "<w:p>";
        ParagraphEntry& entry = paragraphEntry(para);
        out_ += entry.xml;
        for (const Run& r : para.runs) run(r, entry, available);
        out_ += "</w:p>";
    }

    // A document holds few distinct formats; each one's XML is made once.
    ParagraphEntry& paragraphEntry(const Paragraph& para) {
        // LibreOffice spaces the lines of a paragraph at other than single
        // spacing, and sets a picture on its line, by the font of its paragraph
        // style, where Word goes by its text and its mark; and it passes over
        // the formatting of the mark of a paragraph that holds text. The style
        // of such a paragraph has the defaults' font and size, and its mark
        // keeps its own on itself, so that both lay it out as they always did.
        const bool keepsSize =
            !para.runs.empty() && (para.format.lineSpacing != LineSpacing::Single ||
                                   std::any_of(para.runs.begin(), para.runs.end(),
                                               [](const Run& r) { return r.kind == Run::Kind::Picture; }));
        auto matches = [&](const ParagraphEntry& e) {
            return e.keepsSize == keepsSize && e.format == para.format && sameRun(e.mark, para.mark);
        };
        // Paragraphs of one format mostly come one after another.
        if (lastParagraph_ && matches(*lastParagraph_)) return *lastParagraph_;
        for (ParagraphEntry& e : paragraphs_)
            if (matches(e)) return *(lastParagraph_ = &e);
        RunFormat styleMark = effective(para.mark), onMark;
        if (keepsSize && *styleMark.size != kDefaultSize) onMark.size = std::exchange(styleMark.size, kDefaultSize);
        if (keepsSize && *styleMark.font != QLatin1String(kDefaultFont))
            onMark.font = std::exchange(styleMark.font, QString::fromLatin1(kDefaultFont));
        std::string xml = "<w:pPr><w:pStyle w:val=\"" + styles_.paragraphStyle(para.format, styleMark) + "\"/>";
        if (onMark != RunFormat{}) xml += "<w:rPr>" + runPropertiesXml(onMark) + "</w:rPr>";
        xml += "</w:pPr>";
        paragraphs_.push_back({para.format, para.mark, keepsSize, styleMark, std::move(xml), {}, 0});
        return *(lastParagraph_ = &paragraphs_.back());
    }

    const std::string& runXml(const RunFormat& f, ParagraphEntry& under) {
        if (under.lastRun < under.runs.size() && sameRun(under.runs[under.lastRun].format, f))
            return under.runs[under.lastRun].xml;
        for (size_t i = 0; i < under.runs.size(); ++i)
            if (sameRun(under.runs[i].format, f)) return under.runs[under.lastRun = i].xml;
        under.runs.push_back({f, styles_.runProperties(f, under.styleMark)});
        under.lastRun = under.runs.size() - 1;
        return under.runs.back().xml;
    }

    void run(const Run& r, ParagraphEntry& under, double available) {
        out_ += "<w:r>";
        out_ += runXml(r.format, under);
        switch (r.kind) {
        case Run::Kind::Text: text(r.text); break;
        case Run::Kind::PageBreak: out_ += "<w:br w:type=\"page\"/>"; break;
        case Run::Kind::Picture: picture(r.picture, available, r.boxHeight); break;
        }
        out_ += "</w:r>";
    }

    void text(QStringView t) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype tab = t.indexOf(u'\t', from);
            const QStringView piece = t.sliced(from, (tab < 0 ? t.size() : tab) - from);
            if (!piece.isEmpty()) {
                out_ += "<w:t xml:space=\"preserve\">";
                appendXmlText(out_, piece);
                out_ += "</w:t>";
            }
            if (tab < 0) return;
            out_ += "<w:tab/>";
            from = tab + 1;
        }
    }

    void picture(int index, double available, std::optional<double> boxHeight) {
        if (index < 0 || index >= int(doc_.pictures.size()) || isLeftOut(media_, size_t(index))) return;
        const pictures::Picture& pic = doc_.pictures[size_t(index)];
        const double w = pic.widthPoints(), h = pic.heightPoints();
        // Its own size, unless that does not fit where it stands; shape kept.
        const double scale = shownScale(pic, available, boxHeight, doc_.page.textHeight());
        const long long cx = std::llround(w * scale * kEmuPerPoint), cy = std::llround(h * scale * kEmuPerPoint);
        shownWidths_[size_t(index)] = std::max(shownWidths_[size_t(index)], w * scale);
        const int id = ++drawingId_;
        const QString rel = QStringLiteral("rIdImage%1").arg(index + 1);
        out_ += QStringLiteral(
                    "<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
                    "<wp:extent cx=\"%1\" cy=\"%2\"/><wp:docPr id=\"%3\" name=\"Picture %3\"/>"
                    "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
                    "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                    "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"%3\" name=\"image%4.%5\"/><pic:cNvPicPr/></pic:nvPicPr>"
                    "<pic:blipFill><a:blip r:embed=\"%6\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
                    "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm>"
                    "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
                    "</a:graphicData></a:graphic></wp:inline></w:drawing>")
                    .arg(num(cx), num(cy), num(id), num(index + 1), mediaExtension(doc_, media_, size_t(index)), rel)
                    .toStdString();
    }

    void table(const Table& t, double available) {
        const std::vector<double> widths = resolvedColumnWidths(t, available);
        double total = 0;
        for (double w : widths) total += w;
        out_ += "<w:tbl><w:tblPr>";
        if (t.grid) out_ += "<w:tblStyle w:val=\"TableGrid\"/>";
        if (t.fitToWindow) {
            out_ += "<w:tblW w:w=\"5000\" w:type=\"pct\"/>";
        } else {
            out_ += "<w:tblW";
            appendAttribute(out_, "w:w", twips(total));
            out_ += " w:type=\"dxa\"/>";
        }
        if (t.rowAlignment)
            out_ += t.rowAlignment == Alignment::Centre ? "<w:jc w:val=\"center\"/>" : "<w:jc w:val=\"left\"/>";
        out_ += t.fitToWindow ? "<w:tblLayout w:type=\"autofit\"/>" : "<w:tblLayout w:type=\"fixed\"/>";
        out_ += "<w:tblLook w:val=\"0000\"/></w:tblPr><w:tblGrid>";
        for (double w : widths) {
            out_ += "<w:gridCol";
            appendAttribute(out_, "w:w", twips(w));
            out_ += "/>";
        }
        out_ += "</w:tblGrid>";
        for (const Row& r : t.rows) row(r, widths);
        out_ += "</w:tbl>";
    }

    const std::string& cellStart(int widthTwips) {
        for (const auto& [width, xml] : cellXml_)
            if (width == widthTwips) return xml;
        std::string xml = "<w:tc><w:tcPr><w:tcW";
        appendAttribute(xml, "w:w", widthTwips);
        xml += " w:type=\"dxa\"/>";
        cellXml_.emplace_back(widthTwips, std::move(xml));
        return cellXml_.back().second;
    }

    void row(const Row& r, const std::vector<double>& widths) {
        out_ += "<w:tr>";
        if (r.height || r.cantSplit) {
            out_ += "<w:trPr>";
            if (r.cantSplit) out_ += "<w:cantSplit/>";
            if (r.height) {
                out_ += "<w:trHeight";
                appendAttribute(out_, "w:val", twips(*r.height));
                out_ += r.heightRule == HeightRule::Exactly ? " w:hRule=\"exact\"/>" : " w:hRule=\"atLeast\"/>";
            }
            out_ += "</w:trPr>";
        }
        for (const auto& c : r.cells) {
            const double w = size_t(c->column - 1) < widths.size() ? widths[size_t(c->column - 1)] : 0;
            out_ += cellStart(twips(w));
            if (c->shading) {
                out_ += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"";
                appendXmlText(out_, *c->shading);
                out_ += "\"/>";
            }
            if (c->textUpward) out_ += "<w:textDirection w:val=\"btLr\"/>";
            out_ += "</w:tcPr>";
            body(c->body, w - 2 * kCellMargin);
            out_ += "</w:tc>";
        }
        out_ += "</w:tr>";
    }

    const Document& doc_;
    StyleSheet& styles_;
    std::deque<ParagraphEntry> paragraphs_;
    ParagraphEntry* lastParagraph_ = nullptr;
    std::vector<std::pair<int, std::string>> cellXml_;
    std::string& out_;
    int drawingId_ = 0;
    const Media* media_;
    std::vector<double> shownWidths_;
};

QString sectionProperties(const PageSetup& page) {
    QString s = QStringLiteral("<w:sectPr><w:pgSz w:w=\"%1\" w:h=\"%2\"")
                    .arg(page.paper == Paper::A4 ? (page.orientation == Orientation::Portrait ? 11906 : 16838)
                                                 : (page.orientation == Orientation::Portrait ? 12240 : 20160))
                    .arg(page.paper == Paper::A4 ? (page.orientation == Orientation::Portrait ? 16838 : 11906)
                                                 : (page.orientation == Orientation::Portrait ? 20160 : 12240));
    if (page.orientation == Orientation::Landscape) s += QLatin1String(" w:orient=\"landscape\"");
    s += QStringLiteral("/><w:pgMar w:top=\"%1\" w:right=\"%2\" w:bottom=\"%3\" w:left=\"%4\" w:header=\"708\" "
                        "w:footer=\"708\" w:gutter=\"0\"/><w:cols w:space=\"708\"/></w:sectPr>")
             .arg(twips(page.top))
             .arg(twips(page.right))
             .arg(twips(page.bottom))
             .arg(twips(page.left));
    return s;
}

QByteArray part(const QString& body) { return QByteArray(kXmlHead) + body.toUtf8(); }

QByteArray contentTypes(const Media& media) {
    std::string s(kXmlHead);
    s += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    QSet<QString> seen;
    for (const std::optional<pictures::EmbeddedPicture>& p : media) {
        if (!p || seen.contains(p->extension)) continue;
        seen.insert(p->extension);
        s += "<Default Extension=\"";
        appendXmlText(s, p->extension);
        s += "\" ContentType=\"";
        appendXmlText(s, p->contentType);
        s += "\"/>";
    }
    s += "<Override PartName=\"/docProps/core.xml\" "
         "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>";
    s += "<Override PartName=\"/word/document.xml\" ContentType=\"" WML "document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" ContentType=\"" WML "styles+xml\"/>"
         "<Override PartName=\"/word/settings.xml\" ContentType=\"" WML "settings+xml\"/>"
         "<Override PartName=\"/word/fontTable.xml\" ContentType=\"" WML "fontTable+xml\"/>";
    s += "</Types>";
    return QByteArray::fromStdString(s);
}

QByteArray packageRels() {
    return part(QStringLiteral(
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" Target=\"word/document.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
        "core-properties\" Target=\"docProps/core.xml\"/></Relationships>"));
}

QByteArray documentRels(const Media& media) {
    std::string s(kXmlHead);
    s += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rIdStyles\" Type=\"" RELS "styles\" Target=\"styles.xml\"/>"
         "<Relationship Id=\"rIdSettings\" Type=\"" RELS "settings\" Target=\"settings.xml\"/>"
         "<Relationship Id=\"rIdFonts\" Type=\"" RELS "fontTable\" Target=\"fontTable.xml\"/>";
    for (size_t i = 0; i < media.size(); ++i) {
        if (!media[i]) continue;
        s += "<Relationship Id=\"rIdImage";
        appendNumber(s, qint64(i + 1));
        s += "\" Type=\"" RELS "image\" Target=\"media/image";
        appendNumber(s, qint64(i + 1));
        s += '.';
        appendXmlText(s, media[i]->extension);
        s += "\"/>";
    }
    s += "</Relationships>";
    return QByteArray::fromStdString(s);
}

QByteArray corePropertiesXml(const DocumentProperties& p) {
    std::string s(kXmlHead);
    s += "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
    s += "<dc:title>";
    appendXmlText(s, p.title);
    s += "</dc:title><dc:creator>";
    appendXmlText(s, p.author);
    s += "</dc:creator>";
    if (p.created.isValid())
        s += "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + p.created.toUTC().toString(Qt::ISODate).toStdString() +
             "</dcterms:created>";
    s += "</cp:coreProperties>";
    return QByteArray::fromStdString(s);
}

QByteArray settingsXml() {
    return part(QStringLiteral("<w:settings xmlns:w=\"%1\"><w:defaultTabStop w:val=\"720\"/>"
                               "<w:characterSpacingControl w:val=\"doNotCompress\"/><w:compat>"
                               "<w:compatSetting w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/"
                               "office/word\" w:val=\"15\"/></w:compat></w:settings>")
                    .arg(QLatin1String(kW)));
}

QByteArray fontTableXml() {
    return part(QStringLiteral("<w:fonts xmlns:w=\"%1\"><w:font w:name=\"Tahoma\"><w:panose1 w:val=\"020B0604030504040204\"/>"
                               "<w:charset w:val=\"00\"/><w:family w:val=\"swiss\"/><w:pitch w:val=\"variable\"/>"
                               "</w:font></w:fonts>")
                    .arg(QLatin1String(kW)));
}

}  // namespace

std::vector<double> resolvedColumnWidths(const Table& t, double available) {
    const int n = t.columnCount();
    std::vector<double> widths(static_cast<size_t>(n));
    if (n == 0) return widths;
    const double share = std::max(available, 36.0) / n;
    double total = 0;
    for (int i = 0; i < n; ++i) total += widths[size_t(i)] = t.columnWidths[size_t(i)].value_or(share);
    if (t.fitToWindow && total > 0 && available > 0)
        for (double& w : widths) w *= available / total;
    return widths;
}

namespace {

// The last body's size: the next one of a kind is written without regrowing
// (and so copying) megabytes of markup.
std::atomic<size_t> lastBodySize{1 << 20};

// The memory of the last body, for the next: a body given back to the system
// after each document is paged in again for the next one.
std::string& spareBody() {
    thread_local std::string spare;
    return spare;
}

// `styles`, where asked for, receives the w:style elements the body names.
std::string documentXmlText(const Document& doc, std::vector<double>* shownWidths,
                            const Media* media = nullptr, std::string* styles = nullptr) {
    std::string out = std::move(spareBody());
    out.assign(kXmlHead);
    out.reserve(std::max<size_t>(lastBodySize.load(std::memory_order_relaxed), 1 << 20) + 4096);
    out += QStringLiteral(
               "<w:document xmlns:w=\"%1\" "
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
               "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
               "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
               "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>")
               .arg(QLatin1String(kW))
               .toStdString();
    StyleSheet sheet;
    BodyWriter writer(doc, sheet, out, media);
    writer.body(doc.body, doc.page.textWidth());
    if (shownWidths) *shownWidths = writer.shownWidths();
    if (styles) *styles = sheet.xml();
    out += sectionProperties(doc.page).toStdString();
    out += "</w:body></w:document>";
    lastBodySize.store(out.size(), std::memory_order_relaxed);
    return out;
}

}  // namespace

QByteArray documentXml(const Document& doc) { return QByteArray::fromStdString(documentXmlText(doc, nullptr)); }

namespace {

// word/styles.xml: the defaults, "Normal", "Table Grid" and the document's own styles.
QByteArray stylesXml(const std::string& documentStyles) {
    std::string s(kXmlHead);
    s += QStringLiteral(
        "<w:styles xmlns:w=\"%1\">"
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"%2\" w:hAnsi=\"%2\" w:cs=\"%2\" "
        "w:eastAsia=\"%2\"/><w:sz w:val=\"%3\"/><w:szCs w:val=\"%3\"/></w:rPr></w:rPrDefault>"
        "<w:pPrDefault><w:pPr><w:spacing w:after=\"160\" w:line=\"259\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
        "</w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
        "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
        "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/></w:style>"
        "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
        "<w:uiPriority w:val=\"99\"/><w:semiHidden/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/>"
        "<w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/>"
        "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
        "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/>"
        "<w:basedOn w:val=\"TableNormal\"/><w:uiPriority w:val=\"39\"/>"
        "<w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
        "<w:tblPr><w:tblBorders>"
        "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
        "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
        "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
        "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
        "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
        "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
        "</w:tblBorders></w:tblPr></w:style>")
             .arg(QLatin1String(kW), QLatin1String(kDefaultFont))
             .arg(std::lround(kDefaultSize * 2))
             .toStdString();
    s += documentStyles;
    s += "</w:styles>";
    return QByteArray::fromStdString(s);
}

}  // namespace

std::optional<QByteArray> docxBytes(const Document& doc, QString* error) {
    std::vector<double> shownWidths;
    // The markup is packed where it was written; `text` outlives the package.
    std::string styles;
    std::string text = documentXmlText(doc, &shownWidths, nullptr, &styles);
    // Each picture decoded once, at the size it is shown, the photos of a class side by side.
    Media media(doc.pictures.size());
    // From the last, which the threads that began while the document was built reach last.
    sideBySide(qsizetype(media.size()), kMostPictureThreads, [&](qsizetype k) {
        const size_t i = media.size() - 1 - size_t(k);
        media[i] = pictures::embeddedPicture(doc.pictures[i], shownWidths[i]);
    });
    // A picture that does not decode is left out as a missing one is; one
    // embedded as another kind than its file is named by what it is.
    bool rewrite = false;
    for (size_t i = 0; i < media.size(); ++i) rewrite |= !media[i] || media[i]->extension != doc.pictures[i].extension;
    // Written again, with the styles of what now stands where a picture was.
    if (rewrite) text = documentXmlText(doc, nullptr, &media, &styles);
    const QByteArray document = QByteArray::fromRawData(text.data(), qsizetype(text.size()));
    std::vector<PackagePart> parts{
        {QStringLiteral("[Content_Types].xml"), contentTypes(media)},
        {QStringLiteral("_rels/.rels"), packageRels()},
        {QStringLiteral("docProps/core.xml"), corePropertiesXml(doc.properties)},
        {QStringLiteral("word/document.xml"), document},
        {QStringLiteral("word/_rels/document.xml.rels"), documentRels(media)},
        {QStringLiteral("word/styles.xml"), stylesXml(styles)},
        {QStringLiteral("word/settings.xml"), settingsXml()},
        {QStringLiteral("word/fontTable.xml"), fontTableXml()},
    };
    for (size_t i = 0; i < media.size(); ++i)
        if (media[i])
            parts.push_back({QStringLiteral("word/media/image%1.%2").arg(qint64(i + 1)).arg(media[i]->extension),
                             std::move(media[i]->bytes), false});
    auto package = zipPackage(parts, error);
    spareBody() = std::move(text);
    return package;
}

}  // namespace quenlo::documents
