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

// The JPEG with the size its frame states changed, as one flipped bit of a
// damaged header changes it; its data as it was.
QByteArray statingSize(QByteArray jpeg, int width, int height);

// Where an EXIF block states its orientation: in IFD0, the picture's own
// directory, as cameras write it, or only in IFD1, the thumbnail's.
enum class ExifDirectory { Ifd0, Ifd1Only };

// An APP1 segment holding an EXIF block with the Orientation `tag`, in
// either byte order.
QByteArray exifSegment(int tag, bool littleEndian = false, ExifDirectory where = ExifDirectory::Ifd0);

// An APP1 segment holding XMP, as editors write it beside the EXIF.
QByteArray xmpSegment();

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
