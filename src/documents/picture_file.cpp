#include "documents/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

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

// A JPEG cut off before its end decodes with the rest painted grey; its
// scan must be closed by an end marker.
bool jpegIsWhole(const QByteArray& b) {
    const qsizetype scan = b.lastIndexOf(QByteArray("\xFF\xDA", 2));
    return scan >= 0 && b.indexOf(QByteArray("\xFF\xD9", 2), scan + 2) >= 0;
}

}  // namespace

std::optional<std::pair<double, double>> statedResolution(const QByteArray& bytes) {
    if (auto d = jfifDensity(bytes)) return d;
    return pngDensity(bytes);
}

std::optional<Picture> readPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    Picture p;
    p.bytes = file.readAll();
    QBuffer buffer(&p.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    p.pixels = reader.size();
    if (!p.pixels.isValid() || p.pixels.isEmpty()) return std::nullopt;
    // Only a picture that decodes whole is shown. A JPEG is checked at an
    // eighth of its size: every block is still decoded, only the cheaper way.
    if ((format == "jpeg" || format == "jpg") && p.pixels.width() >= 64 && p.pixels.height() >= 64)
        reader.setScaledSize(p.pixels / 8);
    if (reader.read().isNull()) return std::nullopt;
    if ((format == "jpeg" || format == "jpg") && !jpegIsWhole(p.bytes)) return std::nullopt;
    if (format == "jpeg" || format == "jpg") {
        p.extension = QStringLiteral("jpeg");
        p.contentType = QStringLiteral("image/jpeg");
    } else if (format == "png" || format == "gif" || format == "bmp") {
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

}  // namespace quenlo::documents
