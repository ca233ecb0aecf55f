#include "documents/picture_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <malloc.h>
#include <mutex>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace quenlo::documents {
namespace {

quint32 bigEndian(const QByteArray& b, qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | quint8(b[at + i]);
    return v;
}

std::optional<std::pair<double, double>> jfifDensity(const QByteArray& b) {
    // SOI, then APP0 "JFIF\0", version, units, x density, y density.
    if (b.size() < 18 || quint8(b[0]) != 0xFF || quint8(b[1]) != 0xD8) return std::nullopt;
    if (quint8(b[2]) != 0xFF || quint8(b[3]) != 0xE0 || b.mid(6, 5) != QByteArray("JFIF\0", 5)) return std::nullopt;
    const int units = quint8(b[13]);
    const double x = bigEndian(b, 14, 2), y = bigEndian(b, 16, 2);
    if (x <= 0 || y <= 0) return std::nullopt;
    if (units == 1) return std::pair{x, y};
    if (units == 2) return std::pair{x * 2.54, y * 2.54};
    return std::nullopt;  // an aspect ratio only
}

std::optional<std::pair<double, double>> pngDensity(const QByteArray& b) {
    if (!b.startsWith("\x89PNG\r\n\x1a\n")) return std::nullopt;
    qsizetype at = 8;
    while (at + 12 <= b.size()) {
        const quint32 length = bigEndian(b, at, 4);
        const QByteArray type = b.mid(at + 4, 4);
        if (type == "pHYs" && length == 9 && at + 17 <= b.size()) {
            const double x = bigEndian(b, at + 8, 4), y = bigEndian(b, at + 12, 4);
            if (quint8(b[at + 16]) != 1 || x <= 0 || y <= 0) return std::nullopt;
            return std::pair{x * 0.0254, y * 0.0254};  // per metre
        }
        if (type == "IDAT" || type == "IEND") break;
        at += 12 + qsizetype(length);
    }
    return std::nullopt;
}

bool isJpeg(const QByteArray& format) { return format == "jpeg" || format == "jpg"; }

// A regular file of at most kMostPictureBytes, open for reading.
class PictureFile {
public:
    explicit PictureFile(const QString& path) {
        if (path.isEmpty()) return;
        // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat st {};
        if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMostPictureBytes)
            size_ = st.st_size;
    }
    ~PictureFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    bool isOpen() const { return size_ >= 0; }
    qint64 size() const { return size_; }

    // Exactly `length` bytes from `from`, never past the size the file had
    // when opened (one that grows meanwhile stays bounded), or nothing.
    std::optional<QByteArray> read(qint64 from, qint64 length) const {
        if (!isOpen() || from < 0 || length < 0 || from + length > size_) return std::nullopt;
        QByteArray bytes(qsizetype(length), Qt::Uninitialized);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::pread(fd_, bytes.data() + got, size_t(bytes.size() - got), off_t(from + got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return std::nullopt;
            got += n;
        }
        return bytes;
    }

private:
    int fd_ = -1;
    qint64 size_ = -1;
};

// A picture's bytes read forward from its start: those held, or a large
// file's a window at a time, so that its structure is walked without holding it.
class ForwardBytes {
public:
    explicit ForwardBytes(const QByteArray& bytes)
        : window_(reinterpret_cast<const uchar*>(bytes.constData())), length_(bytes.size()), size_(bytes.size()) {}
    explicit ForwardBytes(const PictureFile& file) : file_(&file), size_(file.size()) {}

    // The byte at `at`, or -1 past the end or where it cannot be read.
    int at(qint64 at) { return reach(at) ? window_[at - from_] : -1; }

    // Where the next 0xFF stands at or after `from`, or -1.
    qint64 nextFF(qint64 from) {
        while (reach(from)) {
            const uchar* start = window_ + (from - from_);
            if (const auto* ff = static_cast<const uchar*>(std::memchr(start, 0xFF, size_t(from_ + length_ - from))))
                return from + (ff - start);
            from = from_ + length_;
        }
        return -1;
    }

private:
    static constexpr qint64 kWindow = qint64(256) << 10;

    bool reach(qint64 at) {
        if (at >= from_ && at < from_ + length_) return true;
        if (!file_ || at < 0 || at >= size_) return false;
        std::optional<QByteArray> bytes = file_->read(at, std::min(kWindow, size_ - at));
        if (!bytes) return false;
        held_ = std::move(*bytes);
        window_ = reinterpret_cast<const uchar*>(held_.constData());
        from_ = at;
        length_ = held_.size();
        return true;
    }

    const PictureFile* file_ = nullptr;
    QByteArray held_;
    const uchar* window_ = nullptr;
    qint64 from_ = 0, length_ = 0, size_ = 0;
};

// What a JPEG's own structure tells of it.
struct JpegLayout {
    qint64 end = 0;        // just past its end marker
    qint64 firstScan = 0;  // where the data of its first scan begins: all its header stands before it
    // What libjpeg holds whole while it decodes a progressive JPEG, or one
    // whose components come in scans of their own: every coefficient.
    qint64 coefficientBytes = 0;
};

bool isFrameMarker(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The JPEG walked from its start: each segment by its length, each scan's
// entropy-coded data to the marker that closes it (a 0xFF there is followed
// by 0x00 or a restart marker), up to its end marker. Whatever follows that
// (a phone's video, a second picture, padding) is no part of it. Nothing for
// a JPEG cut off before its end, or one with no frame or no scan.
std::optional<JpegLayout> jpegLayout(ForwardBytes& b) {
    if (b.at(0) != 0xFF || b.at(1) != 0xD8) return std::nullopt;
    struct Component {
        int h, v;
    };
    std::vector<Component> components;
    qint64 width = 0, height = 0;
    bool wholeCoefficients = false;
    int scans = 0;
    JpegLayout layout;
    qint64 at = 2;
    for (;;) {
        // As libjpeg does, stray bytes before a marker are passed over; 0xFF may repeat as fill.
        at = b.nextFF(at);
        if (at < 0) return std::nullopt;
        while (b.at(at) == 0xFF) ++at;
        const int marker = b.at(at++);
        if (marker < 0 || marker == 0xD8) return std::nullopt;
        if (marker == 0xD9) {
            if (scans == 0) return std::nullopt;
            layout.end = at;
            break;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        const int high = b.at(at), low = b.at(at + 1);
        if (high < 0 || low < 0 || (high << 8 | low) < 2) return std::nullopt;
        const qint64 length = high << 8 | low;
        if (isFrameMarker(marker) && components.empty()) {
            // Precision, height, width, the number of components, then each one's id, sampling and table.
            height = b.at(at + 3) << 8 | b.at(at + 4);
            width = b.at(at + 5) << 8 | b.at(at + 6);
            const int count = b.at(at + 7);
            for (int i = 0; i < count; ++i) {
                const int sampling = b.at(at + 9 + 3 * i);
                if (sampling <= 0) return std::nullopt;
                components.push_back({std::max(1, sampling >> 4), std::max(1, sampling & 15)});
            }
            wholeCoefficients = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        }
        at += length;
        if (marker != 0xDA) continue;
        if (components.empty()) return std::nullopt;  // a scan before its frame
        wholeCoefficients |= b.at(at - length + 2) < int(components.size());
        if (++scans == 1) layout.firstScan = at;
        for (;;) {
            const qint64 ff = b.nextFF(at);
            const int next = ff < 0 ? -1 : b.at(ff + 1);
            if (next < 0) return std::nullopt;  // cut off in its scan
            if (next != 0x00 && (next < 0xD0 || next > 0xD7)) {
                at = ff;
                break;
            }
            at = ff + 2;
        }
    }
    if (wholeCoefficients && width > 0 && height > 0) {
        int hMost = 1, vMost = 1;
        for (const Component& c : components) hMost = std::max(hMost, c.h), vMost = std::max(vMost, c.v);
        const auto blocks = [](qint64 pixels, int samples, int most) {
            const qint64 n = (pixels * samples + most * 8 - 1) / (most * 8);
            return (n + samples - 1) / samples * samples;
        };
        for (const Component& c : components)
            layout.coefficientBytes += blocks(width, c.h, hMost) * blocks(height, c.v, vMost) * 64 * 2;
    }
    return layout;
}

// A PNG cut off before its end has no IEND chunk.
bool pngIsWhole(const QByteArray& tail) { return tail.lastIndexOf(QByteArray("IEND", 4)) >= 0; }

// A picture up to this size is held from its check to the package; a larger
// one (a phone photo, a large scan) is checked by its head (and a JPEG by one
// pass over its structure) and read whole only when it is packed.
constexpr qint64 kHeldPictureBytes = qint64(1) << 20;
constexpr qint64 kHeadBytes = qint64(256) << 10;
constexpr qint64 kTailBytes = qint64(64) << 10;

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
    // Asked for a whole fraction of itself, Qt has libjpeg decode at just that scale.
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

std::optional<Picture> checkedPicture(const PictureFile& file, const QString& path) {
    const bool held = file.size() <= kHeldPictureBytes;
    std::optional<QByteArray> head = file.read(0, held ? file.size() : std::min(kHeadBytes, file.size()));
    if (!head) return std::nullopt;
    Picture p;
    p.length = file.size();
    const bool jpeg = head->startsWith("\xFF\xD8");
    if (jpeg) {
        ForwardBytes whole = held ? ForwardBytes(*head) : ForwardBytes(file);
        const std::optional<JpegLayout> layout = jpegLayout(whole);
        if (!layout) return std::nullopt;
        p.length = layout->end;
        p.decoderBytes = layout->coefficientBytes;
        if (layout->firstScan > head->size()) head = file.read(0, layout->firstScan);
        if (!head) return std::nullopt;
    }
    QBuffer buffer(&*head);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty() || isJpeg(format) != jpeg) return std::nullopt;
    if (jpeg) {
        p.extension = QStringLiteral("jpeg");
    } else if (format == "png" || format == "gif" || format == "bmp") {
        if (format == "png" && !pngIsWhole(held ? *head : file.read(file.size() - std::min(kTailBytes, file.size()),
                                                                   std::min(kTailBytes, file.size()))
                                                               .value_or(QByteArray())))
            return std::nullopt;
        // Only a JPEG decodes at a smaller size; the others must fit whole.
        const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
        if (limit > 0 && area(stored) * 4 > limit) return std::nullopt;
        p.extension = QString::fromLatin1(format);
        const int depth = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
        p.decoderBytes = area(stored) * std::max(depth, 32) / 8;
    } else {
        return std::nullopt;
    }
    p.contentType = QStringLiteral("image/") + p.extension;
    if (auto dpi = statedResolution(*head)) {
        p.dpiX = dpi->first;
        p.dpiY = dpi->second;
    }
    // Shown as its orientation tag says, as every photo viewer shows it.
    const QImageIOHandler::Transformations turn = reader.transformation();
    p.turned = turn != QImageIOHandler::TransformationNone;
    p.pixels = stored;
    if (turn & QImageIOHandler::TransformationRotate90) {
        p.pixels.transpose();
        std::swap(p.dpiX, p.dpiY);
    }
    if (held) {
        p.bytes = head->left(p.length);
    } else {
        p.file = path;
        p.fileSize = file.size();
    }
    return p;
}

}  // namespace

std::optional<std::pair<double, double>> statedResolution(const QByteArray& bytes) {
    if (auto d = jfifDensity(bytes)) return d;
    return pngDensity(bytes);
}

std::optional<QByteArray> readPictureBytes(const QString& path) {
    const PictureFile file(path);
    return file.isOpen() ? file.read(0, file.size()) : std::nullopt;
}

std::optional<Picture> readPictureFile(const QString& path) {
    const PictureFile file(path);
    return file.isOpen() ? checkedPicture(file, path) : std::nullopt;
}

std::optional<QByteArray> pictureBytes(const Picture& picture) {
    if (picture.file.isEmpty()) return picture.bytes;
    const PictureFile file(picture.file);
    // Changed since it was checked: no longer the picture that was.
    if (!file.isOpen() || file.size() != picture.fileSize) return std::nullopt;
    return file.read(0, picture.length);
}

QImage decodePicture(const QByteArray& bytes, QSize size, Qt::AspectRatioMode mode) {
    QByteArray data = bytes;  // shared, never copied
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // The size asked for is the upright picture's; the decoder's is the stored one's.
    const bool across = reader.transformation() & QImageIOHandler::TransformationRotate90;
    QSize wanted;
    if (size.isValid() && !size.isEmpty() && stored.isValid() && !stored.isEmpty()) {
        wanted = fitted(across ? stored.transposed() : stored, size, mode).expandedTo(QSize(1, 1));
        if (isJpeg(reader.format().toLower())) {
            const QSize at = fastScale(stored, across ? wanted.transposed() : wanted);
            if (at != stored) reader.setScaledSize(at);
        }
    }
    QImage image = inFullColour(reader.read());
    if (!image.isNull() && wanted.isValid() && image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

namespace {

// The pixels across a picture is embedded at when shown that wide: 300 dpi of it.
int wantedWidth(double shownWidthPoints) {
    constexpr double kMostDpi = 300;
    return shownWidthPoints > 0 ? int(std::ceil(shownWidthPoints / 72.0 * kMostDpi)) : 0;
}

// What decoding a picture to `target` (upright) holds at its peak: its
// bytes, its decoder's own, the pixels decoded and those scaled from them.
qint64 decodingBytes(const Picture& pic, QSize target) {
    qint64 decoded = area(pic.pixels) * 4;
    if (pic.extension == QLatin1String("jpeg")) decoded = area(fastScale(pic.pixels, target)) * 4;
    return pic.length + pic.decoderBytes + decoded + area(target) * 4;
}

// Pictures decoded at once: no more than the cores, and no more together
// than this much memory for their decoding (one alone always may). A
// progressive phone photo holds tens of megabytes while it decodes.
constexpr qint64 kMostDecodingBytes = qint64(512) << 20;

class DecodingBudget {
public:
    void take(qint64 bytes) {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return running_ == 0 || (running_ < cores_ && used_ + bytes <= kMostDecodingBytes); });
        ++running_;
        used_ += bytes;
    }
    void give(qint64 bytes) {
        {
            const std::lock_guard lock(mutex_);
            --running_;
            used_ -= bytes;
        }
        freed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    const int cores_ = std::max(1, QThread::idealThreadCount());
    int running_ = 0;
    qint64 used_ = 0;
};

DecodingBudget& decodingBudget() {
    static DecodingBudget budget;
    return budget;
}

// A share of the budget, held while one picture is decoded.
class Decoding {
public:
    explicit Decoding(qint64 bytes) : bytes_(std::min(bytes, kMostDecodingBytes)) { decodingBudget().take(bytes_); }
    ~Decoding() { decodingBudget().give(bytes_); }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

private:
    qint64 bytes_;
};

std::optional<EmbeddedPicture> encoded(const QImage& image) {
    EmbeddedPicture out;
    QBuffer buffer(&out.bytes);
    buffer.open(QIODevice::WriteOnly);
    // A photo is smallest as a JPEG; only a picture that needs its transparency stays PNG, 8 bits a channel.
    const bool png = hasTransparency(image);
    const QImage saved = png ? image.convertToFormat(QImage::Format_ARGB32)
                         : image.format() == QImage::Format_Grayscale8 ? image
                                                                        : image.convertToFormat(QImage::Format_RGB32);
    if (!saved.save(&buffer, png ? "PNG" : "JPEG", png ? -1 : 90)) return std::nullopt;
    out.extension = png ? QStringLiteral("png") : QStringLiteral("jpeg");
    out.contentType = QStringLiteral("image/") + out.extension;
    return out;
}

std::optional<EmbeddedPicture> embeddedAt(const Picture& pic, int wanted) {
    const bool jpeg = pic.extension == QLatin1String("jpeg");
    // Its own bytes where they are fine enough as they are and show it upright.
    const bool ownBytes = wanted <= 0 || pic.pixels.isEmpty() || (pic.pixels.width() <= wanted && !pic.turned);
    const QSize target = ownBytes ? (jpeg ? pic.pixels / 8 : pic.pixels)
                       : pic.pixels.width() <= wanted ? pic.pixels
                                                      : fitted(pic.pixels, QSize(wanted, std::numeric_limits<int>::max()), Qt::KeepAspectRatio);
    const Decoding share(decodingBytes(pic, target));
    const std::optional<QByteArray> bytes = pictureBytes(pic);
    if (!bytes) return std::nullopt;
    if (ownBytes) {
        if (wanted > 0 && !pic.pixels.isEmpty()) {
            // Decoded only to be sure that it decodes, a JPEG at an eighth
            // of its size (every block is still decoded).
            if (decodePicture(*bytes, jpeg ? target : QSize()).isNull()) return std::nullopt;
        }
        return EmbeddedPicture{*bytes, pic.extension, pic.contentType};
    }
    const QImage image = decodePicture(*bytes, target, Qt::IgnoreAspectRatio);
    if (image.isNull()) return std::nullopt;
    return encoded(image);
}

// A decode's buffers are megabytes each, and glibc keeps what a thread
// freed in that thread's own arena for it: with an arena for each thread
// that decodes, what they keep outweighs what they use. One arena for the
// process, set before any thread starts, so that a freed buffer serves the
// next picture whichever thread decodes it.
[[maybe_unused]] const int oneArena = mallopt(M_ARENA_MAX, 1);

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
        std::call_once(once_, [this] { embedded_ = embeddedAt(source, wantedWidth); });
        return embedded_;
    }

private:
    mutable std::once_flag once_;
    mutable std::optional<EmbeddedPicture> embedded_;
};

std::shared_ptr<const PreparedPicture> prepareEarly(const Picture& picture, double expectedShownWidthPoints) {
    auto prepared = std::make_shared<PreparedPicture>();
    prepared->source = picture;  // its bytes shared, not copied
    prepared->source.prepared.reset();
    prepared->wantedWidth = wantedWidth(expectedShownWidthPoints);
    pictureThreads().start([prepared] { prepared->embedded(); });
    return prepared;
}

std::optional<EmbeddedPicture> embeddedPicture(const Picture& pic, double shownWidthPoints) {
    const int wanted = wantedWidth(shownWidthPoints);
    // Made already where it was expected to be shown as it is.
    if (pic.prepared && pic.prepared->wantedWidth == wanted) return pic.prepared->embedded();
    return embeddedAt(pic, wanted);
}

}  // namespace quenlo::documents
