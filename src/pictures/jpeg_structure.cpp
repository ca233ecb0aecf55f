#include "pictures/jpeg_structure.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quenlo::pictures::jpeg {

bool isFrameMarker(int marker) { return marker >= SOF0 && marker <= SOF15 && marker != DHT && marker != JPG && marker != DAC; }

bool isProgressiveFrame(int marker) { return marker == SOF2 || marker == 0xC6 || marker == SOF10 || marker == 0xCE; }

namespace {

// The frames libjpeg decodes: sequential and progressive, Huffman or arithmetic coded.
bool decodesFrame(int marker) { return marker == SOF0 || marker == SOF1 || marker == SOF2 || marker == SOF9 || marker == SOF10; }

bool isApplicationOrComment(int marker) { return (marker >= APP0 && marker <= APP15) || marker == COM; }

bool hasNoLength(int marker) { return marker == TEM || (marker >= RST0 && marker <= RST7); }

// Those with a length that libjpeg reads or passes over; any other (JPGn, DHP, EXP, RESn) it refuses.
bool isKnownSegment(int marker) {
    return isFrameMarker(marker) || marker == DHT || marker == DAC || marker == SOS || marker == DQT || marker == DNL ||
           marker == DRI || isApplicationOrComment(marker);
}

// Whether the segment's contents begin with `header`.
bool begins(ByteSource& b, const Segment& s, const char* header, int length) {
    if (s.length < length) return false;
    for (int i = 0; i < length; ++i)
        if (b.at(s.at + i) != quint8(header[i])) return false;
    return true;
}

}  // namespace

std::optional<Frame> parseFrame(ByteSource& b, const Segment& s) {
    // Precision, height, width, the number of components, then each one's id, sampling and table.
    constexpr int kMostSide = 65500, kMostComponents = 10, kMostSampling = 4;
    if (s.length < 6 || b.at(s.at) != 8) return std::nullopt;
    Frame frame;
    frame.height = int(b.number(s.at + 1, 2));
    frame.width = int(b.number(s.at + 3, 2));
    const int count = b.at(s.at + 5);
    if (frame.width <= 0 || frame.height <= 0 || frame.width > kMostSide || frame.height > kMostSide || count <= 0 ||
        count > kMostComponents || s.length != 6 + 3 * count)
        return std::nullopt;
    int hMost = 1, vMost = 1;
    for (int i = 0; i < count; ++i) {
        const int sampling = b.at(s.at + 7 + 3 * i);
        const Component c{b.at(s.at + 6 + 3 * i), sampling >> 4, sampling & 15, b.at(s.at + 8 + 3 * i)};
        if (sampling < 0 || c.horizontal < 1 || c.vertical < 1 || c.horizontal > kMostSampling || c.vertical > kMostSampling ||
            c.quantTable < 0 || c.quantTable > 3)
            return std::nullopt;
        hMost = std::max(hMost, c.horizontal), vMost = std::max(vMost, c.vertical);
        frame.components.push_back(c);
    }
    // libjpeg brings a component up to the finest only by whole steps.
    for (const Component& c : frame.components)
        if (hMost % c.horizontal != 0 || vMost % c.vertical != 0) return std::nullopt;
    frame.progressive = isProgressiveFrame(s.marker);
    frame.arithmetic = s.marker >= SOF9;
    return frame;
}

std::optional<Scan> parseScan(ByteSource& b, const Segment& s, const Frame& frame) {
    // The number of components, each one's id and tables, then Ss, Se, and Ah with Al.
    constexpr int kMostInScan = 4, kMostBlocksInUnit = 10;
    const int count = s.length >= 1 ? b.at(s.at) : -1;
    if (count < 1 || count > kMostInScan || s.length != 2 * count + 4) return std::nullopt;
    Scan scan;
    int blocksInUnit = 0;
    for (int i = 0; i < count; ++i) {
        const int id = b.at(s.at + 1 + 2 * i);
        const auto c = std::find_if(frame.components.begin(), frame.components.end(), [&](const Component& c) { return c.id == id; });
        const int index = int(c - frame.components.begin());
        const int tables = b.at(s.at + 2 + 2 * i);
        if (c == frame.components.end() || tables < 0 || std::count(scan.components.begin(), scan.components.end(), index))
            return std::nullopt;
        scan.components.push_back(index);
        scan.dcTables.push_back(tables >> 4);
        scan.acTables.push_back(tables & 15);
        blocksInUnit += c->horizontal * c->vertical;
    }
    if (count > 1 && blocksInUnit > kMostBlocksInUnit) return std::nullopt;
    const qint64 band = s.at + 1 + 2 * count;
    scan.start = b.at(band);
    scan.end = b.at(band + 1);
    const int approximation = b.at(band + 2);
    if (scan.start < 0 || scan.end < 0 || approximation < 0) return std::nullopt;
    scan.high = approximation >> 4;
    scan.low = approximation & 15;
    if (frame.progressive) {
        // The bands libjpeg's progressive decoder takes: DC of several
        // components, or one component's AC, refined a bit at a time.
        const bool dc = scan.start == 0;
        if (dc ? scan.end != 0 : scan.start > scan.end || scan.end > 63 || count != 1) return std::nullopt;
        if ((scan.high != 0 && scan.low != scan.high - 1) || scan.low > 13) return std::nullopt;
    }
    return scan;
}

namespace {

// The first i below n - 1 where a 0xFF stands whose next byte is a marker's
// (neither a stuffed zero nor more fill), or -1. libjpeg reads a scan's data
// and the bytes between segments alike: 0xFF, any more 0xFF, then a zero (a
// data byte, or stray bytes) or a marker.
qint64 markerIn(const uchar* p, qint64 n) {
    qint64 i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: a phone photo's data has a 0xFF every few hundred
    // bytes, and stopping at each one made its check take longer than its read;
    // a header of fill or stray bytes is passed over as fast.
    const __m128i ff = _mm_set1_epi8(char(0xFF)), zero = _mm_setzero_si128();
    for (; i + 17 <= n; i += 16) {
        const int isFF = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), ff));
        if (!isFF) continue;
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
        const __m128i on = _mm_or_si128(_mm_cmpeq_epi8(next, zero), _mm_cmpeq_epi8(next, ff));
        if (const int ends = isFF & ~_mm_movemask_epi8(on)) return i + __builtin_ctz(unsigned(ends));
    }
#endif
    for (; i + 1 < n; ++i)
        if (p[i] == 0xFF && p[i + 1] != 0x00 && p[i + 1] != 0xFF) return i;
    return -1;
}

// Where the 0xFF stands at or after `from` whose next byte is a marker.
std::optional<qint64> nextMarker(ByteSource& b, qint64 from) {
    for (qint64 at = from;;) {
        const auto [bytes, n] = b.span(at);
        if (n <= 0) return std::nullopt;
        if (const qint64 i = markerIn(bytes, n); i >= 0) return at + i;
        // Its last byte's next one stands in the next window.
        const qint64 last = at + n - 1;
        if (bytes[n - 1] != 0xFF) {
            at = last + 1;
            continue;
        }
        const int next = b.at(last + 1);
        if (next < 0) return std::nullopt;
        if (next != 0x00 && next != 0xFF) return last;
        at = next == 0xFF ? last + 1 : last + 2;
    }
}

bool isRestart(int marker) { return marker >= RST0 && marker <= RST7; }

}  // namespace

std::optional<qint64> scanDataEnd(ByteSource& b, qint64 from, qint64 restarts) {
    // libjpeg's decoder reads up to a marker and no further; at each restart
    // it takes the next marker, and where that is not the restart it expects
    // it resynchronises as jpeg_resync_to_restart does: it passes over what
    // is no marker of a frame's (below SOF0) and restarts of the two before,
    // stops at any other marker, or at one of the next two restarts, until the
    // restarts catch up with it, and takes any other restart for the one it expects.
    qint64 held = -1;  // the marker the decoder stopped at and has not read past, or none
    qint64 at = from;
    const auto take = [&] {
        const std::optional<qint64> next = nextMarker(b, at);
        held = next ? *next : -1;
        at = held + 2;
        return next.has_value();
    };
    for (qint64 k = 0; k < restarts; ++k) {
        if (held < 0 && !take()) return std::nullopt;
        for (;;) {
            const int marker = b.at(held + 1);
            const bool restart = isRestart(marker);
            const int ahead = (marker - RST0 - int(k & 7)) & 7;
            if (restart && ahead == 0) {
                held = -1;
                break;
            }
            if (!restart && marker >= SOF0) return held;  // the end of the scan, whatever restarts remain
            if (!restart || ahead >= 6) {
                if (!take()) return std::nullopt;  // bogus, or one of the two gone by: on to the next marker
                continue;
            }
            if (ahead > 2) held = -1;  // too far off to trust: taken for the one expected
            break;  // one of the next two: the intervals before it are empty
        }
    }
    // Its last stretch runs to the next marker, which the decoder then reads as any between segments.
    if (held >= 0) return held;
    return nextMarker(b, at);
}

std::optional<int> parseExifOrientation(ByteSource& b, const Segment& s) {
    static const char header[] = {'E', 'x', 'i', 'f', 0, 0};
    if (s.marker != APP1 || !begins(b, s, header, int(sizeof header))) return std::nullopt;
    // The TIFF block: its byte order, 42, then where IFD0 stands, all from its own start.
    const qint64 tiff = s.at + qint64(sizeof header), size = s.length - qint64(sizeof header);
    const int order = int(b.number(tiff, 2));
    if (order != 0x4949 && order != 0x4D4D) return 1;
    const bool little = order == 0x4949;
    const auto number = [&](qint64 offset, int bytes) -> qint64 {
        if (offset < 0 || offset + bytes > size) return -1;
        qint64 v = b.number(tiff + offset, bytes);
        if (little && v >= 0) {
            qint64 swapped = 0;
            for (int i = 0; i < bytes; ++i) swapped = swapped << 8 | ((v >> (8 * i)) & 0xFF);
            v = swapped;
        }
        return v;
    };
    if (number(2, 2) != 42) return 1;
    const qint64 ifd0 = number(4, 4);
    const qint64 entries = number(ifd0, 2);
    for (qint64 i = 0; i < entries; ++i) {
        const qint64 entry = ifd0 + 2 + 12 * i;
        const qint64 tag = number(entry, 2);
        if (tag < 0) break;
        if (tag != 0x0112) continue;
        // A SHORT or a LONG; its values stand in the entry where they fit in four bytes, else where it points.
        const qint64 type = number(entry + 2, 2), count = number(entry + 4, 4);
        const int bytes = type == 3 ? 2 : type == 4 ? 4 : 0;
        if (bytes == 0 || count < 1) return 1;
        const qint64 value = number(count * bytes <= 4 ? entry + 8 : number(entry + 8, 4), bytes);
        return value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}

std::optional<std::pair<double, double>> parseJfifDensity(ByteSource& b, const Segment& s) {
    // "JFIF\0", its version, then the units and the two densities.
    static const char header[] = {'J', 'F', 'I', 'F', 0};
    if (s.marker != APP0 || s.length < 12 || !begins(b, s, header, int(sizeof header))) return std::nullopt;
    const int units = b.at(s.at + 7);
    const double x = double(b.number(s.at + 8, 2)), y = double(b.number(s.at + 10, 2));
    if (x <= 0 || y <= 0) return std::nullopt;
    if (units == 1) return std::pair{x, y};
    if (units == 2) return std::pair{x * 2.54, y * 2.54};
    return std::nullopt;  // an aspect ratio only
}

namespace {

struct Finest {
    int horizontal = 1, vertical = 1;
};

Finest finest(const Frame& frame) {
    Finest f;
    for (const Component& c : frame.components) f.horizontal = std::max(f.horizontal, c.horizontal), f.vertical = std::max(f.vertical, c.vertical);
    return f;
}

qint64 ceilDiv(qint64 a, qint64 b) { return (a + b - 1) / b; }

// The blocks across and down of a component on its own.
std::pair<qint64, qint64> componentBlocks(const Frame& frame, const Component& c) {
    const Finest f = finest(frame);
    return {ceilDiv(ceilDiv(qint64(frame.width) * c.horizontal, f.horizontal), 8),
            ceilDiv(ceilDiv(qint64(frame.height) * c.vertical, f.vertical), 8)};
}

// The units a scan codes, one after another: a component alone block by
// block, several by whole units of the finest sampling.
qint64 scanUnits(const Frame& frame, const Scan& scan) {
    if (scan.components.size() == 1) {
        const auto [across, down] = componentBlocks(frame, frame.components[size_t(scan.components.front())]);
        return across * down;
    }
    const Finest f = finest(frame);
    return ceilDiv(frame.width, 8 * f.horizontal) * ceilDiv(frame.height, 8 * f.vertical);
}

// The blocks a scan codes: each unit of several components holds every one's blocks.
qint64 scanBlocks(const Frame& frame, const Scan& scan) {
    if (scan.components.size() == 1) return scanUnits(frame, scan);
    qint64 perUnit = 0;
    for (const int i : scan.components) perUnit += frame.components[size_t(i)].horizontal * frame.components[size_t(i)].vertical;
    return scanUnits(frame, scan) * perUnit;
}

// What a Huffman table slot holds: nothing yet, a table libjpeg can use, or
// one it refuses once a scan uses it.
enum class Huffman { Undefined, Good, Bad };

// Whether libjpeg can make its decoding tables of the counts of codes of each
// length and their values: no more than 256 codes, never the whole space of
// a length, and a DC table's values no more than 15.
bool usableHuffman(const int (&counts)[17], const std::vector<int>& values, bool dc) {
    qint64 code = 0;
    int given = 0, length = 1;
    while (length <= 16 && counts[length] == 0) ++length;
    for (; given < int(values.size()); ++length) {
        code += counts[length];
        given += counts[length];
        if (code >= (qint64(1) << length)) return false;
        code <<= 1;
    }
    return !dc || std::all_of(values.begin(), values.end(), [](int v) { return v <= 15; });
}

// The tables a DHT segment defines, each into its slot of `dc` or `ac`; false where libjpeg refuses the segment.
bool readHuffman(ByteSource& b, const Segment& s, Huffman (&dc)[4], Huffman (&ac)[4]) {
    qint64 at = s.at, left = s.length;
    while (left > 16) {
        const int index = b.at(at);
        int counts[17] = {};
        int count = 0;
        for (int i = 1; i <= 16; ++i) count += counts[i] = std::max(0, b.at(at + i));
        at += 17;
        left -= 17;
        if (count > 256 || count > left) return false;
        std::vector<int> values(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) values[size_t(i)] = b.at(at + i);
        at += count;
        left -= count;
        const bool isDc = (index & 0x10) == 0;
        const int slot = isDc ? index : index - 0x10;
        if (slot < 0 || slot > 3) return false;
        (isDc ? dc : ac)[slot] = usableHuffman(counts, values, isDc) ? Huffman::Good : Huffman::Bad;
    }
    return left == 0;
}

// The tables a DQT segment defines, each of 64 values of one or two bytes;
// false where libjpeg refuses the segment.
bool readQuantisation(ByteSource& b, const Segment& s, bool (&defined)[4]) {
    qint64 at = s.at, left = s.length;
    while (left > 0) {
        const int n = b.at(at);
        if (n < 0 || (n & 15) > 3) return false;
        const qint64 bytes = 1 + ((n >> 4) != 0 ? 128 : 64);
        at += bytes;
        left -= bytes;
        defined[n & 15] = true;
    }
    return left == 0;
}

// Whether libjpeg takes a DAC segment's conditioning values: two bytes a
// table, a DC table's bounds in order, an AC table's value of 1 to 63.
bool readConditioning(ByteSource& b, const Segment& s) {
    qint64 at = s.at, left = s.length;
    for (; left > 0; at += 2, left -= 2) {
        const int index = b.at(at), value = b.at(at + 1);
        if (index < 0 || index > 31 || value < 0) return false;
        if (index >= 16 ? value < 1 || value > 63 : (value & 15) > (value >> 4)) return false;
    }
    return left == 0;
}

// An APP2 segment of the ICC profile: its number, the count of them it
// states, and the bytes of the profile it holds.
struct ProfileChunk {
    int number, count;
    qint64 bytes;
};

// Whether libjpeg reads a profile of the chunks (jpeg_read_icc_profile): every
// one states the same count, and each number from 1 to it stands once, with
// some bytes among them; of any other it reads none, not part of one.
bool readsAsProfile(const std::vector<ProfileChunk>& chunks) {
    if (chunks.empty()) return false;
    const int count = chunks.front().count;
    std::vector<bool> seen(size_t(count) + 1, false);
    qint64 bytes = 0;
    for (const ProfileChunk& c : chunks) {
        if (c.count != count || c.number < 1 || c.number > count || seen[size_t(c.number)]) return false;
        seen[size_t(c.number)] = true;
        bytes += c.bytes;
    }
    // Each number once among as many chunks as the count: none is missing.
    return int(chunks.size()) == count && bytes > 0;
}

// The segments kept for the decoder, and whether each is of the ICC profile.
struct Kept {
    qint64 from, length;
    bool profile;
};

class Walk {
public:
    Walk(ByteSource& bytes, bool headerOnly) : b_(bytes), headerOnly_(headerOnly) {}

    std::optional<Layout> run() {
        if (b_.at(0) != 0xFF || b_.at(1) != SOI) return std::nullopt;
        keep(0, 2);
        for (qint64 at = 2;;) {
            // As a decoder does, stray bytes before a marker are passed over; 0xFF may repeat as fill.
            const std::optional<qint64> ff = nextMarker(b_, at);
            if (!ff) return std::nullopt;
            const int marker = b_.at(*ff + 1);
            at = *ff + 2;
            // A restart or TEM after a scan has begun stands in scan data,
            // however many there are: where damage ended a scan early,
            // libjpeg passes over the rest of its restarts on its way to the
            // next segment. Only the segments' markers and the header's count.
            const bool inData = scans_ > 0 && hasNoLength(marker);
            if ((!inData && ++markers_ > kMostMarkers) || marker == SOI) return std::nullopt;
            if (dataFrom_ && !hasNoLength(marker)) {
                // A scan's data runs to the next segment; what libjpeg passes over on its way there it passes over again.
                if (!dataHolds(*ff - *dataFrom_)) return std::nullopt;  // short of its blocks
                keep(*dataFrom_, *ff - *dataFrom_);
                dataFrom_.reset();
            }
            if (marker == EOI) {
                if (scans_ == 0 || !everyComponentStarted()) return std::nullopt;
                keep(*ff, 2);
                layout_.end = at;
                break;
            }
            if (hasNoLength(marker)) continue;
            if (!isKnownSegment(marker)) return std::nullopt;
            const qint64 length = b_.number(at, 2);
            if (length < 0) return std::nullopt;
            if (length < 2) {
                // A decoder skips no contents of such a segment and looks for the next marker after its length.
                if (!isApplicationOrComment(marker)) return std::nullopt;
                at += 2;
                continue;
            }
            const Segment segment{marker, at + 2, length - 2};
            at += length;
            if (at > b_.size()) return std::nullopt;
            if (!segmentRead(*ff, segment)) return std::nullopt;
            if (marker != SOS) continue;
            if (headerOnly_) {
                // Every byte after it at most is its data.
                if (!dataHolds(b_.size() - at)) return std::nullopt;
                break;
            }
            const std::optional<qint64> end = scanDataEnd(b_, at, restartsIn(*scan_));
            if (!end) return std::nullopt;  // cut off in its scan
            dataFrom_ = at;
            at = *end;
        }
        if (!frame_) return std::nullopt;
        layout_.frame = *frame_;
        if (wholeCoefficients_) layout_.coefficientBytes = coefficientBytes(*frame_);
        // A profile beyond the bound, or one libjpeg reads none of, is no
        // part of what the decoder is handed; the picture is decoded without it.
        const bool profile = profileBytes_ <= kMostProfileBytes && readsAsProfile(profileChunks_);
        for (const Kept& k : kept_)
            if (profile || !k.profile) layout_.decoded.add(k.from, k.length);
        return layout_;
    }

private:
    void keep(qint64 from, qint64 length, bool profile = false) { kept_.push_back({from, length, profile}); }

    // What the segment that starts at `marker` (its 0xFF) tells and whether the decoder is handed it.
    bool segmentRead(qint64 marker, const Segment& s) {
        const qint64 whole = s.at + s.length - marker;
        const bool beforeScans = scans_ == 0;
        if (isFrameMarker(s.marker)) {
            if (frame_ || !decodesFrame(s.marker)) return false;
            frame_ = parseFrame(b_, s);
            if (!frame_) return false;
            wholeCoefficients_ = frame_->progressive;
            started_.assign(frame_->components.size(), false);
            keep(marker, whole);
        } else if (s.marker == SOS) {
            if (!frame_) return false;  // a scan before its frame
            // A sequential frame whose first scan holds every component has no other.
            if (scans_ > 0 && !wholeCoefficients_) return false;
            scan_ = parseScan(b_, s, *frame_);
            if (!scan_ || (frame_->progressive && ++progressiveScans_ > kMostProgressiveScans) || !tablesAtHand()) return false;
            wholeCoefficients_ |= scan_->components.size() < frame_->components.size();
            ++scans_;
            keep(marker, whole);
        } else if (s.marker == DHT || s.marker == DAC || s.marker == DQT || s.marker == DRI) {
            if (s.marker == DHT && !readHuffman(b_, s, dc_, ac_)) return false;
            if (s.marker == DQT && !readQuantisation(b_, s, quantisation_)) return false;
            if (s.marker == DAC && !readConditioning(b_, s)) return false;
            if (s.marker == DRI && s.length != 2) return false;
            if (s.marker == DRI) restartInterval_ = b_.number(s.at, 2);
            keep(marker, whole);
        } else if (s.marker == APP0 && beforeScans && !jfifKept_ && begins(b_, s, "JFIF\0", 5)) {
            // It tells libjpeg the colour is YCbCr, whatever the components' ids.
            layout_.density = parseJfifDensity(b_, s);
            jfifKept_ = true;
            keep(marker, whole);
        } else if (s.marker == APP1 && beforeScans && !exifRead_) {
            if (const std::optional<int> turn = parseExifOrientation(b_, s)) {
                layout_.orientation = *turn;
                exifRead_ = true;
            }
        } else if (s.marker == APP2 && beforeScans && begins(b_, s, "ICC_PROFILE\0", 12)) {
            profileBytes_ += whole;
            // Its number and count follow the name; libjpeg takes no chunk shorter than those.
            if (s.length >= 14) profileChunks_.push_back({b_.at(s.at + 12), b_.at(s.at + 13), s.length - 14});
            keep(marker, whole, true);
        } else if (s.marker == APP14 && beforeScans && s.length <= kLongestAdobe && begins(b_, s, "Adobe", 5)) {
            // Its transform tells libjpeg how the colour is stored; every writer writes twelve bytes.
            keep(marker, whole);
        }
        return true;
    }

    // Whether a scan's data of `bytes` can code what it states: where it is
    // the first to code a component (its DC), a Huffman code of a bit at
    // least for every block.
    bool dataHolds(qint64 bytes) {
        // A sequential decoder takes every scan for a whole one, whatever band it states.
        if (frame_->progressive && scan_->start != 0) {
            // An AC band before its component's DC: nothing to start from.
            for (const int i : scan_->components)
                if (!started_[size_t(i)]) return false;
            return true;
        }
        bool first = false;
        for (const int i : scan_->components) {
            first |= !started_[size_t(i)];
            started_[size_t(i)] = true;
        }
        // An arithmetic coder codes a flat picture's blocks in far less than
        // a bit each: its frame is weighed by what its decoding holds alone.
        return !first || frame_->arithmetic || scanBlocks(*frame_, *scan_) <= 8 * bytes;
    }

    // The restart markers libjpeg looks for in the scan: one before each
    // interval of units but the first.
    qint64 restartsIn(const Scan& scan) const {
        if (restartInterval_ <= 0) return 0;
        return (scanUnits(*frame_, scan) - 1) / restartInterval_;
    }

    // Whether the tables the scan decodes with are there as libjpeg takes
    // them: each component's quantisation table defined by its first scan,
    // and each Huffman table the scan uses usable where it is defined.
    bool tablesAtHand() const {
        for (size_t k = 0; k < scan_->components.size(); ++k) {
            const size_t i = size_t(scan_->components[k]);
            if (!started_[i] && !quantisation_[frame_->components[i].quantTable]) return false;
            if (frame_->arithmetic) continue;
            const bool dc = !frame_->progressive || (scan_->start == 0 && scan_->high == 0);
            const bool ac = !frame_->progressive || scan_->start != 0;
            const bool progressive = frame_->progressive;
            if ((dc && !usable(dc_, scan_->dcTables[k], progressive)) || (ac && !usable(ac_, scan_->acTables[k], progressive)))
                return false;
        }
        return true;
    }

    // A table of one of the four slots that is usable, or for a sequential
    // frame none in slot 0 or 1, where libjpeg puts in the standard one.
    static bool usable(const Huffman (&tables)[4], int slot, bool progressive) {
        return slot <= 3 && (tables[slot] == Huffman::Good || (tables[slot] == Huffman::Undefined && !progressive && slot <= 1));
    }

    bool everyComponentStarted() const { return std::all_of(started_.begin(), started_.end(), [](bool s) { return s; }); }

    static constexpr qint64 kLongestAdobe = 64;

    ByteSource& b_;
    const bool headerOnly_;
    Layout layout_;
    std::optional<Frame> frame_;
    std::optional<Scan> scan_;
    std::vector<bool> started_;  // of each component, whether a scan has coded its DC
    Huffman dc_[4] = {}, ac_[4] = {};
    bool quantisation_[4] = {};
    std::vector<Kept> kept_;
    std::optional<qint64> dataFrom_;  // where the data of the scan last read begins, until its end is found
    qint64 restartInterval_ = 0;      // in units, as the last DRI states it
    bool wholeCoefficients_ = false, exifRead_ = false, jfifKept_ = false;
    int scans_ = 0, progressiveScans_ = 0, markers_ = 0;
    qint64 profileBytes_ = 0;
    std::vector<ProfileChunk> profileChunks_;
};

}  // namespace

qint64 coefficientBytes(const Frame& frame) {
    qint64 bytes = 0;
    for (const Component& c : frame.components) {
        // Whole units of the finest sampling across and down, as libjpeg allocates them.
        auto [across, down] = componentBlocks(frame, c);
        across = ceilDiv(across, c.horizontal) * c.horizontal;
        down = ceilDiv(down, c.vertical) * c.vertical;
        bytes += across * down * 64 * 2;
    }
    return bytes;
}

std::optional<Layout> walk(ByteSource& b) { return Walk(b, false).run(); }

std::optional<Layout> walkHeader(ByteSource& b) { return Walk(b, true).run(); }

}  // namespace quenlo::pictures::jpeg
