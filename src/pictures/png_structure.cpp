#include "pictures/png_structure.h"

#include <algorithm>
#include <cstring>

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
    bool header = false, palette = false;
    int chunks = 0;
    qint64 profile = 0;
    for (qint64 at = 8;;) {
        // Its length, its type, its data, its CRC.
        const qint64 length = b.number(at, 4);
        if (length < 0 || length > 0x7FFFFFFF || at + 12 + length > b.size()) return std::nullopt;
        const quint32 type = quint32(b.number(at + 4, 4));
        for (int i = 0; i < 4; ++i)
            if (!isLetter(b.at(at + 4 + i))) return std::nullopt;
        const qint64 data = at + 8, whole = 12 + length;
        if (!header && type != IHDR) return std::nullopt;
        if (type == IDAT) {
            layout.dataBytes += length;
            layout.decoded.add(at, whole);
        } else if (++chunks > kMostChunks) {
            return std::nullopt;
        } else if (type == IHDR) {
            const std::optional<Header> h = header ? std::nullopt : parseHeader(b, data, length);
            if (!h) return std::nullopt;
            layout.header = *h;
            header = true;
            layout.decoded.add(at, whole);
        } else if (type == IEND) {
            if (layout.dataBytes == 0 || (layout.header.colourType == 3 && !palette)) return std::nullopt;
            layout.decoded.add(at, whole);
            layout.end = at + whole;
            break;
        } else if (type == PLTE) {
            palette = true;
            if (length <= kLongestSmallChunk) layout.decoded.add(at, whole);
        } else if (isCritical(type)) {
            return std::nullopt;
        } else if (type == iCCP) {
            // One profile at most, and none beyond the bound: the picture is decoded without it then.
            if (profile == 0 && whole <= kMostProfileBytes) layout.decoded.add(at, whole);
            profile += whole;
        } else if (type == pHYs) {
            layout.density = parseDensity(b, data, length);
            layout.decoded.add(at, whole);
        } else if ((type == tRNS || type == gAMA || type == cHRM || type == sRGB || type == oFFs) && length <= kLongestSmallChunk) {
            layout.decoded.add(at, whole);
        }
        at += whole;
    }
    // However it is compressed, its data cannot make more than this.
    if (inflatedBytes(layout.header) > kMostInflation * layout.dataBytes) return std::nullopt;
    return layout;
}

}  // namespace quenlo::pictures::png
