// The writer's cursor model, read back from the WordprocessingML it writes.
#include "documents/docx_probe.h"
#include "documents/docx_writer.h"
#include "pictures/jpeg_structure.h"
#include "pictures/picture_file.h"
#include "documents/side_by_side.h"
#include "documents/word_report_writer.h"
#include "support/odd_files.h"
#include "support/photo_files.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::documents;
using namespace quenlo::pictures;

namespace {

WordReportWriter started() {
    WordReportWriter w;
    w.startDocument();
    w.setPageLayout(PageLayout::A4Standard);
    w.setBaseFont(12);
    w.resetParagraphSpacing();
    return w;
}

// One flat colour packs into a small file, so these pictures serve the tests of size and place,
// not those of large files. The format stores whole dots per metre: 96 dpi is 3779.5 and is
// written as 3780.
QString flatJpeg(const QTemporaryDir& dir, const QString& name, QSize size, int dpi) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    const QString path = dir.filePath(name);
    image.save(path, "JPEG");
    return path;
}

// A photo-like picture (gradients and grain, never one flat colour) at 72 dpi, as phones store them.
QString photo(const QTemporaryDir& dir, const QString& name, QSize size, int seed, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    // Unsigned arithmetic wraps, so one seed gives the same picture on each run and two seeds give
    // different ones. The top three bits of each step add 0 to 7 to the channels; without this
    // grain a photo of 2400 x 3200 would compress well below the 1 MB that several tests need.
    quint32 grain = quint32(seed) * 2654435761u + 1;
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int n = int(grain >> 29);
            // Two layouts are written: one byte a pixel for greyscale, four for the rest. A format
            // of another pixel size would be written wrongly here.
            if (format == QImage::Format_Grayscale8)
                line[x] = uchar((x / 48 + y / 64 + n) & 255);
            else
                reinterpret_cast<QRgb*>(line)[x] =
                    qRgb((x * 255 / size.width() + n + seed * 40) & 255, (y * 255 / size.height() + n) & 255, (x + y + n) / 32 & 255);
        }
    }
    // 72 dpi in dots per metre, rounded: a photo of 1000 pixels counts as 1000 pt wide, far larger
    // than its cell, so its pixels can be brought down.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "JPEG", 90));
    return path;
}

QStringList mediaParts(const qt::Docx& d) {
    QStringList media;
    for (const QString& name : d.parts.keys())
        if (name.startsWith(QLatin1String("word/media/"))) media << name;
    return media;
}

QDomElement firstTable(const qt::Docx& d) { return d.body().firstChildElement(QStringLiteral("w:tbl")); }

// A picture file as a photo stands in the printouts: in a cell 100 pt wide inside, in its 3:4 box.
qt::Docx inPhotoBox(const QString& file) {
    // 110.8 less 10.8 of margins is 100 pt, and 133 is the height of a 3:4 portrait across it,
    // rounded down. An upright 3:4 photo is therefore held by the height, at 99.75 x 133 pt. A
    // refused file is reported as a failure, but the document is still finished and returned.
    auto w = started();
    const TableRef t = w.addTableAtCursor(1, 1, TableVariant::FixedColumns, {110.8});
    w.goToCell(t, 1, 1);
    EXPECT_TRUE(w.insertPicture(file, 133));
    return qt::finish(w);
}

// The frame each picture stands in, in points.
QList<QSizeF> frames(const qt::Docx& d) {
    QList<QSizeF> out;
    // Read from the whole document in its order, so the frames come in the order the pictures were
    // inserted.
    for (const QDomElement& e : qt::descendants(d.document.documentElement(), QStringLiteral("wp:extent")))
        out << QSizeF(e.attribute(QStringLiteral("cx")).toDouble() / 12700, e.attribute(QStringLiteral("cy")).toDouble() / 12700);
    return out;
}

// A media part as a word processor reads it: its pixels as stored, and whatever tag would turn them.
struct Media {
    QImage pixels;
    QImageIOHandler::Transformations tag;
    QSize size;
};
Media readMedia(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // With the automatic turn left on, a picture still lying on its side would come back upright
    // and hide the very fault the tests look for. The tag is reported beside the pixels instead.
    reader.setAutoTransform(false);
    // Size and transformation come from the header and are asked before read() takes the pixels.
    // `size` is the size as stored, before any turn.
    Media m{QImage(), reader.transformation(), reader.size()};
    m.pixels = reader.read();
    return m;
}

// The picture, sixteen bits a channel, fading from clear at its left to opaque at its right.
QImage seeThrough(const QImage& opaque) {
    QImage faded = opaque.convertToFormat(QImage::Format_RGBA64);
    for (int y = 0; y < faded.height(); ++y)
        for (int x = 0; x < faded.width(); ++x) {
            QColor c = faded.pixelColor(x, y);
            // Integer steps across the width: column 300 of 600 gets an alpha of 127. A picture
            // that loses its transparency on the way can no longer pass for this one.
            c.setAlpha(x * 255 / faded.width());
            faded.setPixelColor(x, y, c);
        }
    return faded;
}

}  // namespace

TEST(WriterFormatting, TableAtCursorTakesTheCursorsFormattingAndTheParagraphBelowKeepsIt) {
    auto w = started();
    w.setAlignment(Alignment::Centre);
    w.setBold(true);
    // w:sz counts half-points, so 8.5 pt must come back as 17. A half size shows that the writer
    // does not round to whole points.
    w.setFontSize(8.5);
    const TableRef t = w.addTableAtCursor(2, 2, TableVariant::FixedColumns);
    EXPECT_TRUE(w.cursorIsInTable());  // the cursor stands in cell (1,1)
    w.goToCell(t, 2, 2);
    w.typeText(QStringLiteral("cell"));
    // The table is left from the cell just typed in. The formatting set before the table was made
    // has to survive both the way in and the way out.
    w.leaveTable(CellRef{t, 2, 2}, LeaveForm::DownFromCell);
    EXPECT_FALSE(w.cursorIsInTable());
    w.typeText(QStringLiteral("below"));

    const qt::Docx d = qt::finish(w);
    const QDomElement cellRun = qt::textRuns(qt::cellOf(firstTable(d), 2, 2)).value(0);
    EXPECT_TRUE(qt::isBold(cellRun));
    EXPECT_EQ(qt::attribute(cellRun, QStringLiteral("w:rPr/w:sz")), QStringLiteral("17"));
    EXPECT_EQ(qt::attribute(cellRun, QStringLiteral("w:rPr/w:rFonts"), QStringLiteral("w:ascii")), QStringLiteral("Tahoma"));
    EXPECT_EQ(qt::attribute(qt::cellOf(firstTable(d), 2, 2), QStringLiteral("w:p/w:pPr/w:jc")), QStringLiteral("center"));
    // An empty cell carries the formatting too, for what is typed there later.
    EXPECT_EQ(qt::attribute(qt::cellOf(firstTable(d), 1, 2), QStringLiteral("w:p/w:pPr/w:rPr/w:sz")), QStringLiteral("17"));

    const QDomElement after = firstTable(d).nextSiblingElement();
    ASSERT_EQ(after.tagName(), QStringLiteral("w:p"));
    EXPECT_EQ(qt::textOf(after), QStringLiteral("below"));
    EXPECT_TRUE(qt::isBold(qt::textRuns(after).value(0)));
}

TEST(WriterSelections, FormattingOfASelectionReachesTextTypedIntoItsCellsLater) {
    auto w = started();
    w.setBold(false);
    const TableRef t = w.addTableAtCursor(3, 3, TableVariant::FitToWindow);
    // Three selections overlap: the table gets the line spacing, column 2 the alignment, row 1 the
    // bold. The cells are still empty, so each one has to remember its formatting until something
    // is typed. Cell (1,2) carries all three.
    w.selectTable(t);
    w.setLineSpacing(LineSpacing::OneAndHalf);
    w.selectColumn(t, 2);
    w.setAlignment(Alignment::Left);
    w.selectRow(t, 1);
    w.setBold(true);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            w.goToCell(t, r, c);
            w.typeText(QStringLiteral("r%1c%2").arg(r).arg(c));
        }
    // The table is left before more is typed, so that the last paragraph shows the formatting
    // outside the selection.
    w.leaveTable(t, LeaveForm::NextLineFromLastCell);
    w.typeText(QStringLiteral("after"));

    const qt::Docx d = qt::finish(w);
    const QDomElement tbl = firstTable(d);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_TRUE(qt::isBold(qt::textRuns(qt::cellOf(tbl, 1, c)).value(0))) << c;
        EXPECT_FALSE(qt::isBold(qt::textRuns(qt::cellOf(tbl, 2, c)).value(0))) << c;
        // Single spacing is 240, so one and a half lines are 360.
        EXPECT_EQ(qt::attribute(qt::cellOf(tbl, 3, c), QStringLiteral("w:p/w:pPr/w:spacing"), QStringLiteral("w:line")),
                  QStringLiteral("360"));
    }
    EXPECT_EQ(qt::attribute(qt::cellOf(tbl, 3, 2), QStringLiteral("w:p/w:pPr/w:jc")), QStringLiteral("left"));
    // No alignment was set before the table, so a cell outside column 2 must carry no w:jc at all.
    EXPECT_TRUE(qt::attribute(qt::cellOf(tbl, 3, 1), QStringLiteral("w:p/w:pPr/w:jc")).isEmpty());
    // Nothing outside the table took the table's line spacing.
    const QDomElement after = tbl.nextSiblingElement();
    EXPECT_EQ(qt::textOf(after), QStringLiteral("after"));
    EXPECT_EQ(qt::attribute(after, QStringLiteral("w:pPr/w:spacing"), QStringLiteral("w:line")), QStringLiteral("240"));
}

TEST(WriterCells, TypingOverACellReplacesItsTextAndTheEmptyTextKeepsIt) {
    auto w = started();
    const TableRef t = w.addTableAtCursor(1, 1, TableVariant::FixedColumns);
    w.goToCell(t, 1, 1);
    w.typeText(QStringLiteral("first"));
    // Going to a cell selects its whole content, so what is typed next replaces it. "first" gives
    // way to the two lines typed here.
    w.goToCell(t, 1, 1);
    w.typeText(QStringLiteral("second\rline"));
    w.goToCell(t, 1, 1);
    // The empty text neither deletes the content nor gives up the selection. Blocks that fill a
    // cell with a value that may be empty rely on this.
    w.typeText(QString());
    EXPECT_FALSE(w.goToCell(t, 2, 1).isValid());  // no such cell: the selection stays
    w.typeText(QStringLiteral(" more"));  // still on the selected cell: replaces it
    const qt::Docx d = qt::finish(w);
    // The refused move to row 2 of a table of one row left the selection where it was, so " more"
    // has replaced both earlier lines.
    EXPECT_EQ(qt::paragraphTexts(qt::cellOf(firstTable(d), 1, 1)), QStringList{QStringLiteral(" more")});
}

TEST(WriterNesting, SeveralTablesNestInOneCellAndTheCursorLeavesEachInTurn) {
    auto w = started();
    const TableRef outer = w.addTableAtCursor(1, 3, TableVariant::FitToWindow, {350, 75, 350});
    // Given as a least height, not an exact one: a row fixed at 7 pt would cut off the tables
    // nested in it. w:hRule is read back below.
    w.setRowHeight(outer, 7);
    const CellRef left = w.goToCell(outer, 1, 1);
    // The return opens a paragraph under the heading, and that is where the nested table goes.
    w.typeText(QStringLiteral("Heading\r"));
    const TableRef first = w.addNestedTable(left, 2, 2, TableBehaviour::Word9, AutoFit::Window);
    w.goToCell(first, 2, 2);
    w.typeText(QStringLiteral("a"));
    w.leaveTable(CellRef{first, 2, 2}, LeaveForm::DownFromCell);
    // Leaving a nested table climbs one level only. Code that wants to be out of the outer table
    // has to take another step.
    EXPECT_EQ(w.cursorTable(), outer);  // below the inner table, still in the outer cell
    w.typeText(QStringLiteral("between\r"));
    // The outer table is named here, not a cell of it, and the new table lands below "between",
    // where the cursor stands in the left cell.
    const TableRef second = w.addNestedTable(outer, 1, 2, TableBehaviour::Default, AutoFit::Omitted);
    w.goToCell(second, 1, 2);
    w.typeText(QStringLiteral("b"));
    w.leaveTable(CellRef{second, 1, 2}, LeaveForm::DownFromCursor);
    w.typeText(QStringLiteral("end of cell"));
    // A table taking the place of the whole right cell.
    const TableRef header = w.addNestedTable(CellRef{outer, 1, 3}, 1, 3, TableBehaviour::Default, AutoFit::Window,
                                             NestedAnchor::WholeCell, {70, 200, 70});
    w.goToCell(header, 1, 2);
    w.typeText(QStringLiteral("School"));
    w.leaveTable(CellRef{header, 1, 2});
    w.typeText(QStringLiteral("under header"));
    // The cursor stands on the last line of the only row, so one line further down leads out of
    // the outer table.
    w.goToNextLine();  // out of the outer table
    EXPECT_FALSE(w.cursorIsInTable());
    w.typeText(QStringLiteral("below"));

    const qt::Docx d = qt::finish(w);
    const QDomElement tbl = firstTable(d);
    const QDomElement cell = qt::cellOf(tbl, 1, 1);
    // The cell's properties are skipped, and the order of its blocks is kept. Each table is
    // followed by a paragraph: WordprocessingML wants a cell to end with one, and a word processor
    // refuses a cell that ends with a table.
    QStringList kinds;
    for (QDomElement e = cell.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() != QLatin1String("w:tcPr")) kinds << e.tagName();
    EXPECT_EQ(kinds, (QStringList{"w:p", "w:tbl", "w:p", "w:tbl", "w:p"}));
    EXPECT_EQ(qt::paragraphTexts(cell), (QStringList{"Heading", "between", "end of cell"}));
    const auto inner = qt::children(cell, QStringLiteral("w:tbl"));
    EXPECT_EQ(qt::textOf(qt::cellOf(inner.value(0), 2, 2)), QStringLiteral("a"));
    EXPECT_EQ(qt::textOf(qt::cellOf(inner.value(1), 1, 2)), QStringLiteral("b"));
    const QDomElement right = qt::cellOf(tbl, 1, 3);
    // The first child is w:tcPr. The table comes straight after it, so the whole-cell anchor
    // leaves no empty paragraph above the header.
    EXPECT_EQ(right.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("w:tbl"));  // at the top
    EXPECT_EQ(qt::paragraphTexts(right), QStringList{QStringLiteral("under header")});
    EXPECT_EQ(qt::attribute(tbl, QStringLiteral("w:tr/w:trPr/w:trHeight"), QStringLiteral("w:hRule")),
              QStringLiteral("atLeast"));
    EXPECT_EQ(qt::textOf(tbl.nextSiblingElement()), QStringLiteral("below"));
}

TEST(WriterNesting, ATableAddedRightAfterAnotherStandsInItsFirstCell) {
    auto w = started();
    const TableRef outer = w.addTableAtCursor(1, 1, TableVariant::FitToWindow);
    // Adding a table leaves the cursor in its cell (1,1), so the second one nests instead of
    // following. Whoever wants two tables below each other has to call leaveTable() in between.
    const TableRef inner = w.addTableAtCursor(1, 1, TableVariant::FitToWindow);
    EXPECT_EQ(w.cursorTable(), inner);
    const qt::Docx d = qt::finish(w);
    EXPECT_FALSE(qt::cellOf(firstTable(d), 1, 1).firstChildElement(QStringLiteral("w:tbl")).isNull());
    EXPECT_TRUE(outer.isValid());
}

TEST(WriterShading, EachFormOfShadedRow) {
    // What each form adds to the shading: bold text, an exact height of 30 pt, and text running
    // upward.
    const struct {
        ShadeForm form;
        bool bold;
        bool exact30;
        bool upward;
    } cases[] = {
        {ShadeForm::Shading, false, false, false},
        {ShadeForm::ShadingAndBold, true, false, false},
        {ShadeForm::Heading, true, true, true},
        {ShadeForm::HeadingUpright, true, true, false},
    };
    for (const auto& c : cases) {
        auto w = started();
        // Bold is switched off first, so that bold text in the shaded row can come from the form
        // alone, and its absence in row 2 shows that it does not spread.
        w.setBold(false);
        const TableRef t = w.addTableAtCursor(2, 3, TableVariant::FitToWindow);
        w.styleTable(t);
        w.shadeRow(t, c.form);
        for (int col = 1; col <= 3; ++col) {
            w.goToCell(t, 1, col);
            w.typeText(QStringLiteral("Head"));
        }
        w.goToCell(t, 2, 1);
        w.typeText(QStringLiteral("body"));
        const qt::Docx d = qt::finish(w);
        const QDomElement tbl = firstTable(d);
        const int form = int(c.form);
        EXPECT_EQ(qt::attribute(tbl, QStringLiteral("w:tblPr/w:tblStyle")), QStringLiteral("TableGrid")) << form;
        for (int col = 1; col <= 3; ++col) {
            const QDomElement cell = qt::cellOf(tbl, 1, col);
            EXPECT_EQ(qt::attribute(cell, QStringLiteral("w:tcPr/w:shd"), QStringLiteral("w:fill")), QStringLiteral("00CCFF"));
            EXPECT_EQ(qt::isBold(qt::textRuns(cell).value(0)), c.bold) << form;
            // The comparison gives a plain yes or no, so a missing direction and a different one
            // both count as not upward.
            EXPECT_EQ(qt::attribute(cell, QStringLiteral("w:tcPr/w:textDirection")) == QStringLiteral("btLr"), c.upward);
        }
        const QDomElement height = qt::child(tbl, QStringLiteral("w:tr/w:trPr/w:trHeight"));
        EXPECT_EQ(!height.isNull(), c.exact30) << form;
        if (c.exact30) {
            // 30 pt in twentieths of a point. The exact rule keeps the row at that height whatever
            // its text needs.
            EXPECT_EQ(height.attribute(QStringLiteral("w:val")), QStringLiteral("600"));
            EXPECT_EQ(height.attribute(QStringLiteral("w:hRule")), QStringLiteral("exact"));
        }
        EXPECT_FALSE(qt::isBold(qt::textRuns(qt::cellOf(tbl, 2, 1)).value(0))) << form;
        EXPECT_TRUE(qt::attribute(qt::cellOf(tbl, 2, 1), QStringLiteral("w:tcPr/w:shd"), QStringLiteral("w:fill")).isEmpty());
    }
}

TEST(WriterPictures, APictureAtItsOwnSizeAndAMissingOneLeftOut) {
    QTemporaryDir dir;
    const QString at96 = flatJpeg(dir, QStringLiteral("a.jpg"), {120, 60}, 96);
    // The same pixels at twice the density have to come out at half the size, which shows that the
    // file's own density is used.
    const QString at192 = flatJpeg(dir, QStringLiteral("b.jpg"), {120, 60}, 192);
    const QString wide = flatJpeg(dir, QStringLiteral("c.jpg"), {1200, 300}, 96);
    auto w = started();
    EXPECT_TRUE(w.insertPicture(at96));
    // A missing file returns false and leaves no drawing: of the five insertions four extents are
    // counted below.
    EXPECT_FALSE(w.insertPicture(dir.filePath(QStringLiteral("missing.jpg"))));
    w.typeText(QStringLiteral("after\r"));
    EXPECT_TRUE(w.insertPicture(at192));
    EXPECT_TRUE(w.insertPicture(at96));  // the same file is stored once
    const TableRef t = w.addTableAtCursor(1, 1, TableVariant::FixedColumns, {100});
    w.goToCell(t, 1, 1);
    EXPECT_TRUE(w.insertPicture(wide));

    const qt::Docx d = qt::finish(w);
    const auto extents = qt::descendants(d.document.documentElement(), QStringLiteral("wp:extent"));
    ASSERT_EQ(extents.size(), 4);
    EXPECT_EQ(extents[0].attribute(QStringLiteral("cx")), QString::number(90 * 12700));  // 120 px at 96 dpi
    EXPECT_EQ(extents[0].attribute(QStringLiteral("cy")), QString::number(45 * 12700));
    EXPECT_EQ(extents[1].attribute(QStringLiteral("cx")), QString::number(45 * 12700));  // at 192 dpi
    // Wider than its 100 pt cell: brought down to the cell's text width, shape kept.
    EXPECT_EQ(extents[3].attribute(QStringLiteral("cx")).toLongLong(), qRound64((100 - 10.8) * 12700));
    // 1200 x 300 pixels at 96 dpi are 900 x 225 pt. The width comes down to 89.2 pt, and a quarter
    // of it, 22.3 pt, is the height.
    EXPECT_EQ(extents[3].attribute(QStringLiteral("cy")).toLongLong(), qRound64((100 - 10.8) / 4 * 12700));
    EXPECT_EQ(qt::paragraphTexts(d.body()).value(0), QStringLiteral("after"));
    QStringList media;
    for (const QString& name : d.parts.keys())
        if (name.startsWith(QLatin1String("word/media/"))) media << name;
    // Three files for four drawings: the first one is used twice and both drawings refer to one
    // part.
    EXPECT_EQ(media.size(), 3);
    EXPECT_TRUE(d.parts.value(QStringLiteral("[Content_Types].xml")).contains("Extension=\"jpeg\""));
}

TEST(WriterPictures, APictureIsFittedInsideItsBoxByWidthAndHeightShapeKept) {
    QTemporaryDir dir;
    // The smaller of the two ratios decides, and a picture is not enlarged. 400 x 800 pixels are
    // 300 x 600 pt; 100 / 300 is a third and 120 / 600 a fifth, so it is shown at a fifth, 60 x
    // 120. 800 x 400 pixels are 600 x 300 pt, and there the width decides with a sixth: 100 x 50.
    const struct {
        QSize pixels;  // at 96 dpi: three quarters of them in points
        std::optional<double> boxHeight;
        double width, height;  // shown, in a cell 100 pt wide inside
    } cases[] = {
        {{80, 80}, 100, 60, 60},          // smaller than its box: its own size
        {{400, 800}, 120, 60, 120},       // a tall photo: by the height
        {{800, 400}, 120, 100, 50},       // a banner: by the width
        {{400, 800}, std::nullopt, 100, 200},  // no box given: by the width alone
        {{100, 1000}, 120, 12, 120},      // a thin strip
    };
    auto w = started();
    // One column for each case, each 110.8 pt wide, which leaves 100 pt inside the margins.
    const TableRef t = w.addTableAtCursor(1, int(std::size(cases)), TableVariant::FixedColumns,
                                          QList<double>(int(std::size(cases)), 110.8));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        w.goToCell(t, 1, i + 1);
        const QString file = flatJpeg(dir, QStringLiteral("%1.jpg").arg(i), cases[i].pixels, 96);
        EXPECT_TRUE(w.insertPicture(file, cases[i].boxHeight));
    }
    const qt::Docx d = qt::finish(w);
    const auto extents = qt::descendants(d.document.documentElement(), QStringLiteral("wp:extent"));
    ASSERT_EQ(extents.size(), qsizetype(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_NEAR(extents[i].attribute(QStringLiteral("cx")).toDouble() / 12700, cases[i].width, 0.01) << i;
        EXPECT_NEAR(extents[i].attribute(QStringLiteral("cy")).toDouble() / 12700, cases[i].height, 0.01) << i;
    }
}

TEST(PictureFiles, OnlyARegularFileIsReadAndNothingElseIsWaitedOnOrReadForEver) {
    QTemporaryDir dir;
    for (const qt::OddFileKind& odd : qt::oddFiles()) {
        SCOPED_TRACE(odd.name);
        const QString path = dir.filePath(QStringLiteral("odd.jpg"));
        ASSERT_TRUE(qt::putOddFile(path, odd.kind));
        // Made anew in each round and declared ahead of the first read: a read that waits for data
        // that does not come would otherwise stop the whole run.
        qt::HangGuard guard(QStringLiteral("reading %1").arg(QLatin1String(odd.name)), 20);
        EXPECT_FALSE(readPictureBytes(path));
        auto w = started();
        EXPECT_FALSE(w.insertPicture(path));
    }
    // A regular file larger than any photo is not read either (sparse: it takes no room).
    const QString huge = dir.filePath(QStringLiteral("huge.jpg"));
    const QString small = photo(dir, QStringLiteral("small.jpg"), {60, 80}, 1);
    ASSERT_TRUE(QFile::copy(small, huge));
    // The file starts with the bytes of a sound photo and is one byte over the limit, so it can be
    // refused for its size alone.
    ASSERT_TRUE(QFile::resize(huge, kMostPictureBytes + 1));
    EXPECT_FALSE(readPictureBytes(huge));
    EXPECT_TRUE(readPictureBytes(small));
    // A link to a photo is that photo.
    const QString link = dir.filePath(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(small, link));
    // Two refusals would compare equal as well. That the small file is read at all is settled by
    // the two checks before the link is made.
    EXPECT_EQ(readPictureBytes(link), readPictureBytes(small));
}

TEST(PictureFiles, APhotoTooLargeToDecodeWholeIsStillBroughtDownTo300DpiOfItsBox) {
    QTemporaryDir dir;
    // 144 million pixels: more than Qt decodes whole.
    const QString path = photo(dir, QStringLiteral("scan.jpg"), {12000, 12000}, 2, QImage::Format_Grayscale8);
    auto w = started();
    const TableRef t = w.addTableAtCursor(1, 1, TableVariant::FixedColumns, {110.8});
    w.goToCell(t, 1, 1);
    // The box is taller than it is wide, so a square scan is held by the width of 100 pt.
    ASSERT_TRUE(w.insertPicture(path, 133));
    const qt::Docx d = qt::finish(w);
    const QStringList media = mediaParts(d);
    ASSERT_EQ(media.size(), 1);
    const QByteArray embedded = d.parts.value(media[0]);
    // The scan has 144 million pixels and must not travel with the document. Under 1 MB shows that
    // a brought-down copy was packed and not the file itself.
    EXPECT_LT(embedded.size(), 1 << 20);
    QBuffer buffer;
    buffer.setData(embedded);
    const QSize pixels = QImageReader(&buffer).size();
    // Shown 100 pt square (its cell's text width): 417 pixels at 300 dpi.
    EXPECT_LE(pixels.width(), int(std::ceil(100.0 / 72 * 300)));
    // 100 pt at 300 dpi are 416.67 pixels: the bounds let 415 to 417 through.
    EXPECT_GE(pixels.width(), int(100.0 / 72 * 300) - 1);
    EXPECT_EQ(pixels.width(), pixels.height());
    const auto extents = qt::descendants(d.document.documentElement(), QStringLiteral("wp:extent"));
    ASSERT_EQ(extents.size(), 1);
    EXPECT_NEAR(extents[0].attribute(QStringLiteral("cx")).toDouble() / 12700, 100, 0.01);
}

TEST(PictureFiles, APhonePhotoIsToldWholeOrCutOffAndIsReadAgainAsItWasWhenPacked) {
    QTemporaryDir dir;
    const QString whole = photo(dir, QStringLiteral("whole.jpg"), {2400, 3200}, 4);
    const QByteArray bytes = *readPictureBytes(whole);
    // Below that size the bytes would be kept from the check to the packing, and the replaced file
    // further down would not be read again. The test would then pass through the wrong path.
    ASSERT_GT(bytes.size(), 1 << 20);  // larger than a photo that is held
    const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The header is complete and states the full size; what is missing is the rest of the scan and
    // the end marker. The photo must be refused from that.
    f.write(bytes.left(bytes.size() * 3 / 4));
    f.close();
    const QString changed = dir.filePath(QStringLiteral("changed.jpg"));
    ASSERT_TRUE(QFile::copy(whole, changed));
    auto w = started();
    EXPECT_FALSE(w.insertPicture(cut));
    EXPECT_TRUE(w.insertPicture(whole, 133));
    // A byte-for-byte copy under another name: both are accepted, and at this point both have
    // their drawing.
    EXPECT_TRUE(w.insertPicture(changed, 133));
    // Replaced by another picture before the document is packed.
    ASSERT_TRUE(QFile::remove(changed));
    photo(dir, QStringLiteral("changed.jpg"), {2000, 3000}, 5);
    const qt::Docx d = qt::finish(w);
    // Three insertions, one drawing: `cut` was refused at once, and `changed` was dropped at
    // packing because its file is no longer the one that was checked.
    EXPECT_EQ(qt::descendants(d.body(), QStringLiteral("w:drawing")).size(), 1);
    ASSERT_EQ(mediaParts(d).size(), 1);
    QBuffer buffer;
    buffer.setData(d.parts.value(mediaParts(d)[0]));
    // 99.75 pt at 300 dpi are 415.6 pixels, so 416; the height follows from the shape, 416 x 4 / 3
    // = 554.7, so 555.
    EXPECT_EQ(QImageReader(&buffer).size(), QSize(416, 555));  // 99.75 pt wide (by its box of 133 pt) at 300 dpi
}

TEST(PictureFiles, APictureThatPassesItsCheckButDoesNotDecodeIsLeftOutOfTheDocumentAndItsPackage) {
    QTemporaryDir dir;
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    // Its image data spoilt and its CRC made to match, its header and end left whole: what decoding alone finds.
    QByteArray data = qt::pngChunkData(png, "IDAT");
    // The bytes are flipped at the start of the compressed stream, where the inflater meets them
    // first. qt::pngChunk() then frames the data anew, so a reader that compares checksums alone
    // finds nothing wrong.
    for (qsizetype i = 0; i < 16 && i < data.size(); ++i) data[i] = char(data[i] ^ 0x5A);
    // A chunk is its data and 12 bytes more: length, name and CRC at four each. The whole old
    // chunk goes and one of the same length takes its place.
    png.replace(qt::pngChunkAt(png, "IDAT"), 12 + data.size(), qt::pngChunk("IDAT", data));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png);
    f.close();
    const QString good = photo(dir, QStringLiteral("good.jpg"), {300, 400}, 3);
    auto w = started();
    EXPECT_TRUE(w.insertPicture(broken));
    w.typeText(QStringLiteral("between\r"));
    EXPECT_TRUE(w.insertPicture(good));
    const qt::Docx d = qt::finish(w);  // the package checked whole: no relationship to a missing part
    EXPECT_EQ(qt::descendants(d.body(), QStringLiteral("w:drawing")).size(), 1);
    // The name is fixed when the picture is inserted. image1 belonged to the broken one and stays
    // unused, and the numbers are not closed up.
    EXPECT_EQ(mediaParts(d), QStringList{QStringLiteral("word/media/image2.jpeg")});
    EXPECT_FALSE(d.parts.value(QStringLiteral("word/_rels/document.xml.rels")).contains("image1"));
    EXPECT_EQ(qt::paragraphTexts(d.body()).value(0), QStringLiteral("between"));
}

TEST(PictureFiles, ADocumentOfManyPhotosIsTheSameByteForByteWhateverTheThreads) {
    QTemporaryDir dir;
    auto w = started();
    const TableRef t = w.addTableAtCursor(2, 4, TableVariant::FixedColumns, QList<double>(4, 110.8));
    for (int i = 0; i < 8; ++i) {
        // Row by row: photo 6 goes to row 2, column 3.
        w.goToCell(t, i / 4 + 1, i % 4 + 1);
        // Half in their box, made while the document is built; half with no box, whose cell
        // is narrower than the page they were expected to fill, made again when packed.
        ASSERT_TRUE(w.insertPicture(photo(dir, QStringLiteral("%1.jpg").arg(i), {900, 1200}, i),
                                    i % 2 ? std::optional<double>(133) : std::nullopt));
    }
    limitThreads(1);
    const auto one = docxBytes(*w.document());
    limitThreads(8);
    // The same document is packed a second time with nothing changed between, so a difference can
    // come from the threads alone: from the order in which pictures are finished, or from
    // something the first packing left behind.
    const auto eight = docxBytes(*w.document());
    limitThreads(0);
    ASSERT_TRUE(one && eight);
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole packages.
    EXPECT_TRUE(*one == *eight);
    const qt::Docx d = qt::finish(w);
    const QStringList media = mediaParts(d);
    ASSERT_EQ(media.size(), 8);
    // Pairs media[i] with photo i, which holds while the names sort as their numbers do. image1 to
    // image8 do; with ten photos image10 would come before image2.
    for (int i = 0; i < 8; ++i) {
        QBuffer buffer;
        buffer.setData(d.parts.value(media[i]));
        // 300 dpi of 99.75 pt (by its box's height) or of 100 pt (its cell's width).
        EXPECT_EQ(QImageReader(&buffer).size().width(), i % 2 ? 416 : 417) << media[i].toStdString();
    }
}

TEST(PictureFiles, ATaggedPhotoIsUprightInItsFrameAndInWhatThePackageHoldsLargeOrSmall) {
    QTemporaryDir dir;
    // A small one keeps its own bytes unless turned; a large one (over 1 MB) is checked by its head.
    const QImage small = qt::cornersPicture({150, 200}), large = qt::cornersPicture({2400, 3200}, true);
    // The four orientations that are plain turns: upright, half round, and a quarter to either
    // side. The mirrored ones are covered by the test of all eight tags further down.
    for (const int tag : {1, 3, 6, 8})
        for (const bool isLarge : {false, true}) {
            SCOPED_TRACE(testing::Message() << "tag " << tag << (isLarge ? ", large" : ", small"));
            const QString file = dir.filePath(QStringLiteral("%1-%2.jpg").arg(tag).arg(isLarge));
            ASSERT_TRUE(qt::writeFile(file, qt::taggedJpeg(isLarge ? large : small, tag)));
            if (isLarge) {
                // The large case has to be over 1 MB, or it would take the same path as the small
                // one and test nothing new.
                ASSERT_GT(QFile(file).size(), 1 << 20);
            }
            const qt::Docx d = inPhotoBox(file);
            // Upright 3:4 at 96 dpi (no JFIF density after the tag): held by the box's height.
            ASSERT_EQ(frames(d).size(), 1);
            // The small photo is 150 x 200 pixels, 112.5 x 150 pt at 96 dpi, and even that is
            // taller than the box. Both sizes therefore end at 133 pt high and 99.75 wide.
            EXPECT_NEAR(frames(d)[0].width(), 99.75, 0.01);
            EXPECT_NEAR(frames(d)[0].height(), 133, 0.01);
            ASSERT_EQ(mediaParts(d).size(), 1);
            const Media m = readMedia(d.parts.value(mediaParts(d)[0]));
            EXPECT_EQ(m.tag, QImageIOHandler::TransformationNone) << "nothing may turn it again";
            // Under tags 6 and 8 the file itself is stored wider than high. A part higher than
            // wide shows that the pixels were really turned and not just the frame.
            EXPECT_LT(m.size.width(), m.size.height());
            // The corners are read from the stored pixels without applying a tag. A picture turned
            // the wrong way, twice or mirrored gives the colours in another order.
            EXPECT_EQ(qt::cornerColours(m.pixels), QStringLiteral("red green blue yellow"));
        }
}

TEST(PictureFiles, WhatFollowsAJpegsEndIsNoPartOfItAndOneCutOffInItsLastScanIsLeftOut) {
    QTemporaryDir dir;
    const QByteArray small = qt::jpegBytes(qt::cornersPicture({150, 200}));
    const QByteArray large = qt::jpegBytes(qt::cornersPicture({2400, 3200}, true));
    // A progressive one, cut halfway through its last scan.
    const auto cutInLastScan = [](const QImage& image) {
        const QByteArray whole = qt::jpegBytes(image, 90, true);
        // FF DA starts a scan. Within coded data an FF byte is followed by a 00 or a restart
        // marker, so the last match is a real scan header and not part of the picture.
        const qsizetype lastScan = whole.lastIndexOf(QByteArray("\xFF\xDA", 2));
        // Everything up to the last scan is complete and would already show the whole picture,
        // only coarser. The end marker is missing, and by that the file counts as cut off.
        return whole.left(lastScan + (whole.size() - lastScan) / 2);
    };
    const QByteArray smallCut = cutInLastScan(qt::cornersPicture({150, 200}));
    const QByteArray largeCut = cutInLastScan(qt::cornersPicture({2400, 3200}, true));
    // `tail` is appended behind the end marker; `cut` says that the JPEG itself is incomplete and
    // must be refused.
    const struct {
        const char* name;
        QByteArray tail;
        bool cut;
    } cases[] = {
        {"a motion photo's video", qt::motionVideo(), false},
        {"an HDR photo's second picture", qt::secondPicture(), false},
        {"padding", qt::zeroPadding(), false},
        {"nothing, cut off in its last scan", QByteArray(), true},
    };
    for (const auto& c : cases)
        for (const bool isLarge : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (isLarge ? ", large" : ", small"));
            // The cut files replace the whole ones first, then the size is chosen. The tail of a
            // cut case is empty, so that nothing stands behind the break.
            const QByteArray jpeg = c.cut ? (isLarge ? largeCut : smallCut) : isLarge ? large : small;
            const QString file = dir.filePath(QStringLiteral("photo.jpg"));
            ASSERT_TRUE(qt::writeFile(file, jpeg + c.tail));
            auto w = started();
            EXPECT_EQ(w.insertPicture(file, 133), !c.cut);
            const qt::Docx d = qt::finish(w);
            EXPECT_EQ(qt::descendants(d.body(), QStringLiteral("w:drawing")).size(), c.cut ? 0 : 1);
            // A refused photo has no media part, so there is nothing more to look at.
            if (c.cut) continue;
            ASSERT_EQ(mediaParts(d).size(), 1);
            const QByteArray media = d.parts.value(mediaParts(d)[0]);
            // The small one is fine enough as it is: the package holds it alone, without what followed it.
            if (!isLarge) {
                EXPECT_EQ(media, jpeg);
            }
            // Holds for the large ones too, whose bytes are made anew: what followed the end must
            // not have been taken for the picture.
            EXPECT_EQ(qt::cornerColours(readMedia(media).pixels), QStringLiteral("red green blue yellow"));
        }
}

// A large photo is checked by its header when its file ends with an end
// marker; its scans are walked when it is packed, and it is left out there
// if they do not hold together.
TEST(PictureFiles, ALargePhotoWhoseScansDoNotHoldTogetherBehindAWholeHeaderIsLeftOutWhenPacked) {
    QTemporaryDir dir;
    const QByteArray whole = qt::jpegBytes(qt::cornersPicture({2400, 3200}, true), 90, true);
    ASSERT_GT(whole.size(), 1 << 20);
    QByteArray comments;
    // The marker FF FE with length 2, which counts just the length field itself: a comment without
    // text. 2000 of them are 8000 bytes, so the file hardly grows.
    for (int i = 0; i < 2000; ++i) comments += QByteArray("\xFF\xFE\x00\x02", 4);
    QByteArray broken = whole;
    // Put in before the last scan, behind the header and well ahead of the end marker. Both ends
    // of the file look sound, and only a walk through all its segments meets them.
    broken.insert(whole.lastIndexOf(QByteArray("\xFF\xDA", 2)), comments);  // more segments than any camera writes
    const QString wholeFile = dir.filePath(QStringLiteral("whole.jpg")), brokenFile = dir.filePath(QStringLiteral("broken.jpg"));
    ASSERT_TRUE(qt::writeFile(wholeFile, whole));
    ASSERT_TRUE(qt::writeFile(brokenFile, broken));
    auto w = started();
    // The result is not checked, because the test is about the finished document: whichever step
    // drops the photo, one drawing is left.
    w.insertPicture(brokenFile, 133);
    EXPECT_TRUE(w.insertPicture(wholeFile, 133));
    const qt::Docx d = qt::finish(w);
    // The sound photo after it is not affected by the one left out.
    EXPECT_EQ(qt::descendants(d.body(), QStringLiteral("w:drawing")).size(), 1);
    ASSERT_EQ(mediaParts(d).size(), 1);
    EXPECT_EQ(qt::cornerColours(readMedia(d.parts.value(mediaParts(d)[0])).pixels), QStringLiteral("red green blue yellow"));
}

TEST(PictureFiles, APhotoOfAnotherKindBroughtDownIsEmbeddedAsAJpegUnlessItNeedsItsTransparency) {
    QTemporaryDir dir;
    const QImage opaque = qt::cornersPicture({600, 800}, true);
    // Each case holds the same picture, so that the kind of file is all that differs. The first
    // four have no use for transparency and become JPEGs; the last fades across its width and has
    // to stay a PNG.
    const struct {
        const char* name;
        QByteArray file;
        const char* embedded;  // its kind in the package
    } cases[] = {
        {"PNG", qt::imageBytes(opaque, "PNG"), "jpeg"},
        {"16-bit PNG", qt::imageBytes(opaque.convertToFormat(QImage::Format_RGBX64), "PNG"), "jpeg"},
        {"palette PNG", qt::imageBytes(opaque.convertToFormat(QImage::Format_Indexed8), "PNG"), "jpeg"},
        {"BMP", qt::imageBytes(opaque, "BMP"), "jpeg"},
        {"16-bit PNG with transparency", qt::imageBytes(seeThrough(opaque), "PNG"), "png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ending says nothing about the content, so the kind has to be found from the bytes.
        const QString file = dir.filePath(QStringLiteral("photo.img"));
        ASSERT_TRUE(qt::writeFile(file, c.file));
        const qt::Docx d = inPhotoBox(file);
        const QString name = QStringLiteral("image1.") + QLatin1String(c.embedded);
        ASSERT_EQ(mediaParts(d), QStringList{QStringLiteral("word/media/") + name});
        const QByteArray media = d.parts.value(mediaParts(d)[0]);
        if (QByteArray(c.embedded) == "jpeg") {
            // 200 kB: a brought-down photo stored without loss would be larger than a JPEG needs
            // to be.
            EXPECT_LT(media.size(), 200 << 10);
        }
        QBuffer buffer;
        buffer.setData(media);
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format(), QByteArray(c.embedded));
        // 600 x 800 has the 3:4 shape, so the box gives 99.75 x 133 pt, which is 416 x 555 pixels
        // at 300 dpi.
        EXPECT_EQ(reader.size(), QSize(416, 555));
        // Eight bits a channel.
        EXPECT_LE(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel(), 32);
        EXPECT_EQ(qt::cornerColours(reader.read()), QStringLiteral("red green blue yellow"));
        EXPECT_TRUE(d.parts.value(QStringLiteral("[Content_Types].xml"))
                        .contains("<Default Extension=\"" + QByteArray(c.embedded) + "\" ContentType=\"image/" + c.embedded));
        // The ending has to agree in four places: the part's name, the content type, the
        // relationship and the name of the drawing. A picture that changes its kind on the way
        // would break the package if one of them kept the old one.
        EXPECT_TRUE(d.parts.value(QStringLiteral("word/_rels/document.xml.rels")).contains("Target=\"media/" + name.toLatin1()));
        EXPECT_TRUE(d.parts.value(QStringLiteral("word/document.xml")).contains("name=\"" + name.toLatin1()));
    }
}

TEST(PictureFiles, APaletteLogoIsBroughtDownInFullColour) {
    QTemporaryDir dir;
    // A logo of soft gradients, saved with a palette of its own.
    QImage drawn(600, 600, QImage::Format_RGB32);
    // Red rises to the right, green downward, and blue runs from 54 to 202 along the diagonal. The
    // colours are far more than the 256 a palette can hold.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x) drawn.setPixel(x, y, qRgb(x * 255 / 599, y * 255 / 599, 128 + (x - y) / 8));
    // Without dithering each pixel takes the nearest entry of the palette, which leaves visible
    // steps. Bringing the picture down has to mix colours across these steps, and the mixed ones
    // are not in the palette.
    const QImage palette = drawn.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(qt::writeFile(file, qt::imageBytes(palette, "PNG")));
    auto w = started();
    const TableRef t = w.addTableAtCursor(1, 1, TableVariant::FixedColumns, {80});
    w.goToCell(t, 1, 1);
    // The box is as high as the cell is wide inside, 69.2 pt, so the square logo fills it both
    // ways.
    ASSERT_TRUE(w.insertPicture(file, 80 - 10.8));
    const qt::Docx d = qt::finish(w);
    ASSERT_EQ(mediaParts(d).size(), 1);
    const QImage embedded = readMedia(d.parts.value(mediaParts(d)[0])).pixels;
    ASSERT_EQ(embedded.size(), QSize(289, 289));  // 69.2 pt at 300 dpi
    // The picture to compare with is turned into full colour first and scaled then. In the other
    // order the mixed colours would be lost.
    const QImage full = palette.convertToFormat(QImage::Format_RGB32).scaled(embedded.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // 35 dB leaves room for the loss of a JPEG and for another scaling filter, but not for colours
    // forced back into the palette.
    EXPECT_GE(qt::psnr(embedded, full), 35);
}

TEST(PictureFiles, APictureBroughtDownHasItsOtherSideRoundedNotCut) {
    QTemporaryDir dir;
    // The side that meets its limit is taken to 300 dpi first, and the other follows from the
    // file's shape. For 1000 x 1302 that is 417 across, then 417 x 1.302 = 542.9, so 543; cutting
    // off would give 542 and change the shape slightly.
    const struct {
        QSize pixels;  // at 72 dpi: as many points
        QSize embedded;
    } cases[] = {
        {{1000, 1302}, {417, 543}},  // by its cell's width, 100 pt: 542.9 tall
        {{1200, 1000}, {417, 348}},  // 347.5
        {{2400, 3200}, {416, 555}},  // by its box's height: 99.75 pt wide, 554.7 tall
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.width() << " x " << c.pixels.height());
        // Written over in each round. Each document is finished before the next photo is saved, so
        // no document sees the file of another.
        const QString file = photo(dir, QStringLiteral("p.jpg"), c.pixels, 6);
        const qt::Docx d = inPhotoBox(file);
        ASSERT_EQ(mediaParts(d).size(), 1);
        EXPECT_EQ(readMedia(d.parts.value(mediaParts(d)[0])).size, c.embedded);
    }
}

namespace {

// A damaged photo's file, checked and printed: its picture is what libjpeg decodes of it.
void expectPrintedAsLibjpegDecodesIt(const QString& file, const QByteArray& bytes) {
    ASSERT_TRUE(qt::writeFile(file, bytes));
    // Decoded by Qt straight from the bytes, without the code under test, so it can serve as the
    // measure.
    const QImage decoded = QImage::fromData(bytes, "JPEG");
    ASSERT_FALSE(decoded.isNull());
    // The damage must not be held against the photo at its check: a picture that a viewer still
    // shows is to be printed.
    ASSERT_TRUE(readPictureFile(file));
    const qt::Docx d = inPhotoBox(file);
    ASSERT_EQ(mediaParts(d).size(), 1);
    const QImage embedded = readMedia(d.parts.value(mediaParts(d)[0])).pixels;
    // Both are compared at the size the package holds. 30 dB is less strict than for undamaged
    // pictures, as the damaged part has hard edges that two ways of scaling treat differently.
    EXPECT_GE(qt::psnr(embedded, decoded.scaled(embedded.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 30);
}

}  // namespace

// A camera photo with restart markers whose scan has 16 KB written over with
// 0xFF: libjpeg decodes it from the next restart on, and so it is printed.
TEST(PictureFiles, ACameraPhotoDamagedBetweenItsRestartsIsPrintedAsLibjpegDecodesIt) {
    QTemporaryDir dir;
    // 16 << 10 is 16384 bytes. The run is far shorter than the scan, so most of the restarts after
    // it are still there.
    expectPrintedAsLibjpegDecodesIt(dir.filePath(QStringLiteral("damaged.jpg")),
                                    qt::withFfRun(qt::restartJpeg(qt::cornersPicture({3648, 2736}, true)), 16 << 10));
}

// A restart every four units, as cameras write them, and damage that ends
// a scan early a fifth of the way in, at a comment's marker: libjpeg passes
// over the thousands of restarts after it and shows what came before it.
TEST(PictureFiles, ACameraPhotoWhoseScanDamageEndsEarlyIsPrintedAsLibjpegDecodesIt) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("damaged.jpg"));
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        // Quality 90 and a restart every 4 units, in both ways of coding: a baseline photo has its
        // rows one after another, a progressive one goes over the picture in several scans.
        const QByteArray bytes = qt::withCommentInScan(qt::restartJpeg(qt::cornersPicture({3648, 2736}, true), 90, 4, progressive));
        // Over 1 MB, so the photo is read from its file in parts and not held whole.
        ASSERT_GT(bytes.size(), 1 << 20);
        expectPrintedAsLibjpegDecodesIt(file, bytes);
    }
}

// No camera, editor or browser writes arithmetic coding, but jpegtran and
// cjpeg do, and they code a flat or graded picture in a few hundred bytes
// whatever its size. What libjpeg decodes within the decode budget is
// printed with its own pixels, even a header stating 12000 x 12000 that
// decodes a row of blocks at a time.
TEST(PictureFiles, AnArithmeticCodedPhotoIsPrintedWithItsOwnPixelsHoweverFewItsBytes) {
    QTemporaryDir dir;
    // Two of 2000 x 1500 and a grey one of 4000 x 3000. The large one is there so that the
    // decoding at an eighth is tested on a real picture too.
    QImage plain(2000, 1500, QImage::Format_RGB32), ramp(2000, 1500, QImage::Format_RGB32), grey(4000, 3000, QImage::Format_RGB32);
    plain.fill(QColor(90, 120, 150));
    grey.fill(QColor(128, 128, 128));
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x) ramp.setPixel(x, y, qRgb(x * 255 / ramp.width(), 120, y * 255 / ramp.height()));
    // An ordinary photo with an EXIF segment, whose coefficients qt::arithmeticCopy() codes anew.
    // The other cases are coded from pixels.
    const QByteArray camera = qt::withSegments(qt::jpegBytes(grey, 95), qt::exifSegment(1));
    // The last case is a picture of 30 x 40 whose header states far more. It is to be decoded as
    // libjpeg does it, but there is no picture in it to compare with.
    const struct {
        const char* name;
        QByteArray bytes;
        bool picture;  // of a picture, not of what libjpeg makes of data that ends long before its rows
    } cases[] = {
        {"a plain picture", qt::arithmeticJpeg(plain, false), true},
        {"a plain picture, progressive", qt::arithmeticJpeg(plain, true), true},
        {"a graded picture", qt::arithmeticJpeg(ramp, false), true},
        {"a graded picture, progressive", qt::arithmeticJpeg(ramp, true), true},
        {"a camera's flat grey frame, copied by jpegtran -arithmetic", qt::arithmeticCopy(camera, false), true},
        {"a camera's flat grey frame, copied progressive", qt::arithmeticCopy(camera, true), true},
        {"a few hundred bytes stating 12000 x 12000", qt::statingSize(qt::arithmeticJpeg(qt::cornersPicture({30, 40}), false), 12000, 12000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("arithmetic.jpg"));
        ASSERT_TRUE(qt::writeFile(file, c.bytes));
        // libjpeg's own pixels, whole or at an eighth for a large one.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "jpeg");
        // Pictures over 2000 pixels wide are read at an eighth: 4000 x 3000 becomes 500 x 375, and
        // 12000 x 12000 becomes 1500 x 1500. libjpeg can do this while decoding, so the full size
        // is not held in memory.
        reader.setScaledSize(reader.size() / (reader.size().width() > 2000 ? 8 : 1));
        const QImage decoded = reader.read();
        ASSERT_FALSE(decoded.isNull());
        const std::optional<Picture> checked = readPictureFile(file);
        ASSERT_TRUE(checked);
        // Exact, pixel for pixel. QImage compares the formats as well, so the measure is brought
        // to RGB32 first.
        EXPECT_TRUE(decodePicture(*checked, decoded.size()) == decoded.convertToFormat(QImage::Format_RGB32));
        const qt::Docx d = inPhotoBox(file);
        ASSERT_EQ(mediaParts(d).size(), 1);
        const QImage embedded = readMedia(d.parts.value(mediaParts(d)[0])).pixels;
        if (c.picture) {
            // The embedded picture was scaled and coded again, so it is compared by likeness and
            // not exactly.
            EXPECT_GE(qt::psnr(embedded, decoded.scaled(embedded.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 35);
        }
    }
}

TEST(PictureFiles, ALargePictureOfAnyKindIsNotHeldFromItsCheckToThePackage) {
    QTemporaryDir dir;
    const QImage picture = qt::cornersPicture({1400, 1000}, true);
    for (const char* kind : {"BMP", "PNG", "JPEG"}) {
        SCOPED_TRACE(kind);
        const QString file = dir.filePath(QStringLiteral("large.img"));
        // The JPEG is made from a larger picture, since one of 1400 x 1000 could stay below the 1
        // MB that all three kinds must pass.
        const QByteArray bytes = QByteArray(kind) == "JPEG" ? qt::jpegBytes(qt::cornersPicture({2400, 3200}, true))
                                                            : qt::imageBytes(picture, kind);
        ASSERT_GT(bytes.size(), 1 << 20);
        ASSERT_TRUE(qt::writeFile(file, bytes));
        const std::optional<Picture> checked = readPictureFile(file);
        ASSERT_TRUE(checked);
        // Empty bytes mean that the picture is not held and only its file is known. A class of
        // large photos would otherwise fill the memory before the document is packed.
        EXPECT_TRUE(checked->bytes.isEmpty());
        // The bytes are fetched from the file again, so the file has to stay as it was until then;
        // the tests of replaced photos show what happens otherwise.
        EXPECT_EQ(pictureBytes(*checked), bytes);
        const qt::Docx d = inPhotoBox(file);
        ASSERT_EQ(mediaParts(d).size(), 1);
        EXPECT_EQ(qt::cornerColours(readMedia(d.parts.value(mediaParts(d)[0])).pixels), QStringLiteral("red green blue yellow"));
    }
}

TEST(PictureFiles, AHeaderStatingMoreThanItsDataOrAnyDecodingHoldsIsLeftOutAtItsCheck) {
    QTemporaryDir dir;
    const QByteArray progressive = qt::jpegBytes(qt::cornersPicture({30, 40}), 90, true);
    const QByteArray baseline = qt::jpegBytes(qt::cornersPicture({30, 40}), 90);
    // The size of data a header needs: 16000 x 16000 pixels are 4 million blocks of 64, half as
    // many again for the two colour channels, 6 million in all. At one bit a block that is 750000
    // bytes, and the case adds one byte to be over. For 6000 x 8000 it is 140625 bytes, far more
    // than a picture of 30 x 40 has.
    const struct {
        const char* name;
        QByteArray bytes;
        bool printed;
    } cases[] = {
        {"progressive, as it was", progressive, true},
        {"baseline, as it was", baseline, true},
        // A flipped bit in a phone photo's height: far fewer bytes than a bit for each block.
        {"progressive, stating 6000 x 8000", qt::statingSize(progressive, 6000, 8000), false},
        {"progressive, stating 20000 x 20000", qt::statingSize(progressive, 20000, 20000), false},
        {"baseline, stating 20000 x 20000", qt::statingSize(baseline, 20000, 20000), false},
        {"baseline, stating 40000 x 40000", qt::statingSize(baseline, 40000, 40000), false},
        // Data long enough for its blocks, but every coefficient of 16000 x 16000 beyond the budget.
        {"progressive, stating 16000 x 16000 with data for it",
         qt::withLongFirstScan(qt::statingSize(progressive, 16000, 16000), 16000 * 16000 / 64 * 3 / 2 / 8 + 1), false},
        // A flat 12000 x 12000 picture codes each block in a bit: its 432 MB of coefficients leave the program no room.
        {"progressive, stating 12000 x 12000 with a bit for each block",
         qt::withLongFirstScan(qt::statingSize(progressive, 12000, 12000), 12000 * 12000 / 64 * 3 / 2 / 8), false},
        // An arithmetic one is weighed by what its decoding holds: these 405 bytes state 432 MB of coefficients.
        {"arithmetic, as it was", qt::arithmeticJpeg(qt::cornersPicture({30, 40}), false), true},
        {"arithmetic, progressive, as it was", qt::arithmeticJpeg(qt::cornersPicture({30, 40}), true), true},
        {"arithmetic, progressive, stating 12000 x 12000", qt::statingSize(qt::arithmeticJpeg(qt::cornersPicture({30, 40}), true), 12000, 12000),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("damaged.jpg"));
        ASSERT_TRUE(qt::writeFile(file, c.bytes));
        // The files "as it was" prove that it is the stated size that is refused and not the way
        // of coding.
        EXPECT_EQ(bool(readPictureFile(file)), c.printed);
        if (!c.printed) {
            auto w = started();
            // The writer has to come to the same answer as the check, and the finished document
            // must hold no drawing for the photo.
            EXPECT_FALSE(w.insertPicture(file, 133));
            EXPECT_TRUE(qt::descendants(qt::finish(w).body(), QStringLiteral("w:drawing")).isEmpty());
        }
    }
}

TEST(PictureFiles, AHeaderOfMoreSegmentsThanCamerasWriteIsLeftOutAndAGenerousOnePrinted) {
    QTemporaryDir dir;
    const QByteArray photo = qt::jpegBytes(qt::cornersPicture({150, 200}));
    // An empty comment: marker and a length of 2, which counts the length field alone.
    const QByteArray comment("\xFF\xFE\x00\x02", 4);
    // 5000 comments are just 20000 bytes, less than the metadata of many phone photos. It is their
    // number that has the file refused; a photo with 240 kB in four comments is printed in a test
    // below.
    for (const int comments : {300, 5000}) {
        SCOPED_TRACE(comments);
        const QString file = dir.filePath(QStringLiteral("comments.jpg"));
        ASSERT_TRUE(qt::writeFile(file, qt::withSegments(photo, comment.repeated(comments))));
        auto w = started();
        EXPECT_EQ(w.insertPicture(file, 133), comments == 300);
        const qt::Docx d = qt::finish(w);
        EXPECT_EQ(mediaParts(d).size(), comments == 300 ? 1 : 0);
    }
}

TEST(PictureFiles, APhotoIsTurnedByTheOrientationOfItsOwnExifAsEveryViewerShowsIt) {
    QTemporaryDir dir;
    const QImage small = qt::cornersPicture({150, 200}), large = qt::cornersPicture({2400, 3200}, true);
    // Each case has its own name, put together while the list is built, so the name is held as a
    // string and not as a pointer.
    struct Case {
        std::string name;
        QByteArray bytes;
    };
    std::vector<Case> cases;
    // All eight orientations in both byte orders, sixteen small photos. The four mirrored ones are
    // among them, where a plain turn is not enough.
    for (int tag = 1; tag <= 8; ++tag)
        for (const bool little : {false, true})
            cases.push_back({"tag " + std::to_string(tag) + (little ? ", little-endian" : ""), qt::taggedJpeg(small, tag, 90, little)});
    // Stores the photo as tag 6 needs it but leaves the segments to the caller. The cases can then
    // place the tag behind another segment or write it in the other byte order.
    const auto storedUnder6 = [](const QImage& upright, const QByteArray& segments) {
        return qt::withSegments(qt::jpegBytes(qt::storedUnder(upright, 6)), segments);
    };
    for (const bool isLarge : {false, true}) {
        const QImage& upright = isLarge ? large : small;
        const std::string size = isLarge ? ", large" : ", small";
        // The thumbnail's directory turns nothing: the photo is stored upright.
        cases.push_back({"6 in IFD1 alone" + size,
                         qt::withSegments(qt::jpegBytes(upright), qt::exifSegment(6, false, qt::ExifDirectory::Ifd1Only))});
        cases.push_back({"XMP before EXIF 6" + size, storedUnder6(upright, qt::xmpSegment() + qt::exifSegment(6))});
        cases.push_back({"EXIF 6, little-endian" + size, storedUnder6(upright, qt::exifSegment(6, true))});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("turned.jpg"));
        ASSERT_TRUE(qt::writeFile(file, c.bytes));
        const qt::Docx d = inPhotoBox(file);
        ASSERT_EQ(frames(d).size(), 1);
        // The frame is the same for each case, because each photo is an upright 3:4 once its own
        // tag is applied. A tag that is ignored, or one wrongly taken from the thumbnail, would
        // give a wide frame.
        EXPECT_NEAR(frames(d)[0].width(), 99.75, 0.01);
        EXPECT_NEAR(frames(d)[0].height(), 133, 0.01);
        ASSERT_EQ(mediaParts(d).size(), 1);
        const QByteArray media = d.parts.value(mediaParts(d)[0]);
        // Nothing in IFD0 may turn it again (a small one upright keeps its own bytes, IFD1 and all).
        ByteSource bytes(media);
        // The package's bytes are read with the program's own walk and not with Qt, so the
        // orientation is the one found in the file's main directory.
        const std::optional<jpeg::Layout> layout = jpeg::walk(bytes);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->orientation, 1);
        EXPECT_EQ(qt::cornerColours(readMedia(media).pixels), QStringLiteral("red green blue yellow"));
    }
}

TEST(PictureFiles, AnApplicationSegmentOfLengthZeroOrOneIsPassedOverAndThePhotoPrinted) {
    QTemporaryDir dir;
    // The length of a segment counts its own two bytes, so 2 is the least a correct file can
    // state. With 0 or 1 a reader that steps on by the length would land inside the length field
    // and take it for a marker.
    for (const bool isLarge : {false, true})
        for (const char* segment : {"\xFF\xE1\x00\x00", "\xFF\xEC\x00\x01", "\xFF\xFE\x00\x00"}) {
            SCOPED_TRACE(testing::Message() << QByteArray(segment, 4).toHex().constData() << (isLarge ? ", large" : ", small"));
            const QByteArray photo = qt::jpegBytes(qt::cornersPicture(isLarge ? QSize(2400, 3200) : QSize(150, 200), isLarge));
            const QString file = dir.filePath(QStringLiteral("short.jpg"));
            // The short segment stands in the header, ahead of everything the decoder needs, so a
            // reader that gives up there prints nothing.
            ASSERT_TRUE(qt::writeFile(file, qt::withSegments(photo, QByteArray(segment, 4))));
            const qt::Docx d = inPhotoBox(file);
            ASSERT_EQ(mediaParts(d).size(), 1);
            EXPECT_EQ(qt::cornerColours(readMedia(d.parts.value(mediaParts(d)[0])).pixels), QStringLiteral("red green blue yellow"));
        }
}

TEST(PictureFiles, APhotoReplacedByAnotherOfTheSameSizeSinceItsCheckIsLeftOut) {
    QTemporaryDir dir;
    // Both over 1 MB, so that the photo is read again when packed, and of one size.
    QByteArray first = qt::jpegBytes(qt::cornersPicture({2400, 3200}, true));
    // The same picture stored the other way up: equal width and height but other bytes, so the
    // photo cannot be told from the first by its dimensions.
    QByteArray second = qt::jpegBytes(qt::storedUnder(qt::cornersPicture({2400, 3200}, true), 3));
    const qsizetype size = std::max(first.size(), second.size());
    // Zeros behind the end marker bring both files to one size. That leaves the time and the
    // identity of the file as the signs of a change.
    first += QByteArray(size - first.size(), '\0');
    second += QByteArray(size - second.size(), '\0');
    ASSERT_GT(size, 1 << 20);
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    const auto replace = [&](bool inPlace) {
        // Taken before the new bytes are written, as writing sets a new time.
        const QDateTime stamp = QFileInfo(file).lastModified();
        const QString written = inPlace ? file : dir.filePath(QStringLiteral("other.jpg"));
        ASSERT_TRUE(qt::writeFile(written, second));
        // Written over within a millisecond, or another file of the same time put in its place.
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // In place the time moves by a single millisecond, the least a coarse comparison might
        // miss. For the file put in its place it stays exactly the same, so there the time tells
        // nothing.
        ASSERT_TRUE(f.setFileTime(inPlace ? stamp.addMSecs(1) : stamp, QFileDevice::FileModificationTime));
        f.close();
        if (!inPlace) {
            // rename() puts another file under the old name in one step: the path, size and
            // modification time are those of the first, but it is not the same file.
            ASSERT_EQ(std::rename(QFile::encodeName(written).constData(), QFile::encodeName(file).constData()), 0);
        }
    };
    // Written over in place, its modification time then set back to the very nanosecond it had (cat B > f; touch -d OLD f).
    const auto replaceAndSetBack = [&] {
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
        ASSERT_TRUE(qt::writeFile(file, second));
        // Both times are set back to the nanosecond. What utimensat() cannot set is the time of
        // the last status change, which moves with the call.
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    };
    enum class Change { None, WrittenOver, PutInItsPlace, TimeSetBack };
    for (const Change change : {Change::None, Change::WrittenOver, Change::PutInItsPlace, Change::TimeSetBack}) {
        SCOPED_TRACE(int(change));
        // Each round begins with the first photo again, whatever the round before left under this
        // name.
        ASSERT_TRUE(qt::writeFile(file, first));
        const std::optional<Picture> checked = readPictureFile(file);
        ASSERT_TRUE(checked);
        if (change == Change::WrittenOver || change == Change::PutInItsPlace) replace(change == Change::WrittenOver);
        if (change == Change::TimeSetBack) replaceAndSetBack();
        // The three ways from a checked picture to its bytes are asked one by one, since each must
        // notice the change on its own. With no change all three must succeed, or the test would
        // pass for a program that refuses everything.
        EXPECT_EQ(bool(pictureBytes(*checked)), change == Change::None);
        EXPECT_EQ(bool(codedBytes(*checked)), change == Change::None);
        EXPECT_EQ(bool(embeddedPicture(*checked, 100)), change == Change::None);
    }
}

namespace {

// Bytes written over a file in place, as a cloud folder or a copy over it writes them: no new file, no truncation.
void writeInPlace(const QString& path, const QByteArray& bytes) {
    // Neither O_CREAT nor O_TRUNC: the file keeps its identity and its length, and a reader that
    // has it open sees the new bytes in the middle of its work. Bytes beyond those written stay as
    // they were.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // One call for the whole content; writing fewer bytes counts as a failure, since it would
    // leave a mixed file behind.
    EXPECT_EQ(::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0), bytes.size());
    ::close(fd);
}

enum class Rewrite { ByAnotherAndBack, CutToHalfAndWhole };

// Leaves the file with its own bytes again in both forms. `other` must not be longer than `own`,
// or its end would remain behind the second writing.
void rewrite(const QString& path, Rewrite how, const QByteArray& own, const QByteArray& other) {
    if (how == Rewrite::ByAnotherAndBack) {
        writeInPlace(path, other);
    } else {
        // For a moment half of the photo is missing. A reader that meets the early end must not
        // fill the rest with grey.
        ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(own.size() / 2)), 0);
    }
    writeInPlace(path, own);
}

}  // namespace

// A photo written over while it is read (by another student's photo and at
// once its own again, or cut to half and written whole again) is left out or
// is the photo as it stood, whole: never the top of one and the bottom of
// another, or grey.
TEST(PictureFiles, APhotoWrittenOverWhileItIsReadIsLeftOutOrWholeNeverTorn) {
    const qt::HangGuard guard(QStringLiteral("a photo written over while it is read"));
    QTemporaryDir dir;
    const QImage picture = qt::cornersPicture({2000, 1500}, true);
    const QByteArray own = qt::jpegBytes(picture, 95);
    QByteArray other = qt::jpegBytes(qt::storedUnder(picture, 3), 95);
    ASSERT_GT(own.size(), 1 << 20);  // read from its file when decoded, not held
    // Cut or filled with zeros to the length of `own`, so that the size of the file does not
    // change while the other photo is in it.
    other = other.left(own.size()) + QByteArray(std::max<qsizetype>(0, own.size() - other.size()), '\0');
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(qt::writeFile(file, own));
    const std::optional<Picture> stable = readPictureFile(file);
    ASSERT_TRUE(stable);
    const QSize shown(500, 375);
    QElapsedTimer timer;
    timer.start();
    const QImage whole = decodePicture(*stable, shown);
    // The time of one quiet decoding sets when the writer strikes. At least 2 ms are assumed, so
    // that a very quick one still leaves steps that a sleeping thread can keep apart.
    const qint64 decodeNs = std::max<qint64>(timer.nsecsElapsed(), 2000000);
    // The measure for the second way, made like the first while nobody writes to the file.
    const std::optional<EmbeddedPicture> embeddedWhole = embeddedPicture(*stable, 100);
    ASSERT_FALSE(whole.isNull());
    ASSERT_TRUE(embeddedWhole);

    int torn = 0, wholeOnes = 0;
    constexpr int kRounds = 16;
    for (const Rewrite how : {Rewrite::ByAnotherAndBack, Rewrite::CutToHalfAndWhole})
        for (int round = 0; round < kRounds; ++round) {
            // Both ways are tested: the pixels alone, and the finished picture for the package.
            for (const bool embedded : {false, true}) {
                ASSERT_TRUE(qt::writeFile(file, own));
                // The check is over before the writer starts, so it always sees the file at rest.
                // The race is about the second reading.
                const std::optional<Picture> checked = readPictureFile(file);
                ASSERT_TRUE(checked);
                // Written over somewhere between the decoding's first read and its last.
                const auto wait = std::chrono::nanoseconds(decodeNs * (1 + round % 8) / 10);
                // From here to join() there is no ASSERT: it would leave the function with the
                // thread still running, and destroying such a thread ends the program.
                std::thread writer([&] {
                    std::this_thread::sleep_for(wait);
                    rewrite(file, how, own, other);
                });
                bool isTorn = false, isWhole = false;
                if (embedded) {
                    const std::optional<EmbeddedPicture> e = embeddedPicture(*checked, 100);
                    isWhole = e && e->bytes == embeddedWhole->bytes;
                    // No result is allowed, as the photo then counts as left out. A result that
                    // differs from the quiet one is the failure.
                    isTorn = e && !isWhole;
                } else {
                    const QImage image = decodePicture(*checked, shown);
                    isWhole = image == whole;
                    isTorn = !image.isNull() && !isWhole;
                }
                // The writer must be done before the next round writes the file anew, or its last
                // bytes would fall into that round.
                writer.join();
                torn += isTorn;
                wholeOnes += isWhole;
            }
        }
    // Two ways of writing, 16 rounds and two ways of reading make 64 decodings. How many were
    // whole depends on the machine, so it is reported and not required.
    EXPECT_EQ(torn, 0) << "of " << 4 * kRounds << " decodings, " << wholeOnes << " whole";
}

// A photo whose mode or links change while a class is printed (a backup
// tool, a chmod) has the same bytes: it is printed.
TEST(PictureFiles, APhotoWhoseModeAloneChangesWhileAClassIsPrintedIsPrinted) {
    const qt::HangGuard guard(QStringLiteral("photos whose mode changes"));
    QTemporaryDir dir;
    const QByteArray bytes = qt::jpegBytes(qt::cornersPicture({2000, 1500}, true), 95);
    // Over 1 MB, so that each photo is read from its file again at packing, while the other thread
    // is at work.
    ASSERT_GT(bytes.size(), 1 << 20);
    constexpr int kPhotos = 12;
    QStringList files;
    for (int i = 0; i < kPhotos; ++i) {
        files << dir.filePath(QStringLiteral("%1.jpg").arg(500 + i));
        ASSERT_TRUE(qt::writeFile(files.back(), bytes));
    }
    // Atomic, because one thread sets it while the other reads it in its loop.
    std::atomic<bool> done = false;
    std::thread modes([&] {
        // chmod() moves the time of the last status change even if the mode stays 0644, while the
        // bytes and the modification time stay. A photo may therefore not be refused for that time
        // alone.
        while (!done)
            for (const QString& f : files) ::chmod(QFile::encodeName(f).constData(), 0644);
    });
    auto w = started();
    int inserted = 0;
    for (const QString& f : files) inserted += w.insertPicture(f, 133);
    const qt::Docx d = qt::finish(w);
    // Set after finish(), since the photos are read a second time while the document is packed.
    done = true;
    modes.join();
    EXPECT_EQ(inserted, kPhotos);
    // The twelve files hold the same bytes and still get a part each: a picture is shared by its
    // file, not by its content.
    EXPECT_EQ(mediaParts(d).size(), kPhotos);
}

TEST(PictureFiles, APhotosMetadataAndTextNeverReachThePackageWhereTheyAreMoreThanAFewKilobytes) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo"));
    const QByteArray small = qt::jpegBytes(qt::cornersPicture({300, 400}, true));
    const QByteArray large = qt::jpegBytes(qt::cornersPicture({1200, 1600}, true));
    // The length 0x20 is 32 and counts its own two bytes, which leaves the 30 bytes of text that
    // are taken from the literal.
    const QByteArray note = QByteArray("\xFF\xFE\x00\x20", 4) + QByteArray("a note that stays with the file..", 30);
    // Four comments of 60000 bytes, near the most one segment can hold. Their number is small, so
    // it is not the limit on segments that is tested.
    const QByteArray longNotes = qt::commentSegments(4, 60000);
    const QImage pngPicture = qt::cornersPicture({300, 400}, true);
    const QByteArray png = qt::imageBytes(pngPicture, "PNG");
    // Thirty chunks that inflate to 4 MB each make 120 MB. In the file they are small, so a limit
    // on the size of the file would not notice them.
    const QByteArray pngTexts = qt::withPngChunks(png, qt::compressedTextChunk(4 << 20).repeated(30));
    const struct {
        const char* name;
        QByteArray bytes;
        // Where it is set, the part must match it byte for byte: the photo's own coding is kept
        // and the metadata taken out around it. A photo of 300 x 400 in the box has about 217 dpi,
        // so it is not brought down.
        QByteArray embedded;  // empty: brought down, carrying nothing but its pixels
    } cases[] = {
        {"a small photo with a short comment: its own bytes", qt::withSegments(small, note), qt::withSegments(small, note)},
        {"a small photo with 240 kB of comments: without them", qt::withSegments(small, longNotes), small},
        {"a small photo with 3 MB of extended XMP: without it", qt::withSegments(small, qt::extendedXmp(3000000)), small},
        {"a large photo with a short comment, brought down", qt::withSegments(large, note), {}},
        {"a small PNG with text chunks that inflate to 120 MB: without them", pngTexts, png},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(qt::writeFile(file, c.bytes));
        const qt::Docx d = inPhotoBox(file);
        ASSERT_EQ(mediaParts(d).size(), 1);
        const QByteArray media = d.parts.value(mediaParts(d)[0]);
        if (!c.embedded.isEmpty()) {
            EXPECT_EQ(media, c.embedded);
        } else {
            // Made anew from pixels, even a short comment is gone.
            EXPECT_FALSE(media.contains("a note that stays"));
            EXPECT_EQ(qt::cornerColours(readMedia(media).pixels), QStringLiteral("red green blue yellow"));
        }
    }
    // A PNG whose chunk states more than its file holds is left out at its check, whatever libpng would allocate for it.
    ASSERT_TRUE(qt::writeFile(file, qt::withPngChunks(png, QByteArray("\x65\x61\x74\x25tEXtComment", 15), true)));
    EXPECT_FALSE(readPictureFile(file));
}

TEST(PictureFiles, APngLibpngRefusesIsLeftOutAtItsCheckAndWhatIsPackedLibpngDecodes) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo.png"));
    // A text chunk is a keyword, a zero byte and the text, 7 + 1 + 16 bytes. The length is given
    // because the literal would otherwise end at the zero.
    const QByteArray text = qt::pngChunk("tEXt", QByteArray("Comment\0a scanner's note", 24));
    const QByteArray palette = qt::pngChunk("PLTE", QByteArray("\x10\x20\x30\x40\x50\x60", 6));
    // A small one is held from its check; one over 1 MB is walked through its windows, its last data chunk in the last.
    for (const QSize size : {QSize(300, 400), QSize(1400, 1000)}) {
        SCOPED_TRACE(size.width());
        const QByteArray png = qt::imageBytes(qt::cornersPicture(size, true), "PNG");
        // Counts up to the last data chunk. The number depends on how the PNG was written, so it
        // is looked up and not assumed.
        int lastData = 0;
        while (qt::pngChunkAt(png, "IDAT", lastData + 1) >= 0) ++lastData;
        ASSERT_GE(lastData, 1);
        // The two sizes must fall on either side of 1 MB, one for each way of checking.
        ASSERT_EQ(png.size() > (1 << 20), size.width() > 1000);
        const struct {
            const char* name;
            QByteArray bytes;
            bool printed;
        } cases[] = {
            {"as written", png, true},
            {"a text chunk between two data chunks", qt::withPngChunksBefore(png, "IDAT", lastData, text), false},
            // libpng warns "Too many IDATs found" and decodes the data before them.
            {"a text chunk and an empty data chunk after the data", qt::withPngChunks(png, text + qt::pngChunk("IDAT", {}), true), true},
            {"a text chunk and three surplus bytes of data after the data",
             qt::withPngChunks(png, text + qt::pngChunk("IDAT", "\x01\x02\x03"), true), true},
            {"a second palette", qt::withPngChunks(png, palette + palette), false},
            {"the header's CRC wrong", qt::withWrongCrc(png, "IHDR"), false},
            {"the last data chunk's CRC wrong", qt::withWrongCrc(png, "IDAT", lastData), false},
            {"a text chunk's CRC wrong", qt::withWrongCrc(qt::withPngChunks(png, text), "tEXt"), true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // First the expectation itself is tested against libpng. If another version of the
            // library took a file differently, this line would fail and not the check of the
            // program.
            ASSERT_EQ(QImage::fromData(c.bytes, "PNG").isNull(), !c.printed);  // as libpng, through Qt's reader, takes the file
            ASSERT_TRUE(qt::writeFile(file, c.bytes));
            const std::optional<Picture> checked = readPictureFile(file);
            EXPECT_EQ(bool(checked), c.printed);
            if (!checked || !c.printed) continue;
            // One point more than the picture needs at 300 dpi: 300 pixels are 72 pt, and 73 pt
            // could hold 304. The picture is therefore not brought down and what is packed is
            // still a PNG.
            const std::optional<EmbeddedPicture> embedded = embeddedPicture(*checked, size.width() * 72.0 / 300 + 1);
            ASSERT_TRUE(embedded);
            EXPECT_EQ(embedded->extension, QStringLiteral("png"));
            EXPECT_EQ(qt::cornerColours(QImage::fromData(embedded->bytes, "PNG")), QStringLiteral("red green blue yellow"));
        }
    }
}

TEST(PictureFiles, AnAdobeRgbPhotoBroughtDownKeepsItsColourProfile) {
    QTemporaryDir dir;
    QImage picture = qt::cornersPicture({1200, 1600}, true);
    // Qt writes the colour space into the JPEG as a profile when it is saved.
    picture.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    const QString file = dir.filePath(QStringLiteral("adobe.jpg"));
    ASSERT_TRUE(qt::writeFile(file, qt::withSegments(qt::jpegBytes(picture), qt::exifSegment(1) + qt::xmpSegment())));
    const qt::Docx d = inPhotoBox(file);
    ASSERT_EQ(mediaParts(d).size(), 1);
    const QImage media = readMedia(d.parts.value(mediaParts(d)[0])).pixels;
    // Shows that the picture really was made anew; its own bytes would carry the profile without
    // any effort.
    EXPECT_LT(media.width(), 1200);
    EXPECT_EQ(media.colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
}

namespace {

// The segments one after another in the reverse of their order.
QByteArray reversedSegments(const QByteArray& segments) {
    QByteArrayList each;
    for (qsizetype at = 0; at + 4 <= segments.size();) {
        // The length is stored with its high byte first and leaves out the two bytes of the
        // marker, which are added here. Two segments of 100 bytes each state 98.
        const qsizetype length = 2 + (quint8(segments[at + 2]) << 8 | quint8(segments[at + 3]));
        each.prepend(segments.mid(at, length));
        at += length;
    }
    return each.join();
}

}  // namespace

// Phones store a portrait across, with Orientation 6, and their display
// profile; calibrators and editors write profiles that Qt cannot read. What
// the package holds of a photo, its own bytes, brought down, turned upright
// or both, a JPEG or a PNG, carries the photo's profile as it was, byte for
// byte; one over 1 MB is left out, as before.
TEST(PictureFiles, EveryPictureMadeOfAPhotoCarriesItsColourProfileByteForByte) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo"));
    // 28 kB fit into one segment. 400 kB do not, as a segment ends at 65535 bytes, so that profile
    // has to be split and joined again in the right order.
    const QByteArray display = qt::displayProfile(28 << 10), unreadable = qt::displayProfile(400 << 10, false);
    // The two profiles must differ in just this, whether Qt can read them. One that Qt cannot read
    // is lost if the picture takes its profile from Qt's colour space.
    ASSERT_TRUE(QColorSpace::fromIccProfile(display).isValid());
    ASSERT_FALSE(QColorSpace::fromIccProfile(unreadable).isValid());
    // Prints the photo and reads back the kind of the part, its profile and its corners. The
    // corners matter here as well, since the turn and the profile are applied to the same new
    // file.
    const auto carries = [&](const QByteArray& bytes, const QByteArray& profile, const char* kind) {
        ASSERT_TRUE(qt::writeFile(file, bytes));
        const qt::Docx d = inPhotoBox(file);
        ASSERT_EQ(mediaParts(d).size(), 1);
        EXPECT_TRUE(mediaParts(d)[0].endsWith(QLatin1String(kind)));
        const QByteArray media = d.parts.value(mediaParts(d)[0]);
        const QByteArray carried = qt::carriedProfile(media);
        // The profiles are compared inside EXPECT_TRUE, with their sizes in the message, so that a
        // failure does not print hundreds of kilobytes.
        EXPECT_TRUE(carried == profile) << carried.size() << " bytes of profile carried, " << profile.size() << " in the file";
        EXPECT_EQ(qt::cornerColours(readMedia(media).pixels), QStringLiteral("red green blue yellow"));
    };
    // Shown 417 pixels across, 300 dpi of the box: a 425 x 250 photo is brought down, a 300 x 400 one is not.
    const QImage large = qt::cornersPicture({425, 250}, true), small = qt::cornersPicture({300, 400}, true);
    for (const QByteArray& profile : {display, unreadable})
        for (const QImage& upright : {large, small})
            for (int tag = 1; tag <= 8; ++tag) {
                // The large profile is tried with two orientations, stored upright and turned.
                // With all eight for the small one that makes ten photos for each size.
                if (profile == unreadable && tag != 1 && tag != 6) continue;
                SCOPED_TRACE(testing::Message() << profile.size() << " bytes of profile, " << upright.width() << " x "
                                                << upright.height() << ", orientation " << tag);
                const QByteArray stored = qt::jpegBytes(qt::storedUnder(upright, tag));
                carries(qt::withSegments(stored, qt::exifSegment(tag) + qt::iccSegments(profile)), profile, "jpeg");
            }
    const QByteArray portrait = qt::jpegBytes(qt::storedUnder(large, 6));
    const QImage opaque = qt::cornersPicture({600, 800}, true);
    const QByteArray pngPhoto = qt::imageBytes(opaque, "PNG"), pngLogo = qt::imageBytes(seeThrough(opaque), "PNG");
    // The limit of 1 MB counts the profile itself. The second one is of the same length but
    // compresses well: its chunk is below 1 MB, and it still has to be left out for what it
    // inflates to.
    const QByteArray huge = qt::displayProfile(1100 << 10, false), compressible = qt::displayProfile(1100 << 10);
    ASSERT_LT(qt::iccChunk(compressible).size(), 1 << 20);
    QByteArray inks = unreadable;
    // Bytes 16 to 19 of an ICC profile name its colour space. Four inks there do not fit a picture
    // that is stored in RGB.
    inks.replace(16, 4, "CMYK");
    // An empty `profile` means that the part must carry none, while the picture itself is still
    // printed with its colours in the right corners.
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray profile;  // what the package carries
        const char* kind;
    } cases[] = {
        {"a photo whose profile's segments stand in another order than their numbers",
         qt::withSegments(portrait, qt::exifSegment(6) + reversedSegments(qt::iccSegments(unreadable))), unreadable, "jpeg"},
        {"a PNG photo", qt::withPngChunks(pngPhoto, qt::iccChunk(display)), display, "jpeg"},
        {"a PNG photo with a profile Qt cannot read", qt::withPngChunks(pngPhoto, qt::iccChunk(unreadable)), unreadable, "jpeg"},
        {"a PNG with transparency", qt::withPngChunks(pngLogo, qt::iccChunk(display)), display, "png"},
        {"a PNG with transparency and a profile Qt cannot read", qt::withPngChunks(pngLogo, qt::iccChunk(unreadable)), unreadable, "png"},
        {"a photo with a profile over 1 MB", qt::withSegments(portrait, qt::exifSegment(6) + qt::iccSegments(huge)), {}, "jpeg"},
        {"a PNG whose profile inflates to over 1 MB", qt::withPngChunks(pngLogo, qt::iccChunk(compressible)), {}, "png"},
        // libpng passes over a profile after the palette or the data as out of place.
        {"a PNG whose profile stands after its suggested palette",
         qt::withPngChunks(pngLogo, qt::pngChunk("PLTE", QByteArray(48, '\x40')) + qt::iccChunk(display)), {}, "png"},
        {"a PNG photo whose profile stands after its data", qt::withPngChunks(pngPhoto, qt::iccChunk(display), true), {}, "jpeg"},
        {"a CMYK photo, whose profile is of inks that the picture made of it has not", qt::withSegments(qt::cmykJpeg(large), qt::iccSegments(inks)),
         {}, "jpeg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        carries(c.bytes, c.profile, c.kind);
    }
}

// libjpeg, and Qt's reader and viewers built on it, read no profile of
// chunks whose numbers repeat, skip one or do not hold together: no picture
// made of such a photo carries one, nor the chunks joined as they stand.
TEST(PictureFiles, APhotoWhoseProfileLibjpegReadsNoneOfCarriesNone) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo"));
    const QByteArray profile = qt::displayProfile(28484);
    ASSERT_EQ(profile.size(), 28484);
    // Both chunks say that they are number 1 of 1. Joined as they stand they would give a profile
    // of double length.
    const QByteArray twice = qt::iccSegment(profile, 1, 1).repeated(2);
    // Numbers 1 and 3 of 3: the second is missing, although the two pieces together would make up
    // the whole profile.
    const QByteArray missing = qt::iccSegment(profile.left(20000), 1, 3) + qt::iccSegment(profile.mid(20000), 3, 3);
    // Shown 417 pixels across: a 425 x 250 photo is brought down, a 300 x 400 one is not.
    const QImage large = qt::cornersPicture({425, 250}, true), small = qt::cornersPicture({300, 400}, true);
    const struct {
        const char* name;
        QByteArray bytes;
        bool ownBytes;  // embedded as they are, the photo's own chunks with them
    } cases[] = {
        {"its chunk twice, brought down", qt::withSegments(qt::jpegBytes(large), twice), false},
        {"its chunk twice, turned upright", qt::withSegments(qt::jpegBytes(qt::storedUnder(small, 6)), qt::exifSegment(6) + twice), false},
        {"its chunk twice, as it is", qt::withSegments(qt::jpegBytes(small), twice), true},
        {"its chunk twice, beside much metadata", qt::withSegments(qt::jpegBytes(small), twice + qt::extendedXmp(200000)), false},
        {"a chunk missing, brought down", qt::withSegments(qt::jpegBytes(large), missing), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes sure of the test's own ground: the profile reader of the tests finds none in the
        // file before it is printed.
        ASSERT_TRUE(qt::carriedProfile(c.bytes).isEmpty());  // as libjpeg reads it
        ASSERT_TRUE(qt::writeFile(file, c.bytes));
        const qt::Docx d = inPhotoBox(file);
        ASSERT_EQ(mediaParts(d).size(), 1);
        const QByteArray media = d.parts.value(mediaParts(d)[0]);
        EXPECT_EQ(qt::carriedProfile(media).size(), 0);
        if (c.ownBytes) {
            // A photo that needs no change is packed with its chunks as they are. No reader gets a
            // profile from them, so it looks the same as in its file.
            EXPECT_TRUE(media == c.bytes);
        } else {
            // Looks for the mark that starts each profile chunk, so that not even a useless piece
            // is carried over.
            EXPECT_FALSE(media.contains("ICC_PROFILE"));
        }
        EXPECT_EQ(qt::cornerColours(readMedia(media).pixels), QStringLiteral("red green blue yellow"));
    }
}

TEST(WriterPageBreaks, ABreakAsTheLastStepLeavesAnEmptyLastPage) {
    auto w = started();
    w.typeText(QStringLiteral("page one"));
    // The break is the last step, so nothing is typed on the new page. It still has to exist as an
    // empty paragraph, or the last page would be missing.
    w.pageBreak();
    const qt::Docx d = qt::finish(w);
    const auto paragraphs = qt::children(d.body(), QStringLiteral("w:p"));
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_EQ(qt::attribute(paragraphs[0], QStringLiteral("w:r/w:br"), QStringLiteral("w:type")).isEmpty(), true);
    EXPECT_EQ(qt::descendants(paragraphs[0], QStringLiteral("w:br")).value(0).attribute(QStringLiteral("w:type")),
              QStringLiteral("page"));
    EXPECT_TRUE(qt::textOf(paragraphs[1]).isEmpty());
}

TEST(WriterPageBreaks, TheBookletFormFirstLeavesThePagesOuterTable) {
    auto w = started();
    const TableRef page1 = w.addTableAtCursor(1, 3, TableVariant::FitToWindow, {350, 75, 350});
    w.goToCell(page1, 1, 3);
    w.typeText(QStringLiteral("cover\r"));
    // The cursor is still in the third cell. A break written there would fall inside the table, so
    // this form climbs out first and puts the break between the two pages' tables.
    w.pageBreak(PageBreakForm::AfterOuterTable);
    const TableRef page2 = w.addTableAtCursor(1, 3, TableVariant::FitToWindow, {365, 45, 365});
    w.goToCell(page2, 1, 1);
    w.typeText(QStringLiteral("page two"));
    const qt::Docx d = qt::finish(w);
    QStringList order;
    for (QDomElement e = d.body().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        order << e.tagName() + (qt::descendants(e, QStringLiteral("w:br")).isEmpty() || e.tagName() != "w:p" ? "" : "+break");
    // The plain paragraph behind the second table comes from the writer itself; w:sectPr has to be
    // the last element of the body.
    EXPECT_EQ(order, (QStringList{"w:tbl", "w:p+break", "w:tbl", "w:p", "w:sectPr"}));
    EXPECT_TRUE(qt::descendants(qt::cellOf(firstTable(d), 1, 3), QStringLiteral("w:br")).isEmpty());
}

TEST(WriterPageLayout, EachKindGivesItsPaperOrientationAndMargins) {
    // Sizes are in twentieths of a point: legal paper, 8.5 x 14 inches, is 12240 x 20160. In
    // landscape the width and height change places as well, as the orientation alone does not turn
    // the page.
    const struct {
        PageLayout kind;
        const char *w, *h, *bottom;
        bool landscape;
    } cases[] = {
        {PageLayout::A4Standard, "11906", "16838", "1000", false},
        {PageLayout::A4StandardWide, "16838", "11906", "1000", true},
        {PageLayout::LegalRegister, "20160", "12240", "1000", true},
        {PageLayout::LegalSlip, "12240", "20160", "1000", false},
        {PageLayout::A4Booklet, "16838", "11906", "600", true},
        {PageLayout::A4Report, "11906", "16838", "600", false},
    };
    for (const auto& c : cases) {
        // Set up by hand and not by started(), which would choose a page layout of its own first.
        WordReportWriter w;
        w.startDocument();
        w.setPageLayout(c.kind);
        w.typeText(QStringLiteral("x"));
        const qt::Docx d = qt::finish(w);
        const QDomElement sect = d.body().firstChildElement(QStringLiteral("w:sectPr"));
        const QDomElement size = sect.firstChildElement(QStringLiteral("w:pgSz"));
        const QDomElement margins = sect.firstChildElement(QStringLiteral("w:pgMar"));
        EXPECT_EQ(size.attribute(QStringLiteral("w:w")), QLatin1String(c.w)) << int(c.kind);
        EXPECT_EQ(size.attribute(QStringLiteral("w:h")), QLatin1String(c.h)) << int(c.kind);
        // A portrait page may state its orientation or leave it out; both pass.
        EXPECT_EQ(size.attribute(QStringLiteral("w:orient")) == QStringLiteral("landscape"), c.landscape) << int(c.kind);
        EXPECT_EQ(margins.attribute(QStringLiteral("w:top")), QStringLiteral("1000"));
        EXPECT_EQ(margins.attribute(QStringLiteral("w:left")), QStringLiteral("1000"));
        EXPECT_EQ(margins.attribute(QStringLiteral("w:bottom")), QLatin1String(c.bottom));
    }
}

TEST(WriterWidths, GivenWidthsStayEvenBeyondTheTextAreaAndFittingFillsIt) {
    WordReportWriter w;
    w.startDocument();
    w.setPageLayout(PageLayout::A4Booklet);  // 741.9 pt between the margins
    // The three widths make 775 pt, 33.1 more than there is room for. They are to be kept all the
    // same and not pressed into the text area.
    const TableRef spread = w.addTableAtCursor(1, 3, TableVariant::FitToWindow, {350, 75, 350});
    // Without this the next table would be nested in the first cell of this one.
    w.leaveTable(spread);
    w.addTableAtCursor(2, 4, TableVariant::FixedColumns);
    w.fitTableToWindow();
    const qt::Docx d = qt::finish(w);
    const auto tables = qt::children(d.body(), QStringLiteral("w:tbl"));
    ASSERT_EQ(tables.size(), 2);
    QStringList grid;
    for (const auto& g : qt::descendants(tables[0], QStringLiteral("w:gridCol"))) grid << g.attribute(QStringLiteral("w:w"));
    // Twentieths of a point again: 350 pt are 7000 and 75 pt are 1500, together the 15500 of the
    // table's width.
    EXPECT_EQ(grid, (QStringList{"7000", "1500", "7000"}));
    EXPECT_EQ(qt::attribute(tables[0], QStringLiteral("w:tblPr/w:tblLayout"), QStringLiteral("w:type")), QStringLiteral("fixed"));
    EXPECT_EQ(qt::attribute(tables[0], QStringLiteral("w:tblPr/w:tblW"), QStringLiteral("w:w")), QStringLiteral("15500"));
    EXPECT_EQ(qt::attribute(tables[1], QStringLiteral("w:tblPr/w:tblW"), QStringLiteral("w:type")), QStringLiteral("pct"));
    // A width in percent is counted in fiftieths, so 5000 is the full width.
    EXPECT_EQ(qt::attribute(tables[1], QStringLiteral("w:tblPr/w:tblW"), QStringLiteral("w:w")), QStringLiteral("5000"));
}

TEST(WriterText, XmlSpecialCharactersSurviveAndForbiddenOnesAreDropped) {
    auto w = started();
    // Three control characters that XML 1.0 does not allow, then all the ways to end a line: \r\n
    // counts once, \r and \n once each. The tab stays a tab.
    w.typeText(QStringLiteral("Tom & Jerry <b> \"quoted\" 'single'\x01\x0b\x1f end\r\nsecond\tcol\rthird\nfourth"));
    // Goes on in the paragraph of "fourth". Half a surrogate pair is no character and is dropped,
    // while the complete pair behind it must stay whole.
    w.typeText(QString::fromUtf16(u"\xD800 lone surrogate, pair \U0001F600"));
    const qt::Docx d = qt::finish(w);
    EXPECT_EQ(qt::paragraphTexts(d.body()),
              (QStringList{QStringLiteral("Tom & Jerry <b> \"quoted\" 'single' end"), QStringLiteral("second\tcol"),
                           QStringLiteral("third"), QString::fromUtf16(u"fourth lone surrogate, pair \U0001F600")}));
}

// Long texts cross the writer's gathering of plain characters: entities and
// letters beyond ASCII on either side of that boundary come back as typed.
TEST(WriterText, LongTextsComeBackWholeWhateverStandsAtTheBoundaries) {
    // Lengths just below, at and above 256. The text of 255 puts the next character on the last
    // place of a block of that size, the one of 256 on the first place of the next.
    const QString a255(255, u'a'), b300(300, u'b'), c256(256, u'c');
    const QString cases[] = {
        a255 + u'&' + b300,
        c256 + QString::fromUtf16(u"\u00e9<") + c256,
        c256,
        a255 + QString::fromUtf16(u"\u65e5\u672c\U0001F600") + u'"' + b300 + u'>',
    };
    for (const QString& text : cases) {
        auto w = started();
        w.typeText(text);
        const qt::Docx d = qt::finish(w);
        // The length in the message tells the cases apart, as the texts differ mostly in it.
        EXPECT_EQ(qt::paragraphTexts(d.body()), QStringList{text}) << text.size();
    }
}

TEST(WriterFailures, StepsThatCannotBeCarriedOutChangeNothingAndTheRestGoesOn) {
    // startDocument() is not called, so there is nothing to write into. The steps report that by
    // false or an invalid reference, and the printing code may go on without asking after each
    // one.
    WordReportWriter none;  // no document: every step fails
    EXPECT_FALSE(none.typeText(QStringLiteral("x")));
    EXPECT_FALSE(none.addTableAtCursor(1, 1, TableVariant::FitToWindow).isValid());
    EXPECT_FALSE(none.pageBreak());
    EXPECT_FALSE(none.setBold(true));

    auto w = started();
    // A reference with a number that no table of this document has, like one kept from another
    // document.
    const TableRef gone{99};
    EXPECT_FALSE(w.styleTable(gone));
    EXPECT_FALSE(w.selectRow(gone, 1));
    EXPECT_FALSE(w.goToCell(gone, 1, 1).isValid());
    EXPECT_FALSE(w.leaveTable(CellRef{gone, 3, 4}, LeaveForm::DownFromCursor));
    EXPECT_FALSE(w.addTableAtCursor(0, 2, TableVariant::FitToWindow).isValid());
    EXPECT_FALSE(w.setFontSize(0));
    // One row and two columns: column 3 and row 2 asked for below are each one past the end.
    const TableRef t = w.addTableAtCursor(1, 2, TableVariant::FitToWindow);
    EXPECT_FALSE(w.selectColumn(t, 3));
    EXPECT_FALSE(w.setColumnWidth(t, 3, 40));
    EXPECT_FALSE(w.shadeRow(t, ShadeForm::Shading, 2));
    w.goToCell(t, 1, 1);
    w.typeText(QStringLiteral("kept"));
    w.leaveTable(CellRef{t, 1, 1});
    // The cursor was not moved by the refused steps, so the text lands below the table as if they
    // had not been called.
    EXPECT_TRUE(w.typeText(QStringLiteral("goes on")));
    const qt::Docx d = qt::finish(w);
    EXPECT_EQ(qt::textOf(qt::cellOf(firstTable(d), 1, 1)), QStringLiteral("kept"));
    EXPECT_EQ(qt::paragraphTexts(d.body()).last(), QStringLiteral("goes on"));
}

TEST(WriterLeaving, EveryFormPutsTheCursorOnTheParagraphBelowTheTable) {
    const struct {
        LeaveForm form;
        int lines;
        bool typeIntoLastCellFirst;
    } cases[] = {
        {LeaveForm::DownFromCell, 1, false},
        {LeaveForm::DownFromCursor, 1, true},
        {LeaveForm::NextLineFromLastCell, 1, false},
        {LeaveForm::DownFromCell, 3, false},  // further lines find nothing more below
    };
    for (const auto& c : cases) {
        auto w = started();
        const TableRef outer = w.addTableAtCursor(1, 2, TableVariant::FitToWindow, {250, 250});
        // The last cell of the row, so that one step down or on from it leads out of the table.
        const CellRef right = w.goToCell(outer, 1, 2);
        w.typeText(QStringLiteral("Address: one\rtwo"));
        // DownFromCursor starts from where the cursor stands. Typing two lines first puts it on
        // the last line of the cell; from a line above, a single step would stay inside.
        if (c.typeIntoLastCellFirst) {
            w.goToCell(outer, 1, 2);
            w.typeText(QStringLiteral("last\rlines"));
        }
        // This form finds the last cell by itself and takes the table; the others start from a
        // cell that the caller names.
        if (c.form == LeaveForm::NextLineFromLastCell)
            w.leaveTable(outer, c.form, c.lines);
        else
            w.leaveTable(right, c.form, c.lines);
        EXPECT_FALSE(w.cursorIsInTable()) << int(c.form);
        w.typeText(QStringLiteral("below"));
        const qt::Docx d = qt::finish(w);
        EXPECT_EQ(qt::textOf(firstTable(d).nextSiblingElement()), QStringLiteral("below")) << int(c.form);
    }
}

// Wherever the validator is, it refuses what is no document. Where it is not,
// this is the one test reported skipped for it: the other tests leave their
// schema step out and pass on the rest, unless QUENLO_REQUIRE_SCHEMA_CHECK=1.
TEST(WriterValidation, TheSchemaCheckIsLive) {
    // Bytes that no validator can accept. One that calls them valid is not checking anything, and
    // the other tests would pass without meaning.
    const qt::Validation v = qt::validateDocx(QByteArrayLiteral("not a package"));
    // A missing validator is a skip here unless the environment demands the check; then the ASSERT
    // below makes it a failure.
    if (v.missing && !qt::schemaCheckRequired())
        GTEST_SKIP() << "no document of this run is checked against the schema: " << v.output.toStdString()
                     << " (QUENLO_VALIDATE_DOCX may name one)";
    ASSERT_TRUE(v.ran) << v.output.toStdString();
    EXPECT_FALSE(v.valid);
}

namespace {
// An environment variable set for a scope, then as it was.
class ScopedVariable {
public:
    // The members are filled before the body runs, so the old value is read before it is written
    // over. `name` is kept as a pointer and must outlive the object, as a literal does.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        // qgetenv() returns an empty value both for an empty variable and for none, so it takes
        // `had_` to tell whether to set it back or remove it.
        if (had_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray previous_;
};
}  // namespace

// Without the validator a sound document gives no test result at all, no skip
// either: its test passes on its other checks. Only where the check is
// required does the missing validator fail it.
TEST(WriterValidation, AMissingValidatorSkipsNoTestAndFailsOneOnlyWhereTheCheckIsRequired) {
    WordReportWriter w = started();
    w.typeText(QStringLiteral("sound"));
    const auto bytes = docxBytes(*w.document());
    ASSERT_TRUE(bytes);
    for (const bool required : {false, true}) {
        // Two variables for each round: a path where no validator is, and whether the check is
        // required. Both are put back at the end of the round, so the tests after this one see the
        // environment they had.
        const ScopedVariable tool("QUENLO_VALIDATE_DOCX", "/nonexistent/validate-docx");
        const ScopedVariable require("QUENLO_REQUIRE_SCHEMA_CHECK", required ? "1" : "");
        ::testing::TestPartResultArray results;
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            // The reporter catches what this call reports on this thread. It must be gone before
            // the results are checked, or a failure of those checks would be caught as well; the
            // inner braces see to that.
            qt::expectValid(*bytes);
        }
        ASSERT_EQ(results.size(), required ? 1 : 0) << "required: " << required;
        if (required) {
            // Not fatal, so a test whose document could not be validated still runs its other
            // checks.
            EXPECT_TRUE(results.GetTestPartResult(0).nonfatally_failed());
            EXPECT_THAT(results.GetTestPartResult(0).message(),
                        ::testing::HasSubstr("/nonexistent/validate-docx (QUENLO_REQUIRE_SCHEMA_CHECK=1)"));
        }
    }
}
