// The walk of a JPEG's own structure, over bytes made in the test.
#include "pictures/jpeg_structure.h"
#include "support/photo_files.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
using namespace quenlo::pictures::jpeg;
using quenlo::pictures::ByteSource;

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
    // A LONG or a count above one is read by its first value, as viewers read it.
    cases.push_back({"a LONG of 6", qt::exifSegment(6, false, qt::ExifDirectory::Ifd0, qt::ExifForm::Long), 6});
    cases.push_back({"a LONG of 6, little-endian", qt::exifSegment(6, true, qt::ExifDirectory::Ifd0, qt::ExifForm::Long), 6});
    cases.push_back({"two SHORTs, 6 first", qt::exifSegment(6, false, qt::ExifDirectory::Ifd0, qt::ExifForm::TwoShorts), 6});
    cases.push_back({"two SHORTs, little-endian", qt::exifSegment(8, true, qt::ExifDirectory::Ifd0, qt::ExifForm::TwoShorts), 8});
    cases.push_back({"a LONG whose value is no turn", patched(six, 22, QByteArray("\0\x04", 2)), 1});
    cases.push_back({"a RATIONAL", patched(six, 22, QByteArray("\0\x05", 2)), 1});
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
    EXPECT_FALSE(walked(qt::withSegments(smallJpeg(), emptySegments(COM, kMostMarkers))));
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

// Entropy-coded data of `size` bytes, its 0xFF bytes stuffed or restart markers
// in their order, with the marker that ends it at `end` (or none) behind
// `fill` bytes of 0xFF, read from a file's windows.
TEST(JpegStructure, TheScanEndsAtItsFirstMarkerWhereverItFallsAmongWindowsStuffingAndFill) {
    constexpr qint64 kWindowBytes = 256 << 10;
    const auto data = [](qint64 size, qint64 end, int marker, int fill, qint64& restarts) {
        QByteArray d(qsizetype(size), Qt::Uninitialized);
        quint32 grain = 12345;
        for (qint64 i = 0; i < size; ++i) d[i] = char((grain = grain * 1103515245u + 12345u) >> 24);
        restarts = 0;
        for (qint64 i = 0; i + 1 < size; ++i)
            if (quint8(d[i]) == 0xFF) {
                ++i;
                const bool restart = (i & 7) == 0 && (end < 0 || i < end - fill - 1);
                d[i] = restart ? char(RST0 + (restarts++ & 7)) : char(0x00);
            }
        if (end >= 0) {
            for (qint64 i = end - fill; i <= end; ++i) d[i] = char(0xFF);
            d[end + 1] = char(marker);
            if (end - fill > 0 && quint8(d[end - fill - 1]) == 0xFF) d[end - fill - 1] = 0x7F;  // no stuffed pair cut in two
        }
        return d;
    };
    const struct {
        qint64 end;
        int marker;
        int fill;
    } cases[] = {{0, EOI, 0}, {1, EOI, 0}, {15, EOI, 0}, {16, DHT, 0}, {17, EOI, 0}, {40, EOI, 9}, {kWindowBytes - 2, EOI, 0},
                 {kWindowBytes - 1, EOI, 0}, {kWindowBytes, SOS, 0}, {kWindowBytes + 1, EOI, 0}, {kWindowBytes + 3, EOI, 5},
                 {2 * kWindowBytes - 1, EOI, 0}, {3 * kWindowBytes - 40, EOI, 16000}};
    for (const auto& c : cases) {
        qint64 restarts = 0;
        const QByteArray d = data(3 * kWindowBytes, c.end, c.marker, c.fill, restarts);
        ByteSource held(d);
        ByteSource read([&](qint64 from, qint64 length, char* into) { return std::copy_n(d.constData() + from, length, into), true; },
                        d.size());
        EXPECT_EQ(scanDataEnd(held, 0, restarts), c.end) << c.end;
        EXPECT_EQ(scanDataEnd(read, 0, restarts), c.end) << c.end;
    }
    // No marker, or a 0xFF with nothing after it: cut off in its scan.
    qint64 restarts = 0;
    for (QByteArray d : {data(kWindowBytes + 5, -1, 0, 0, restarts), data(kWindowBytes, -1, 0, 0, restarts) + char(0xFF)}) {
        if (quint8(d[d.size() - 2]) == 0xFF) d[d.size() - 2] = 0x7F;
        ByteSource read([&](qint64 from, qint64 length, char* into) { return std::copy_n(d.constData() + from, length, into), true; },
                        d.size());
        EXPECT_FALSE(scanDataEnd(read, 0, restarts));
    }
}

namespace {

// The first segment of `marker` (its 0xFF) in the JPEG.
QByteArray markerBytes(int marker) {
    const char bytes[] = {char(0xFF), char(marker)};
    return QByteArray(bytes, 2);
}

qsizetype segmentAt(const QByteArray& jpeg, int marker) { return jpeg.indexOf(markerBytes(marker)); }

QByteArray replaced(QByteArray bytes, qsizetype at, const QByteArray& with) { return bytes.replace(at, with.size(), with); }

QByteArray segment(int marker, const QByteArray& contents) {
    const int length = int(contents.size()) + 2;
    const char bytes[] = {char(length >> 8), char(length & 0xFF)};
    return markerBytes(marker) + QByteArray(bytes, 2) + contents;
}

int scansIn(const QByteArray& jpeg) { return int(jpeg.count(QByteArray("\xFF\xDA", 2))); }

}  // namespace

// Each case is checked against libjpeg itself: what it refuses, the walk
// refuses, so that a photo is left out at its check rather than when packed.
TEST(JpegStructure, WhatLibjpegRefusesTheWalkRefusesAndWhatItDecodesTheWalkTakes) {
    const QByteArray baseline = smallJpeg();
    const QByteArray progressive = qt::jpegBytes(qt::cornersPicture({48, 64}), 90, true);
    const qsizetype sof = segmentAt(baseline, SOF0), sos = segmentAt(baseline, SOS), dqt = segmentAt(baseline, DQT);
    const qsizetype frameLength = 2 + ((quint8(baseline[sof + 2]) << 8) | quint8(baseline[sof + 3]));
    const QByteArray frame = baseline.mid(sof, frameLength);
    // A Huffman table of two codes of one bit: libjpeg keeps the all-ones code of a length free.
    const QByteArray fullTable = segment(DHT, QByteArray("\x00\x02", 2) + QByteArray(15, '\0') + QByteArray("\x00\x01", 2));
    const struct {
        const char* name;
        QByteArray bytes;
        bool decodes;
    } cases[] = {
        {"as written", baseline, true},
        {"a second frame", QByteArray(baseline).insert(sof + frameLength, frame), false},
        {"sampled 5 across", replaced(baseline, sof + 11, QByteArray("\x52", 1)), false},
        {"sampled 5 down", replaced(baseline, sof + 11, QByteArray("\x25", 1)), false},
        {"sampled 3 against 2", replaced(replaced(baseline, sof + 11, QByteArray("\x32", 1)), sof + 14, QByteArray("\x22", 1)), false},
        {"12 bits of precision", replaced(baseline, sof + 4, QByteArray("\x0C", 1)), false},
        {"a lossless frame", replaced(baseline, sof + 1, QByteArray("\xC3", 1)), false},
        {"a differential frame", replaced(baseline, sof + 1, QByteArray("\xC5", 1)), false},
        {"a JPG frame", replaced(baseline, sof + 1, QByteArray("\xC8", 1)), false},
        {"wider than 65,500", replaced(baseline, sof + 7, QByteArray("\xFF\xDD", 2)), false},
        {"a JPG0 marker", QByteArray(baseline).insert(sof, segment(0xF0, "ab")), false},
        {"a DHP marker", QByteArray(baseline).insert(sof, segment(0xDE, "ab")), false},
        {"a reserved marker", QByteArray(baseline).insert(sof, segment(0x02, "ab")), false},
        {"a quantisation table 4", replaced(baseline, dqt + 4, QByteArray("\x04", 1)), false},
        {"a frame naming table 5", replaced(baseline, sof + 12, QByteArray("\x05", 1)), false},
        {"a scan naming Huffman table 5", replaced(baseline, sos + 6, QByteArray("\x55", 1)), false},
        {"a Huffman table filling its codes", QByteArray(baseline).insert(sos, fullTable), false},
        {"a DNL segment", QByteArray(baseline).insert(sof, segment(DNL, "ab")), true},
        {"a scan stating an AC band", replaced(baseline, sos + 2 + 12 - 3, QByteArray("\x01", 1)), true},
        {"stray zeros before the frame", QByteArray(baseline).insert(sof, QByteArray("\xFF\x00\xFF\x00", 4).repeated(1000)), true},
        {"a second scan after a whole one", QByteArray(baseline).insert(baseline.size() - 2, baseline.mid(sos, baseline.size() - 2 - sos)), false},
        {"progressive, as written", progressive, true},
        {"progressive, an AC band of two components",
         replaced(progressive, segmentAt(progressive, SOS) + 4, QByteArray("\x03\x01\x00\x02\x11\x03\x11\x01\x05\x00", 10)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!QImage::fromData(c.bytes, "JPEG").isNull(), c.decodes);
        EXPECT_EQ(bool(walked(c.bytes)), c.decodes);
    }
}

TEST(JpegStructure, AFrameStatesNoMoreBlocksThanItsDataCodesABitEach) {
    const QImage small = qt::cornersPicture({48, 64});
    const struct {
        const char* name;
        QByteArray jpeg;
    } codings[] = {
        {"baseline", qt::jpegBytes(small, 90)},
        {"progressive", qt::jpegBytes(small, 90, true)},
    };
    for (const auto& c : codings) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(walked(c.jpeg));
        // A flipped bit of its height: libjpeg makes the rows its data lacks a flat grey.
        EXPECT_FALSE(walked(qt::statingSize(c.jpeg, 48, 64 + 8192)));
        EXPECT_FALSE(walked(qt::statingSize(c.jpeg, 20000, 20000)));
        EXPECT_FALSE(walked(qt::statingSize(c.jpeg, 12000, 12000)));
        // Walked by its header alone, its first scan is weighed against all that follows it.
        ByteSource header(qt::statingSize(c.jpeg, 20000, 20000));
        EXPECT_FALSE(walkHeader(header));
    }
    // A component that no scan starts is no picture.
    const QByteArray progressive = qt::jpegBytes(qt::cornersPicture({48, 64}), 90, true);
    const qsizetype firstScan = segmentAt(progressive, SOS);
    const qsizetype secondScan = progressive.indexOf(QByteArray("\xFF\xDA", 2), firstScan + 2);
    ASSERT_GT(secondScan, 0);
    const QByteArray withoutItsDc = progressive.left(firstScan) + progressive.mid(secondScan);
    EXPECT_FALSE(walked(withoutItsDc));
}

namespace {

// Whether libjpeg decodes the JPEG, at an eighth of its size so that a frame
// stating a large one is decoded too, as Qt's reader asks it to.
bool libjpegDecodes(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (!size.isValid()) return false;
    reader.setScaledSize(QSize(std::max(1, size.width() / 8), std::max(1, size.height() / 8)));
    return !reader.read().isNull();
}

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage graded(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x * 255 / size.width(), 120, y * 255 / size.height()));
    return image;
}

}  // namespace

// An arithmetic coder codes a flat or graded picture in a few hundred bytes
// whatever its size, far below a bit a block: each case is checked against
// libjpeg itself, and what it decodes the walk takes, its cost being what its
// decoding holds (a progressive one's coefficients), never its bytes.
TEST(JpegStructure, AnArithmeticFrameIsTakenWhateverItsBytesWhereLibjpegDecodesIt) {
    const QImage plain = filled({2000, 1500}, QColor(90, 120, 150)), ramp = graded({2000, 1500});
    // A camera's frame taken with its lens capped: flat grey, with its EXIF, copied losslessly as jpegtran -arithmetic does.
    const QByteArray camera = qt::withSegments(qt::jpegBytes(filled({4000, 3000}, QColor(128, 128, 128)), 95), qt::exifSegment(1));
    const QByteArray small = qt::arithmeticJpeg(qt::cornersPicture({48, 64}), false);
    const QByteArray smallProgressive = qt::arithmeticJpeg(qt::cornersPicture({48, 64}), true);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a plain picture", qt::arithmeticJpeg(plain, false)},
        {"a plain picture, progressive", qt::arithmeticJpeg(plain, true)},
        {"a graded picture", qt::arithmeticJpeg(ramp, false)},
        {"a graded picture, progressive", qt::arithmeticJpeg(ramp, true)},
        {"a camera's flat grey frame, copied", qt::arithmeticCopy(camera, false)},
        {"a camera's flat grey frame, copied progressive", qt::arithmeticCopy(camera, true)},
        {"a photo", qt::arithmeticJpeg(qt::cornersPicture({640, 480}, true), false)},
        {"a photo, progressive", qt::arithmeticJpeg(qt::cornersPicture({640, 480}, true), true)},
        // A flipped bit of its height: libjpeg decodes the rows its data lacks.
        {"stating 8192 more rows", qt::statingSize(small, 48, 64 + 8192)},
        {"stating 8192 more rows, progressive", qt::statingSize(smallProgressive, 48, 64 + 8192)},
        {"stating 12000 x 12000", qt::statingSize(small, 12000, 12000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(libjpegDecodes(c.bytes));
        const std::optional<Layout> layout = walked(c.bytes);
        EXPECT_TRUE(layout);
        if (layout) {
            EXPECT_TRUE(layout->frame.arithmetic);
            EXPECT_EQ(layout->coefficientBytes, layout->frame.progressive ? coefficientBytes(layout->frame) : 0);
        }
    }
    // Its 405 bytes stating 12000 x 12000, progressive: 432 MB of coefficients, which the decode budget weighs.
    const std::optional<Layout> huge = walked(qt::statingSize(smallProgressive, 12000, 12000));
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->coefficientBytes, qint64(12000) * 12000 * 3 / 2 * 2);
    ByteSource header(qt::statingSize(smallProgressive, 12000, 12000));
    EXPECT_TRUE(walkHeader(header));
    // A component that no scan starts is no picture, whatever the coding.
    const qsizetype firstScan = segmentAt(smallProgressive, SOS);
    const qsizetype secondScan = smallProgressive.indexOf(QByteArray("\xFF\xDA", 2), firstScan + 2);
    ASSERT_GT(secondScan, 0);
    EXPECT_FALSE(walked(smallProgressive.left(firstScan) + smallProgressive.mid(secondScan)));
}

TEST(JpegStructure, EveryMarkerOfItsHeaderCountsAndAProgressiveOneHasAHundredScansAtMost) {
    const QByteArray jpeg = smallJpeg();
    for (const char* marker : {"\xFF\xD0", "\xFF\xD7", "\xFF\x01"}) {
        SCOPED_TRACE(marker[1]);
        EXPECT_TRUE(walked(qt::withSegments(jpeg, QByteArray(marker, 2).repeated(900))));
        EXPECT_FALSE(walked(qt::withSegments(jpeg, QByteArray(marker, 2).repeated(kMostMarkers))));
    }
    // Fill and stray bytes are no markers: libjpeg passes over them, and so does the walk, at the speed of a read.
    EXPECT_TRUE(walked(qt::withSegments(jpeg, QByteArray("\xFF\x00", 2).repeated(1 << 20))));
    EXPECT_TRUE(walked(qt::withSegments(jpeg, QByteArray(1 << 20, char(0xFF)) + QByteArray("\xFF\xFE\x00\x02", 4))));
    const QByteArray progressive = qt::jpegBytes(qt::cornersPicture({48, 64}), 90, true);
    const int others = scansIn(progressive) - 1;
    EXPECT_TRUE(walked(qt::repeatingFirstScan(progressive, kMostProgressiveScans - others)));
    EXPECT_FALSE(walked(qt::repeatingFirstScan(progressive, kMostProgressiveScans - others + 1)));
}

TEST(JpegStructure, TheDecoderIsHandedOnlyWhatDecodingUsesAndDecodesTheSame) {
    QImage picture = qt::cornersPicture({96, 128}, true);
    picture.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    const QByteArray photo = qt::jpegBytes(picture);  // with its JFIF and ICC profile
    ASSERT_TRUE(photo.contains("ICC_PROFILE"));
    const QByteArray comment = segment(COM, "a comment the decoder never sees");
    const QByteArray photoshop = segment(0xED, "Photoshop 3.0");
    const QByteArray metadata = qt::exifSegment(6) + qt::xmpSegment() + qt::extendedXmp(200000) + comment + photoshop;
    // The metadata after the JFIF and the profile, as cameras and editors write it.
    const qsizetype after = segmentAt(photo, DQT);
    const QByteArray full = photo.left(after) + metadata + photo.mid(after);
    ByteSource source(full);
    const std::optional<Layout> layout = walk(source);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->orientation, 6);
    ASSERT_TRUE(layout->density);
    EXPECT_NEAR(layout->density->first, 72, 0.5);
    const QByteArray coded = layout->decoded.joined(source);
    EXPECT_EQ(coded, photo);
    EXPECT_EQ(QImage::fromData(coded, "JPEG"), QImage::fromData(full, "JPEG"));
    EXPECT_EQ(QImage::fromData(coded, "JPEG").colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
    // A profile beyond its bound is no part of it; the picture decodes without it.
    const QByteArray hugeProfile = segment(APP2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(60000, 'p')).repeated(20);
    const QByteArray withHuge = photo.left(after) + hugeProfile + photo.mid(after);
    ByteSource huge(withHuge);
    const std::optional<Layout> hugeLayout = walk(huge);
    ASSERT_TRUE(hugeLayout);
    EXPECT_FALSE(hugeLayout->decoded.joined(huge).contains("ICC_PROFILE"));
}

namespace {

// Where each restart marker of a JPEG's scan data stands (its 0xFF).
std::vector<qsizetype> restartsOf(const QByteArray& jpeg) {
    std::vector<qsizetype> at;
    for (qsizetype i = segmentAt(jpeg, SOS); i + 1 < jpeg.size(); ++i)
        if (quint8(jpeg[i]) == 0xFF && (quint8(jpeg[i + 1]) & 0xF8) == RST0) at.push_back(i);
    return at;
}

}  // namespace

// A camera photo with restart markers, damaged inside its scan: what libjpeg
// passes over on its way to the next restart the walk passes over, and the
// decoder is handed what libjpeg reads of the whole file.
TEST(JpegStructure, AScanDamagedBetweenItsRestartsIsWalkedAsLibjpegReadsIt) {
    const QByteArray jpeg = qt::restartJpeg(qt::cornersPicture({320, 240}, true));
    const std::vector<qsizetype> restarts = restartsOf(jpeg);
    ASSERT_EQ(restarts.size(), 14u);  // before each of the 15 rows of units but the first
    const qsizetype data = segmentAt(jpeg, SOS) + 14, end = jpeg.size() - 2;
    const auto between = [&](size_t k) { return (restarts[k] + (k + 1 < restarts.size() ? restarts[k + 1] : end)) / 2; };  // in the interval after restart k
    const auto ffs = [](qsizetype n) { return QByteArray(n, char(0xFF)); };
    const struct {
        const char* name;
        QByteArray bytes;
        bool decodes;
    } cases[] = {
        {"as written", jpeg, true},
        {"16 KB of 0xFF over its middle", qt::withFfRun(jpeg, 16 << 10), true},
        {"0xFF over three restarts", replaced(jpeg, between(4), ffs(between(7) - between(4))), true},
        {"0xFF from an interval to its restart", replaced(jpeg, between(5), ffs(restarts[6] - between(5))), true},
        {"0xFF over the last restart, then data", replaced(jpeg, between(12), ffs(end - 100 - between(12))), true},
        {"0xFF up to its end marker", replaced(jpeg, between(12), ffs(end - between(12))), true},
        {"a bogus marker before a restart", replaced(jpeg, between(3), QByteArray("\xFF\x37", 2)), true},
        {"a bogus marker in the last interval", replaced(jpeg, between(13), QByteArray("\xFF\x37", 2)), false},
        {"a TEM before a restart", replaced(jpeg, between(3), QByteArray("\xFF\x01", 2)), true},
        {"an end marker before a restart", replaced(jpeg, between(3), QByteArray("\xFF\xD9", 2)), true},
        {"a start of image before a restart", replaced(jpeg, between(3), QByteArray("\xFF\xD8", 2)), false},
        {"a restart one ahead", replaced(jpeg, restarts[2] + 1, QByteArray("\xD3", 1)), true},
        {"a restart two ahead", replaced(jpeg, restarts[2] + 1, QByteArray("\xD4", 1)), true},
        {"a restart far ahead", replaced(jpeg, restarts[2] + 1, QByteArray("\xD6", 1)), true},
        {"a restart gone by", replaced(jpeg, restarts[2] + 1, QByteArray("\xD1", 1)), true},
        {"a restart where its data was", replaced(jpeg, between(2), QByteArray("\xFF\xD3", 2)), true},
        {"its last restart gone by", replaced(jpeg, restarts[13] + 1, QByteArray("\xD4", 1)), true},
        {"its restarts lost", replaced(jpeg, data, ffs(end - data)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage whole = QImage::fromData(c.bytes, "JPEG");
        EXPECT_EQ(!whole.isNull(), c.decodes);
        ByteSource source(c.bytes);
        const std::optional<Layout> layout = walk(source);
        ASSERT_EQ(bool(layout), !whole.isNull());
        if (layout) {
            EXPECT_EQ(QImage::fromData(layout->decoded.joined(source), "JPEG"), whole);
        }
    }
}

namespace {

// Where the data of each scan of a JPEG begins and ends (its next marker that is no restart).
std::vector<std::pair<qsizetype, qsizetype>> scanData(const QByteArray& jpeg) {
    std::vector<std::pair<qsizetype, qsizetype>> scans;
    for (qsizetype sos = segmentAt(jpeg, SOS); sos >= 0; sos = jpeg.indexOf(markerBytes(SOS), sos + 2)) {
        qsizetype at = sos + 2 + ((quint8(jpeg[sos + 2]) << 8) | quint8(jpeg[sos + 3]));
        const qsizetype from = at;
        while (at + 1 < jpeg.size() && !(quint8(jpeg[at]) == 0xFF && jpeg[at + 1] != 0 && (quint8(jpeg[at + 1]) & 0xF8) != RST0)) ++at;
        scans.emplace_back(from, at);
    }
    return scans;
}

}  // namespace

// A camera photo with a restart every few units, whose scan damage ends
// early at a marker of a segment's: libjpeg passes over the thousands of
// restarts after it on its way to the next segment, and shows what came
// before it and any scan after. The walk takes what libjpeg decodes, whatever
// the restarts, and hands the decoder what gives its very pixels.
TEST(JpegStructure, TheRestartsOfAScanThatDamageEndsEarlyAreNoMarkersOfItsHeader) {
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const QByteArray jpeg = qt::restartJpeg(qt::cornersPicture({1600, 1200}, true), 90, 4, progressive);
        // Struck a fifth into its longest scan, with thousands of restarts after it in that scan.
        const auto scans = scanData(jpeg);
        const auto longest = *std::max_element(scans.begin(), scans.end(), [](auto a, auto b) { return a.second - a.first < b.second - b.first; });
        std::vector<qsizetype> restarts;
        for (const qsizetype r : restartsOf(jpeg))
            if (r >= longest.first && r < longest.second) restarts.push_back(r);
        const size_t struck = restarts.size() / 5;
        ASSERT_GT(restarts.size() - struck, size_t(kMostMarkers) + 100);
        const qsizetype at = restarts[struck] + 4, zero = jpeg.indexOf(QByteArray("\xFF\x00", 2), restarts[struck]) + 1;
        const struct {
            const char* name;
            QByteArray bytes;
            bool decodes;
        } cases[] = {
            {"as written", jpeg, true},
            {"a comment", replaced(jpeg, at, QByteArray("\xFF\xFE\x00\x10", 4)), true},
            {"an APP1 of 256 bytes", replaced(jpeg, at, QByteArray("\xFF\xE1\x01\x00", 4)), true},
            {"a DNL", replaced(jpeg, at, QByteArray("\xFF\xDC\x00\x04", 4)), true},
            {"a stuffed zero turned to 0xFE, a comment of what follows", replaced(jpeg, zero, QByteArray("\xFE", 1)), true},
            {"a restart turned to an APP3", replaced(jpeg, restarts[struck] + 1, QByteArray("\xE3", 1)), true},
            {"an end marker", replaced(jpeg, at, QByteArray("\xFF\xD9", 2)), true},
            {"a start of image", replaced(jpeg, at, QByteArray("\xFF\xD8", 2)), false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const QImage whole = QImage::fromData(c.bytes, "JPEG");
            EXPECT_EQ(!whole.isNull(), c.decodes);
            ByteSource source(c.bytes);
            const std::optional<Layout> layout = walk(source);
            EXPECT_EQ(bool(layout), !whole.isNull());
            if (layout) {
                EXPECT_TRUE(QImage::fromData(layout->decoded.joined(source), "JPEG") == whole);
            }
        }
    }
}

// The chunks of an ICC profile as libjpeg reads them (jpeg_read_icc_profile):
// a profile only where each number from 1 to the count that every one states
// stands once. The decoder is handed the chunks only where libjpeg reads a
// profile of them, and a picture of the file carries none of those it drops.
TEST(JpegStructure, AProfileIsHandedOnOnlyWhereLibjpegReadsOneOfItsChunks) {
    const QByteArray profile = qt::displayProfile(28 << 10), a = profile.left(10000), b = profile.mid(10000);
    const auto chunk = qt::iccSegment;
    const struct {
        const char* name;
        QByteArray chunks;
        bool read;
    } cases[] = {
        {"as written", chunk(a, 1, 2) + chunk(b, 2, 2), true},
        {"in the reverse of their numbers", chunk(b, 2, 2) + chunk(a, 1, 2), true},
        {"beside one too short to hold a number", chunk(a, 1, 2) + segment(APP2, QByteArray("ICC_PROFILE\0\x01", 13)) + chunk(b, 2, 2), true},
        {"a number repeated", chunk(profile, 1, 1) + chunk(profile, 1, 1), false},
        {"a number repeated among the count", chunk(a, 1, 2) + chunk(b, 1, 2), false},
        {"a number 0", chunk(a, 0, 2) + chunk(b, 2, 2), false},
        {"a number beyond the count", chunk(a, 1, 2) + chunk(b, 3, 2), false},
        {"counts that differ", chunk(a, 1, 2) + chunk(b, 2, 3), false},
        {"one missing", chunk(a, 1, 3) + chunk(b, 2, 3), false},
        {"a count of 0", chunk(profile, 1, 0), false},
        {"no bytes in any", chunk({}, 1, 2) + chunk({}, 2, 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = qt::withSegments(smallJpeg(), c.chunks);
        const QByteArray read = qt::carriedProfile(bytes);  // libjpeg's own reading
        EXPECT_EQ(!read.isEmpty(), c.read);
        if (c.read) {
            EXPECT_TRUE(read == profile);
        }
        ByteSource source(bytes);
        const std::optional<Layout> layout = walk(source);
        ASSERT_TRUE(layout);
        const QByteArray decoded = layout->decoded.joined(source);
        EXPECT_EQ(decoded.contains("ICC_PROFILE"), c.read);
        EXPECT_TRUE(qt::carriedProfile(decoded) == read);
    }
}
