// The walk of a JPEG's own structure, over bytes made in the test.
#include "documents/jpeg_structure.h"
#include "support/photo_files.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::documents::jpeg;

namespace {

QByteArray smallJpeg() {
    static const QByteArray bytes = qt::jpegBytes(qt::cornersPicture({48, 64}));
    return bytes;
}

std::optional<Layout> walked(const QByteArray& bytes) {
    ByteSource source(bytes);
    return walk(source);
}

// The segment with `bytes` written over it from `at` (counted from its marker).
QByteArray patched(QByteArray segment, qsizetype at, const QByteArray& bytes) {
    segment.replace(at, bytes.size(), bytes);
    return segment;
}

QByteArray emptySegments(int marker, int count, int length = 2) {
    QByteArray one;
    one += char(0xFF);
    one += char(marker);
    one += char(length >> 8);
    one += char(length & 0xFF);
    one += QByteArray(std::max(0, length - 2), 'x');
    return one.repeated(count);
}

}  // namespace

TEST(JpegStructure, TheTurnIsTheOrientationOfIfd0InTheFirstExifApp1) {
    // In a big-endian block from the segment's marker: the entry's type at 22, its count at 24, its value at 28.
    const QByteArray six = qt::exifSegment(6);
    struct Case {
        std::string name;
        QByteArray segments;
        int orientation;
    };
    std::vector<Case> cases;
    for (int tag = 1; tag <= 8; ++tag) {
        cases.push_back({"big-endian " + std::to_string(tag), qt::exifSegment(tag), tag});
        cases.push_back({"little-endian " + std::to_string(tag), qt::exifSegment(tag, true), tag});
    }
    cases.push_back({"only in IFD1, the thumbnail's", qt::exifSegment(6, false, qt::ExifDirectory::Ifd1Only), 1});
    cases.push_back({"only in IFD1, little-endian", qt::exifSegment(8, true, qt::ExifDirectory::Ifd1Only), 1});
    cases.push_back({"after an XMP APP1", qt::xmpSegment() + six, 6});
    cases.push_back({"the first of two", six + qt::exifSegment(3), 6});
    cases.push_back({"a LONG", patched(six, 22, QByteArray("\0\x04", 2)), 1});
    cases.push_back({"a count of two", patched(six, 24, QByteArray("\0\0\0\x02", 4)), 1});
    cases.push_back({"the value 0", patched(six, 28, QByteArray("\0\0", 2)), 1});
    cases.push_back({"the value 9", patched(six, 28, QByteArray("\0\x09", 2)), 1});
    cases.push_back({"IFD0 beyond the segment", patched(six, 14, QByteArray("\0\0\x10\0", 4)), 1});
    cases.push_back({"no TIFF byte order", patched(six, 10, QByteArray("XX", 2)), 1});
    cases.push_back({"no EXIF", QByteArray(), 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Layout> layout = walked(qt::withSegments(smallJpeg(), c.segments));
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->orientation, c.orientation);
    }
    // An APP1 of another kind is no EXIF at all: the walk goes on to the next.
    QByteArray xmp = qt::xmpSegment();
    ByteSource source(xmp);
    EXPECT_FALSE(parseExifOrientation(source, Segment{APP1, 4, xmp.size() - 4}));
}

TEST(JpegStructure, ASegmentTooShortIsPassedOverWhereTheDecoderPassesOverIt) {
    const struct {
        const char* name;
        int marker;
        int length;
        bool decodes;
    } cases[] = {
        {"APP0 of length 0", 0xE0, 0, true},  {"APP1 of length 1", 0xE1, 1, true}, {"APP2 of length 0", 0xE2, 0, true},
        {"APP15 of length 1", 0xEF, 1, true}, {"COM of length 0", 0xFE, 0, true},  {"DQT of length 0", 0xDB, 0, false},
        {"DHT of length 1", 0xC4, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = qt::withSegments(smallJpeg(), emptySegments(c.marker, 1, c.length));
        // What the decoder decodes, the walk takes, and the reverse.
        const bool decodes = !QImage::fromData(bytes, "JPEG").isNull();
        EXPECT_EQ(decodes, c.decodes);
        const std::optional<Layout> layout = walked(bytes);
        EXPECT_EQ(bool(layout), decodes);
        if (layout) {
            EXPECT_EQ(layout->end, bytes.size());
        }
    }
}

TEST(JpegStructure, MoreSegmentsThanAnyCameraWritesAreRefused) {
    EXPECT_TRUE(walked(qt::withSegments(smallJpeg(), emptySegments(COM, 300))));
    EXPECT_TRUE(walked(qt::withSegments(smallJpeg(), emptySegments(0xE2, 200, 2000))));  // an ICC profile's chunks
    EXPECT_FALSE(walked(qt::withSegments(smallJpeg(), emptySegments(COM, kMostSegments))));
    EXPECT_FALSE(walked(qt::withSegments(smallJpeg(), emptySegments(COM, 262144))));
}

TEST(JpegStructure, TheFrameStatesTheSizeAndAProgressiveOneHoldsEveryCoefficient) {
    const QByteArray baseline = qt::jpegBytes(qt::cornersPicture({300, 400}));
    const QByteArray progressive = qt::jpegBytes(qt::cornersPicture({300, 400}), 90, true);
    const std::optional<Layout> b = walked(baseline), p = walked(progressive);
    ASSERT_TRUE(b && p);
    EXPECT_EQ(b->frame.width, 300);
    EXPECT_EQ(b->frame.height, 400);
    EXPECT_FALSE(b->frame.progressive);
    EXPECT_EQ(b->coefficientBytes, 0);
    EXPECT_TRUE(p->frame.progressive);
    // Two bytes for each coefficient of every block: the colour's at half resolution across and down, or whole.
    const struct {
        QByteArray bytes;
        qint64 coefficients;
    } sampled[] = {
        {qt::jpegBytes(qt::cornersPicture({320, 400}), 90, true), 320 * 400 * 2 * 3 / 2},
        {qt::fullColourJpeg(qt::cornersPicture({320, 400}), 90, true), 320 * 400 * 2 * 3},
    };
    for (const auto& c : sampled) {
        const std::optional<Layout> layout = walked(c.bytes);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->coefficientBytes, c.coefficients);
    }
    // A frame stating no rows is no picture a decoder makes.
    QByteArray noRows = baseline;
    const qsizetype sof = noRows.indexOf(QByteArray("\xFF\xC0", 2));
    noRows.replace(sof + 5, 2, QByteArray("\0\0", 2));
    EXPECT_FALSE(walked(noRows));
}

// Entropy-coded data of `size` bytes, its 0xFF bytes stuffed or restart markers,
// with the marker that ends it at `end` (or none), read from a file's windows.
TEST(JpegStructure, TheScanEndsAtItsFirstMarkerWhereverItFallsAmongWindowsAndStuffing) {
    constexpr qint64 kWindowBytes = 256 << 10;
    const auto data = [](qint64 size, qint64 end, int marker) {
        QByteArray d(qsizetype(size), Qt::Uninitialized);
        quint32 grain = 12345;
        for (qint64 i = 0; i < size; ++i) d[i] = char((grain = grain * 1103515245u + 12345u) >> 24);
        for (qint64 i = 0; i + 1 < size; ++i)
            if (quint8(d[i]) == 0xFF) {
                ++i;
                d[i] = (i & 7) ? char(0x00) : char(RST0 + (i >> 3 & 7));
            }
        if (end >= 0) {
            d[end] = char(0xFF);
            d[end + 1] = char(marker);
            if (end > 0 && quint8(d[end - 1]) == 0xFF) d[end - 1] = 0x7F;  // no stuffed pair cut in two
        }
        return d;
    };
    const struct {
        qint64 end;
        int marker;
    } cases[] = {{0, EOI}, {1, EOI}, {15, EOI}, {16, DHT}, {17, EOI}, {31, 0xFF}, {kWindowBytes - 2, EOI},
                 {kWindowBytes - 1, EOI}, {kWindowBytes, SOS}, {kWindowBytes + 1, EOI}, {2 * kWindowBytes - 1, EOI},
                 {3 * kWindowBytes - 40, EOI}};
    for (const auto& c : cases) {
        const QByteArray d = data(3 * kWindowBytes, c.end, c.marker);
        ByteSource held(d);
        ByteSource read([&](qint64 from, qint64 length, char* into) { return std::copy_n(d.constData() + from, length, into), true; },
                        d.size());
        EXPECT_EQ(scanDataEnd(held, 0), c.end) << c.end;
        EXPECT_EQ(scanDataEnd(read, 0), c.end) << c.end;
    }
    // No marker, or a 0xFF with nothing after it: cut off in its scan.
    for (QByteArray d : {data(kWindowBytes + 5, -1, 0), data(kWindowBytes, -1, 0) + char(0xFF)}) {
        if (quint8(d[d.size() - 2]) == 0xFF) d[d.size() - 2] = 0x7F;
        ByteSource read([&](qint64 from, qint64 length, char* into) { return std::copy_n(d.constData() + from, length, into), true; },
                        d.size());
        EXPECT_FALSE(scanDataEnd(read, 0));
    }
}
