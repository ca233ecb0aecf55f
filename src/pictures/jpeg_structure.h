#pragma once
// A JPEG's own structure, read by our walk rather than left to a decoder:
// where it ends, its frame, its scans, the turn its EXIF states and the
// segments its decoder needs. Phones put a video or a second picture after
// the end, and a damaged or hostile header can state any size, any number of
// markers and scans, and megabytes of metadata, so what a printout makes of a
// photo rests on this walk alone: what libjpeg refuses is refused here, and a
// decoder is handed only what decoding uses.

#include "pictures/picture_bytes.h"

#include <optional>
#include <utility>
#include <vector>

namespace quenlo::pictures::jpeg {

// The markers the walk tells apart.
enum Marker : int {
    TEM = 0x01,
    SOF0 = 0xC0,
    SOF1 = 0xC1,
    SOF2 = 0xC2,  // progressive, Huffman
    DHT = 0xC4,
    JPG = 0xC8,
    SOF9 = 0xC9,
    SOF10 = 0xCA,  // progressive, arithmetic
    DAC = 0xCC,
    SOF15 = 0xCF,
    RST0 = 0xD0,
    RST7 = 0xD7,
    SOI = 0xD8,
    EOI = 0xD9,
    SOS = 0xDA,
    DQT = 0xDB,
    DNL = 0xDC,
    DRI = 0xDD,
    APP0 = 0xE0,
    APP1 = 0xE1,
    APP2 = 0xE2,
    APP14 = 0xEE,
    APP15 = 0xEF,
    COM = 0xFE,
};

// Any start of frame, whether libjpeg decodes it or not.
bool isFrameMarker(int marker);
bool isProgressiveFrame(int marker);

// One marker segment: `at` is where its contents begin, past its marker and
// its two length bytes; `length` is theirs alone.
struct Segment {
    int marker = 0;
    qint64 at = 0;
    qint64 length = 0;
};

struct Component {
    int id = 0;
    int horizontal = 1, vertical = 1;  // its sampling factors
    int quantTable = 0;
};

struct Frame {
    int width = 0, height = 0;
    std::vector<Component> components;
    bool progressive = false;
    bool arithmetic = false;
};

// The frame a start-of-frame segment states, as libjpeg takes it: 8 bits of
// precision, sides of 1 to 65,500, 1 to 10 components, each sampled 1 to 4
// times across and down, in whole steps of the finest, with one of the four
// quantisation tables. Nothing for any other, or one cut short.
std::optional<Frame> parseFrame(ByteSource& bytes, const Segment& frame);

// What a start-of-scan segment states: its components (indexes into the
// frame's) and its band of coefficients.
struct Scan {
    std::vector<int> components;
    std::vector<int> dcTables, acTables;  // each component's
    int start = 0, end = 63;  // Ss and Se
    int high = 0, low = 0;    // Ah and Al
};

// The scan as libjpeg takes it under `frame`: 1 to 4 of its components,
// each once, and for a progressive frame a band it decodes. Nothing for any
// other, or one cut short.
std::optional<Scan> parseScan(ByteSource& bytes, const Segment& scan, const Frame& frame);

// Where libjpeg reads markers again after the entropy-coded data of a scan
// that begins at `from` and in which it takes `restarts` restart markers:
// the 0xFF of the marker it reads next. Inside the data a 0xFF, with any
// fill after it, is followed by a stuffed zero or by a marker; at each
// restart libjpeg takes the next marker, passing over bogus ones and
// restarts gone by on its way to the one it expects, as its resynchronising
// does, and the first marker of any other kind ends the data. Nothing when
// the bytes end first: a picture cut off in its scan.
std::optional<qint64> scanDataEnd(ByteSource& bytes, qint64 from, qint64 restarts);

// The Orientation (1 to 8) that an APP1 segment beginning with the EXIF
// header states in IFD0, the picture's own directory, in either byte order:
// the first value of a SHORT or a LONG, as viewers read it; 1 (as stored)
// where IFD0 has none of 1 to 8. IFD1 is the thumbnail's and is never read.
// Nothing when the segment is not EXIF.
std::optional<int> parseExifOrientation(ByteSource& bytes, const Segment& app1);

// The resolution, in dots per inch, that an APP0 segment beginning with the
// JFIF header states; nothing for one that states an aspect ratio alone, or
// that is no JFIF.
std::optional<std::pair<double, double>> parseJfifDensity(ByteSource& bytes, const Segment& app0);

// What a decoder holds whole while it decodes a frame whose scans do not all
// come interleaved (a progressive one, or one with a scan a component):
// every coefficient, two bytes each.
qint64 coefficientBytes(const Frame& frame);

// Cameras write a handful of markers and editors a few dozen; thousands are
// a damaged or hostile file, whose markers a decoder would go through one by
// one. The restarts of a scan's data are its own and never count, even where
// damage ends its data before them.
constexpr int kMostMarkers = 1024;
// As libjpeg-turbo's own fuzzers bound them: editors write ten or so.
constexpr int kMostProgressiveScans = 100;

// What a JPEG's structure tells of it.
struct Layout {
    qint64 end = 0;       // just past its end marker; 0 for a walk of its header alone
    Frame frame;
    int orientation = 1;  // of the first EXIF APP1's IFD0
    std::optional<std::pair<double, double>> density;  // of its JFIF APP0, dots per inch
    // What its decoder holds beyond the pixels: every coefficient where its
    // scans do not all come interleaved, else nothing.
    qint64 coefficientBytes = 0;
    // What a decoder is handed, in order: its start, the JFIF and Adobe
    // segments, the ICC profile where libjpeg reads one of its chunks, the
    // tables, the frame, the scans with their data and its end; never
    // comments, EXIF, XMP or other application data.
    // A walk of the header alone has its pieces up to its first scan's data.
    Pieces decoded;
};

// The JPEG walked from its start: each segment by its length, each scan's
// data to the marker that closes it, up to its end marker; whatever follows
// that (a phone's video, a second picture, padding) is no part of it. As
// libjpeg does, it passes over stray bytes and fill between markers and an
// application or comment segment of a length below 2. Nothing for a JPEG
// that libjpeg refuses (two frames, a frame it does not decode, a marker it
// does not know, a scan it does not take, a table it cannot read, or one
// that a scan needs and none defines), for one cut off before its end,
// with no frame or no scan, with more than kMostMarkers markers, a
// progressive one with more than kMostProgressiveScans scans, or a Huffman
// frame of more blocks than its data can hold: every block costs at least a
// bit of the first scan that codes it. An arithmetic coder codes a flat
// picture in a few hundred bytes whatever its size, so its frame is weighed
// by what its decoding holds, never by its bytes. A component no scan starts
// is no picture, whatever the coding. A scan's data runs to the next segment: what
// libjpeg passes over inside it on its way to the next restart, and stray
// bytes after it, the walk passes over too.
std::optional<Layout> walk(ByteSource& bytes);

// The same walk up to the data of its first scan, which, Huffman coded, is
// weighed against every byte that follows it: all the header, the frame, the turn and what
// its decoder holds; its end is not looked for.
std::optional<Layout> walkHeader(ByteSource& bytes);

}  // namespace quenlo::pictures::jpeg
