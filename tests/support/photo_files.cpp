/*
 * Builds JPEG and PNG test pictures through Qt, libjpeg or byte by byte, splices segments, chunks,
 * colour profiles and odd scan data into them, and reads back what a picture carries or shows.
 * Whole files travel as QByteArray, so the functions chain: draw a picture, encode it, then splice
 * pieces in. A function that searches for its place to splice returns the file unchanged when it
 * finds none. Noise comes from fixed seeds, so it repeats from run to run. Where libjpeg reads a
 * file, its failures come back as an empty result through setjmp and longjmp.
 */
#include "support/photo_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include <jpeglib.h>

namespace quenlo::testing {
namespace {

// In reading order: top left, top right, bottom left, bottom right. cornersPicture indexes it by
// row and column, and kCornerNames must keep the same order.
constexpr QRgb kCorners[] = {qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(30, 40, 220), qRgb(230, 220, 30)};
const char* const kCornerNames[] = {"red", "green", "blue", "yellow"};

// The two length bytes count themselves and the body but not the marker, so a body of 10 bytes
// states 12. A body may hold at most 65533 bytes, or the length no longer fits in 16 bits.
QByteArray segment(int marker, const QByteArray& body) {
    QByteArray out;
    out += char(0xFF);
    out += char(marker);
    out += char((body.size() + 2) >> 8);
    out += char((body.size() + 2) & 0xFF);
    return out + body;
}

QByteArray bigEndian32(quint32 v) {
    const char bytes[] = {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
    return QByteArray(bytes, 4);
}

// libjpeg's failures, taken back to where it was called instead of ending the program.
struct Failure {
    // Must stay the first member: libjpeg hands back a pointer to this field, and jumpBack casts
    // it to the whole Failure.
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
};

// libjpeg's error_exit may not return to its caller, so control leaves by the jump. The setjmp it
// lands on must have run already, in a function that is still active.
void jumpBack(j_common_ptr c) { std::longjmp(reinterpret_cast<Failure*>(c->err)->jump, 1); }

// Its warnings of damage are the test's to judge, not to print.
void quiet(j_common_ptr) {}

}  // namespace

// The body is a small TIFF file: byte order mark, the number 42, the offset of the first
// directory, then the directories. Offsets count from the byte order mark, not from the start of
// the segment.
QByteArray exifSegment(int tag, bool littleEndian, ExifDirectory where, ExifForm form) {
    const auto n16 = [&](int v) {
        // 0x0112 becomes 01 12 in big-endian order and 12 01 in little-endian; n32 orders its two
        // halves the same way.
        QByteArray b(2, 0);
        b[littleEndian ? 1 : 0] = char(v >> 8);
        b[littleEndian ? 0 : 1] = char(v & 0xFF);
        return b;
    };
    const auto n32 = [&](quint32 v) { return littleEndian ? n16(int(v & 0xFFFF)) + n16(int(v >> 16)) : n16(int(v >> 16)) + n16(int(v & 0xFFFF)); };
    // An entry is tag, type, count and four value bytes, 12 in all. Type 3 is a 16-bit short,
    // which fills only the first two value bytes, so a zero short pads it; type 4 is a 32-bit long
    // and fills all four. TwoShorts states a count of two, and both still fit in the entry.
    const QByteArray orientation = form == ExifForm::Long        ? n16(0x0112) + n16(4) + n32(1) + n32(quint32(tag))
                                   : form == ExifForm::TwoShorts ? n16(0x0112) + n16(3) + n32(2) + n16(tag) + n16(0)
                                                                 : n16(0x0112) + n16(3) + n32(1) + n16(tag) + n16(0);
    const QByteArray software = n16(0x0131) + n16(2) + n32(4) + QByteArray("cam\0", 4);  // some other entry
    QByteArray tiff = QByteArray(littleEndian ? "II" : "MM") + n16(42) + n32(8);
    if (where == ExifDirectory::Ifd0) {
        tiff += n16(1) + orientation + n32(0);
    } else {
        // IFD0 without an orientation, then the thumbnail's IFD1 with one.
        tiff += n16(1) + software + n32(8 + 2 + 12 + 4);
        // This directory starts at the offset just written, 26: 8 bytes of TIFF header, 2 of entry
        // count, 12 for the one entry and 4 for the offset itself. Another entry in IFD0 would
        // have to raise that sum by 12.
        tiff += n16(1) + orientation + n32(0);
    }
    return segment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
}

// The packet states orientation 1, upright, so next to an EXIF segment with another value the two
// disagree.
QByteArray xmpSegment() {
    return segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
                             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                             "<rdf:Description xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" tiff:Orientation=\"1\"/>"
                             "</rdf:RDF></x:xmpmeta>");
}

QByteArray extendedXmp(qsizetype bytes) {
    // Each chunk: its namespace, the GUID of the whole, the whole's length and the chunk's offset, then its part.
    static const QByteArray name("http://ns.adobe.com/xmp/extension/\0", 35);
    const QByteArray guid("0123456789ABCDEF0123456789ABCDEF");
    // With 35 bytes of name, 32 of GUID, two 4-byte numbers and the length field itself, a full
    // chunk states 65077, still under the 65535 a segment can. 150000 bytes go out as 65000, 65000
    // and 20000, at offsets 0, 65000 and 130000.
    constexpr qsizetype kChunk = 65000;
    QByteArray out;
    quint32 grain = 7;
    for (qsizetype offset = 0; offset < bytes; offset += kChunk) {
        const qsizetype n = std::min(kChunk, bytes - offset);
        QByteArray part(n, Qt::Uninitialized);
        // The top five bits of the generator pick one of the 32 letters; its unsigned overflow
        // wraps and is part of the sequence.
        for (qsizetype i = 0; i < n; ++i) part[i] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"[(grain = grain * 1664525u + 1013904223u) >> 27];
        out += segment(0xE1, name + guid + bigEndian32(quint32(bytes)) + bigEndian32(quint32(offset)) + part);
    }
    return out;
}

// `length` counts the whole segment, so the marker and length field take 4 bytes of it: 10 leaves
// six letters. Anything below 4 still gives an empty comment of 4 bytes.
QByteArray commentSegments(int count, int length) {
    return segment(0xFE, QByteArray(std::max(0, length - 4), 'c')).repeated(count);
}

namespace {

// Where the first scan's SOS segment begins and where its data ends, or -1 for both without one.
std::pair<qsizetype, qsizetype> firstScan(const QByteArray& jpeg) {
    // This looks for the two bytes, not for a segment, so the result holds only where no earlier
    // segment contains FF DA in its body.
    const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    if (sos < 0) return {-1, -1};
    // The data ends at the first 0xFF that stands before neither a stuffed zero nor a restart marker.
    qsizetype end = sos + 2 + ((quint8(jpeg[sos + 2]) << 8) | quint8(jpeg[sos + 3]));
    while (end + 1 < jpeg.size() && !(quint8(jpeg[end]) == 0xFF && jpeg[end + 1] != 0 && (quint8(jpeg[end + 1]) & 0xF8) != 0xD0)) ++end;
    // Where no marker follows the data, the loop above stops at the file's last byte.
    return {sos, end};
}

}  // namespace

// `scans` counts the one already there: 3 inserts two copies and 1 inserts none. Each copy has its
// SOS segment as well as its data, and whatever followed the first scan now follows the last copy.
QByteArray repeatingFirstScan(const QByteArray& jpeg, int scans) {
    const auto [sos, end] = firstScan(jpeg);
    if (sos < 0) return jpeg;
    const QByteArray scan = jpeg.mid(sos, end - sos);
    return jpeg.left(end) + scan.repeated(scans - 1) + jpeg.mid(end);
}

// Only 0xFF can begin a marker, so zeros put in front of the next one count as more data of the
// same scan.
QByteArray withLongFirstScan(const QByteArray& jpeg, qsizetype bytes) {
    const qsizetype end = firstScan(jpeg).second;
    if (end < 0) return jpeg;
    return jpeg.left(end) + QByteArray(bytes, '\0') + jpeg.mid(end);
}

QByteArray withFfRun(QByteArray jpeg, qsizetype bytes) {
    const auto [sos, end] = firstScan(jpeg);
    if (sos < 0) return jpeg;
    // Ending before a data byte that is no marker of a frame's, which libjpeg passes over.
    qsizetype at = (sos + end - bytes) / 2;
    while (at + bytes < end && (quint8(jpeg[at + bytes]) >= 0xC0 || jpeg[at + bytes] == 0)) ++at;
    // The run overwrites data, so the file keeps its length. It starts out centred: a scan from
    // 100 to 1100 and a run of 200 give 500, which then moves on past unsuitable bytes. The run
    // has to be well shorter than the scan, or it would reach into the SOS segment.
    return jpeg.replace(at, bytes, QByteArray(bytes, char(0xFF)));
}

QByteArray withCommentInScan(QByteArray jpeg) {
    // Each scan's data runs from its SOS segment's end to its first marker that is no restart.
    qsizetype from = -1, longest = 0;
    // A progressive file has several scans, so the search goes on from just past each SOS marker.
    for (qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2)); sos >= 0; sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2), sos + 2)) {
        const qsizetype start = sos + 2 + ((quint8(jpeg[sos + 2]) << 8) | quint8(jpeg[sos + 3]));
        qsizetype end = start;
        while (end + 1 < jpeg.size() && !(quint8(jpeg[end]) == 0xFF && jpeg[end + 1] != 0 && (quint8(jpeg[end + 1]) & 0xF8) != 0xD0)) ++end;
        // Only a strictly longer scan replaces the one held, so among equals the first stays.
        if (end - start > longest) from = start, longest = end - start;
    }
    if (from < 0) return jpeg;
    // From a fifth of the way into the longest scan, the loop goes on to the next restart marker,
    // FF D0 to FF D7. The picture therefore needs restart markers, such as restartJpeg writes.
    qsizetype at = from + longest / 5;
    while (at + 1 < from + longest && !(quint8(jpeg[at]) == 0xFF && (quint8(jpeg[at + 1]) & 0xF8) == 0xD0)) ++at;
    // Two data bytes are left after the restart marker, then four are overwritten, so the file
    // keeps its length. They read as a comment marker with a stated length of 16, which takes in
    // the 14 data bytes behind it.
    return jpeg.replace(at + 4, 4, QByteArray("\xFF\xFE\x00\x10", 4));
}

namespace {

// The length a PNG chunk at `at` states for its data.
qsizetype pngDataLength(const QByteArray& png, qsizetype at) {
    // Without the casts to quint8, bytes from 0x80 up would be sign-extended where char is signed
    // and spoil the sum.
    return qsizetype(quint32(quint8(png[at])) << 24 | quint32(quint8(png[at + 1])) << 16 | quint32(quint8(png[at + 2])) << 8 |
                     quint8(png[at + 3]));
}

}  // namespace

QByteArray pngChunk(const char* type, const QByteArray& data) {
    // The CRC covers the type and the data but not the length, so those two are joined first.
    const QByteArray typed = QByteArray(type, 4) + data;
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : typed) {
        crc ^= quint8(c);
        // CRC-32 taken low bit first: 0u - (crc & 1) is all ones when the low bit is set and zero
        // otherwise, so the polynomial is mixed in only for a set bit.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return bigEndian32(quint32(data.size())) + typed + bigEndian32(crc ^ 0xFFFFFFFFu);
}

QByteArray withPngChunks(const QByteArray& png, const QByteArray& chunks, bool beforeEnd) {
    // The signature, then IHDR: 8 + 4 + 4 + 13 + 4 bytes; IEND is the last 12.
    const qsizetype at = beforeEnd ? png.size() - 12 : 33;
    return png.left(at) + chunks + png.mid(at);
}

// `nth` counts from 0 among chunks of this type; the && lowers it only on a match. The offset
// returned is that of the chunk's length field, with the type 4 bytes on and the data 8 bytes on.
// Each step adds 12 for length, type and CRC.
qsizetype pngChunkAt(const QByteArray& png, const char* type, int nth) {
    for (qsizetype at = 8; at + 12 <= png.size(); at += 12 + pngDataLength(png, at))
        if (png.mid(at + 4, 4) == QByteArray(type, 4) && nth-- == 0) return at;
    return -1;
}

QByteArray pngChunkData(const QByteArray& png, const char* type, int nth) {
    const qsizetype at = pngChunkAt(png, type, nth);
    return at < 0 ? QByteArray() : png.mid(at + 8, pngDataLength(png, at));
}

QByteArray withPngChunksBefore(const QByteArray& png, const char* type, int nth, const QByteArray& chunks) {
    const qsizetype at = pngChunkAt(png, type, nth);
    return at < 0 ? png : png.left(at) + chunks + png.mid(at);
}

QByteArray withWrongCrc(QByteArray png, const char* type, int nth) {
    const qsizetype at = pngChunkAt(png, type, nth);
    if (at < 0) return png;
    // The last byte of the CRC: a chunk at 33 with 10 bytes of data ends at 33 + 12 + 10 - 1 = 54.
    // One flipped bit there makes a right CRC wrong and leaves the data as it was.
    const qsizetype last = at + 12 + pngDataLength(png, at) - 1;
    png[last] = char(png[last] ^ 0x01);
    return png;
}

// The 9 bytes in front are the keyword, its closing zero and compression method 0. Since the text
// is all zeros, a large `bytes` gives a small chunk that grows to that size when inflated.
QByteArray compressedTextChunk(qsizetype bytes) {
    // qCompress puts the length before the zlib stream that zTXt holds.
    return pngChunk("zTXt", QByteArray("Comment\0\0", 9) + qCompress(QByteArray(bytes, '\0'), 9).mid(4));
}

namespace {

QByteArray bigEndian16(int v) { return QByteArray(1, char(v >> 8 & 0xFF)) + char(v & 0xFF); }

// An ICC number of 16.16 bits, signed.
QByteArray s15Fixed16(double v) { return bigEndian32(quint32(qint32(std::lround(v * 65536)))); }

// Four bytes of type, four reserved zeros and three numbers of 4 bytes make 20, the size
// displayProfile reckons with for each of these tags.
QByteArray xyzTag(double x, double y, double z) { return QByteArray("XYZ \0\0\0\0", 8) + s15Fixed16(x) + s15Fixed16(y) + s15Fixed16(z); }

}  // namespace

// Comes out near `bytes` long, not exactly: rounding and padding shift it a little, and a small
// request is exceeded because the curves or tables keep a least size. Asked for 1000, the readable
// form gives 1004.
QByteArray displayProfile(qsizetype bytes, bool readable) {
    std::vector<std::pair<QByteArray, QByteArray>> tags{{"wtpt", xyzTag(0.9642, 1.0, 0.8249)}};
    // What the header (128), the tag count (4), seven table entries (84) and four XYZ tags (80)
    // leave for the rest: 1000 leaves 704. The seven and the four are those of the readable form.
    const qsizetype room = std::max<qsizetype>(bytes - 128 - 4 - 7 * 12 - 4 * 20, 64);
    if (readable) {
        // sRGB's primaries seen under D50, and a tone curve of gamma 2.2 in many points.
        tags.push_back({"rXYZ", xyzTag(0.4361, 0.2225, 0.0139)});
        tags.push_back({"gXYZ", xyzTag(0.3851, 0.7169, 0.0971)});
        tags.push_back({"bXYZ", xyzTag(0.1431, 0.0606, 0.7141)});
        // The room is shared by three curves, each 12 bytes of head and 2 a point: 704 gives 111
        // points. At least two are kept, as the loop below divides by points - 1.
        const int points = int(std::max<qsizetype>((room / 3 - 12) / 2, 2));
        QByteArray curve = QByteArray("curv\0\0\0\0", 8) + bigEndian32(quint32(points));
        for (int i = 0; i < points; ++i) curve += bigEndian16(int(std::lround(65535 * std::pow(double(i) / (points - 1), 2.2))));
        for (const char* trc : {"rTRC", "gTRC", "bTRC"}) tags.push_back({trc, curve});
    } else {
        // Tables that no reader of matrices and curves takes.
        for (const char* table : {"A2B0", "B2A0"}) {
            QByteArray lut = QByteArray("mft2\0\0\0\0", 8);
            quint32 grain = 5;
            while (lut.size() < room / 2) lut += char((grain = grain * 1664525u + 1013904223u) >> 24);
            tags.push_back({table, lut});
        }
    }
    QByteArray table = bigEndian32(quint32(tags.size())), data;
    // Tag offsets count from the start of the profile, so the data begins after header, count and
    // table: 128 + 4 + 7 * 12 = 216 with seven tags.
    const qsizetype start = 128 + 4 + qsizetype(tags.size()) * 12;
    for (const auto& [signature, body] : tags) {
        table += signature + bigEndian32(quint32(start + data.size())) + bigEndian32(quint32(body.size()));
        // Each tag starts on a multiple of four, while the table states its size without the
        // padding: 234 bytes get two zeros. The outer modulo keeps a body that already fits from
        // getting four.
        data += body + QByteArray((4 - body.size() % 4) % 4, '\0');
    }
    const qsizetype size = start + data.size();
    // Built last because it opens with the total size. The fields stand at fixed places, with
    // "acsp" at 36 and the white point at 68, so the runs of zeros between them must keep their
    // lengths.
    QByteArray header = bigEndian32(quint32(size)) + QByteArray(4, '\0') + bigEndian32(0x02100000) + "mntrRGB XYZ " +
                        QByteArray(12, '\0') + "acsp" + QByteArray(28, '\0') + s15Fixed16(0.9642) + s15Fixed16(1.0) + s15Fixed16(0.8249);
    header += QByteArray(128 - header.size(), '\0');
    return header + table + data;
}

// `number` counts from 1. Both numbers are single bytes, so a profile can be spread over 255
// segments at most.
QByteArray iccSegment(const QByteArray& part, int number, int count) {
    return segment(0xE2, QByteArray("ICC_PROFILE\0", 12) + char(number) + char(count) + part);
}

QByteArray iccSegments(const QByteArray& profile) {
    // The 65535 a segment can state, less 2 for the length field, 12 for the name and 2 for number
    // and count.
    constexpr qsizetype kMostInSegment = 65519;
    // Rounds up: 100000 bytes make two segments, of 65519 and 34481. An empty profile makes none.
    const int count = int((profile.size() + kMostInSegment - 1) / kMostInSegment);
    QByteArray out;
    for (int k = 0; k < count; ++k) out += iccSegment(profile.mid(k * kMostInSegment, kMostInSegment), k + 1, count);
    return out;
}

QByteArray iccChunk(const QByteArray& profile) {
    // Its name, the compression method (0, deflate), then the zlib stream, which qCompress puts after a length.
    return pngChunk("iCCP", QByteArray("Display\0\0", 9) + qCompress(profile, 9).mid(4));
}

namespace {

// The profile libjpeg reads of the JPEG's header; empty where it reads none.
QByteArray libjpegProfile(const QByteArray& jpeg) {
    jpeg_decompress_struct info{};
    Failure failure;
    info.err = jpeg_std_error(&failure.errors);
    failure.errors.error_exit = jumpBack;
    failure.errors.output_message = quiet;
    JOCTET* data = nullptr;
    unsigned int length = 0;
    jpeg_create_decompress(&info);
    if (setjmp(failure.jump) == 0) {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
        // libjpeg drops application segments unless told beforehand to keep them, so this comes
        // before the header is read; the profile lies in APP2.
        jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
        jpeg_read_header(&info, TRUE);
        if (!jpeg_read_icc_profile(&info, &data, &length)) length = 0;
    }
    // Reached after success and after a jump back alike. The profile's buffer is malloc'd and not
    // part of libjpeg's own pools, so it outlives this call and is freed on its own below.
    jpeg_destroy_decompress(&info);
    QByteArray profile(reinterpret_cast<const char*>(data), qsizetype(data ? length : 0));
    std::free(data);
    return profile;
}

}  // namespace

QByteArray carriedProfile(const QByteArray& picture) {
    const auto number = [&](qsizetype at, int bytes) {
        quint32 n = 0;
        for (int i = 0; i < bytes; ++i) n = n << 8 | quint8(picture.at(at + i));
        return qsizetype(n);
    };
    // A JPEG is known by its first two bytes; anything else is walked as PNG chunks, starting
    // after the 8-byte signature.
    if (picture.startsWith("\xFF\xD8")) return libjpegProfile(picture);
    for (qsizetype at = 8; at + 12 <= picture.size();) {
        const qsizetype length = number(at, 4);
        if (picture.mid(at + 4, 4) == "iCCP") {
            const QByteArray data = picture.mid(at + 8, length);
            // Skips the profile's name, the zero that ends it and the compression method byte.
            const QByteArray stream = data.mid(data.indexOf('\0') + 2);
            // qUncompress takes a length first; where it is short, it grows.
            return qUncompress(bigEndian32(quint32(stream.size() * 4)) + stream);
        }
        at += 12 + length;
    }
    return {};
}

QImage storedUnder(const QImage& upright, int tag) {
    const QImage u = upright.convertToFormat(QImage::Format_RGB32);
    const int uw = u.width(), uh = u.height();
    // Values 5 to 8 exchange rows and columns, so the stored picture takes the upright one's
    // height as its width.
    const bool across = tag >= 5 && tag <= 8;
    const int sw = across ? uh : uw, sh = across ? uw : uh;
    QImage s(sw, sh, QImage::Format_RGB32);
    // Where each pixel of the upright picture stands in the stored one, as EXIF defines each value.
    for (int y = 0; y < uh; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(u.constScanLine(y));
        for (int x = 0; x < uw; ++x) {
            QPoint at(x, y);
            switch (tag) {
            case 2: at = {sw - 1 - x, y}; break;
            case 3: at = {sw - 1 - x, sh - 1 - y}; break;
            case 4: at = {x, sh - 1 - y}; break;
            case 5: at = {y, x}; break;
            // An upright picture of 3 x 2 is stored as 2 x 3, and its top left pixel goes to (0,
            // 2), the bottom left. A reader's quarter turn clockwise brings it back to the top
            // left.
            case 6: at = {y, sh - 1 - x}; break;
            case 7: at = {sw - 1 - y, sh - 1 - x}; break;
            case 8: at = {sw - 1 - y, x}; break;
            // Value 1 and values outside 1 to 8 leave the pixel where it is.
            default: break;
            }
            reinterpret_cast<QRgb*>(s.scanLine(at.y()))[at.x()] = line[x];
        }
    }
    // The new image does not start with the source's resolution, so it is copied over.
    s.setDotsPerMeterX(upright.dotsPerMeterX());
    s.setDotsPerMeterY(upright.dotsPerMeterY());
    return s;
}

// Goes in right behind the two-byte start marker, ahead of the segments already there.
QByteArray withSegments(const QByteArray& jpeg, const QByteArray& segments) { return jpeg.left(2) + segments + jpeg.mid(2); }

QImage cornersPicture(QSize size, bool grain) {
    QImage image(size, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Doubling avoids a rounded half: at height 5, rows 0 to 2 are the top and 3 and 4 the
        // bottom.
        const int row = y * 2 >= size.height() ? 2 : 0;
        for (int x = 0; x < size.width(); ++x) {
            const QRgb c = kCorners[row + (x * 2 >= size.width() ? 1 : 0)];
            int d = 0;
            if (grain) {
                noise = noise * 1664525u + 1013904223u;
                // Five bits less 16 give -16 to 15. The same shift goes to all three channels, so
                // grain changes the brightness and the corners keep their hue.
                d = int(noise >> 27) - 16;
            }
            line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
        }
    }
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    return image;
}

// Looks a tenth of the way in from each corner, away from the edges, and names the nearest of the
// four colours, so grain and compression loss do not change the answer. cornersPicture unturned
// reads "red green blue yellow"; any other order shows how it was turned or mirrored.
QString cornerColours(const QImage& image) {
    QStringList names;
    const int w = image.width(), h = image.height();
    for (const QPoint spot : {QPoint(w / 10, h / 10), QPoint(w - 1 - w / 10, h / 10), QPoint(w / 10, h - 1 - h / 10),
                              QPoint(w - 1 - w / 10, h - 1 - h / 10)}) {
        const QRgb seen = image.pixel(spot);
        int nearest = 0;
        long best = std::numeric_limits<long>::max();
        for (int i = 0; i < 4; ++i) {
            const long dr = qRed(seen) - qRed(kCorners[i]), dg = qGreen(seen) - qGreen(kCorners[i]),
                       db = qBlue(seen) - qBlue(kCorners[i]);
            if (dr * dr + dg * dg + db * db < best) best = dr * dr + dg * dg + db * db, nearest = i;
        }
        names << QString::fromLatin1(kCornerNames[nearest]);
    }
    return names.join(u' ');
}

QByteArray jpegBytes(const QImage& image, int quality, bool progressive) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    // A failed write gives an empty array, never half a file.
    return writer.write(image) ? out : QByteArray();
}

namespace {

// `image` compressed by libjpeg itself, `components` samples a pixel in
// `space`: `set` chooses what Qt's writer does not let us, `row` gives the
// samples of a row.
template <typename Set, typename Row>
QByteArray libjpegBytes(const QImage& image, int quality, int components, J_COLOR_SPACE space, Set set, Row row) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null `out`, libjpeg allocates the buffer and may replace it as it grows, so `out` and
    // `size` are final only after jpeg_finish_compress. The caller frees it, here once the bytes
    // are copied.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = components;
    info.in_color_space = space;
    // `set` has to run after this call, which would overwrite its choices, and before
    // jpeg_start_compress, which acts on them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    set(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> samples(size_t(rgb.width()) * size_t(components));
    while (info.next_scanline < info.image_height) {
        // `row` returns either the image's own line or `samples`, once it has filled that.
        JSAMPROW rows = row(rgb.constScanLine(int(info.next_scanline)), rgb.width(), samples.data());
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

}  // namespace

QByteArray fullColourJpeg(const QImage& image, int quality, bool progressive) {
    const auto set = [progressive](jpeg_compress_struct& info) {
        // The defaults sample colour at half the resolution each way; factors of 1 for all three
        // components keep it in full.
        for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
        if (progressive) jpeg_simple_progression(&info);
    };
    // libjpeg's row type is not const, but it only reads the rows it compresses, so the image's
    // line can be handed over without a copy.
    return libjpegBytes(image, quality, 3, JCS_RGB, set, [](const uchar* in, int, JSAMPLE*) { return const_cast<JSAMPROW>(in); });
}

QByteArray restartJpeg(const QImage& image, int quality, int unitsBetween, bool progressive) {
    const auto set = [unitsBetween, progressive](jpeg_compress_struct& info) {
        // A positive count sets the units between restart markers directly. With zero or less,
        // libjpeg works the interval out from the width, one restart for each row of units.
        if (unitsBetween > 0)
            info.restart_interval = unsigned(unitsBetween);
        else
            info.restart_in_rows = 1;
        if (progressive) jpeg_simple_progression(&info);
    };
    return libjpegBytes(image, quality, 3, JCS_RGB, set, [](const uchar* in, int, JSAMPLE*) { return const_cast<JSAMPROW>(in); });
}

QByteArray arithmeticJpeg(const QImage& image, bool progressive, int quality) {
    const auto set = [progressive](jpeg_compress_struct& info) {
        // A libjpeg built without arithmetic coding reports an error, which under libjpegBytes'
        // standard error manager ends the program; arithmeticCopy returns empty instead.
        info.arith_code = TRUE;
        if (progressive) jpeg_simple_progression(&info);
    };
    return libjpegBytes(image, quality, 3, JCS_RGB, set, [](const uchar* in, int, JSAMPLE*) { return const_cast<JSAMPROW>(in); });
}

// Recodes the quantised coefficients without going through pixels, so the copy decodes to the same
// picture and only the entropy coding differs.
QByteArray arithmeticCopy(const QByteArray& jpeg, bool progressive) {
    jpeg_decompress_struct in{};
    jpeg_compress_struct out{};
    Failure failure;
    // Both sides share one error manager, so a failure in reading or in writing lands at the same
    // setjmp.
    in.err = out.err = jpeg_std_error(&failure.errors);
    failure.errors.error_exit = jumpBack;
    failure.errors.output_message = quiet;
    unsigned char* copy = nullptr;
    unsigned long size = 0;
    jpeg_create_decompress(&in);
    jpeg_create_compress(&out);
    if (setjmp(failure.jump) == 0) {
        jpeg_mem_src(&in, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
        // Every segment kept, as jpegtran -copy all does.
        jpeg_save_markers(&in, JPEG_COM, 0xFFFF);
        for (int m = 0; m < 16; ++m) jpeg_save_markers(&in, JPEG_APP0 + m, 0xFFFF);
        jpeg_read_header(&in, TRUE);
        // The arrays belong to `in`, and `out` reads them until its jpeg_finish_compress, so `in`
        // is finished only after that.
        jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&in);
        jpeg_copy_critical_parameters(&in, &out);
        // Comes after jpeg_copy_critical_parameters, which sets defaults and would undo it.
        out.arith_code = TRUE;
        out.optimize_coding = FALSE;
        if (progressive) jpeg_simple_progression(&out);
        jpeg_mem_dest(&out, &copy, &size);
        // Its JFIF or Adobe segment comes from the original with the rest.
        out.write_JFIF_header = FALSE;
        out.write_Adobe_marker = FALSE;
        jpeg_write_coefficients(&out, coefficients);
        // Saved segments can only be written once jpeg_write_coefficients has begun the file and
        // before jpeg_finish_compress writes the image data.
        for (jpeg_saved_marker_ptr m = in.marker_list; m; m = m->next) jpeg_write_marker(&out, m->marker, m->data, m->data_length);
        jpeg_finish_compress(&out);
        jpeg_finish_decompress(&in);
    } else {
        // Whatever was written before the failure is dropped: a size of 0 makes the result empty.
        size = 0;
    }
    jpeg_destroy_compress(&out);
    jpeg_destroy_decompress(&in);
    QByteArray bytes(reinterpret_cast<const char*>(copy), qsizetype(size));
    std::free(copy);
    return bytes;
}

QByteArray cmykJpeg(const QImage& image, int quality) {
    const auto row = [](const uchar* in, int width, JSAMPLE* out) {
        for (int x = 0; x < width; ++x, in += 3) {
            // Inverted inks: 255 is none; black takes the darkest channel.
            const int k = std::max({in[0], in[1], in[2]});
            // Each ink is scaled by the brightest channel, so (200, 100, 50) gives 255, 127, 63
            // and k = 200; ink times k over 255 returns the colour to within one level. Pure black
            // has k = 0 and is set apart to avoid dividing by it.
            for (int c = 0; c < 3; ++c) out[size_t(x) * 4 + size_t(c)] = JSAMPLE(k == 0 ? 0 : in[c] * 255 / k);
            out[size_t(x) * 4 + 3] = JSAMPLE(k);
        }
        return out;
    };
    return libjpegBytes(image, quality, 4, JCS_CMYK, [](jpeg_compress_struct&) {}, row);
}

QByteArray statingSize(QByteArray jpeg, int width, int height) {
    // The first start of frame: baseline, extended or progressive, Huffman or arithmetic coded.
    qsizetype sof = -1;
    for (const char* marker : {"\xFF\xC0", "\xFF\xC1", "\xFF\xC2", "\xFF\xC9", "\xFF\xCA"}) {
        const qsizetype at = jpeg.indexOf(QByteArray(marker, 2));
        // Of the five kinds of marker, the one that stands earliest in the file wins.
        if (at >= 0 && (sof < 0 || at < sof)) sof = at;
    }
    if (sof < 0) return jpeg;
    const char size[] = {char(height >> 8), char(height & 0xFF), char(width >> 8), char(width & 0xFF)};
    // Marker, length and precision take 5 bytes, then height comes before width: 640 x 480 is
    // written 01 E0 02 80. Only the stated size changes, the coded data stays as it was.
    jpeg.replace(sof + 5, 4, QByteArray(size, 4));
    return jpeg;
}

// The pixels are stored turned and the tag names that same turn, so a reader that follows it sees
// `upright` again.
QByteArray taggedJpeg(const QImage& upright, int tag, int quality, bool littleEndian) {
    return withSegments(jpegBytes(storedUnder(upright, tag), quality), exifSegment(tag, littleEndian));
}

QByteArray motionVideo() {
    // An MP4's first boxes, then coded frames whose bytes happen to hold an end marker and a scan's start.
    QByteArray video = QByteArray("\0\0\0\x18" "ftypmp42\0\0\0\0mp42isom", 24);
    video += QByteArray("\0\0\x10\0" "mdat", 8);
    quint32 noise = 99;
    for (int i = 0; i < 20000; ++i) {
        noise = noise * 1664525u + 1013904223u;
        video += char(std::min(noise >> 24, 0xFEu));  // the markers below are the only ones
        if (i == 7000) video += QByteArray("\xFF\xD9", 2);
        if (i == 14000) video += QByteArray("\xFF\xDA\x00\x0C", 4);
    }
    return video;
}

QByteArray secondPicture() { return jpegBytes(cornersPicture({64, 48}), 80); }

QByteArray zeroPadding() { return QByteArray(4096, '\0'); }

QByteArray imageBytes(const QImage& image, const char* format) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format) ? out : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Fewer bytes taken than given counts as failure, as does a file that cannot be opened.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// In decibels over the three colour channels, alpha left out. Different sizes or null images give
// 0, the worst value, and equal pictures infinity, so a check for a least value works for both. A
// difference of one level in each sample has a mean of 1 and gives about 48.13.
double psnr(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double squares = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i)
            for (const int d : {qRed(p[i]) - qRed(q[i]), qGreen(p[i]) - qGreen(q[i]), qBlue(p[i]) - qBlue(q[i])})
                squares += double(d) * d;
    }
    const double mean = squares / (3.0 * x.width() * x.height());
    return mean == 0 ? std::numeric_limits<double>::infinity() : 10 * std::log10(255.0 * 255.0 / mean);
}

}  // namespace quenlo::testing
