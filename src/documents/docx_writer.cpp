#include "documents/docx_writer.h"

#include "documents/docx_package.h"
#include "documents/xml_text.h"

#include <QBuffer>
#include <QImage>
#include <QSet>
#include <cmath>

namespace quenlo::documents {
namespace {

constexpr double kCellMargin = 5.4;  // points, left and right, as the default table style has them
constexpr double kEmuPerPoint = 12700;

const char* const kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char* const kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

int twips(double points) { return int(std::lround(points * 20)); }
QString num(long long v) { return QString::number(v); }

class BodyWriter {
public:
    BodyWriter(const Document& doc, QString& out) : doc_(doc), out_(out), shownWidths_(doc.pictures.size(), 0.0) {}

    // The widest each picture is shown, in points.
    const std::vector<double>& shownWidths() const { return shownWidths_; }

    void body(const Body& b, double available) {
        for (const Block& block : b.blocks) {
            if (block.paragraph) paragraph(*block.paragraph, available);
            if (block.table) table(*block.table, available);
        }
    }

private:
    // A document holds few distinct formats; each one's XML is made once.
    void runProperties(const RunFormat& f) {
        for (const auto& [format, xml] : runXml_)
            if (format == f) {
                out_ += xml;
                return;
            }
        runXml_.emplace_back(f, runPropertiesXml(f));
        out_ += runXml_.back().second;
    }

    static QString runPropertiesXml(const RunFormat& f) {
        QString p;
        if (f.font) {
            QString name;
            appendEscaped(name, *f.font);
            p += QStringLiteral("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\"/>").arg(name);
        }
        if (f.bold.value_or(false)) p += QLatin1String("<w:b/><w:bCs/>");
        if (f.size) {
            const QString hp = num(std::lround(*f.size * 2));
            p += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(hp);
        }
        if (f.underline.value_or(false)) p += QLatin1String("<w:u w:val=\"single\"/>");
        return p.isEmpty() ? p : QLatin1String("<w:rPr>") + p + QLatin1String("</w:rPr>");
    }

    void paragraph(const Paragraph& para, double available) {
        out_ += QLatin1String("<w:p>");
        paragraphProperties(para);
        for (const Run& r : para.runs) run(r, available);
        out_ += QLatin1String("</w:p>");
    }

    void paragraphProperties(const Paragraph& para) {
        bool found = false;
        for (const auto& [format, xml] : paragraphXml_)
            if (format == para.format) {
                out_ += xml;
                found = true;
                break;
            }
        if (!found) {
            paragraphXml_.emplace_back(para.format, paragraphFormatXml(para.format));
            out_ += paragraphXml_.back().second;
        }
        runProperties(para.mark);
        out_ += QLatin1String("</w:pPr>");
    }

    static QString paragraphFormatXml(const ParagraphFormat& f) {
        QString out;
        QString spacing;
        if (f.spaceBefore) spacing += QStringLiteral(" w:before=\"%1\"").arg(twips(*f.spaceBefore));
        if (f.spaceBeforeAuto) spacing += QStringLiteral(" w:beforeAutospacing=\"%1\"").arg(*f.spaceBeforeAuto ? 1 : 0);
        if (f.spaceAfter) spacing += QStringLiteral(" w:after=\"%1\"").arg(twips(*f.spaceAfter));
        if (f.spaceAfterAuto) spacing += QStringLiteral(" w:afterAutospacing=\"%1\"").arg(*f.spaceAfterAuto ? 1 : 0);
        if (f.lineSpacing)
            spacing += QStringLiteral(" w:line=\"%1\" w:lineRule=\"auto\"").arg(*f.lineSpacing == LineSpacing::Single ? 240 : 360);
        out += QLatin1String("<w:pPr>");
        if (!spacing.isEmpty()) out += QLatin1String("<w:spacing") + spacing + QLatin1String("/>");
        if (f.alignment)
            out += f.alignment == Alignment::Centre ? QLatin1String("<w:jc w:val=\"center\"/>")
                                                     : QLatin1String("<w:jc w:val=\"left\"/>");
        return out;
    }

    void run(const Run& r, double available) {
        out_ += QLatin1String("<w:r>");
        runProperties(r.format);
        switch (r.kind) {
        case Run::Kind::Text: text(r.text); break;
        case Run::Kind::PageBreak: out_ += QLatin1String("<w:br w:type=\"page\"/>"); break;
        case Run::Kind::Picture: picture(r.picture, available); break;
        }
        out_ += QLatin1String("</w:r>");
    }

    void text(const QString& t) {
        if (!t.contains(u'\t')) {
            if (t.isEmpty()) return;
            out_ += QLatin1String("<w:t xml:space=\"preserve\">");
            appendEscaped(out_, t);
            out_ += QLatin1String("</w:t>");
            return;
        }
        const QStringList pieces = t.split(u'\t');
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0) out_ += QLatin1String("<w:tab/>");
            if (pieces[i].isEmpty()) continue;
            out_ += QLatin1String("<w:t xml:space=\"preserve\">");
            appendEscaped(out_, pieces[i]);
            out_ += QLatin1String("</w:t>");
        }
    }

    void picture(int index, double available) {
        if (index < 0 || index >= int(doc_.pictures.size())) return;
        const Picture& pic = doc_.pictures[size_t(index)];
        double w = pic.widthPoints(), h = pic.heightPoints();
        // Its own size, unless that does not fit where it stands.
        const double scale = std::min({1.0, available > 0 ? available / w : 1.0, doc_.page.textHeight() / h});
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
                    .arg(num(cx), num(cy), num(id), num(index + 1), pic.extension, rel);
    }

    void table(const Table& t, double available) {
        const std::vector<double> widths = resolvedColumnWidths(t, available);
        double total = 0;
        for (double w : widths) total += w;
        out_ += QLatin1String("<w:tbl><w:tblPr>");
        if (t.grid) out_ += QLatin1String("<w:tblStyle w:val=\"TableGrid\"/>");
        if (t.fitToWindow)
            out_ += QLatin1String("<w:tblW w:w=\"5000\" w:type=\"pct\"/>");
        else
            out_ += QStringLiteral("<w:tblW w:w=\"%1\" w:type=\"dxa\"/>").arg(twips(total));
        if (t.rowAlignment)
            out_ += t.rowAlignment == Alignment::Centre ? QLatin1String("<w:jc w:val=\"center\"/>")
                                                        : QLatin1String("<w:jc w:val=\"left\"/>");
        out_ += t.fitToWindow ? QLatin1String("<w:tblLayout w:type=\"autofit\"/>")
                              : QLatin1String("<w:tblLayout w:type=\"fixed\"/>");
        out_ += QLatin1String("<w:tblLook w:val=\"0000\"/></w:tblPr><w:tblGrid>");
        for (double w : widths) out_ += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(twips(w));
        out_ += QLatin1String("</w:tblGrid>");
        for (const Row& r : t.rows) row(r, widths);
        out_ += QLatin1String("</w:tbl>");
    }

    const QString& cellStart(int widthTwips) {
        for (const auto& [width, xml] : cellXml_)
            if (width == widthTwips) return xml;
        cellXml_.emplace_back(widthTwips, QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(widthTwips));
        return cellXml_.back().second;
    }

    void row(const Row& r, const std::vector<double>& widths) {
        out_ += QLatin1String("<w:tr>");
        if (r.height || r.cantSplit) {
            out_ += QLatin1String("<w:trPr>");
            if (r.cantSplit) out_ += QLatin1String("<w:cantSplit/>");
            if (r.height)
                out_ += QStringLiteral("<w:trHeight w:val=\"%1\" w:hRule=\"%2\"/>")
                            .arg(twips(*r.height))
                            .arg(r.heightRule == HeightRule::Exactly ? QLatin1String("exact")
                                                                     : QLatin1String("atLeast"));
            out_ += QLatin1String("</w:trPr>");
        }
        for (const auto& c : r.cells) {
            const double w = size_t(c->column - 1) < widths.size() ? widths[size_t(c->column - 1)] : 0;
            out_ += cellStart(twips(w));
            if (c->shading) out_ += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>").arg(*c->shading);
            if (c->textUpward) out_ += QLatin1String("<w:textDirection w:val=\"btLr\"/>");
            out_ += QLatin1String("</w:tcPr>");
            body(c->body, w - 2 * kCellMargin);
            out_ += QLatin1String("</w:tc>");
        }
        out_ += QLatin1String("</w:tr>");
    }

    const Document& doc_;
    std::vector<std::pair<RunFormat, QString>> runXml_;
    std::vector<std::pair<ParagraphFormat, QString>> paragraphXml_;
    std::vector<std::pair<int, QString>> cellXml_;
    QString& out_;
    int drawingId_ = 0;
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

QByteArray contentTypes(const Document& doc) {
    QString s = QStringLiteral(
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>");
    QSet<QString> seen;
    for (const Picture& p : doc.pictures) {
        if (seen.contains(p.extension)) continue;
        seen.insert(p.extension);
        s += QStringLiteral("<Default Extension=\"%1\" ContentType=\"%2\"/>").arg(p.extension, p.contentType);
    }
    const QString wml = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");
    s += QStringLiteral("<Override PartName=\"/docProps/core.xml\" "
                        "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>");
    s += QStringLiteral("<Override PartName=\"/word/document.xml\" ContentType=\"%1document.main+xml\"/>"
                        "<Override PartName=\"/word/styles.xml\" ContentType=\"%1styles+xml\"/>"
                        "<Override PartName=\"/word/settings.xml\" ContentType=\"%1settings+xml\"/>"
                        "<Override PartName=\"/word/fontTable.xml\" ContentType=\"%1fontTable+xml\"/>"
                        "</Types>")
             .arg(wml);
    return part(s);
}

QByteArray packageRels() {
    return part(QStringLiteral(
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" Target=\"word/document.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
        "core-properties\" Target=\"docProps/core.xml\"/></Relationships>"));
}

QByteArray documentRels(const Document& doc) {
    const QString r = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
    QString s = QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                               "<Relationship Id=\"rIdStyles\" Type=\"%1styles\" Target=\"styles.xml\"/>"
                               "<Relationship Id=\"rIdSettings\" Type=\"%1settings\" Target=\"settings.xml\"/>"
                               "<Relationship Id=\"rIdFonts\" Type=\"%1fontTable\" Target=\"fontTable.xml\"/>")
                    .arg(r);
    for (size_t i = 0; i < doc.pictures.size(); ++i)
        s += QStringLiteral("<Relationship Id=\"rIdImage%1\" Type=\"%2image\" Target=\"media/image%1.%3\"/>")
                 .arg(num(qint64(i + 1)), r, doc.pictures[i].extension);
    s += QLatin1String("</Relationships>");
    return part(s);
}

QByteArray corePropertiesXml(const DocumentProperties& p) {
    QString s = QStringLiteral(
        "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">");
    s += QLatin1String("<dc:title>");
    appendEscaped(s, p.title);
    s += QLatin1String("</dc:title><dc:creator>");
    appendEscaped(s, p.author);
    s += QLatin1String("</dc:creator>");
    if (p.created.isValid())
        s += QStringLiteral("<dcterms:created xsi:type=\"dcterms:W3CDTF\">%1</dcterms:created>")
                 .arg(p.created.toUTC().toString(Qt::ISODate));
    s += QLatin1String("</cp:coreProperties>");
    return part(s);
}

// A picture stored far finer than it is shown is embedded at 300 dpi of its
// shown size, so that a class of phone photos stays a small document.
QByteArray embeddedBytes(const Picture& pic, double shownWidthPoints) {
    constexpr double kMaxDpi = 300;
    if (shownWidthPoints <= 0 || pic.pixels.width() <= 0) return pic.bytes;
    const int wanted = int(std::ceil(shownWidthPoints / 72.0 * kMaxDpi));
    if (pic.pixels.width() <= wanted) return pic.bytes;
    QImage image;
    if (!image.loadFromData(pic.bytes)) return pic.bytes;
    image = image.scaledToWidth(wanted, Qt::SmoothTransformation);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = pic.extension.toLatin1();
    if (!image.save(&buffer, format.constData(), pic.extension == QLatin1String("jpeg") ? 90 : -1)) return pic.bytes;
    return out;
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

QByteArray documentXml(const Document& doc, std::vector<double>* shownWidths) {
    QString out;
    out.reserve(1 << 16);
    out += QStringLiteral(
               "<w:document xmlns:w=\"%1\" "
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
               "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
               "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
               "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>")
               .arg(QLatin1String(kW));
    BodyWriter writer(doc, out);
    writer.body(doc.body, doc.page.textWidth());
    if (shownWidths) *shownWidths = writer.shownWidths();
    out += sectionProperties(doc.page);
    out += QLatin1String("</w:body></w:document>");
    return part(out);
}

}  // namespace

QByteArray documentXml(const Document& doc) { return documentXml(doc, nullptr); }

QByteArray stylesXml() {
    return part(QStringLiteral(
        "<w:styles xmlns:w=\"%1\">"
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Tahoma\" w:hAnsi=\"Tahoma\" w:cs=\"Tahoma\" "
        "w:eastAsia=\"Tahoma\"/><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/></w:rPr></w:rPrDefault>"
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
        "</w:tblBorders></w:tblPr></w:style></w:styles>")
                    .arg(QLatin1String(kW)));
}

std::optional<QByteArray> docxBytes(const Document& doc, QString* error) {
    std::vector<double> shownWidths;
    const QByteArray document = documentXml(doc, &shownWidths);
    std::vector<PackagePart> parts{
        {QStringLiteral("[Content_Types].xml"), contentTypes(doc)},
        {QStringLiteral("_rels/.rels"), packageRels()},
        {QStringLiteral("docProps/core.xml"), corePropertiesXml(doc.properties)},
        {QStringLiteral("word/document.xml"), document},
        {QStringLiteral("word/_rels/document.xml.rels"), documentRels(doc)},
        {QStringLiteral("word/styles.xml"), stylesXml()},
        {QStringLiteral("word/settings.xml"), settingsXml()},
        {QStringLiteral("word/fontTable.xml"), fontTableXml()},
    };
    for (size_t i = 0; i < doc.pictures.size(); ++i)
        parts.push_back({QStringLiteral("word/media/image%1.%2").arg(qint64(i + 1)).arg(doc.pictures[i].extension),
                         embeddedBytes(doc.pictures[i], shownWidths[i]), false});
    return zipPackage(parts, error);
}

}  // namespace quenlo::documents
