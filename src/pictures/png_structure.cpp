#include "pictures/png_structure.h"

#include "pictures/colour_profile.h"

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
// density and offset, and profiles before the palette and the data (libpng
// passes over one after them as out of place), none beyond the bound with
// those before (the picture is decoded without it then).
bool isHanded(quint32 type, qint64 whole, bool afterPalette, qint64 profileBytes) {
    if (type == iCCP) return !afterPalette && profileBytes + whole <= kMostProfileBytes;
    return (type == tRNS || type == gAMA || type == cHRM || type == sRGB || type == pHYs || type == oFFs) &&
           whole - 12 <= kLongestSmallChunk;
}

// Data chunks from `from` to `to`, one after another, a piece at a time as
// libpng reads them: 8 KB of a chunk at most, an empty chunk passed.
class DataPieces {
public:
    DataPieces(ByteSource& b, qint64 from, qint64 to) : b_(b), next_(from), to_(to) {}
    // The next piece into `z`'s input; false past the last chunk.
    bool feed(z_stream& z) {
        constexpr qint64 kPiece = 8192;
        while (left_ == 0) {
            if (next_ >= to_) return false;
            left_ = b_.number(next_, 4);
            at_ = next_ + 8;
            next_ += 12 + left_;
        }
        const qint64 n = std::min(left_, kPiece);
        if (!b_.copy(at_, n, piece_)) return false;
        at_ += n;
        left_ -= n;
        z.next_in = reinterpret_cast<Bytef*>(piece_);
        z.avail_in = uInt(n);
        return true;
    }

private:
    ByteSource& b_;
    qint64 next_, to_, at_ = 0, left_ = 0;
    char piece_[8192];
};

// Whether libpng gets every row of the picture from the data chunks from
// `from` to `to` and, after its last row, reads no chunk beyond them: its
// stream ends within them, or what follows the rows there (more data, or
// damage) it only warns of. Where it would read on, it meets another chunk
// and refuses the picture.
bool wholeWithin(ByteSource& b, qint64 from, qint64 to, const Header& h) {
    DataPieces pieces(b, from, to);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    Bytef rows[32768];
    int status = Z_OK;
    bool whole = true;
    // The rows: a stream that ends or is damaged before them is refused.
    for (qint64 left = inflatedBytes(h); left > 0 && whole;) {
        if (z.avail_in == 0 && !pieces.feed(z)) {
            whole = false;
            break;
        }
        const uInt room = uInt(std::min<qint64>(left, sizeof rows));
        z.next_out = rows;
        z.avail_out = room;
        status = inflate(&z, Z_NO_FLUSH);
        left -= room - z.avail_out;
        whole = status == Z_OK || (status == Z_STREAM_END && left == 0);
        if (status == Z_STREAM_END) break;
    }
    // After them, its stream's end: read on while it makes more, as libpng does.
    for (qint64 more = 0; whole && status == Z_OK;) {
        if (z.avail_in == 0 && !pieces.feed(z)) {
            whole = false;
            break;
        }
        Bytef past[1024];
        z.next_out = past;
        z.avail_out = sizeof past;
        status = inflate(&z, Z_NO_FLUSH);
        more += qint64(sizeof past) - z.avail_out;
        if (more == 0) break;
    }
    inflateEnd(&z);
    return whole;
}

// Whether a cHRM chunk's white point and primaries (x and y, times 100,000)
// are such that libpng takes them: each within the chromaticity diagram,
// and the white point inside the primaries' triangle. Some it takes fail
// here (a primary at y 0), and so does one it refuses for a white point
// beyond its primaries or values beyond the diagram.
bool plausibleChromaticities(ByteSource& b, const Chunk& c) {
    qint64 v[8];
    for (int i = 0; i < 8; ++i) v[i] = b.number(c.data() + 4 * i, 4);
    for (int k = 0; k < 8; k += 2)
        if (v[k] < 0 || v[k + 1] <= 0 || v[k] + v[k + 1] > 100000) return false;
    // Which side of the line from (x1, y1) to (x2, y2) the white point stands.
    const auto side = [&](int from, int to) {
        return (v[to] - v[from]) * (v[1] - v[from + 1]) - (v[to + 1] - v[from + 1]) * (v[0] - v[from]);
    };
    const qint64 a = side(2, 4), g = side(4, 6), r = side(6, 2);
    return (a > 0 && g > 0 && r > 0) || (a < 0 && g < 0 && r < 0);
}

// The profile libpng reads of the colour chunks before the palette and the
// data, where they leave no doubt of it: their one profile, unless a
// second gamma, cHRM or sRGB chunk, an sRGB chunk before the profile, one
// with an intent libpng does not know, or a gamma or chromaticities it
// refuses drops every colour chunk. Of two profiles libpng reads the second,
// or none where that one is damaged: none is taken of two here.
class Colours {
public:
    // A profile not `handed` to the decoder (beyond the bound, or its CRC wrong) is read by libpng, but not here.
    void take(ByteSource& b, const Chunk& c, bool handed) {
        if (dropped_) return;
        if (c.type == iCCP) {
            dropped_ = intent_;
            ++profiles_;
            profile_ = handed ? Piece{c.data(), c.length} : Piece();
        } else if (c.type == sRGB && c.length == 1) {
            dropped_ = intent_ || b.at(c.data()) > 3;
            intent_ = true;
        } else if (c.type == gAMA && c.length == 4) {
            // 0.00016 to 6,250, times 100,000.
            const qint64 gamma = b.number(c.data(), 4);
            dropped_ = gamma_ || gamma < 16 || gamma > 625000000;
            gamma_ = true;
        } else if (c.type == cHRM && c.length == 32) {
            dropped_ = chromaticities_ || !plausibleChromaticities(b, c);
            chromaticities_ = true;
        }
    }
    Piece profile() const { return !dropped_ && profiles_ == 1 ? profile_ : Piece(); }

private:
    bool dropped_ = false, intent_ = false, gamma_ = false, chromaticities_ = false;
    int profiles_ = 0;
    Piece profile_;
};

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

QByteArray profileOf(const QByteArray& chunkData, const Header& h) {
    const QByteArray profile = inflatedProfile(chunkData);
    const auto number = [&](qsizetype at) {
        return quint32(quint8(profile[at])) << 24 | quint32(quint8(profile[at + 1])) << 16 | quint32(quint8(profile[at + 2])) << 8 |
               quint8(profile[at + 3]);
    };
    // libpng's checks: the length its header states (here the whole of it) and
    // 132 bytes at least; whole words from version 4; its tags within it; its
    // intent, signature, colours (RGB for a colour picture, grey for a grey
    // one), class (no abstract or link profile) and connection space.
    const qint64 length = profile.size();
    if (length < 132 || number(0) != length || (quint8(profile[8]) > 3 && length % 4 != 0)) return {};
    const qint64 tags = number(128);
    if (length < 132 + 12 * tags || number(64) >= 0xFFFF || profile.mid(36, 4) != "acsp") return {};
    if (profile.mid(16, 4) != ((h.colourType & 2) != 0 ? "RGB " : "GRAY")) return {};
    if (profile.mid(12, 4) == "abst" || profile.mid(12, 4) == "link" || (profile.mid(20, 4) != "XYZ " && profile.mid(20, 4) != "Lab "))
        return {};
    for (qint64 t = 0; t < tags; ++t) {
        const qint64 start = number(132 + 12 * t + 4), bytes = number(132 + 12 * t + 8);
        if (start > length || bytes > length - start) return {};
    }
    return profile;
}

std::optional<Layout> walk(ByteSource& b) {
    for (int i = 0; i < 8; ++i)
        if (b.at(i) != quint8(kSignature[i])) return std::nullopt;
    Layout layout;
    layout.decoded.add(0, 8);
    bool header = false, palette = false, data = false, dataEnded = false;
    // The data chunks that follow one another from the first; whether they hold the picture whole, once asked.
    qint64 dataFrom = 0, dataTo = 0;
    std::optional<bool> whole;
    // What libpng makes of the colour chunks before the palette and the data: the profile it reads.
    Colours colours;
    qint64 profileBytes = 0;
    int chunks = 0;
    for (qint64 at = 8;;) {
        const std::optional<Chunk> c = parseChunk(b, at);
        if (!c || (!header && c->type != IHDR)) return std::nullopt;
        const quint32 type = c->type;
        // libpng refuses a critical chunk it does not know or whose CRC is wrong.
        if (isCritical(type) && ((type != IHDR && type != PLTE && type != IDAT && type != IEND) || !crcHolds(b, *c)))
            return std::nullopt;
        dataEnded = dataEnded || (data && type != IDAT);
        if (type == IDAT && dataEnded) {
            // One after another chunk libpng passes over where the data before it held the picture whole, and
            // refuses the picture where it needs more; its decoder is handed only the data before.
            if (!whole)
                whole = inflatedBytes(layout.header) <= kMostInflation * layout.dataBytes &&
                        wholeWithin(b, dataFrom, dataTo, layout.header);
            if (!*whole || ++chunks > kMostChunks) return std::nullopt;
        } else if (type == IDAT) {
            // A palette picture's palette comes before its data.
            if (layout.header.colourType == 3 && !palette) return std::nullopt;
            if (!data) dataFrom = at;
            data = true;
            dataTo = at + c->whole();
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
        } else {
            // An ancillary chunk whose CRC is wrong libpng passes over (but for a profile, which it reads), and so
            // its decoder is never handed it.
            const bool handed = isHanded(type, c->whole(), palette || data, profileBytes) && crcHolds(b, *c);
            if (!palette && !data && (handed || type == iCCP)) colours.take(b, *c, handed);
            if (handed) {
                if (type == pHYs) layout.density = parseDensity(b, c->data(), c->length);
                if (type == iCCP) profileBytes += c->whole();
                layout.decoded.add(at, c->whole());
            }
        }
        at += c->whole();
    }
    // However it is compressed, its data cannot make more than this.
    if (inflatedBytes(layout.header) > kMostInflation * layout.dataBytes) return std::nullopt;
    layout.profile = colours.profile();
    return layout;
}

}  // namespace quenlo::pictures::png
