// Picture files as schools have them: phone photos, huge scans, files that
// are no picture at all, read once and decoded at the size they are shown.
#include "documents/docx_probe.h"
#include "documents/docx_writer.h"
#include "documents/picture_file.h"
#include "documents/side_by_side.h"
#include "documents/word_report_writer.h"
#include "support/odd_files.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::documents;

namespace {

// startDocument() comes first because the steps after it act on an open document. The A4 page and
// the 12 pt base are the same for each test here, so a test states only what it changes.
WordReportWriter started() {
    WordReportWriter w;
    w.startDocument();
    w.setPageLayout(PageLayout::A4Standard);
    w.setBaseFont(12);
    w.resetParagraphSpacing();
    return w;
}

// A photo-like picture (gradients and grain, never one flat colour) at 72 dpi, as phones store them.
QString photo(const QTemporaryDir& dir, const QString& name, QSize size, int seed, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    // Unsigned arithmetic wraps, so one seed gives the same pixels on each run. The top three bits
    // of each step add 0 to 7 to a channel, which keeps the JPEG from shrinking to a few
    // kilobytes; the tests of large files need that.
    quint32 grain = quint32(seed) * 2654435761u + 1;
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int n = int(grain >> 29);
            if (format == QImage::Format_Grayscale8)
                line[x] = uchar((x / 48 + y / 64 + n) & 255);
            else
                reinterpret_cast<QRgb*>(line)[x] =
                    qRgb((x * 255 / size.width() + n + seed * 40) & 255, (y * 255 / size.height() + n) & 255, (x + y + n) / 32 & 255);
        }
    }
    // 72 / 0.0254 is 2834.6 dots per metre, rounded up: one pixel is shown as one point.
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

TEST(PictureFile, OnlyARegularFileIsReadAndNothingElseIsWaitedOnOrReadForEver) {
    QTemporaryDir dir;
    for (const qt::OddFileKind& odd : qt::oddFiles()) {
        SCOPED_TRACE(odd.name);
        const QString path = dir.filePath(QStringLiteral("odd.jpg"));
        ASSERT_TRUE(qt::putOddFile(path, odd.kind));
        // Declared before the first read, so that it stands over both the direct read and the
        // insertion of this round.
        qt::HangGuard guard(QStringLiteral("reading %1").arg(QLatin1String(odd.name)), 20);
        EXPECT_FALSE(readPictureBytes(path));
        auto w = started();
        EXPECT_FALSE(w.insertPicture(path));
    }
    // A regular file larger than any photo is not read either (sparse: it takes no room).
    const QString huge = dir.filePath(QStringLiteral("huge.jpg"));
    const QString small = photo(dir, QStringLiteral("small.jpg"), {60, 80}, 1);
    ASSERT_TRUE(QFile::copy(small, huge));
    // The copy keeps the bytes of a sound photo at its start, so its size, one byte past the
    // limit, is what has it refused.
    ASSERT_TRUE(QFile::resize(huge, kMostPictureBytes + 1));
    EXPECT_FALSE(readPictureBytes(huge));
    EXPECT_TRUE(readPictureBytes(small));
    // A link to a photo is that photo.
    const QString link = dir.filePath(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(small, link));
    EXPECT_EQ(readPictureBytes(link), readPictureBytes(small));
}

TEST(PictureFile, APhotoTooLargeToDecodeWholeIsStillBroughtDownTo300DpiOfItsBox) {
    QTemporaryDir dir;
    // 144 million pixels: more than Qt decodes whole.
    const QString path = photo(dir, QStringLiteral("scan.jpg"), {12000, 12000}, 2, QImage::Format_Grayscale8);
    auto w = started();
    // 110.8 less 10.8 of cell margins leaves 100 pt. A square picture in a box of 100 x 133 is
    // held by the width.
    const TableRef t = w.addTableAtCursor(1, 1, TableVariant::FixedColumns, {110.8});
    w.goToCell(t, 1, 1);
    ASSERT_TRUE(w.insertPicture(path, 133));
    const qt::Docx d = qt::finish(w);
    const QStringList media = mediaParts(d);
    ASSERT_EQ(media.size(), 1);
    const QByteArray embedded = d.parts.value(media[0]);
    EXPECT_LT(embedded.size(), 1 << 20);
    QBuffer buffer;
    buffer.setData(embedded);
    const QSize pixels = QImageReader(&buffer).size();
    // Shown 100 pt square (its cell's text width): 417 pixels at 300 dpi.
    EXPECT_LE(pixels.width(), int(std::ceil(100.0 / 72 * 300)));
    // 100 pt at 300 dpi is 416.67 pixels, so 415 to 417 pass, whichever way the width is rounded.
    EXPECT_GE(pixels.width(), int(100.0 / 72 * 300) - 1);
    EXPECT_EQ(pixels.width(), pixels.height());
    const auto extents = qt::descendants(d.document.documentElement(), QStringLiteral("wp:extent"));
    ASSERT_EQ(extents.size(), 1);
    EXPECT_NEAR(extents[0].attribute(QStringLiteral("cx")).toDouble() / 12700, 100, 0.01);
}

TEST(PictureFile, APhonePhotoIsToldWholeOrCutOffAndIsReadAgainAsItWasWhenPacked) {
    QTemporaryDir dir;
    const QString whole = photo(dir, QStringLiteral("whole.jpg"), {2400, 3200}, 4);
    const QByteArray bytes = *readPictureBytes(whole);
    // A smaller photo would be kept in memory from its check, and replacing its file below would
    // then go unnoticed.
    ASSERT_GT(bytes.size(), 1 << 20);  // larger than a photo that is held
    const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three quarters of the file hold its whole header but not its end, which is what tells it
    // from a sound photo.
    f.write(bytes.left(bytes.size() * 3 / 4));
    f.close();
    const QString changed = dir.filePath(QStringLiteral("changed.jpg"));
    ASSERT_TRUE(QFile::copy(whole, changed));
    auto w = started();
    EXPECT_FALSE(w.insertPicture(cut));
    EXPECT_TRUE(w.insertPicture(whole, 133));
    EXPECT_TRUE(w.insertPicture(changed, 133));
    // Replaced by another picture before the document is packed.
    ASSERT_TRUE(QFile::remove(changed));
    // The new file is a sound photo too, but not the one that was checked. Its drawing is dropped
    // at packing, so of the two pictures accepted above one drawing and one media part remain.
    photo(dir, QStringLiteral("changed.jpg"), {2000, 3000}, 5);
    const qt::Docx d = qt::finish(w);
    EXPECT_EQ(qt::descendants(d.body(), QStringLiteral("w:drawing")).size(), 1);
    ASSERT_EQ(mediaParts(d).size(), 1);
    QBuffer buffer;
    buffer.setData(d.parts.value(mediaParts(d)[0]));
    EXPECT_EQ(QImageReader(&buffer).size(), QSize(416, 554));  // 99.75 pt wide (by its box of 133 pt) at 300 dpi
}

TEST(PictureFile, APictureThatPassesItsCheckButDoesNotDecodeIsLeftOutOfTheDocumentAndItsPackage) {
    QTemporaryDir dir;
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    // Its image data spoilt, its header and end left whole.
    const qsizetype data = png.indexOf("IDAT") + 8;
    for (qsizetype i = data; i < data + 16 && i < png.size() - 12; ++i) png[i] = char(png[i] ^ 0x5A);
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png);
    f.close();
    const QString good = photo(dir, QStringLiteral("good.jpg"), {300, 400}, 3);
    auto w = started();
    // Accepted here, since the check does not inflate the pixels; the drawing goes when finish()
    // packs the document.
    EXPECT_TRUE(w.insertPicture(broken));
    w.typeText(QStringLiteral("between\r"));
    EXPECT_TRUE(w.insertPicture(good));
    const qt::Docx d = qt::finish(w);  // the package checked whole: no relationship to a missing part
    EXPECT_EQ(qt::descendants(d.body(), QStringLiteral("w:drawing")).size(), 1);
    // The number is given at insertion and not closed up afterwards: the broken picture was
    // image1, so the good one stays image2.
    EXPECT_EQ(mediaParts(d), QStringList{QStringLiteral("word/media/image2.jpeg")});
    EXPECT_FALSE(d.parts.value(QStringLiteral("word/_rels/document.xml.rels")).contains("image1"));
    EXPECT_EQ(qt::paragraphTexts(d.body()).value(0), QStringLiteral("between"));
}

TEST(PictureFile, ADocumentOfManyPhotosIsTheSameByteForByteWhateverTheThreads) {
    QTemporaryDir dir;
    auto w = started();
    const TableRef t = w.addTableAtCursor(2, 4, TableVariant::FixedColumns, QList<double>(4, 110.8));
    for (int i = 0; i < 8; ++i) {
        // Fills the two rows in order: photo 5 goes to row 2, column 2.
        w.goToCell(t, i / 4 + 1, i % 4 + 1);
        ASSERT_TRUE(w.insertPicture(photo(dir, QStringLiteral("%1.jpg").arg(i), {900, 1200}, i), 133));
    }
    limitThreads(1);
    // One document is packed twice without a change between, so a difference could come from
    // nothing but the order in which the threads finish their pictures.
    const auto one = docxBytes(*w.document());
    limitThreads(8);
    const auto eight = docxBytes(*w.document());
    limitThreads(0);
    ASSERT_TRUE(one && eight);
    EXPECT_TRUE(*one == *eight);
    const qt::Docx d = qt::finish(w);
    EXPECT_EQ(mediaParts(d).size(), 8);
}

}  // namespace
