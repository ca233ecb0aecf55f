// The formatting of a document as the package writes it: once, as styles that
// the paragraphs and runs name, with what a reader sees unchanged.
#include "documents/docx_probe.h"
#include "documents/docx_writer.h"
#include "documents/word_report_writer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::documents;

namespace {

ParagraphFormat reset(Alignment alignment, LineSpacing line = LineSpacing::Single) {
    ParagraphFormat f;
    f.alignment = alignment;
    f.lineSpacing = line;
    f.spaceBefore = 0;
    f.spaceAfter = 0;
    f.spaceBeforeAuto = false;
    f.spaceAfterAuto = false;
    return f;
}

RunFormat look(std::optional<double> size, std::optional<bool> bold, std::optional<bool> underline = {},
               std::optional<QString> font = QStringLiteral("Tahoma")) {
    return RunFormat{font, size, bold, underline};
}

Paragraph& addParagraph(Body& body, const ParagraphFormat& format, const RunFormat& mark) {
    Block b;
    b.paragraph = newParagraph(format, mark);
    body.blocks.push_back(std::move(b));
    return *body.blocks.back().paragraph;
}

void addRun(Paragraph& p, const QString& text, const RunFormat& format) {
    Run r;
    r.text = text;
    r.format = format;
    p.runs.push_back(std::move(r));
}

Table& addTable(Document& doc, Body& body, int rows, int columns, bool grid) {
    Block b;
    b.table.reset(doc.newTable(&body, rows, columns, {}, {}));
    b.table->grid = grid;
    body.blocks.push_back(std::move(b));
    return *body.blocks.back().table;
}

// The w:style elements of the document's own styles (those it did not always have).
QList<QDomElement> ownStyles(const qt::Docx& d) {
    QList<QDomElement> out;
    for (const QDomElement& s : qt::children(d.styles.documentElement(), QStringLiteral("w:style")))
        if (s.attribute(QStringLiteral("w:customStyle")) == QLatin1String("1")) out << s;
    return out;
}

QDomElement styleById(const qt::Docx& d, const QString& id) {
    for (const QDomElement& s : qt::children(d.styles.documentElement(), QStringLiteral("w:style")))
        if (s.attribute(QStringLiteral("w:styleId")) == id) return s;
    return {};
}

// The share of document.xml that paragraph and run properties take.
double formattingShare(const qt::Docx& d) {
    const QByteArray xml = d.parts.value(QStringLiteral("word/document.xml"));
    static const QRegularExpression properties(QStringLiteral("<w:pPr>.*?</w:pPr>|<w:rPr>.*?</w:rPr>"));
    qsizetype bytes = 0;
    for (const auto& m : properties.globalMatch(QString::fromUtf8(xml))) bytes += m.capturedLength();
    return double(bytes) / double(xml.size());
}

// A class list as the printouts make them: a heading, then a grid table of
// rows, the heading row bold, the columns alike.
WordReportWriter classList(int students) {
    WordReportWriter w;
    w.startDocument();
    w.setPageLayout(PageLayout::A4Standard);
    w.setBaseFont(12);
    w.resetParagraphSpacing();
    w.setAlignment(Alignment::Centre);
    w.setBold(true);
    w.typeText(QStringLiteral("Class List\n"));
    w.setBold(false);
    w.setFontSize(9);
    const TableRef t = w.addTableAtCursor(students + 1, 4, TableVariant::FitToWindow);
    w.styleTable(t);
    w.selectColumn(t, 2);
    w.setAlignment(Alignment::Left);
    w.selectRow(t, 1);
    w.setBold(true);
    for (int r = 1; r <= students + 1; ++r)
        for (int c = 1; c <= 4; ++c) {
            w.goToCell(t, r, c);
            w.typeText(r == 1 ? QStringLiteral("Heading %1").arg(c) : QStringLiteral("%1-%2").arg(r).arg(c));
        }
    w.leaveTable(t, LeaveForm::NextLineFromLastCell);
    return w;
}

}  // namespace

TEST(DocumentStyles, EachDistinctFormatIsWrittenOnceAsAStyleThatParagraphsAndRunsName) {
    const qt::Docx d = qt::finish(classList(60));
    const QByteArray xml = d.parts.value(QStringLiteral("word/document.xml"));
    // No formatting is spelt out paragraph by paragraph: it is all in styles.xml.
    for (const char* property : {"<w:sz ", "<w:jc ", "<w:spacing ", "<w:rFonts "})
        EXPECT_FALSE(xml.contains(property)) << property;
    EXPECT_LT(formattingShare(d), 1.0 / 3);

    QSet<QString> named;
    for (const QDomElement& p : qt::descendants(d.body(), QStringLiteral("w:p")))
        named << qt::attribute(p, QStringLiteral("w:pPr/w:pStyle"));
    for (const QDomElement& r : qt::descendants(d.body(), QStringLiteral("w:r")))
        if (const QString s = qt::attribute(r, QStringLiteral("w:rPr/w:rStyle")); !s.isEmpty()) named << s;
    QSet<QString> defined;
    for (const QDomElement& s : ownStyles(d)) defined << s.attribute(QStringLiteral("w:styleId"));
    named.remove(QString());
    EXPECT_EQ(named, defined);
    // The heading, the heading row, the body cells, the name column: a handful, not one a cell.
    EXPECT_GE(defined.size(), 3);
    EXPECT_LE(defined.size(), 8);

    // And the reader sees what the writer was told.
    const QDomElement table = qt::tables(d.body()).value(0);
    EXPECT_TRUE(qt::isBold(qt::textRuns(qt::cellOf(table, 1, 3)).value(0)));
    EXPECT_FALSE(qt::isBold(qt::textRuns(qt::cellOf(table, 2, 3)).value(0)));
    EXPECT_EQ(qt::attribute(qt::textRuns(qt::cellOf(table, 2, 3)).value(0), QStringLiteral("w:rPr/w:sz")), "18");
    EXPECT_EQ(qt::attribute(qt::cellOf(table, 2, 2), QStringLiteral("w:p/w:pPr/w:jc")), "left");
    EXPECT_EQ(qt::attribute(qt::cellOf(table, 2, 3), QStringLiteral("w:p/w:pPr/w:jc")), "center");
}

// A paragraph style's run properties reach every run of its paragraphs, as the
// formatting of a paragraph mark never did. Each run must read as it was told,
// whatever its mark, in Word (where bold in a paragraph style and again in a
// character style cancel out, and bold off in a style does nothing) and in
// LibreOffice (where a style simply sets what it states) alike.
TEST(DocumentStyles, ARunReadsAsItWasToldWhateverItsParagraphMark) {
    const struct {
        const char* what;
        RunFormat mark, run;
        bool bold, underlined;
        QString size;  // half-points, as a reader sees them; 22 is the document's default
        QString font;
    } cases[] = {
        {"plain under a bold mark", look(9, true), look(9, false), false, false, "18", "Tahoma"},
        {"bold unset under a bold mark", look(9, true), look(9, {}), false, false, "18", "Tahoma"},
        {"bold under a bold mark", look(9, true), look(9, true), true, false, "18", "Tahoma"},
        {"bold under a plain mark", look(9, false), look(9, true), true, false, "18", "Tahoma"},
        {"bold of another size under a bold mark", look(9, true), look(12, true), true, false, "24", "Tahoma"},
        {"no size under a sized mark", look(9, false), look({}, false), false, false, "22", "Tahoma"},
        {"plain under an underlined mark", look(9, {}, true), look(9, {}, false), false, false, "18", "Tahoma"},
        {"underlined under a plain mark", look(9, {}), look(9, {}, true), false, true, "18", "Tahoma"},
        {"no font under a mark of another font", look(9, {}, {}, QStringLiteral("Arial")),
         look(9, {}, {}, std::nullopt), false, false, "18", "Tahoma"},
        {"plain under an empty mark", RunFormat{}, look(10, false), false, false, "20", "Tahoma"},
    };
    Document doc;
    for (const auto& c : cases)
        addRun(addParagraph(doc.body, reset(Alignment::Left), c.mark), QString::fromLatin1(c.what), c.run);
    const qt::Docx d = qt::finish(doc);

    const QList<QDomElement> paragraphs = qt::children(d.body(), QStringLiteral("w:p"));
    ASSERT_EQ(paragraphs.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const QDomElement run = qt::textRuns(paragraphs[qsizetype(i)]).value(0);
        EXPECT_EQ(qt::isBold(run), c.bold) << c.what;
        EXPECT_EQ(!qt::child(run, QStringLiteral("w:rPr/w:u")).isNull() &&
                      qt::attribute(run, QStringLiteral("w:rPr/w:u")) != QLatin1String("none"),
                  c.underlined)
            << c.what;
        const QString size = qt::attribute(run, QStringLiteral("w:rPr/w:sz"));
        EXPECT_EQ(size.isEmpty() ? QStringLiteral("22") : size, c.size) << c.what;
        const QString font = qt::attribute(run, QStringLiteral("w:rPr/w:rFonts"), QStringLiteral("w:ascii"));
        EXPECT_EQ(font.isEmpty() ? QStringLiteral("Tahoma") : font, c.font) << c.what;
    }

    // In a table of a table style LibreOffice puts the defaults' font and size
    // over a character style's where the paragraph style states none.
    for (const QDomElement& s : ownStyles(d))
        if (s.attribute(QStringLiteral("w:type")) == QLatin1String("paragraph")) {
            const std::string id = s.attribute(QStringLiteral("w:styleId")).toStdString();
            EXPECT_FALSE(qt::child(s, QStringLiteral("w:rPr/w:sz")).isNull()) << id;
            EXPECT_FALSE(qt::child(s, QStringLiteral("w:rPr/w:rFonts")).isNull()) << id;
        }
    // Read alike in both: no style turns a toggle off, and none is set in a
    // run's paragraph style and in its character style both.
    for (const QDomElement& s : ownStyles(d))
        for (const QString& t : {QStringLiteral("w:b"), QStringLiteral("w:bCs")}) {
            const QDomElement e = qt::child(s, QStringLiteral("w:rPr/") + t);
            EXPECT_TRUE(e.isNull() || e.attribute(QStringLiteral("w:val"), QStringLiteral("1")) == QLatin1String("1"))
                << qPrintable(s.attribute(QStringLiteral("w:styleId")));
        }
    QDomDocument raw;
    ASSERT_TRUE(raw.setContent(d.parts.value(QStringLiteral("word/document.xml"))));
    for (const QDomElement& p : qt::descendants(raw.documentElement(), QStringLiteral("w:p"))) {
        const QDomElement paragraphStyle = styleById(d, qt::attribute(p, QStringLiteral("w:pPr/w:pStyle")));
        for (const QDomElement& r : qt::children(p, QStringLiteral("w:r"))) {
            const QDomElement characterStyle = styleById(d, qt::attribute(r, QStringLiteral("w:rPr/w:rStyle")));
            for (const QString& t : {QStringLiteral("w:b"), QStringLiteral("w:bCs")})
                EXPECT_FALSE(!qt::child(paragraphStyle, QStringLiteral("w:rPr/") + t).isNull() &&
                             !qt::child(characterStyle, QStringLiteral("w:rPr/") + t).isNull())
                    << qPrintable(qt::textOf(r));
        }
    }
    // The marks keep their own look, from their paragraph style: no character style on a mark.
    for (const QDomElement& p : qt::descendants(raw.documentElement(), QStringLiteral("w:p")))
        EXPECT_TRUE(qt::child(p, QStringLiteral("w:pPr/w:rPr/w:rStyle")).isNull());
    EXPECT_TRUE(qt::isBold(qt::child(paragraphs[0], QStringLiteral("w:pPr"))));
    EXPECT_EQ(qt::attribute(paragraphs[0], QStringLiteral("w:pPr/w:rPr/w:sz")), "18");
}

// Spacing in order: the document's defaults, then "Table Grid" in its cells,
// then the paragraph's own. A paragraph's spacing beats the table style's as
// its direct formatting did, and what it never set comes from where it came.
TEST(DocumentStyles, AParagraphInAGridCellKeepsItsSpacingAndTakesTheRestFromTheTableStyle) {
    ParagraphFormat alignedOnly;
    alignedOnly.alignment = Alignment::Centre;
    ParagraphFormat oneAndHalf = reset(Alignment::Centre, LineSpacing::OneAndHalf);
    oneAndHalf.spaceAfter = 6;
    const struct {
        const char* what;
        ParagraphFormat format;
        bool grid;
        QString after, line;  // twips, as a reader sees them
    } cases[] = {
        {"its own spacing in a grid", oneAndHalf, true, "120", "360"},
        {"its own spacing in a layout table", oneAndHalf, false, "120", "360"},
        {"no spacing in a grid", alignedOnly, true, "0", "240"},
        {"no spacing in a layout table", alignedOnly, false, "160", "259"},
        {"reset spacing in a grid", reset(Alignment::Left), true, "0", "240"},
    };
    // LibreOffice spaces lines at one and a half by the font of the paragraph's
    // style, and passes over the mark of a paragraph with text: the style has
    // the defaults' size, as the paragraph had in LibreOffice before, and the
    // mark its own.
    const QString oneAndHalfText = QString::fromLatin1(cases[0].what);
    Document doc;
    for (const auto& c : cases) {
        Table& t = addTable(doc, doc.body, 1, 1, c.grid);
        Body& cell = t.cell(1, 1)->body;
        cell.blocks.clear();
        addRun(addParagraph(cell, c.format, look(9, true)), QString::fromLatin1(c.what), look(9, true));
        addParagraph(doc.body, {}, {});
    }
    const qt::Docx d = qt::finish(doc);

    QDomElement defaults = qt::child(d.styles.documentElement(), QStringLiteral("w:docDefaults/w:pPrDefault/w:pPr"));
    const QDomElement grid = styleById(d, QStringLiteral("TableGrid"));
    const QList<QDomElement> tables = qt::tables(d.body());
    ASSERT_EQ(tables.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const QDomElement p = qt::cellOf(tables[qsizetype(i)], 1, 1).firstChildElement(QStringLiteral("w:p"));
        ASSERT_EQ(qt::textOf(p), QString::fromLatin1(c.what));
        const bool inGrid = qt::attribute(tables[qsizetype(i)], QStringLiteral("w:tblPr/w:tblStyle")) == "TableGrid";
        EXPECT_EQ(inGrid, c.grid) << c.what;
        for (const auto& [name, expected] :
             {std::pair{QStringLiteral("w:after"), c.after}, {QStringLiteral("w:line"), c.line}}) {
            QString seen = qt::attribute(defaults, QStringLiteral("w:spacing"), name);
            if (inGrid && qt::child(grid, QStringLiteral("w:pPr/w:spacing")).hasAttribute(name))
                seen = qt::attribute(grid, QStringLiteral("w:pPr/w:spacing"), name);
            if (qt::child(p, QStringLiteral("w:pPr/w:spacing")).hasAttribute(name))
                seen = qt::attribute(p, QStringLiteral("w:pPr/w:spacing"), name);
            EXPECT_EQ(seen, expected) << c.what << " " << qPrintable(name);
        }
    }
    QDomDocument raw;
    ASSERT_TRUE(raw.setContent(d.parts.value(QStringLiteral("word/document.xml"))));
    for (const QDomElement& p : qt::descendants(raw.documentElement(), QStringLiteral("w:p"))) {
        if (qt::textOf(p) != oneAndHalfText) continue;
        const QDomElement style = styleById(d, qt::attribute(p, QStringLiteral("w:pPr/w:pStyle")));
        EXPECT_EQ(qt::attribute(style, QStringLiteral("w:rPr/w:sz")), "22");
        EXPECT_EQ(qt::attribute(p, QStringLiteral("w:pPr/w:rPr/w:sz")), "18");
    }
}

// A clerk finds the styles by name in the word processor's list: one name
// each, made of what the style gives, the same each time the printout is made.
TEST(DocumentStyles, StyleNamesAreReadableUniqueAndTheSameEachTime) {
    auto names = [](const qt::Docx& d) {
        QStringList out;
        for (const QDomElement& s : ownStyles(d))
            out << s.attribute(QStringLiteral("w:styleId")) + u'=' + qt::attribute(s, QStringLiteral("w:name"));
        return out.join(QStringLiteral(", ")).toStdString();
    };
    const qt::Docx first = qt::finish(classList(5));
    const qt::Docx again = qt::finish(classList(5));
    EXPECT_EQ(names(first), names(again));
    const QString styles = QStringLiteral("word/styles.xml");
    EXPECT_EQ(first.parts.value(styles), again.parts.value(styles));

    // Two formats that differ only where a name does not look (the automatic
    // spacing turned off and left alone) still get names of their own; the
    // defaults' font left unset and stated read alike and share one.
    Document doc;
    ParagraphFormat noAuto = reset(Alignment::Centre);
    noAuto.spaceBeforeAuto.reset();
    noAuto.spaceAfterAuto.reset();
    addRun(addParagraph(doc.body, reset(Alignment::Centre), look(9, true)), QStringLiteral("stated"), look(9, true));
    addRun(addParagraph(doc.body, reset(Alignment::Centre), look(9, true, {}, std::nullopt)), QStringLiteral("default"),
           look(9, true, {}, std::nullopt));
    addRun(addParagraph(doc.body, noAuto, look(9, true)), QStringLiteral("no auto"), look(9, true));
    addRun(addParagraph(doc.body, reset(Alignment::Left, LineSpacing::OneAndHalf), look(8.5, false)),
           QStringLiteral("x"), look(8.5, true, true));
    const qt::Docx d = qt::finish(doc);

    QSet<QString> ids, lowerNames;
    for (const QDomElement& s : qt::children(d.styles.documentElement(), QStringLiteral("w:style"))) {
        const QString id = s.attribute(QStringLiteral("w:styleId")), name = qt::attribute(s, QStringLiteral("w:name"));
        EXPECT_FALSE(ids.contains(id)) << qPrintable(id);
        EXPECT_FALSE(lowerNames.contains(name.toLower())) << qPrintable(name);
        ids << id;
        lowerNames << name.toLower();
    }
    EXPECT_EQ(names(d), "P1=Centred 9 Bold, P2=Centred 9 Bold (2), P3=Left 11 1.5 Lines, C1=8.5 Bold Underlined Char");
    // The built-in ones stay as they were.
    for (const char* id : {"Normal", "DefaultParagraphFont", "TableNormal", "TableGrid"})
        EXPECT_FALSE(styleById(d, QString::fromLatin1(id)).isNull()) << id;
}
