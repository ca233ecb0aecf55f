// The walk of a PNG's chunks, over files made in the test.
#include "pictures/png_structure.h"
#include "support/photo_files.h"

#include <QColorSpace>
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

namespace {

// The PNG's data chunks' data together: its whole stream.
QByteArray dataOf(const QByteArray& png) {
    QByteArray data;
    for (int i = 0; qt::pngChunkAt(png, "IDAT", i) >= 0; ++i) data += qt::pngChunkData(png, "IDAT", i);
    return data;
}

// The PNG's signature and header, then `chunks` and its end.
QByteArray rebuilt(const QByteArray& png, const QByteArray& chunks) { return png.left(33) + chunks + png.right(12); }

QByteArray idat(const QByteArray& data) { return qt::pngChunk("IDAT", data); }

}  // namespace

// Editors and mutated files leave an empty or surplus data chunk after a text
// chunk: libpng warns "Too many IDATs found" and decodes the data before it.
// Where that data lacks part of the picture, or of its stream's end, libpng
// refuses it, and so does the walk.
TEST(PngStructure, ADataChunkAfterAnotherChunkIsPassedOverWhereTheDataBeforeItHoldsThePictureWhole) {
    const QByteArray rgb = grainyPng(QImage::Format_RGB32), stream = dataOf(rgb);
    ASSERT_GT(stream.size(), 8192);  // more than libpng reads of a chunk at a time
    const QByteArray text = qt::pngChunk("tEXt", QByteArray("Comment\0a scanner's note", 24));
    QByteArray badCheck = stream;
    badCheck[badCheck.size() - 1] = char(badCheck[badCheck.size() - 1] ^ 0x01);
    const qsizetype half = stream.size() / 2;
    // A stream making a row more than the picture's: libpng warns of it and decodes the rest.
    ByteSource header(rgb);
    const qint64 rows = inflatedBytes(*parseHeader(header, 16, 13));
    const QByteArray pixels = qUncompress(QByteArray::fromHex(QByteArray::number(rows, 16).rightJustified(8, '0')) + stream);
    ASSERT_EQ(pixels.size(), rows);
    const QByteArray longer = qCompress(pixels + pixels.right(rows / 180), 9).mid(4);
    const struct {
        const char* name;
        QByteArray png;
        bool taken;
    } cases[] = {
        {"the data whole, a text chunk, an empty data chunk", rebuilt(rgb, idat(stream) + text + idat({})), true},
        {"the data whole, a text chunk, three surplus bytes", rebuilt(rgb, idat(stream) + text + idat("\x01\x02\x03")), true},
        {"the data whole in two chunks, a text chunk, an empty one",
         rebuilt(rgb, idat(stream.left(half)) + idat(stream.mid(half)) + text + idat({})), true},
        {"an empty data chunk straight after, then a text chunk and another",
         rebuilt(rgb, idat(stream) + idat({}) + text + idat("ab")), true},
        {"two text chunks, each with a data chunk after it", rebuilt(rgb, idat(stream) + text + idat({}) + text + idat("ab")), true},
        {"a row too many, its stream's end before a text chunk", rebuilt(rgb, idat(longer) + text + idat({})), true},
        {"a row too many, its stream's end after a text chunk",
         rebuilt(rgb, idat(longer.chopped(40)) + text + idat(longer.right(40))), false},
        {"the data split by a text chunk", rebuilt(rgb, idat(stream.left(half)) + text + idat(stream.mid(half))), false},
        {"the data split in its first 8 KB", rebuilt(rgb, idat(stream.left(8192)) + text + idat(stream.mid(8192))), false},
        {"all but its stream's check before a text chunk", rebuilt(rgb, idat(stream.chopped(4)) + text + idat(stream.right(4))), false},
        {"all but two bytes of its check", rebuilt(rgb, idat(stream.chopped(2)) + text + idat(stream.right(2))), false},
        {"its stream's check wrong", rebuilt(rgb, idat(badCheck) + text + idat({})), false},
        {"the surplus chunk's CRC wrong", qt::withWrongCrc(rebuilt(rgb, idat(stream) + text + idat("abc")), "IDAT", 1),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray& png = c.png;
        const QImage decoded = libpngDecoded(png);
        ASSERT_EQ(!decoded.isNull(), c.taken);
        ByteSource source(png);
        const std::optional<Layout> layout = walk(source);
        EXPECT_EQ(bool(layout), c.taken);
        if (!layout || !c.taken) continue;
        // Handed the data before the text chunk and the end, the decoder decodes what libpng decodes of the file.
        const QByteArray coded = layout->decoded.joined(source);
        EXPECT_FALSE(coded.contains("tEXt"));
        EXPECT_EQ(dataOf(coded), dataOf(png.left(png.indexOf("tEXt") - 4)));
        EXPECT_EQ(libpngDecoded(coded), decoded);
        EXPECT_EQ(layout->end, png.size());
    }
}

// libpng reads the profile of an iCCP chunk before the palette and the data,
// and drops one after them as out of place; an sRGB chunk before it, a second
// colour chunk, or a gamma or chromaticities it refuses drop it too. What the
// walk and its check of the profile give is what libpng reads of the file, or
// nothing.
TEST(PngStructure, TheProfileTakenIsTheOneLibpngReadsOrNone) {
    const QByteArray display = qt::displayProfile(28 << 10), other = qt::displayProfile(12 << 10);
    ASSERT_TRUE(QColorSpace::fromIccProfile(display).isValid());
    ASSERT_TRUE(QColorSpace::fromIccProfile(other).isValid());
    const QByteArray rgb = smallPng();
    const QByteArray grey = qt::imageBytes(qt::cornersPicture({60, 40}, true).convertToFormat(QImage::Format_Grayscale8), "PNG");
    const QByteArray icc = qt::iccChunk(display), plte = qt::pngChunk("PLTE", QByteArray(48, '\x40'));
    const QByteArray srgb = qt::pngChunk("sRGB", QByteArray(1, '\0'));
    const QByteArray gamma = qt::pngChunk("gAMA", QByteArray("\0\0\xB1\x8F", 4));  // 1/2.2
    // White, red, green and blue, x and y times 100,000: sRGB's, and a white no mix of those primaries makes.
    const auto chromaticities = [](std::initializer_list<quint32> xy) {
        QByteArray data;
        for (const quint32 v : xy) data += QByteArray::fromHex(QByteArray::number(v, 16).rightJustified(8, '0'));
        return qt::pngChunk("cHRM", data);
    };
    const QByteArray srgbPrimaries = chromaticities({31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000});
    const QByteArray whiteOutside = chromaticities({90000, 5000, 64000, 33000, 30000, 60000, 15000, 6000});
    QByteArray longer = display;
    longer.replace(0, 4, QByteArray("\x00\x00\x90\x00", 4));  // stating more than it holds
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray taken;
    } cases[] = {
        {"before the data", qt::withPngChunks(rgb, icc), display},
        {"after a suggested palette", qt::withPngChunks(rgb, plte + icc), {}},
        {"after the data", qt::withPngChunks(rgb, icc, true), {}},
        {"one before the data and one after", qt::withPngChunks(qt::withPngChunks(rgb, icc), qt::iccChunk(other), true), display},
        {"after an sRGB chunk", qt::withPngChunks(rgb, srgb + icc), {}},
        {"before an sRGB chunk", qt::withPngChunks(rgb, icc + srgb), display},
        {"after a gamma libpng refuses", qt::withPngChunks(rgb, qt::pngChunk("gAMA", QByteArray("\0\0\0\x05", 4)) + icc), {}},
        {"after a gamma of 1/2.2", qt::withPngChunks(rgb, gamma + icc), display},
        {"before a second gamma", qt::withPngChunks(rgb, icc + gamma + gamma), {}},
        {"after sRGB's chromaticities", qt::withPngChunks(rgb, srgbPrimaries + icc), display},
        {"after chromaticities libpng refuses", qt::withPngChunks(rgb, whiteOutside + icc), {}},
        {"before a second cHRM chunk", qt::withPngChunks(rgb, icc + srgbPrimaries + srgbPrimaries), {}},
        // libpng reads the second; none is taken of two.
        {"two before the data", qt::withPngChunks(rgb, icc + qt::iccChunk(other)), {}},
        {"an RGB profile in a grey picture", qt::withPngChunks(grey, icc), {}},
        {"a profile stating more than it holds", qt::withPngChunks(rgb, qt::iccChunk(longer)), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage libpng = libpngDecoded(c.bytes);
        ASSERT_FALSE(libpng.isNull());
        // What Qt's reader keeps of the profile libpng reads of the whole file.
        const QByteArray read = libpng.colorSpace().iccProfile();
        ASSERT_TRUE(c.taken.isEmpty() || c.taken == read);
        ByteSource source(c.bytes);
        const std::optional<Layout> layout = walk(source);
        ASSERT_TRUE(layout);
        QByteArray chunk(qsizetype(layout->profile.length), Qt::Uninitialized);
        ASSERT_TRUE(source.copy(layout->profile.from, layout->profile.length, chunk.data()));
        const QByteArray taken = layout->profile.length > 0 ? profileOf(chunk, layout->header) : QByteArray();
        EXPECT_TRUE(taken == c.taken) << taken.size() << " bytes taken, " << read.size() << " read by libpng";
        // Handed what the walk hands it, the decoder reads the profile libpng reads of the file.
        EXPECT_TRUE(libpngDecoded(layout->decoded.joined(source)).colorSpace().iccProfile() == read);
    }
}
