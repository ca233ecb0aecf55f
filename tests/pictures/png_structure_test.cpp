// The walk of a PNG's chunks, over files made in the test.
#include "pictures/png_structure.h"
#include "support/photo_files.h"

#include <QImage>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::pictures::png;
using quenlo::pictures::ByteSource;

namespace {

QByteArray smallPng() {
    QImage picture = qt::cornersPicture({60, 40}, true);
    picture.setDotsPerMeterX(11811);  // 300 dpi
    picture.setDotsPerMeterY(11811);
    return qt::imageBytes(picture, "PNG");
}

std::optional<Layout> walked(const QByteArray& bytes) {
    ByteSource source(bytes);
    return walk(source);
}

QByteArray replaced(QByteArray bytes, qsizetype at, const QByteArray& with) { return bytes.replace(at, with.size(), with); }

// A photo-like PNG as Qt writes it (through libpng): data chunks of 8 KB, its density in pHYs.
QByteArray grainyPng(QImage::Format format) {
    QImage picture = qt::cornersPicture({240, 180}, true).convertToFormat(format);
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    return qt::imageBytes(picture, "PNG");
}

// What libpng makes of the file itself: Qt's reader decodes with it.
QImage libpngDecoded(const QByteArray& png) { return QImage::fromData(png, "PNG"); }

}  // namespace

TEST(PngStructure, TheDecoderIsHandedNoTextAndDecodesTheSame) {
    const QByteArray png = smallPng();
    const QByteArray texts = qt::pngChunk("tEXt", QByteArray("Comment\0a scanner's note", 24)) + qt::compressedTextChunk(1 << 20) +
                             qt::pngChunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0<x:xmpmeta/>", 35)) +
                             qt::pngChunk("tIME", QByteArray(7, '\x01'));
    const QByteArray full = qt::withPngChunks(qt::withPngChunks(png, texts), qt::pngChunk("tEXt", "Late\0text"), true);
    ByteSource source(full);
    const std::optional<Layout> layout = walk(source);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->header.width, 60);
    EXPECT_EQ(layout->header.height, 40);
    EXPECT_EQ(layout->end, full.size());
    ASSERT_TRUE(layout->density);
    EXPECT_NEAR(layout->density->first, 300, 0.5);
    const QByteArray coded = layout->decoded.joined(source);
    EXPECT_EQ(coded, png);  // Qt's PNG: IHDR, pHYs, IDAT, IEND, all kept
    EXPECT_FALSE(coded.contains("tEXt") || coded.contains("zTXt") || coded.contains("iTXt") || coded.contains("tIME"));
    EXPECT_EQ(QImage::fromData(coded, "PNG"), QImage::fromData(full, "PNG"));
}

TEST(PngStructure, AChunkBeyondItsFileADamagedHeaderOrDataShortOfItsPixelsIsRefused) {
    const QByteArray png = smallPng();
    QByteArray manyChunks;
    for (int i = 0; i < kMostChunks; ++i) manyChunks += qt::pngChunk("tEXt", "k\0v");
    QByteArray noData = png;
    noData.remove(noData.indexOf("IDAT") - 4, 12 + ((quint8(png[png.indexOf("IDAT") - 2]) << 8) | quint8(png[png.indexOf("IDAT") - 1])));
    const struct {
        const char* name;
        QByteArray bytes;
        bool taken;
    } cases[] = {
        {"as written", png, true},
        {"cut off before its end", png.left(png.size() - 12), false},
        // The fuzzer's file: a text chunk after the data stating 1,700,885,541 bytes.
        {"a chunk stating more than the file", qt::withPngChunks(png, QByteArray("\x65\x61\x74\x25tEXtComment", 15), true), false},
        {"a chunk type that is no letters", qt::withPngChunks(png, qt::pngChunk("tE5t", "x")), false},
        {"a critical chunk libpng does not know", qt::withPngChunks(png, qt::pngChunk("ABCD", "x")), false},
        {"a bit depth of 3", replaced(png, 24, QByteArray("\x03", 1)), false},
        {"a palette picture without its palette", replaced(png, 24, QByteArray("\x08\x03", 2)), false},
        {"sides stating 30000 x 30000", replaced(png, 16, QByteArray("\x00\x00\x75\x30\x00\x00\x75\x30", 8)), false},
        {"no data", noData, false},
        {"more chunks than any writer writes", qt::withPngChunks(png, manyChunks), false},
        {"a thousand text chunks", qt::withPngChunks(png, manyChunks.left(manyChunks.size() / kMostChunks * 1000)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bool(walked(c.bytes)), c.taken);
    }
}

TEST(PngStructure, WhatLibpngRefusesInTheFileIsRefusedAndWhatItPassesOverIsNeverHandedOn) {
    const QByteArray rgb = grainyPng(QImage::Format_RGB32), palette = grainyPng(QImage::Format_Indexed8);
    ASSERT_GE(qt::pngChunkAt(rgb, "IDAT", 2), 0);
    ASSERT_GE(qt::pngChunkAt(palette, "IDAT", 1), 0);
    const QByteArray text = qt::pngChunk("tEXt", QByteArray("Comment\0a scanner's note", 24));
    const QByteArray plte = qt::pngChunk("PLTE", qt::pngChunkData(palette, "PLTE"));
    QByteArray paletteLast = palette;
    paletteLast.remove(qt::pngChunkAt(palette, "PLTE"), plte.size());
    paletteLast = qt::withPngChunksBefore(paletteLast, "IEND", 0, plte);
    const struct {
        const char* name;
        QByteArray bytes;
        bool taken;
    } cases[] = {
        {"a colour picture as written", rgb, true},
        {"a palette picture as written", palette, true},
        // Data chunks that do not follow one another: the decoder, handed them joined, would decode them.
        {"a text chunk between two data chunks", qt::withPngChunksBefore(rgb, "IDAT", 1, text), false},
        {"a second palette", qt::withPngChunksBefore(palette, "IDAT", 0, plte), false},
        {"a second palette in a colour picture", qt::withPngChunks(rgb, plte + plte), false},
        {"a palette picture's palette after its data", paletteLast, false},
        {"a colour picture's palette after its data", qt::withPngChunksBefore(rgb, "IEND", 0, plte), true},
        {"an empty palette", qt::withPngChunks(rgb, qt::pngChunk("PLTE", {})), false},
        {"transparency before the palette", qt::withPngChunksBefore(palette, "PLTE", 0, qt::pngChunk("tRNS", QByteArray(3, '\0'))), true},
        {"the header's CRC wrong", qt::withWrongCrc(rgb, "IHDR"), false},
        {"a data chunk's CRC wrong", qt::withWrongCrc(rgb, "IDAT", 2), false},
        {"the palette's CRC wrong", qt::withWrongCrc(palette, "PLTE"), false},
        {"the end's CRC wrong", qt::withWrongCrc(rgb, "IEND"), false},
        // An ancillary chunk whose CRC is wrong libpng passes over.
        {"a text chunk's CRC wrong", qt::withWrongCrc(qt::withPngChunks(rgb, text), "tEXt"), true},
        {"the density's CRC wrong", qt::withWrongCrc(rgb, "pHYs"), true},
        {"an unknown ancillary chunk's CRC wrong", qt::withWrongCrc(qt::withPngChunks(rgb, qt::pngChunk("prVt", "x")), "prVt"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage decoded = libpngDecoded(c.bytes);
        ASSERT_EQ(!decoded.isNull(), c.taken);
        ByteSource source(c.bytes);
        const std::optional<Layout> layout = walk(source);
        EXPECT_EQ(bool(layout), c.taken);
        if (!layout || !c.taken) continue;
        // What the decoder is handed gives what the file gives, to its density.
        const QImage fromCoded = libpngDecoded(layout->decoded.joined(source));
        EXPECT_EQ(fromCoded, decoded);
        EXPECT_EQ(fromCoded.dotsPerMeterX(), decoded.dotsPerMeterX());
        EXPECT_NEAR(layout->density ? layout->density->first : 96, decoded.dotsPerMeterX() * 0.0254, 0.5);
    }
}

TEST(PngStructure, WhatItsDataInflatesToCountsEveryRowAndEveryPass) {
    Header h;
    h.width = 10;
    h.height = 3;
    h.bitDepth = 8;
    h.colourType = 2;
    EXPECT_EQ(inflatedBytes(h), 3 * (1 + 30));
    h.bitDepth = 1;
    h.colourType = 0;
    EXPECT_EQ(inflatedBytes(h), 3 * (1 + 2));
    // Interlaced 8 x 8, one byte a pixel: passes of 1, 1, 2, 4, 8, 16 and 32 pixels in 1, 1, 1, 2, 2, 4 and 4 rows.
    h.width = h.height = 8;
    h.bitDepth = 8;
    h.interlaced = true;
    EXPECT_EQ(inflatedBytes(h), (1 + 1) + (1 + 1) + (1 + 2) + 2 * (1 + 2) + 2 * (1 + 4) + 4 * (1 + 4) + 4 * (1 + 8));
}
