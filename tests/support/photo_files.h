#pragma once
// Photos as phones, scanners and messaging apps make them, made in the test:
// stored turned with an EXIF orientation tag, followed by a motion photo's
// video, a second picture or padding, progressive, and pictures whose four
// corners have colours of their own, to tell which way up they are shown.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace quenlo::testing {

// Red top left, green top right, blue bottom left, yellow bottom right, with
// grain where `grain` (so that a large one does not pack into a few bytes).
QImage cornersPicture(QSize size, bool grain = false);

// The colours of the picture's corners as seen, from the top left along the
// rows ("red green blue yellow" for an upright cornersPicture), each the
// nearest of the four to a spot a tenth in from its corner.
QString cornerColours(const QImage& image);

// The image as a JPEG (progressive where asked), its colour at half the
// resolution across and down (4:2:0), as Qt and phones save it.
QByteArray jpegBytes(const QImage& image, int quality = 90, bool progressive = false);

// The image as a JPEG with its colour at full resolution (4:4:4), as editors
// save at quality 90 and above.
QByteArray fullColourJpeg(const QImage& image, int quality = 90, bool progressive = true);

// The image as a camera saves it (4:2:0) with a restart marker before each
// row of units, as cjpeg -restart 1 writes it, or before every
// `unitsBetween` units (cjpeg -restart NB), progressive where asked.
QByteArray restartJpeg(const QImage& image, int quality = 90, int unitsBetween = 0, bool progressive = false);

// The image as an arithmetic-coded JPEG (4:2:0), as cjpeg -arithmetic
// writes it: no camera, editor or browser does.
QByteArray arithmeticJpeg(const QImage& image, bool progressive, int quality = 90);

// The JPEG's coefficients as they are, arithmetic coded (progressive where
// asked), with its other segments: a lossless jpegtran -arithmetic copy.
QByteArray arithmeticCopy(const QByteArray& jpeg, bool progressive);

// The JPEG with `bytes` of 0xFF written over the middle of its first scan's
// data, as a damaged card or transfer leaves it: followed by a data byte
// below 0xC0, which libjpeg takes for a bogus marker.
QByteArray withFfRun(QByteArray jpeg, qsizetype bytes);

// The JPEG with a comment's marker and length written over the data of its
// longest scan a fifth of the way in, just after a restart marker, as a
// damaged card leaves it: libjpeg ends that scan there, passes over the
// comment and the rest of its data, restarts and all, and decodes on.
QByteArray withCommentInScan(QByteArray jpeg);

// The image as a CMYK JPEG, its inks inverted behind an Adobe segment, as
// print shops' and Adobe's programs save it.
QByteArray cmykJpeg(const QImage& image, int quality = 90);

// The JPEG with the size its frame states changed, as one flipped bit of a
// damaged header changes it; its data as it was.
QByteArray statingSize(QByteArray jpeg, int width, int height);

// Where an EXIF block states its orientation: in IFD0, the picture's own
// directory, as cameras write it, or only in IFD1, the thumbnail's.
enum class ExifDirectory { Ifd0, Ifd1Only };

// How the Orientation is stored: a SHORT, as the standard has it; a LONG; or
// a SHORT of count 2 (the tag, then 0), as some software writes it.
enum class ExifForm { Short, Long, TwoShorts };

// An APP1 segment holding an EXIF block with the Orientation `tag`, in
// either byte order.
QByteArray exifSegment(int tag, bool littleEndian = false, ExifDirectory where = ExifDirectory::Ifd0,
                       ExifForm form = ExifForm::Short);

// An APP1 segment holding XMP, as editors write it beside the EXIF.
QByteArray xmpSegment();

// Extended XMP of `bytes` bytes in APP1 segments of their own, as camera
// apps keep a depth map or the original picture beside the photo.
QByteArray extendedXmp(qsizetype bytes);

// `count` comment segments of `length` bytes each (their marker and length included).
QByteArray commentSegments(int count, int length);

// The JPEG with its first scan, its SOS segment and data, repeated until it has `scans` scans.
QByteArray repeatingFirstScan(const QByteArray& jpeg, int scans);

// The JPEG with `bytes` zeros put at the end of its first scan's data: data
// enough, as far as its length goes, for a frame stating more.
QByteArray withLongFirstScan(const QByteArray& jpeg, qsizetype bytes);

// A PNG chunk of `type` holding `data`, with its CRC.
QByteArray pngChunk(const char* type, const QByteArray& data);

// The PNG with `chunks` after its IHDR, or just before its IEND.
QByteArray withPngChunks(const QByteArray& png, const QByteArray& chunks, bool beforeEnd = false);

// Where the PNG's `nth` chunk of `type` (counted from 0) starts; -1 where it has none.
qsizetype pngChunkAt(const QByteArray& png, const char* type, int nth = 0);

// The data of the PNG's `nth` chunk of `type`; empty where it has none.
QByteArray pngChunkData(const QByteArray& png, const char* type, int nth = 0);

// The PNG with `chunks` put just before its `nth` chunk of `type`.
QByteArray withPngChunksBefore(const QByteArray& png, const char* type, int nth, const QByteArray& chunks);

// The PNG with the CRC of its `nth` chunk of `type` wrong, as one flipped bit leaves it.
QByteArray withWrongCrc(QByteArray png, const char* type, int nth = 0);

// A zTXt chunk whose text inflates to `bytes` zeros.
QByteArray compressedTextChunk(qsizetype bytes);

// An RGB display profile of about `bytes` bytes, as a calibrator makes one:
// its matrix and tone curves of many points, which Qt reads, or, where not
// `readable`, look-up tables in their place, which Qt cannot read.
QByteArray displayProfile(qsizetype bytes, bool readable = true);

// The profile in APP2 segments of at most 65,519 bytes of it each, numbered
// 1 to their count, as cameras and editors write it.
QByteArray iccSegments(const QByteArray& profile);

// One APP2 segment of a profile holding `part` of it, numbered `number` of `count`.
QByteArray iccSegment(const QByteArray& part, int number, int count);

// A PNG iCCP chunk holding the profile, deflated.
QByteArray iccChunk(const QByteArray& profile);

// The ICC profile a JPEG (its APP2 segments as libjpeg's
// jpeg_read_icc_profile joins them) or a PNG (its iCCP chunk, inflated)
// carries; empty where it carries none.
QByteArray carriedProfile(const QByteArray& picture);

// `upright` stored as a camera stores it under EXIF orientation `tag` (1 to
// 8): turned or mirrored so that the tag shows it upright again.
QImage storedUnder(const QImage& upright, int tag);

// The JPEG with `segments` straight after its start of image.
QByteArray withSegments(const QByteArray& jpeg, const QByteArray& segments);

// `upright` stored under `tag`, the tag in an EXIF APP1 straight after the start of the image.
QByteArray taggedJpeg(const QImage& upright, int tag, int quality = 90, bool littleEndian = false);

// What phones put after a JPEG's end: the short video of a motion photo
// (its bytes hold FF D9 and then FF DA), the second picture of an HDR photo,
// zero padding.
QByteArray motionVideo();
QByteArray secondPicture();
QByteArray zeroPadding();

// The image in another file kind ("PNG", "BMP", "GIF").
QByteArray imageBytes(const QImage& image, const char* format);

bool writeFile(const QString& path, const QByteArray& bytes);

// Peak signal-to-noise ratio of `a` against `b` (same size), in dB, over the
// colour channels.
double psnr(const QImage& a, const QImage& b);

}  // namespace quenlo::testing
