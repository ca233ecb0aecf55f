#include "pictures/picture_file.h"

#include "pictures/colour_profile.h"
#include "pictures/decode_budget.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/jpeg_structure.h"
#include "pictures/png_structure.h"

#include <QBuffer>
#include <QColorSpace>
#include <QIODevice>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace quenlo::pictures {
namespace {

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

Picture::Stamp stampOf(const struct stat& st) {
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

// Whether a write from now on could still leave a file's modification time
// as it is. A time with no part finer than a second may be FAT's, kept in
// two-second steps (its change time the same field): it stands for its bytes
// only two seconds after it. A finer one does once the tick of the clock that
// stamps writes has passed; one dated ahead of that clock does already.
bool mayRecur(const timespec& modified) {
    timespec clock{}, tick{};
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &clock) != 0) return true;
    const qint64 now = nanoseconds(clock), at = nanoseconds(modified);
    qint64 step = 2000000000, from = at;
    if (modified.tv_nsec != 0 && ::clock_getres(CLOCK_REALTIME_COARSE, &tick) == 0) {
        step = std::max<qint64>(nanoseconds(tick), 1);
        from = at - at % step;
    }
    return now < from + step && at <= now + step;
}

// A regular file of at most kMostPictureBytes, open for reading.
class PictureFile {
public:
    explicit PictureFile(const QString& path) {
        if (path.isEmpty()) return;
        // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat st {};
        if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMostPictureBytes) {
            stamp_ = stampOf(st);
            stamp_.settled = !mayRecur(st.st_mtim);
            open_ = true;
        }
    }
    ~PictureFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    bool isOpen() const { return open_; }
    qint64 size() const { return stamp_.size; }
    const Picture::Stamp& stamp() const { return stamp_; }
    // Whether it still holds what it held when opened: the same size and
    // modification time, whatever became of its mode or links, and, while a
    // write could have left that time as it was, every byte read so far read
    // again alike. Never a wait, on whatever thread it is asked.
    bool unchanged() const {
        struct stat st {};
        return isOpen() && ::fstat(fd_, &st) == 0 && stampOf(st).sameBytes(stamp_) && (stamp_.settled || readAgainAlike());
    }

    // Exactly `length` bytes from `from`, never past the size the file had
    // when opened (one that grows meanwhile stays bounded), or nothing.
    std::optional<QByteArray> read(qint64 from, qint64 length) const {
        QByteArray bytes(qsizetype(std::max<qint64>(length, 0)), Qt::Uninitialized);
        if (!readInto(bytes.data(), from, length)) return std::nullopt;
        return bytes;
    }
    bool readInto(char* into, qint64 from, qint64 length) const {
        if (!isOpen() || from < 0 || length < 0 || from + length > size() || !readRaw(into, from, length)) return false;
        if (!stamp_.settled) reads_.push_back({from, length, crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(into), size_t(length))});
        return true;
    }

    // Its bytes a window at a time, so that its structure is walked without holding it.
    ByteSource source() const {
        return ByteSource([this](qint64 from, qint64 length, char* into) { return readInto(into, from, length); }, size(),
                          [this] { return unchanged(); });
    }

private:
    bool readRaw(char* into, qint64 from, qint64 length) const {
        for (qint64 got = 0; got < length;) {
            const ssize_t n = ::pread(fd_, into + got, size_t(length - got), off_t(from + got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            got += n;
        }
        return true;
    }
    bool readAgainAlike() const {
        QByteArray again(qsizetype(std::min(kWindowBytes, std::max<qint64>(size(), 1))), Qt::Uninitialized);
        for (const Read& r : reads_) {
            uLong crc = crc32_z(0, nullptr, 0);
            for (qint64 done = 0; done < r.length;) {
                const qint64 n = std::min<qint64>(again.size(), r.length - done);
                if (!readRaw(again.data(), r.from + done, n)) return false;
                crc = crc32_z(crc, reinterpret_cast<const Bytef*>(again.constData()), size_t(n));
                done += n;
            }
            if (crc != r.crc) return false;
        }
        return true;
    }

    int fd_ = -1;
    bool open_ = false;
    Picture::Stamp stamp_;
    // What was read while its stamp could recur, to be read again.
    struct Read {
        qint64 from, length;
        uLong crc;
    };
    mutable std::vector<Read> reads_;
};

// A picture up to this size is held from its check to the package; a larger
// one (a phone photo, a large scan) is checked by one pass over its structure
// (a JPEG that ends with an end marker by its header) and read only when it
// is packed.
constexpr qint64 kHeldPictureBytes = qint64(1) << 20;
constexpr qint64 kHeadBytes = qint64(256) << 10;
// A picture embedded as it is carries no more than this that decoding does
// not use (an EXIF thumbnail, a few comments); one that carries more is
// embedded as what its decoder is handed, a picture of its own kind.
constexpr qint64 kMostUnusedBytes = qint64(64) << 10;

qint64 area(QSize s) { return qint64(s.width()) * s.height(); }

// `own` brought to `box`, its shape kept within it (or stretched to it);
// the side that does not meet the box is rounded, never cut.
QSize fitted(QSize own, QSize box, Qt::AspectRatioMode mode) {
    if (mode == Qt::IgnoreAspectRatio || own.isEmpty()) return box;
    const qint64 ow = own.width(), oh = own.height();
    bool byWidth = qint64(box.width()) * oh <= qint64(box.height()) * ow;
    if (mode == Qt::KeepAspectRatioByExpanding) byWidth = !byWidth;
    if (byWidth) return QSize(box.width(), int(std::max<qint64>(1, (2 * oh * box.width() + ow) / (2 * ow))));
    return QSize(int(std::max<qint64>(1, (2 * ow * box.height() + oh) / (2 * oh))), box.height());
}

// The size a JPEG stored `stored` is decoded at to give at least `wanted`
// (both in its stored frame): the smallest of libjpeg's fast scales, 1/1,
// 1/2, 1/4 or 1/8, that still holds it. At any other scale libjpeg's
// inverse transform has no fast path, and the rest is scaled smoothly.
QSize fastScale(QSize stored, QSize wanted) {
    int k = 1;
    while (k < 8 && stored.width() / (2 * k) >= wanted.width() && stored.height() / (2 * k) >= wanted.height()) k *= 2;
    // Asked for a whole fraction of itself, libjpeg decodes at just that scale.
    return QSize(stored.width() / k, stored.height() / k);
}

// A palette or one-bit picture in full colour, so that it is scaled
// smoothly instead of dithered into another palette.
QImage inFullColour(QImage image) {
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    default:
        return image;
    }
}

bool hasTransparency(const QImage& image) {
    if (!image.hasAlphaChannel()) return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return true;
    }
    return false;
}

bool isJpeg(const Picture& pic) { return pic.extension == QLatin1String("jpeg"); }

bool storedAcross(int orientation) { return orientation >= 5; }

// The picture as its file stores it, before its turn.
QSize storedSize(const Picture& pic) { return storedAcross(pic.orientation) ? pic.pixels.transposed() : pic.pixels; }

// What decoding a picture to `target` (upright) holds at its peak: the
// window its file is read through, what its decoder holds, the pixels
// decoded (twice where they are turned upright), the decoder's rows, and the
// picture brought down with the copy of it that is encoded.
qint64 decodingBytes(const Picture& pic, QSize target) {
    const QSize stored = storedSize(pic);
    const QSize decoded = isJpeg(pic) ? fastScale(stored, storedAcross(pic.orientation) ? target.transposed() : target) : stored;
    const qint64 pixels = area(decoded) * 4;
    // libjpeg's bands of rows for every component and a row of its own, at the width decoded.
    const qint64 rows = qint64(decoded.width()) * 4 * 32;
    return kWindowBytes + pic.decoderBytes + pixels * (pic.orientation == 1 ? 1 : 2) + rows + area(target) * 4 * 2;
}

// Turned as its EXIF orientation says: mirrored first, then a quarter clockwise where it is stored across.
QImage upright(const QImage& stored, int orientation) {
    switch (orientation) {
    case 2: return stored.mirrored(true, false);
    case 3: return stored.mirrored(true, true);
    case 4: return stored.mirrored(false, true);
    case 5: return stored.mirrored(false, true).transformed(QTransform().rotate(90));
    case 6: return stored.transformed(QTransform().rotate(90));
    case 7: return stored.mirrored(true, false).transformed(QTransform().rotate(90));
    case 8: return stored.mirrored(true, true).transformed(QTransform().rotate(90));
    default: return stored;
    }
}

// The most pixels a byte of a GIF or of an uncompressed BMP can make: an LZW
// code of twelve bits stands for at most 4,096 pixels; an uncompressed pixel
// takes a bit at least. Nothing where its bytes bound nothing (an RLE BMP).
std::optional<qint64> mostPixels(const QByteArray& format, const QByteArray& head, qint64 size) {
    if (format == "gif") return size * 4096 * 8 / 12;
    // A BMP's info header: bits per pixel at 28, compression at 30 (0 none, 3 bit fields).
    if (format != "bmp" || head.size() < 34) return std::nullopt;
    const int bits = quint8(head[28]) | quint8(head[29]) << 8;
    const int compression = quint8(head[30]);
    if (bits <= 0 || (compression != 0 && compression != 3)) return std::nullopt;
    return size * 8 / bits;
}

// A JPEG, its size and turn those its own structure states, read by no decoder.
bool checkedJpeg(const PictureFile& file, const QByteArray& head, bool held, Picture& p, QSize& stored) {
    ByteSource bytes = held ? ByteSource(head) : file.source();
    // A large one that ends with an end marker is whole as far as its check
    // can tell without reading it all; one that does not (cut off, or a
    // phone's video after it) is walked to its end here.
    const std::optional<QByteArray> last = held ? std::nullopt : file.read(file.size() - 2, 2);
    p.endToWalk = last && *last == QByteArray("\xFF\xD9", 2);
    const std::optional<jpeg::Layout> layout = p.endToWalk ? jpeg::walkHeader(bytes) : jpeg::walk(bytes);
    if (!layout) return false;
    p.length = p.endToWalk ? file.size() : layout->end;
    p.decoderBytes = layout->coefficientBytes;
    p.orientation = layout->orientation;
    p.extension = QStringLiteral("jpeg");
    if (layout->density) std::tie(p.dpiX, p.dpiY) = *layout->density;
    stored = QSize(layout->frame.width, layout->frame.height);
    return true;
}

// A PNG, walked chunk by chunk, read by no decoder.
bool checkedPng(const PictureFile& file, const QByteArray& head, bool held, Picture& p, QSize& stored) {
    ByteSource bytes = held ? ByteSource(head) : file.source();
    const std::optional<png::Layout> layout = png::walk(bytes);
    if (!layout) return false;
    p.length = layout->end;
    p.extension = QStringLiteral("png");
    if (layout->density) std::tie(p.dpiX, p.dpiY) = *layout->density;
    stored = QSize(layout->header.width, layout->header.height);
    // It decodes only whole, sixteen bits a channel into eight bytes a pixel.
    p.decoderBytes = area(stored) * (layout->header.bitDepth == 16 ? 8 : 4);
    return true;
}

// A GIF or a BMP, by its header.
bool checkedOther(const PictureFile& file, const QByteArray& head, Picture& p, QSize& stored) {
    QByteArray data = head;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    if (format != "gif" && format != "bmp") return false;
    stored = reader.size();
    if (!stored.isValid() || stored.isEmpty()) return false;
    // A header stating more pixels than its bytes can make is damaged.
    if (const std::optional<qint64> most = mostPixels(format, head, file.size()); most && area(stored) > *most) return false;
    p.extension = QString::fromLatin1(format);
    const int depth = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    p.decoderBytes = area(stored) * std::max(depth, 32) / 8;
    return true;
}

std::optional<Picture> checkedPicture(const PictureFile& file, const QString& path) {
    const bool held = file.size() <= kHeldPictureBytes;
    // A large JPEG or PNG is walked through its file's windows: of it only its signature is read here.
    std::optional<QByteArray> head = file.read(0, held ? file.size() : std::min<qint64>(8, file.size()));
    if (!head) return std::nullopt;
    const bool jpeg = head->startsWith("\xFF\xD8"), png = head->startsWith("\x89PNG\r\n\x1a\n");
    if (!held && !jpeg && !png && !(head = file.read(0, std::min(kHeadBytes, file.size())))) return std::nullopt;
    Picture p;
    p.length = file.size();
    QSize stored;
    const bool checked = jpeg  ? checkedJpeg(file, *head, held, p, stored)
                         : png ? checkedPng(file, *head, held, p, stored)
                               : checkedOther(file, *head, p, stored);
    if (!checked) return std::nullopt;
    // Only a JPEG decodes at a smaller size; the others must fit whole.
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    if (!isJpeg(p) && limit > 0 && area(stored) * 4 > limit) return std::nullopt;
    p.contentType = QStringLiteral("image/") + p.extension;
    // Shown as its orientation tag says, as every photo viewer shows it.
    p.pixels = stored;
    if (storedAcross(p.orientation)) {
        p.pixels.transpose();
        std::swap(p.dpiX, p.dpiY);
    }
    // Even at its smallest, its decoding must fit in the budget: a damaged
    // header can state a size that no memory holds.
    if (!fitsDecodingBudget(decodingBytes(p, QSize(1, 1)))) return std::nullopt;
    if (held) {
        p.bytes = head->left(p.length);
    } else {
        p.file = path;
        p.stamp = file.stamp();
    }
    return p;
}

}  // namespace

std::optional<QByteArray> readPictureBytes(const QString& path) {
    const PictureFile file(path);
    std::optional<QByteArray> bytes = file.isOpen() ? file.read(0, file.size()) : std::nullopt;
    // Written over while it was read: of no one moment.
    return bytes && file.unchanged() ? bytes : std::nullopt;
}

std::optional<Picture> readPictureFile(const QString& path) {
    const PictureFile file(path);
    std::optional<Picture> checked = file.isOpen() ? checkedPicture(file, path) : std::nullopt;
    return checked && file.unchanged() ? checked : std::nullopt;
}

namespace {

// What a decoder is handed of a picture, where it stands: the runs of its
// file (read only as the decoder asks for them) or of its bytes that decoding uses.
struct Coded {
    std::shared_ptr<const PictureFile> file;  // none for a picture held
    std::shared_ptr<ByteSource> source;
    Pieces pieces;
    qint64 end = 0;  // of the picture's own bytes
    Piece profile;   // a PNG's iCCP data among the pieces
    png::Header pngHeader;
};

// What the package and its layout know of a picture from its check.
bool sameCheck(const Picture& a, const Picture& b) {
    return a.length == b.length && a.endToWalk == b.endToWalk && a.extension == b.extension && a.pixels == b.pixels &&
           a.orientation == b.orientation && a.decoderBytes == b.decoderBytes && a.dpiX == b.dpiX && a.dpiY == b.dpiY;
}

std::optional<Coded> codedOf(const Picture& picture) {
    Coded c;
    if (!picture.file.isEmpty()) {
        c.file = std::make_shared<const PictureFile>(picture.file);
        // Changed since it was checked, replaced or written again: no longer the picture that was.
        if (!c.file->isOpen() || !c.file->stamp().sameBytes(picture.stamp)) return std::nullopt;
        // Its mode or links changed, its bytes with its modification time set
        // back, or written when checked so lately that a write since may have
        // left its stamp as it was: the picture that was, checked again.
        if (c.file->stamp().changedNs != picture.stamp.changedNs || !picture.stamp.settled) {
            const std::optional<Picture> again = checkedPicture(*c.file, picture.file);
            if (!again || !sameCheck(*again, picture)) return std::nullopt;
        }
        c.source = std::make_shared<ByteSource>(c.file->source());
    } else {
        c.source = std::make_shared<ByteSource>(picture.bytes);
    }
    // Walked again, to its end, a file's a window at a time.
    if (isJpeg(picture)) {
        std::optional<jpeg::Layout> layout = jpeg::walk(*c.source);
        if (!layout) return std::nullopt;
        c.pieces = std::move(layout->decoded);
        c.end = layout->end;
    } else if (picture.extension == QLatin1String("png")) {
        std::optional<png::Layout> layout = png::walk(*c.source);
        if (!layout) return std::nullopt;
        c.pieces = std::move(layout->decoded);
        c.end = layout->end;
        c.profile = layout->profile;
        c.pngHeader = layout->header;
    } else {
        c.pieces.add(0, picture.length);
        c.end = picture.length;
    }
    return c;
}

// The picture's own bytes, up to where its walk found its end.
std::optional<QByteArray> ownBytesOf(const Picture& picture, const Coded& coded) {
    if (picture.file.isEmpty()) return picture.bytes;
    Pieces whole;
    whole.add(0, coded.end);
    QByteArray bytes = whole.joined(*coded.source);
    if (bytes.isEmpty()) return std::nullopt;
    return bytes;
}

// The coded runs as one stream for a decoder, read from their place as it
// reads, so that a photo's bytes are never held whole beside its decoding.
class CodedDevice : public QIODevice {
public:
    explicit CodedDevice(Coded coded) : coded_(std::move(coded)), reader_(std::in_place, *coded_.source, coded_.pieces) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return coded_.pieces.bytes(); }
    // Whether what was read stands as the file held it when opened (a decoder may stop before the last byte).
    bool unchanged() const { return reader_ && reader_->unchanged(); }
    // Its file let go.
    void release() {
        close();
        reader_.reset();
        coded_ = Coded();
    }

protected:
    qint64 readData(char* data, qint64 most) override { return reader_ ? reader_->read(pos(), data, most) : -1; }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Coded coded_;
    std::optional<RunReader> reader_;
};

// A JPEG decoded by our decoder at `scaled` where that is valid, any other
// kind by Qt's reader, whole; `profile`, where given, gets the ICC profile
// its file carries, as its own bytes.
QImage decodedStored(const Picture& picture, Coded coded, QSize scaled, QByteArray* profile) {
    if (isJpeg(picture)) return jpeg::decode(*coded.source, coded.pieces, scaled, profile);
    const bool ownProfile = profile && coded.profile.length > 0;
    if (ownProfile) {
        QByteArray chunk(qsizetype(coded.profile.length), Qt::Uninitialized);
        const bool read = coded.source->copy(coded.profile.from, coded.profile.length, chunk.data());
        *profile = read ? png::profileOf(chunk, coded.pngHeader) : QByteArray();
    }
    CodedDevice device(std::move(coded));
    QImageReader reader(&device, picture.extension.toLatin1());
    // Turned by its own EXIF as our walk read it, never by what the decoder finds elsewhere.
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (!device.unchanged()) image = QImage();
    // A picture's file is held no longer than its decoding needs it.
    reader.setDevice(nullptr);
    device.release();
    // Its colours are the file's own profile's, never Qt's reading of it, which fails on many.
    if (ownProfile) image.setColorSpace(QColorSpace());
    return image;
}

QImage decoded(const Picture& picture, Coded coded, QSize size, Qt::AspectRatioMode mode, QByteArray* profile = nullptr) {
    // The size asked for is the upright picture's; the decoder's is the stored one's.
    const bool across = storedAcross(picture.orientation);
    const QSize stored = storedSize(picture);
    QSize wanted, scaled;
    if (size.isValid() && !size.isEmpty() && !stored.isEmpty()) {
        wanted = fitted(picture.pixels, size, mode).expandedTo(QSize(1, 1));
        if (isJpeg(picture)) {
            const QSize at = fastScale(stored, across ? wanted.transposed() : wanted);
            if (at != stored) scaled = at;
        }
    }
    QImage image = inFullColour(upright(decodedStored(picture, std::move(coded), scaled, profile), picture.orientation));
    if (!image.isNull() && wanted.isValid() && image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace

std::optional<QByteArray> pictureBytes(const Picture& picture) {
    if (picture.file.isEmpty()) return picture.bytes;
    const std::optional<Coded> coded = codedOf(picture);
    return coded ? ownBytesOf(picture, *coded) : std::nullopt;
}

std::optional<QByteArray> codedBytes(const Picture& picture) {
    std::optional<Coded> coded = codedOf(picture);
    if (!coded) return std::nullopt;
    QByteArray bytes = coded->pieces.joined(*coded->source);
    if (bytes.isEmpty()) return std::nullopt;
    return bytes;
}

QImage decodePicture(const Picture& picture, QSize size, Qt::AspectRatioMode mode) {
    std::optional<Coded> coded = codedOf(picture);
    return coded ? decoded(picture, std::move(*coded), size, mode) : QImage();
}

namespace {

// The pixels across a picture is embedded at when shown that wide: 300 dpi of it.
int wantedWidth(double shownWidthPoints) {
    constexpr double kMostDpi = 300;
    return shownWidthPoints > 0 ? int(std::ceil(shownWidthPoints / 72.0 * kMostDpi)) : 0;
}

// The picture encoded, carrying `profile`, its file's ICC profile, as it was.
std::optional<EmbeddedPicture> encoded(const QImage& image, const QByteArray& profile) {
    EmbeddedPicture out;
    QBuffer buffer(&out.bytes);
    buffer.open(QIODevice::WriteOnly);
    // A photo is smallest as a JPEG; only a picture that needs its transparency stays PNG, 8 bits a channel.
    const bool png = hasTransparency(image);
    const bool grey = !png && image.format() == QImage::Format_Grayscale8;
    QImage saved = png ? image.convertToFormat(QImage::Format_ARGB32) : grey ? image : image.convertToFormat(QImage::Format_RGB32);
    // The file's own profile is written in place of what Qt would write of it.
    if (!profile.isEmpty()) saved.setColorSpace(QColorSpace());
    if (!saved.save(&buffer, png ? "PNG" : "JPEG", png ? -1 : 90)) return std::nullopt;
    if (profileFits(profile, grey)) out.bytes = png ? withPngProfile(out.bytes, profile) : withJpegProfile(out.bytes, profile);
    out.extension = png ? QStringLiteral("png") : QStringLiteral("jpeg");
    out.contentType = QStringLiteral("image/") + out.extension;
    return out;
}

std::optional<EmbeddedPicture> embeddedAt(const Picture& pic, int wanted) {
    const bool jpeg = isJpeg(pic);
    // Its own bytes where they are fine enough as they are and show it upright.
    const bool ownBytes = wanted <= 0 || pic.pixels.isEmpty() || (pic.pixels.width() <= wanted && pic.orientation == 1);
    const QSize target = ownBytes ? (jpeg ? pic.pixels / 8 : pic.pixels)
                       : pic.pixels.width() <= wanted ? pic.pixels
                                                      : fitted(pic.pixels, QSize(wanted, std::numeric_limits<int>::max()), Qt::KeepAspectRatio);
    const Decoding share(decodingBytes(pic, target));
    std::optional<Coded> coded = codedOf(pic);
    if (!coded) return std::nullopt;
    if (ownBytes) {
        // Its own bytes, unless they carry much that decoding does not use: then what decoding uses, a picture of its own.
        const bool stripped = pic.length - coded->pieces.bytes() > kMostUnusedBytes;
        std::optional<QByteArray> bytes = stripped ? std::optional(coded->pieces.joined(*coded->source)) : ownBytesOf(pic, *coded);
        if (!bytes || bytes->isEmpty()) return std::nullopt;
        if (wanted > 0 && !pic.pixels.isEmpty()) {
            // Decoded only to be sure that it decodes, a JPEG at an eighth
            // of its size (every block is still decoded), from the bytes
            // just read rather than from its file again.
            coded->file.reset();
            coded->source = std::make_shared<ByteSource>(*bytes);
            if (stripped) {
                coded->pieces = Pieces();
                coded->pieces.add(0, bytes->size());
            }
            if (decoded(pic, std::move(*coded), jpeg ? target : QSize(), Qt::KeepAspectRatio).isNull()) return std::nullopt;
        }
        return EmbeddedPicture{*bytes, pic.extension, pic.contentType};
    }
    QByteArray profile;
    const QImage image = decoded(pic, std::move(*coded), target, Qt::IgnoreAspectRatio, &profile);
    if (image.isNull()) return std::nullopt;
    return encoded(image, profile);
}

// The threads that prepare pictures while documents are built.
QThreadPool* picturePool = nullptr;

// Before the application and its image plugins go, what waits is dropped and what runs ends.
void finishPictures() {
    if (!picturePool) return;
    picturePool->clear();
    picturePool->waitForDone();
}

QThreadPool& pictureThreads() {
    static std::once_flag made;
    std::call_once(made, [] {
        picturePool = new QThreadPool;  // never deleted: threads may outlive every static
        picturePool->setMaxThreadCount(QThread::idealThreadCount());
        qAddPostRoutine(finishPictures);
    });
    return *picturePool;
}

}  // namespace

// Made once, by a thread of the pool or by the package when it comes first.
struct PreparedPicture {
    Picture source;
    int wantedWidth = 0;
    const std::optional<EmbeddedPicture>& embedded() const {
        std::call_once(once_, [this] {
            embedded_ = embeddedAt(source, wantedWidth);
            made_.store(true, std::memory_order_release);
        });
        return embedded_;
    }
    bool made() const { return made_.load(std::memory_order_acquire); }

private:
    mutable std::once_flag once_;
    mutable std::optional<EmbeddedPicture> embedded_;
    mutable std::atomic<bool> made_{false};
};

std::shared_ptr<const PreparedPicture> prepareEarly(const Picture& picture, double expectedShownWidthPoints) {
    auto prepared = std::make_shared<PreparedPicture>();
    prepared->source = picture;  // its bytes shared, not copied
    prepared->source.prepared.reset();
    prepared->wantedWidth = wantedWidth(expectedShownWidthPoints);
    pictureThreads().start([prepared] { prepared->embedded(); });
    return prepared;
}

bool madeEarly(const Picture& picture) { return picture.prepared && picture.prepared->made(); }

std::optional<EmbeddedPicture> embeddedPicture(const Picture& pic, double shownWidthPoints) {
    const int wanted = wantedWidth(shownWidthPoints);
    // Made already where it was expected to be shown as it is.
    if (pic.prepared && pic.prepared->wantedWidth == wanted) return pic.prepared->embedded();
    return embeddedAt(pic, wanted);
}

}  // namespace quenlo::pictures
