#pragma once
// A JPEG's own structure, read by our walk rather than left to a decoder:
// where it ends, its frame, its scans and the turn its EXIF states. Phones
// put a video or a second picture after the end, and a damaged or hostile
// header can state any size and any number of segments, so what a printout
// makes of a photo rests on this walk alone.

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quenlo::documents::jpeg {

// The markers the walk tells apart.
enum Marker : int {
    TEM = 0x01,
    SOF0 = 0xC0,
    SOF2 = 0xC2,  // progressive, Huffman
    DHT = 0xC4,
    SOF6 = 0xC6,
    JPG = 0xC8,
    SOF10 = 0xCA,  // progressive, arithmetic
    DAC = 0xCC,
    SOF14 = 0xCE,
    SOF15 = 0xCF,
    RST0 = 0xD0,
    RST7 = 0xD7,
    SOI = 0xD8,
    EOI = 0xD9,
    SOS = 0xDA,
    APP0 = 0xE0,
    APP1 = 0xE1,
    APP15 = 0xEF,
    COM = 0xFE,
};

bool isFrameMarker(int marker);
bool isProgressiveFrame(int marker);

// A picture's bytes read forward from its start: those held, or a file's a
// window at a time through `read`, so that a large one is walked without
// being held whole.
class ByteSource {
public:
    // Reads exactly `length` bytes from `from` into `into`, or fails.
    using Reader = std::function<bool(qint64 from, qint64 length, char* into)>;
    explicit ByteSource(const QByteArray& bytes);
    ByteSource(Reader read, qint64 size);

    qint64 size() const { return size_; }
    // The byte at `at`, or -1 past the end or where it cannot be read.
    int at(qint64 at);
    // The big-endian number of `bytes` bytes at `at`, or -1 where any is missing.
    qint64 number(qint64 at, int bytes);
    // Where the next 0xFF stands at or after `from`, or -1.
    qint64 nextFF(qint64 from);
    // The bytes from `at` to the end of the window that holds it, read if need
    // be; none past the end or where they cannot be read.
    std::pair<const uchar*, qint64> span(qint64 at);

private:
    bool reach(qint64 at);

    Reader read_;
    QByteArray held_;
    const uchar* window_ = nullptr;
    qint64 from_ = 0, length_ = 0, size_ = 0;
};

// One marker segment: `at` is where its contents begin, past its marker and
// its two length bytes; `length` is theirs alone.
struct Segment {
    int marker = 0;
    qint64 at = 0;
    qint64 length = 0;
};

struct Component {
    int horizontal = 1, vertical = 1;  // its sampling factors
};

struct Frame {
    int width = 0, height = 0;
    std::vector<Component> components;
    bool progressive = false;
};

// The frame a start-of-frame segment states; nothing when it is cut short,
// states no pixels or no components, or a component's sampling is zero.
std::optional<Frame> parseFrame(ByteSource& bytes, const Segment& frame);

// How many components a start-of-scan segment names; nothing when cut short.
std::optional<int> parseScan(ByteSource& bytes, const Segment& scan);

// Where the entropy-coded data that begins at `from` ends: the 0xFF of the
// marker that closes it (inside it a 0xFF is followed by 0x00 or a restart
// marker). Nothing when the bytes end first: a picture cut off in its scan.
std::optional<qint64> scanDataEnd(ByteSource& bytes, qint64 from);

// The Orientation (1 to 8) that an APP1 segment beginning with the EXIF
// header states in IFD0, the picture's own directory, in either byte order;
// 1 (as stored) where IFD0 has none that is a single SHORT of 1 to 8. IFD1 is
// the thumbnail's and is never read. Nothing when the segment is not EXIF.
std::optional<int> parseExifOrientation(ByteSource& bytes, const Segment& app1);

// Cameras write a handful of segments and editors a few dozen; thousands are
// a damaged or hostile file, whose markers a decoder would keep one by one.
constexpr int kMostSegments = 1024;

// What a JPEG's structure tells of it.
struct Layout {
    qint64 end = 0;        // just past its end marker
    qint64 firstScan = 0;  // where the data of its first scan begins: all its header stands before it
    Frame frame;
    int orientation = 1;   // of the first EXIF APP1's IFD0
    // What a decoder holds whole while it decodes a progressive JPEG, or one
    // whose components come in scans of their own: every coefficient.
    qint64 coefficientBytes = 0;
};

// The JPEG walked from its start: each segment by its length, each scan's
// data to the marker that closes it, up to its end marker; whatever follows
// that (a phone's video, a second picture, padding) is no part of it. An
// application or comment segment of a length below 2 is passed over as a
// decoder passes over it. Nothing for a JPEG cut off before its end, with no
// frame or no scan, a segment of another kind too short, or more than
// kMostSegments segments.
std::optional<Layout> walk(ByteSource& bytes);

// The same walk up to the data of the first scan: all the header, the frame,
// the turn and what its decoder holds; its end is not looked for (0).
std::optional<Layout> walkHeader(ByteSource& bytes);

}  // namespace quenlo::documents::jpeg
