/*
 * Takes an ICC profile out of PNG chunk data and puts one into a finished JPEG or PNG by splicing
 * bytes, without decoding any pixels. Both writers return the picture unchanged where they cannot
 * place the profile. Neither calls profileFits, so size limit and colour space are for the caller
 * to check beforehand.
 */
#include "pictures/colour_profile.h"

#include "pictures/picture_bytes.h"

#include <zlib.h>

namespace quenlo::pictures {
namespace {

// Highest byte first: bigEndian(0x1234, 2) gives 0x12, 0x34. Bits beyond `bytes` bytes are
// dropped.
QByteArray bigEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i) out += char(value >> (8 * i) & 0xFF);
    return out;
}

}  // namespace

QByteArray inflatedProfile(const QByteArray& chunkData) {
    // A name of 1 to 79 characters, its end, then compression method 0 (deflate).
    const qsizetype name = chunkData.indexOf('\0');
    // indexOf gives -1 where there is no zero byte, which the first test catches; the size test
    // must come before the method byte is read.
    if (name < 1 || name > 79 || name + 2 > chunkData.size() || chunkData[name + 1] != 0) return {};
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunkData.constData() + name + 2));
    z.avail_in = uInt(chunkData.size() - name - 2);
    constexpr qsizetype kStep = qsizetype(64) << 10;
    QByteArray profile;
    int status = Z_OK;
    // Grows by 64 KiB a turn and stops once past the limit, so a small chunk that inflates
    // enormously costs at most one step more than kMostProfileBytes. Input cut short ends the loop
    // with an error status instead of Z_STREAM_END, and gives an empty result below.
    while (status == Z_OK && profile.size() <= kMostProfileBytes) {
        const qsizetype had = profile.size();
        profile.resize(had + kStep);
        z.next_out = reinterpret_cast<Bytef*>(profile.data() + had);
        z.avail_out = uInt(kStep);
        status = inflate(&z, Z_NO_FLUSH);
        profile.resize(profile.size() - qsizetype(z.avail_out));
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END || profile.size() > kMostProfileBytes) return {};
    return profile;
}

bool profileFits(const QByteArray& profile, bool grey) {
    // Its header is 128 bytes; the colour space of its data stands at 16.
    return profile.size() >= 128 && profile.size() <= kMostProfileBytes && profile.mid(16, 4) == (grey ? "GRAY" : "RGB ");
}

QByteArray withJpegProfile(const QByteArray& jpeg, const QByteArray& profile) {
    // A segment holds at most 65,533 bytes after its length, 14 of them the name, number and count.
    constexpr qsizetype kMostInSegment = 65519;
    // Rounded up: 65,519 bytes take one segment, 65,520 take two, and an empty profile none. The
    // number and count are one byte each, hence the limit of 255.
    const qsizetype count = (profile.size() + kMostInSegment - 1) / kMostInSegment;
    if (count < 1 || count > 255 || !jpeg.startsWith("\xFF\xD8")) return jpeg;
    qsizetype at = 2;
    // The segment's length counts its own two bytes but not the marker: a JFIF segment of length
    // 16 moves `at` from 2 to 20.
    if (jpeg.size() >= 6 && quint8(jpeg[2]) == 0xFF && quint8(jpeg[3]) == 0xE0) at += 2 + (quint8(jpeg[4]) << 8 | quint8(jpeg[5]));
    QByteArray segments;
    for (qsizetype k = 0; k < count; ++k) {
        const QByteArray part = profile.mid(k * kMostInSegment, kMostInSegment);
        // A full part gives 2 + 14 + 65,519 = 65,535, the most two bytes can hold. The explicit
        // sizes keep the zero byte that ends the name.
        segments += QByteArray("\xFF\xE2", 2) + bigEndian(quint32(2 + 14 + part.size()), 2) + QByteArray("ICC_PROFILE\0", 12) + char(k + 1) +
                    char(count) + part;
    }
    return jpeg.left(at) + segments + jpeg.mid(at);
}

QByteArray withPngProfile(const QByteArray& png, const QByteArray& profile) {
    // The signature and the IHDR chunk: 8 + 4 + 4 + 13 + 4 bytes.
    constexpr qsizetype kAfterHeader = 33;
    if (png.size() < kAfterHeader || png.mid(12, 4) != "IHDR") return png;
    // The worst case for the deflated size, so the buffer suffices; compress2 then sets it to the
    // bytes really written.
    uLongf deflatedBytes = compressBound(uLong(profile.size()));
    QByteArray deflated(qsizetype(deflatedBytes), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflatedBytes, reinterpret_cast<const Bytef*>(profile.constData()),
                  uLong(profile.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return png;
    deflated.resize(qsizetype(deflatedBytes));
    // 17 bytes: the chunk type (4), the name (11), its end and compression method 0.
    const QByteArray typed = QByteArray("iCCPICC profile\0\0", 17) + deflated;
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()));
    // A PNG chunk's length counts its data alone, hence less the 4 bytes of type, while its CRC
    // covers type and data.
    const QByteArray chunk = bigEndian(quint32(typed.size() - 4), 4) + typed + bigEndian(quint32(crc), 4);
    return png.left(kAfterHeader) + chunk + png.mid(kAfterHeader);
}

}  // namespace quenlo::pictures
