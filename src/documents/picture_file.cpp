#include "documents/picture_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <limits>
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

// Where the two-byte marker `0xFF, second` last stands at or after `from`, or -1.
qsizetype lastMarker(const QByteArray& b, uchar second, qsizetype from) {
    const auto* start = reinterpret_cast<const uchar*>(b.constData());
    for (qsizetype end = b.size() - 1; end > from;) {
        const auto* ff = static_cast<const uchar*>(::memrchr(start + from, 0xFF, size_t(end - from)));
        if (!ff) return -1;
        if (ff[1] == second) return ff - start;
        end = ff - start;
    }
    return -1;
}

// A JPEG cut off before its end decodes with the rest painted grey: its last
// scan must be closed by an end marker (a thumbnail's end, inside its
// header, comes before the scans). Searched from the end, where the markers are.
bool jpegIsWhole(const QByteArray& b) {
    const qsizetype end = lastMarker(b, 0xD9, 0);
    if (end < 0 || lastMarker(b, 0xDA, end) >= 0) return false;
    return ::memmem(b.constData(), size_t(end), "\xFF\xDA", 2) != nullptr;
}

// A PNG cut off before its end has no IEND chunk.
bool pngIsWhole(const QByteArray& b) { return b.lastIndexOf(QByteArray("IEND", 4)) > 8; }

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

// A photo up to this size is held from its check to the package; a larger
// one (a phone photo) is checked by its head and tail and read whole only
// when it is packed, side by side with the others.
constexpr qint64 kHeldPictureBytes = qint64(1) << 20;
constexpr qint64 kHeadBytes = qint64(256) << 10;
constexpr qint64 kTailBytes = qint64(64) << 10;

std::optional<Picture> checkedPicture(QByteArray bytes) {
    Picture p;
    p.bytes = std::move(bytes);
    QBuffer buffer(&p.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    p.pixels = reader.size();
    if (!p.pixels.isValid() || p.pixels.isEmpty()) return std::nullopt;
    if (isJpeg(format)) {
        if (!jpegIsWhole(p.bytes)) return std::nullopt;
        p.extension = QStringLiteral("jpeg");
        p.contentType = QStringLiteral("image/jpeg");
    } else if (format == "png" || format == "gif" || format == "bmp") {
        if (format == "png" && !pngIsWhole(p.bytes)) return std::nullopt;
        // Only a JPEG decodes at a smaller size; the others must fit whole.
        const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
        if (limit > 0 && qint64(p.pixels.width()) * p.pixels.height() * 4 > limit) return std::nullopt;
        p.extension = QString::fromLatin1(format);
        p.contentType = QStringLiteral("image/") + p.extension;
    } else {
        return std::nullopt;
    }
    if (auto dpi = statedResolution(p.bytes)) {
        p.dpiX = dpi->first;
        p.dpiY = dpi->second;
    }
    return p;
}

// A large JPEG told whole by its head (markers, size, resolution, first
// scan) and its tail (the end marker after the last scan), its bytes not
// held. Nothing when that does not tell, and the file is checked whole.
std::optional<Picture> largeJpeg(const PictureFile& file) {
    std::optional<QByteArray> head = file.read(0, std::min(kHeadBytes, file.size()));
    std::optional<QByteArray> tail = file.read(file.size() - std::min(kTailBytes, file.size()), std::min(kTailBytes, file.size()));
    if (!head || !tail || !head->startsWith("\xFF\xD8")) return std::nullopt;
    const qsizetype end = lastMarker(*tail, 0xD9, 0);
    if (end < 0 || lastMarker(*tail, 0xDA, end) >= 0 || !::memmem(head->constData(), size_t(head->size()), "\xFF\xDA", 2))
        return std::nullopt;
    QBuffer buffer(&*head);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    Picture p;
    p.pixels = reader.size();
    if (!p.pixels.isValid() || p.pixels.isEmpty()) return std::nullopt;
    p.extension = QStringLiteral("jpeg");
    p.contentType = QStringLiteral("image/jpeg");
    if (auto dpi = jfifDensity(*head)) {
        p.dpiX = dpi->first;
        p.dpiY = dpi->second;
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
    if (!file.isOpen()) return std::nullopt;
    if (file.size() > kHeldPictureBytes)
        if (std::optional<Picture> p = largeJpeg(file)) {
            p->file = path;
            p->fileSize = file.size();
            return p;
        }
    std::optional<QByteArray> bytes = file.read(0, file.size());
    return bytes ? checkedPicture(std::move(*bytes)) : std::nullopt;
}

std::optional<QByteArray> pictureBytes(const Picture& picture) {
    if (picture.file.isEmpty()) return picture.bytes;
    std::optional<QByteArray> bytes = readPictureBytes(picture.file);
    // Changed since it was checked: no longer the picture that was.
    if (!bytes || bytes->size() != picture.fileSize) return std::nullopt;
    return bytes;
}

QImage decodePicture(const QByteArray& bytes, QSize size, Qt::AspectRatioMode mode) {
    QByteArray data = bytes;  // shared, never copied
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize own = reader.size();
    if (size.isValid() && !size.isEmpty() && own.isValid()) {
        const QSize wanted = own.scaled(size, mode).expandedTo(QSize(1, 1));
        if (wanted != own) reader.setScaledSize(wanted);
    }
    return reader.read();
}

namespace {

// The pixels across a picture is embedded at when shown that wide: 300 dpi of it.
int wantedWidth(double shownWidthPoints) {
    constexpr double kMostDpi = 300;
    return shownWidthPoints > 0 ? int(std::ceil(shownWidthPoints / 72.0 * kMostDpi)) : 0;
}

std::optional<QByteArray> embeddedAt(const Picture& pic, int wanted) {
    const std::optional<QByteArray> bytes = pictureBytes(pic);
    if (!bytes) return std::nullopt;
    if (wanted <= 0 || pic.pixels.width() <= 0) return bytes;  // never shown
    if (pic.pixels.width() <= wanted) {
        // Fine enough as it is: decoded only to be sure that it decodes, a
        // JPEG at an eighth of its size (every block is still decoded).
        if (decodePicture(*bytes, pic.extension == QLatin1String("jpeg") ? pic.pixels / 8 : QSize()).isNull())
            return std::nullopt;
        return bytes;
    }
    const QImage image = decodePicture(*bytes, QSize(wanted, std::numeric_limits<int>::max() / 2));
    if (image.isNull()) return std::nullopt;
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = pic.extension.toLatin1();
    // A kind Qt cannot write (GIF) keeps its own bytes.
    if (!image.save(&buffer, format.constData(), pic.extension == QLatin1String("jpeg") ? 90 : -1)) return bytes;
    return out;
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
    const std::optional<QByteArray>& bytes() const {
        std::call_once(once_, [this] { bytes_ = embeddedAt(source, wantedWidth); });
        return bytes_;
    }

private:
    mutable std::once_flag once_;
    mutable std::optional<QByteArray> bytes_;
};

std::shared_ptr<const PreparedPicture> prepareEarly(const Picture& picture, double expectedShownWidthPoints) {
    auto prepared = std::make_shared<PreparedPicture>();
    prepared->source = picture;  // its bytes shared, not copied
    prepared->source.prepared.reset();
    prepared->wantedWidth = wantedWidth(expectedShownWidthPoints);
    pictureThreads().start([prepared] { prepared->bytes(); });
    return prepared;
}

std::optional<QByteArray> embeddedPicture(const Picture& pic, double shownWidthPoints) {
    const int wanted = wantedWidth(shownWidthPoints);
    // Made already where it was expected to be shown as it is.
    if (pic.prepared && pic.prepared->wantedWidth == wanted) return pic.prepared->bytes();
    return embeddedAt(pic, wanted);
}

}  // namespace quenlo::documents
