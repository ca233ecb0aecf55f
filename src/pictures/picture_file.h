#pragma once
// The one way a picture file (a student's photo, a logo) is read, for a
// printout and for a window alike. Schools keep passport scans and phone
// photos, so a picture is decoded once, at the size it is shown, upright as
// every photo viewer shows it, and a file that is not a picture a printout
// can hold is left out as a missing one is.

#include "pictures/picture.h"

#include <QImage>
#include <optional>

namespace quenlo::pictures {

// No photo or logo comes near this; a larger file is left out.
constexpr qint64 kMostPictureBytes = qint64(64) << 20;

// The bytes of a regular file of at most kMostPictureBytes. Nothing for any
// other kind of file (a FIFO, a device, a directory, or a link to one), which
// is never waited on or read endlessly, nor for one that cannot be opened or
// that changes while it is read. Nothing here or below ever waits for a
// file's clock: one written so lately that a write could leave its stamp as
// it was has what was read of it read again, and must read alike.
std::optional<QByteArray> readPictureBytes(const QString& path);

// A picture file checked for an inline picture, without decoding it: bytes
// (see pictureBytes), kind, upright pixel size and resolution (from the file,
// 96 dpi where it gives none). A JPEG or a PNG is checked by our own walk of
// its structure, and ends where that ends: whatever follows (a phone's video,
// a second picture, padding) is no part of it. Nothing when readPictureBytes
// gives nothing, when the file is not a picture the package can hold (JPEG,
// PNG, GIF, BMP), when its decoder would refuse it, when it is cut off before
// its end, when its header runs beyond what cameras write, when it states
// more than its bytes can make, or when even at its smallest its decoding
// would not fit in the decode budget.
std::optional<Picture> readPictureFile(const QString& path);

// The picture's own bytes: those it holds, or a large one's read again, a
// JPEG's up to its end. Nothing when the file is gone or has changed since
// (another size, file, device or modification time; a change time alone
// where it checks again as another picture) or while it is read.
std::optional<QByteArray> pictureBytes(const Picture& picture);

// What the picture's decoder is handed: a JPEG or a PNG rebuilt from what
// decoding uses, as our walk finds it (never its comments, EXIF, XMP or text
// chunks, which are not read at all for a file), a GIF or BMP whole. Nothing
// when the file is gone or has changed since, or when its walk to its end
// refuses it.
std::optional<QByteArray> codedBytes(const Picture& picture);

// The picture decoded once from its coded bytes (see codedBytes), read from
// its file as the decoder takes them, never held whole: upright as its check
// read its orientation, in full colour, at `size` (the upright shape kept
// within it, or stretched to it); a JPEG is brought down while it decodes,
// so that a phone photo is never expanded whole. Its file is let go once it
// is decoded, before the scaling. A null image when it does not decode, or
// its file is gone, has changed since its check or changes while it is read.
QImage decodePicture(const Picture& picture, QSize size, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

// What the package holds of a picture: its bytes and their kind.
struct EmbeddedPicture {
    QByteArray bytes;
    QString extension;    // "jpeg", "png", ...
    QString contentType;  // "image/jpeg", ...
};

// What the package holds of a picture shown `shownWidthPoints` wide: its own
// bytes where they are no finer than 300 dpi of it and need no turning (its
// coded bytes where its own carry much that decoding does not use), else the
// upright picture at 300 dpi, as a JPEG unless it needs its transparency
// (then an 8-bit PNG). Nothing when the picture does not decode. What was
// prepared for that width is taken as it is.
std::optional<EmbeddedPicture> embeddedPicture(const Picture& picture, double shownWidthPoints);

// Starts making what the package holds of the picture, for the width it is
// expected to be shown at, on threads of its own, so that the photos of a
// class are decoded while the rest of the document is built.
std::shared_ptr<const PreparedPicture> prepareEarly(const Picture& picture, double expectedShownWidthPoints);

// Whether what was started for the picture is made, so that a window can
// tell how far a printout has come; from any thread.
bool madeEarly(const Picture& picture);

}  // namespace quenlo::pictures
