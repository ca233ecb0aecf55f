#include "pictures/png_structure.h"

#include <zlib.h>

#include <algorithm>

namespace quenlo::pictures::png {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

constexpr quint32 typeOf(const char (&name)[5]) {
    return quint32(quint8(name[0])) << 24 | quint32(quint8(name[1])) << 16 | quint32(quint8(name[2])) << 8 | quint8(name[3]);
}

constexpr quint32 IHDR = typeOf("IHDR"), PLTE = typeOf("PLTE"), IDAT = typeOf("IDAT"), IEND = typeOf("IEND"),
              tRNS = typeOf("tRNS"), gAMA = typeOf("gAMA"), cHRM = typeOf("cHRM"), sRGB = typeOf("sRGB"),
              iCCP = typeOf("iCCP"), pHYs = typeOf("pHYs"), oFFs = typeOf("oFFs");

// A palette holds at most 256 colours of three bytes; the other chunks kept are shorter.
constexpr qint64 kLongestSmallChunk = 768;

bool isLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A chunk's place, length and type, as its first eight bytes state them.
struct Chunk {
    qint64 at = 0, length = 0;
    quint32 type = 0;
    qint64 data() const { return at + 8; }
    qint64 whole() const { return 12 + length; }
};

std::optional<Chunk> parseChunk(ByteSource& b, qint64 at) {
    Chunk c{at, b.number(at, 4), quint32(b.number(at + 4, 4))};
    if (c.length < 0 || c.length > 0x7FFFFFFF || at + c.whole() > b.size()) return std::nullopt;
    for (int i = 0; i < 4; ++i)
        if (!isLetter(b.at(at + 4 + i))) return std::nullopt;
    return c;
}

// Whether the CRC the chunk ends with is that of its type and data; zlib's
// crc32, since the data chunks of a large picture run to megabytes.
bool crcHolds(ByteSource& b, const Chunk& c) {
    uLong crc = crc32_z(0, nullptr, 0);
    for (qint64 from = c.at + 4, end = c.data() + c.length; from < end;) {
        const auto [bytes, n] = b.span(from);
        if (n <= 0) return false;
        const qint64 take = std::min(n, end - from);
        crc = crc32_z(crc, bytes, size_t(take));
        from += take;
    }
    return qint64(crc) == b.number(c.data() + c.length, 4);
}

// A chunk whose first letter is upper case is critical: a decoder that does not know it refuses the picture.
bool isCritical(quint32 type) { return (type >> 24 & 0x20) == 0; }

int channels(int colourType) {
    switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

qint64 rowsBytes(qint64 width, qint64 height, const Header& h) {
    if (width <= 0 || height <= 0) return 0;
    return height * (1 + (width * channels(h.colourType) * h.bitDepth + 7) / 8);
}

// What libpng makes of a palette chunk (its CRC aside): it refuses a second
// one, an empty one and, for a palette picture, one that is not 1 to 256
// colours of three bytes; it passes over one after the data, in a grey
// picture or, for a colour one, one of another length.
enum class Palette { Refused, PassedOver, Taken };

Palette parsePalette(const Header& h, qint64 length, bool second, bool afterData) {
    if (second) return Palette::Refused;
    if (afterData || h.colourType == 0 || h.colourType == 4) return Palette::PassedOver;
    if (length > kLongestSmallChunk || length % 3 != 0) return h.colourType == 3 ? Palette::Refused : Palette::PassedOver;
    return length == 0 ? Palette::Refused : Palette::Taken;
}

// The ancillary chunks a decoder is handed: transparency, the colour chunks,
// density and offset, and one profile at most, none beyond the bound (the
// picture is decoded without it then).
bool isHanded(quint32 type, qint64 whole, bool profileBefore) {
    if (type == iCCP) return !profileBefore && whole <= kMostProfileBytes;
    return (type == tRNS || type == gAMA || type == cHRM || type == sRGB || type == pHYs || type == oFFs) &&
           whole - 12 <= kLongestSmallChunk;
}

std::optional<std::pair<double, double>> parseDensity(ByteSource& b, qint64 at, qint64 length) {
    // Pixels per unit across and down, then the unit: 1 for the metre.
    if (length != 9 || b.at(at + 8) != 1) return std::nullopt;
    const double x = double(b.number(at, 4)), y = double(b.number(at + 4, 4));
    if (x <= 0 || y <= 0) return std::nullopt;
    return std::pair{x * 0.0254, y * 0.0254};
}

}  // namespace

std::optional<Header> parseHeader(ByteSource& b, qint64 at, qint64 length) {
    // Width, height, bit depth, colour type, compression, filter, interlace.
    constexpr qint64 kMostSide = 1000000;
    if (length != 13) return std::nullopt;
    const qint64 width = b.number(at, 4), height = b.number(at + 4, 4);
    Header h;
    h.bitDepth = b.at(at + 8);
    h.colourType = b.at(at + 9);
    const int interlace = b.at(at + 12);
    if (width < 1 || height < 1 || width > kMostSide || height > kMostSide || b.at(at + 10) != 0 || b.at(at + 11) != 0 ||
        (interlace != 0 && interlace != 1))
        return std::nullopt;
    const int d = h.bitDepth;
    const bool depthFits = h.colourType == 0   ? (d == 1 || d == 2 || d == 4 || d == 8 || d == 16)
                           : h.colourType == 3 ? (d == 1 || d == 2 || d == 4 || d == 8)
                           : (h.colourType == 2 || h.colourType == 4 || h.colourType == 6) && (d == 8 || d == 16);
    if (!depthFits) return std::nullopt;
    h.width = int(width);
    h.height = int(height);
    h.interlaced = interlace == 1;
    return h;
}

qint64 inflatedBytes(const Header& h) {
    if (!h.interlaced) return rowsBytes(h.width, h.height, h);
    // Adam7: each pass's first column and row, and its steps across and down.
    static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    qint64 bytes = 0;
    for (const auto& p : passes)
        bytes += rowsBytes((h.width - p[0] + p[2] - 1) / p[2], (h.height - p[1] + p[3] - 1) / p[3], h);
    return bytes;
}

std::optional<Layout> walk(ByteSource& b) {
    for (int i = 0; i < 8; ++i)
        if (b.at(i) != quint8(kSignature[i])) return std::nullopt;
    Layout layout;
    layout.decoded.add(0, 8);
    bool header = false, palette = false, data = false, dataEnded = false, profile = false;
    int chunks = 0;
    for (qint64 at = 8;;) {
        const std::optional<Chunk> c = parseChunk(b, at);
        if (!c || (!header && c->type != IHDR)) return std::nullopt;
        const quint32 type = c->type;
        // libpng refuses a critical chunk it does not know or whose CRC is wrong.
        if (isCritical(type) && ((type != IHDR && type != PLTE && type != IDAT && type != IEND) || !crcHolds(b, *c)))
            return std::nullopt;
        dataEnded = dataEnded || (data && type != IDAT);
        if (type == IDAT) {
            // The data chunks follow one another, and a palette picture's palette comes before them.
            if (dataEnded || (layout.header.colourType == 3 && !palette)) return std::nullopt;
            data = true;
            layout.dataBytes += c->length;
            layout.decoded.add(at, c->whole());
        } else if (++chunks > kMostChunks) {
            return std::nullopt;
        } else if (type == IHDR) {
            const std::optional<Header> h = header ? std::nullopt : parseHeader(b, c->data(), c->length);
            if (!h) return std::nullopt;
            layout.header = *h;
            header = true;
            layout.decoded.add(at, c->whole());
        } else if (type == IEND) {
            if (layout.dataBytes == 0) return std::nullopt;
            layout.decoded.add(at, c->whole());
            layout.end = at + c->whole();
            break;
        } else if (type == PLTE) {
            const Palette p = parsePalette(layout.header, c->length, palette, data);
            if (p == Palette::Refused) return std::nullopt;
            palette = !data;
            if (p == Palette::Taken) layout.decoded.add(at, c->whole());
        } else if (isHanded(type, c->whole(), profile) && crcHolds(b, *c)) {
            // An ancillary chunk whose CRC is wrong libpng passes over, and so its decoder is never handed it.
            if (type == pHYs) layout.density = parseDensity(b, c->data(), c->length);
            if (type == iCCP) layout.profile = {c->data(), c->length};
            layout.decoded.add(at, c->whole());
        }
        profile = profile || type == iCCP;
        at += c->whole();
    }
    // However it is compressed, its data cannot make more than this.
    if (inflatedBytes(layout.header) > kMostInflation * layout.dataBytes) return std::nullopt;
    return layout;
}

}  // namespace quenlo::pictures::png
