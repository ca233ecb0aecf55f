#include "documents/jpeg_structure.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quenlo::documents::jpeg {

bool isFrameMarker(int marker) { return marker >= SOF0 && marker <= SOF15 && marker != DHT && marker != JPG && marker != DAC; }

bool isProgressiveFrame(int marker) { return marker == SOF2 || marker == SOF6 || marker == SOF10 || marker == SOF14; }

namespace {

constexpr qint64 kWindow = qint64(256) << 10;

bool isApplicationOrComment(int marker) { return (marker >= APP0 && marker <= APP15) || marker == COM; }

bool hasNoLength(int marker) { return marker == TEM || marker == 0x00 || (marker >= RST0 && marker <= RST7); }

}  // namespace

ByteSource::ByteSource(const QByteArray& bytes)
    : held_(bytes), window_(reinterpret_cast<const uchar*>(held_.constData())), length_(bytes.size()), size_(bytes.size()) {}

ByteSource::ByteSource(Reader read, qint64 size) : read_(std::move(read)), size_(size) {}

bool ByteSource::reach(qint64 at) {
    if (at >= from_ && at < from_ + length_) return true;
    if (!read_ || at < 0 || at >= size_) return false;
    // One buffer for every window: a new one each window had the kernel hand
    // over fresh pages, which was most of what a phone photo's check cost.
    held_.resize(qsizetype(std::min(kWindow, size_ - at)));
    if (!read_(at, held_.size(), held_.data())) {
        length_ = 0;
        return false;
    }
    window_ = reinterpret_cast<const uchar*>(held_.constData());
    from_ = at;
    length_ = held_.size();
    return true;
}

int ByteSource::at(qint64 at) { return reach(at) ? window_[at - from_] : -1; }

qint64 ByteSource::number(qint64 at, int bytes) {
    qint64 v = 0;
    for (int i = 0; i < bytes; ++i) {
        const int b = this->at(at + i);
        if (b < 0) return -1;
        v = v << 8 | b;
    }
    return v;
}

std::pair<const uchar*, qint64> ByteSource::span(qint64 at) {
    if (!reach(at)) return {nullptr, 0};
    return {window_ + (at - from_), from_ + length_ - at};
}

qint64 ByteSource::nextFF(qint64 from) {
    while (reach(from)) {
        const uchar* start = window_ + (from - from_);
        if (const auto* ff = static_cast<const uchar*>(std::memchr(start, 0xFF, size_t(from_ + length_ - from))))
            return from + (ff - start);
        from = from_ + length_;
    }
    return -1;
}

std::optional<Frame> parseFrame(ByteSource& b, const Segment& s) {
    // Precision, height, width, the number of components, then each one's id, sampling and table.
    if (s.length < 6) return std::nullopt;
    Frame frame;
    frame.height = int(b.number(s.at + 1, 2));
    frame.width = int(b.number(s.at + 3, 2));
    const int count = b.at(s.at + 5);
    if (frame.width <= 0 || frame.height <= 0 || count <= 0 || s.length < 6 + 3 * count) return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const int sampling = b.at(s.at + 7 + 3 * i);
        if (sampling <= 0 || (sampling >> 4) == 0 || (sampling & 15) == 0) return std::nullopt;
        frame.components.push_back({sampling >> 4, sampling & 15});
    }
    frame.progressive = isProgressiveFrame(s.marker);
    return frame;
}

std::optional<int> parseScan(ByteSource& b, const Segment& s) {
    const int count = s.length >= 1 ? b.at(s.at) : -1;
    if (count < 0) return std::nullopt;
    return count;
}

namespace {

// Whether the byte after a 0xFF in entropy-coded data leaves the data going on.
bool continuesScan(int next) { return next == 0x00 || (next >= RST0 && next <= RST7); }

// The first i below n - 1 where a 0xFF stands whose next byte ends the data, or -1.
qint64 markerIn(const uchar* p, qint64 n) {
    qint64 i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: a phone photo's data has a 0xFF every few hundred
    // bytes, and stopping at each one made its check take longer than its read.
    const __m128i ff = _mm_set1_epi8(char(0xFF)), zero = _mm_setzero_si128();
    const __m128i restartBits = _mm_set1_epi8(char(0xF8)), restart = _mm_set1_epi8(char(RST0));
    for (; i + 17 <= n; i += 16) {
        const int isFF = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), ff));
        if (!isFF) continue;
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
        const __m128i goesOn = _mm_or_si128(_mm_cmpeq_epi8(next, zero), _mm_cmpeq_epi8(_mm_and_si128(next, restartBits), restart));
        if (const int ends = isFF & ~_mm_movemask_epi8(goesOn)) return i + __builtin_ctz(unsigned(ends));
    }
#endif
    for (; i + 1 < n; ++i)
        if (p[i] == 0xFF && !continuesScan(p[i + 1])) return i;
    return -1;
}

}  // namespace

std::optional<qint64> scanDataEnd(ByteSource& b, qint64 from) {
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
        if (!continuesScan(next)) return last;
        at = last + 2;
    }
}

std::optional<int> parseExifOrientation(ByteSource& b, const Segment& s) {
    static const char header[] = {'E', 'x', 'i', 'f', 0, 0};
    if (s.marker != APP1 || s.length < qint64(sizeof header)) return std::nullopt;
    for (int i = 0; i < int(sizeof header); ++i)
        if (b.at(s.at + i) != header[i]) return std::nullopt;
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
        const qint64 type = number(entry + 2, 2), count = number(entry + 4, 4), value = number(entry + 8, 2);
        return type == 3 && count == 1 && value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}

namespace {

std::optional<Layout> walked(ByteSource& b, bool headerOnly) {
    if (b.at(0) != 0xFF || b.at(1) != SOI) return std::nullopt;
    std::optional<Frame> frame;
    bool wholeCoefficients = false, exifRead = false;
    int scans = 0, segments = 0;
    Layout layout;
    qint64 at = 2;
    for (;;) {
        // As a decoder does, stray bytes before a marker are passed over; 0xFF may repeat as fill.
        at = b.nextFF(at);
        if (at < 0) return std::nullopt;
        while (b.at(at) == 0xFF) ++at;
        const int marker = b.at(at++);
        if (marker < 0 || marker == SOI) return std::nullopt;
        if (marker == EOI) {
            if (scans == 0) return std::nullopt;
            layout.end = at;
            break;
        }
        if (hasNoLength(marker)) continue;
        if (++segments > kMostSegments) return std::nullopt;
        const qint64 length = b.number(at, 2);
        if (length < 0) return std::nullopt;
        if (length < 2) {
            // A decoder skips no contents of such a segment and looks for the next marker after its length.
            if (!isApplicationOrComment(marker)) return std::nullopt;
            at += 2;
            continue;
        }
        const Segment segment{marker, at + 2, length - 2};
        at += length;
        if (isFrameMarker(marker) && !frame) {
            frame = parseFrame(b, segment);
            if (!frame) return std::nullopt;
            wholeCoefficients = frame->progressive;
        } else if (marker == APP1 && !exifRead && scans == 0) {
            if (const std::optional<int> turn = parseExifOrientation(b, segment)) {
                layout.orientation = *turn;
                exifRead = true;
            }
        }
        if (marker != SOS) continue;
        const std::optional<int> components = parseScan(b, segment);
        if (!frame || !components) return std::nullopt;  // a scan before its frame
        wholeCoefficients |= *components < int(frame->components.size());
        if (++scans == 1) layout.firstScan = at;
        // What its decoder holds is known here: a progressive frame, or a first
        // scan short of a component; a sequential scan of them all is the only one.
        if (headerOnly) break;
        const std::optional<qint64> end = scanDataEnd(b, at);
        if (!end) return std::nullopt;  // cut off in its scan
        at = *end;
    }
    layout.frame = *frame;
    if (wholeCoefficients) {
        int hMost = 1, vMost = 1;
        for (const Component& c : frame->components) hMost = std::max(hMost, c.horizontal), vMost = std::max(vMost, c.vertical);
        const auto blocks = [](qint64 pixels, int samples, int most) {
            const qint64 n = (pixels * samples + most * 8 - 1) / (most * 8);
            return (n + samples - 1) / samples * samples;
        };
        for (const Component& c : frame->components)
            layout.coefficientBytes += blocks(frame->width, c.horizontal, hMost) * blocks(frame->height, c.vertical, vMost) * 64 * 2;
    }
    return layout;
}

}  // namespace

std::optional<Layout> walk(ByteSource& b) { return walked(b, false); }

std::optional<Layout> walkHeader(ByteSource& b) { return walked(b, true); }

}  // namespace quenlo::documents::jpeg
