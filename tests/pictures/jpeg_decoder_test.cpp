// Our JPEG decoder against Qt's reader, and where its coefficients are held.
#include "pictures/jpeg_decoder.h"
#include "pictures/jpeg_structure.h"
#include "pictures/picture_file.h"
#include "documents/word_report_writer.h"
#include "support/photo_files.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace qt = quenlo::testing;
namespace jpeg = quenlo::pictures::jpeg;
using quenlo::pictures::ByteSource;
using quenlo::pictures::Pieces;
using quenlo::pictures::Picture;

namespace {

// What our walk hands a decoder of `bytes`.
Pieces decodedRuns(const QByteArray& bytes) {
    ByteSource source(bytes);
    const std::optional<jpeg::Layout> layout = jpeg::walk(source);
    return layout ? layout->decoded : Pieces();
}

QImage ours(const QByteArray& bytes, QSize scaled, const Pieces& runs) {
    ByteSource source(bytes);
    return jpeg::decode(source, runs, scaled);
}

QImage qts(QByteArray bytes, QSize scaled) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(false);
    if (scaled.isValid()) reader.setScaledSize(scaled);
    return reader.read();
}

QImage withDensity(QImage image, int dotsPerMeter) {
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QImage withColourSpace(QImage image, QColorSpace space) {
    image.setColorSpace(space);
    return image;
}

// The file cut off in its scans' data, as a copy interrupted leaves it.
QByteArray cutOff(QByteArray bytes) { return bytes.left(bytes.size() * 2 / 3); }

}  // namespace

// Every kind a photo comes in, at every scale a printout asks for: the same
// pixels, format, density and colour space as Qt's reader gives, so that no
// printed photo changes.
TEST(JpegDecoder, DecodesAsQtsReaderDoes) {
    const QImage grain = qt::cornersPicture({640, 480}, true);
    const QImage odd = qt::cornersPicture({333, 251}, true);
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize scaled;
        bool whole = false;  // handed as it is: a file cut off, which our walk refuses
    };
    const std::vector<Case> cases = {
        {"baseline 4:2:0", qt::jpegBytes(grain), {}},
        {"baseline 4:2:0 at a half", qt::jpegBytes(grain), {320, 240}},
        {"baseline 4:2:0 at an eighth", qt::jpegBytes(grain), {80, 60}},
        {"baseline at no fast scale", qt::jpegBytes(grain), {300, 200}},
        {"odd sides at a quarter", qt::jpegBytes(odd), {83, 62}},
        {"progressive 4:2:0", qt::jpegBytes(grain, 90, true), {}},
        {"progressive 4:2:0 at a quarter", qt::jpegBytes(grain, 90, true), {160, 120}},
        {"progressive 4:4:4", qt::fullColourJpeg(grain), {}},
        {"progressive 4:4:4 at an eighth", qt::fullColourJpeg(grain), {80, 60}},
        {"sequential 4:4:4", qt::fullColourJpeg(odd, 95, false), {}},
        {"grey", qt::jpegBytes(grain.convertToFormat(QImage::Format_Grayscale8)), {}},
        {"grey progressive at a half", qt::jpegBytes(grain.convertToFormat(QImage::Format_Grayscale8), 90, true), {320, 240}},
        {"CMYK", qt::cmykJpeg(grain), {}},
        {"CMYK at a half", qt::cmykJpeg(grain), {320, 240}},
        {"300 dpi", qt::jpegBytes(withDensity(odd, 11811)), {}},
        {"Adobe RGB", qt::jpegBytes(withColourSpace(odd, QColorSpace(QColorSpace::AdobeRgb))), {}},
        {"Adobe RGB at a half", qt::jpegBytes(withColourSpace(grain, QColorSpace(QColorSpace::AdobeRgb)), 90, true), {320, 240}},
        {"cut off, baseline", cutOff(qt::jpegBytes(grain)), {}, true},
        {"cut off, progressive", cutOff(qt::fullColourJpeg(grain)), {160, 120}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pieces runs = decodedRuns(c.bytes);
        if (c.whole) runs.add(0, c.bytes.size());
        ASSERT_GT(runs.count(), 0u);
        ByteSource source(c.bytes);
        const QImage expected = qts(runs.joined(source), c.scaled);
        ASSERT_FALSE(expected.isNull());
        const QImage image = ours(c.bytes, c.scaled, runs);
        EXPECT_EQ(image.format(), expected.format());
        EXPECT_EQ(image.size(), expected.size());
        EXPECT_TRUE(image == expected);
        EXPECT_EQ(image.dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(image.dotsPerMeterY(), expected.dotsPerMeterY());
        EXPECT_EQ(image.colorSpace(), expected.colorSpace());
    }
}

// Handed a photo's chunks as they stand, the decoder gives the profile
// libjpeg reads of them (jpeg_read_icc_profile), or none where it reads none.
TEST(JpegDecoder, TheProfileIsTheOneLibjpegReadsOfItsChunks) {
    const QByteArray profile = qt::displayProfile(28484), a = profile.left(20000), b = profile.mid(20000);
    const QByteArray photo = qt::jpegBytes(qt::cornersPicture({64, 48}));
    const struct {
        const char* name;
        QByteArray chunks;
    } cases[] = {
        {"in order", qt::iccSegment(a, 1, 2) + qt::iccSegment(b, 2, 2)},
        {"in the reverse of their numbers", qt::iccSegment(b, 2, 2) + qt::iccSegment(a, 1, 2)},
        {"a number repeated", qt::iccSegment(profile, 1, 1).repeated(2)},
        {"one missing", qt::iccSegment(a, 1, 3) + qt::iccSegment(b, 3, 3)},
        {"counts that differ", qt::iccSegment(a, 1, 2) + qt::iccSegment(b, 2, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = qt::withSegments(photo, c.chunks);
        Pieces whole;
        whole.add(0, bytes.size());
        ByteSource source(bytes);
        QByteArray decoded;
        ASSERT_FALSE(jpeg::decode(source, whole, {}, &decoded).isNull());
        EXPECT_TRUE(decoded == qt::carriedProfile(bytes)) << decoded.size() << " bytes given";
    }
}

// A progressive photo's coefficients are held in slabs that the next photo
// of a printout takes again, whether its decoding ends well or fails, until
// they are given back.
TEST(JpegDecoder, CoefficientsAreHeldInSlabsTakenAgain) {
    jpeg::giveBackFreeCoefficients();
    const jpeg::SlabHold printout;
    const QByteArray photo = qt::fullColourJpeg(qt::cornersPicture({1200, 900}, true));
    const Pieces runs = decodedRuns(photo);
    ASSERT_FALSE(ours(photo, {150, 113}, runs).isNull());
    const jpeg::CoefficientSlabs first = jpeg::coefficientSlabs();
    EXPECT_EQ(first.used, 0);
    // 3 components of 150 x 113 blocks, 128 bytes each.
    EXPECT_GE(first.free, 3 * 150 * 113 * 128);

    // A scan stating a band that no progression has: libjpeg fails in the middle of decoding.
    ByteSource source(photo);
    QByteArray failing = runs.joined(source);
    const qsizetype secondScan = failing.indexOf("\xFF\xDA", failing.indexOf("\xFF\xDA") + 2);
    ASSERT_GT(secondScan, 0);
    const int components = failing[secondScan + 4];
    failing[secondScan + 5 + 2 * components + 1] = char(99);
    Pieces whole;
    whole.add(0, failing.size());
    EXPECT_TRUE(ours(failing, {150, 113}, whole).isNull());
    ASSERT_FALSE(ours(photo, {}, runs).isNull());
    EXPECT_EQ(jpeg::coefficientSlabs().used, 0);
    EXPECT_EQ(jpeg::coefficientSlabs().free, first.free);

    jpeg::giveBackFreeCoefficients();
    EXPECT_EQ(jpeg::coefficientSlabs().free, 0);
}

// A logo decoded outside any printout (the start-up window's) keeps no slab
// once its decoding ends; a printout keeps them for its next photo.
TEST(JpegDecoder, TheSlabsAreGivenBackWhenTheLastDecodingOrPrintoutEnds) {
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("School Logo.jpg"));
    ASSERT_TRUE(qt::writeFile(logo, qt::fullColourJpeg(qt::cornersPicture({1600, 1200}, true))));
    const std::optional<Picture> checked = quenlo::pictures::readPictureFile(logo);
    ASSERT_TRUE(checked);
    jpeg::giveBackFreeCoefficients();
    ASSERT_FALSE(quenlo::pictures::decodePicture(*checked, {400, 300}).isNull());
    EXPECT_EQ(jpeg::coefficientSlabs().used, 0);
    EXPECT_EQ(jpeg::coefficientSlabs().free, 0);
    {
        const quenlo::documents::WordReportWriter printout;
        ASSERT_FALSE(quenlo::pictures::decodePicture(*checked, {400, 300}).isNull());
        EXPECT_GT(jpeg::coefficientSlabs().free, 0);
    }
    EXPECT_EQ(jpeg::coefficientSlabs().free, 0);
}

namespace {

// A file's bytes as a ByteSource reads them, where the file can come short
// past `readable` and can have changed by the time it is asked.
ByteSource fileLike(const QByteArray& bytes, qint64 readable, bool unchanged) {
    return ByteSource(
        [bytes, readable](qint64 from, qint64 length, char* into) {
            if (from + length > readable) return false;
            std::memcpy(into, bytes.constData() + from, size_t(length));
            return true;
        },
        bytes.size(), [unchanged] { return unchanged; });
}

}  // namespace

// A file cut short while it decodes, or changed meanwhile, is no picture:
// never one whose bottom is grey or another's.
TEST(JpegDecoder, AReadThatComesShortOrAFileThatChangedFailsTheDecoding) {
    const QImage grain = qt::cornersPicture({640, 480}, true);
    for (const QByteArray& photo : {qt::jpegBytes(grain), qt::fullColourJpeg(grain)}) {
        const Pieces runs = decodedRuns(photo);
        ByteSource whole = fileLike(photo, photo.size(), true);
        EXPECT_FALSE(jpeg::decode(whole, runs, {}).isNull());
        ByteSource cut = fileLike(photo, photo.size() / 2, true);
        EXPECT_TRUE(jpeg::decode(cut, runs, {}).isNull());
        EXPECT_TRUE(runs.joined(cut).isEmpty());
        ByteSource changed = fileLike(photo, photo.size(), false);
        EXPECT_TRUE(jpeg::decode(changed, runs, {160, 120}).isNull());
        EXPECT_TRUE(runs.joined(changed).isEmpty());
    }
}
