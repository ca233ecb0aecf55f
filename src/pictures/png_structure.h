#pragma once
// A PNG's own structure, read by our walk of its chunks rather than left to
// a decoder: its header, its data and the chunks its decoder needs. A text
// chunk can hold megabytes that inflate to gigabytes, and a damaged length
// can state more than any file holds, so a decoder is handed only the
// chunks that decoding uses, each one's length and CRC checked first.

#include "pictures/picture_bytes.h"

#include <optional>
#include <utility>

namespace quenlo::pictures::png {

struct Header {
    int width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    bool interlaced = false;
};

// What the header states, as libpng takes it: sides of 1 to 1,000,000 (its
// own limit), a bit depth its colour type allows, standard compression and
// filtering. Nothing for any other.
std::optional<Header> parseHeader(ByteSource& bytes, qint64 at, qint64 length);

// What the picture's data inflates to: every row with its filter byte, each
// pass of an interlaced one.
qint64 inflatedBytes(const Header& header);

// Deflate makes at most 1,032 bytes of one: a picture that states more than
// its data can make is damaged.
constexpr qint64 kMostInflation = 1032;
// Editors write a handful of chunks besides the data, and scanners a few dozen.
constexpr int kMostChunks = 1024;

struct Layout {
    Header header;
    qint64 end = 0;                                    // just past its IEND chunk
    std::optional<std::pair<double, double>> density;  // of its pHYs, dots per inch
    qint64 dataBytes = 0;                              // of its IDAT chunks together
    // What a decoder is handed, in order: the signature, IHDR, PLTE, tRNS,
    // the colour chunks (gAMA, cHRM, sRGB, the ICC profiles before PLTE and
    // the data, within their bound), pHYs and oFFs, the IDAT chunks that
    // follow one another from the first, and IEND; never text or other
    // chunks, nor an ancillary one whose CRC is wrong, which libpng passes over.
    Pieces decoded;
    // The data of the iCCP chunk among them whose profile libpng reads (the
    // profile's name, its compression and its deflated bytes); none where
    // libpng reads none, or might read another.
    Piece profile;
};

// The PNG walked chunk by chunk from its signature to its IEND, refusing
// what libpng refuses in the file itself, so that the bytes its decoder is
// handed decode as the file's own do. Nothing for one cut off or whose chunk
// states more than the file holds, a chunk type that is no four letters, a
// chunk before its header, a critical chunk libpng does not know or whose
// CRC is wrong, a header it refuses, a second palette, a palette picture
// whose palette is not 1 to 256 colours or comes after its data, an empty
// palette, no data, more than kMostChunks chunks besides its data, data that
// cannot inflate to what its header states, or a data chunk after another
// chunk where the data before it does not give every row and its stream's
// end (libpng passes over one where it does).
std::optional<Layout> walk(ByteSource& bytes);

// The ICC profile libpng reads of an iCCP chunk's data in a picture of
// `header`: inflated, of the length it states, and passing libpng's checks of
// a profile (of the picture's colours, its tags within it); nothing for any other.
QByteArray profileOf(const QByteArray& chunkData, const Header& header);

}  // namespace quenlo::pictures::png
