#pragma once
// How many pictures decode at once. A progressive phone photo holds tens of
// megabytes while it decodes, so the picture threads and the package share
// one budget of memory as well as the cores.

#include <QtGlobal>

namespace quenlo::pictures {

// The whole program stays within this, whatever photo any class has.
constexpr qint64 kMostProgramBytes = qint64(500) << 20;

// What the program holds besides its decodings, measured at its largest
// through the windows (a school of 2,000 with Manage Student Records open)
// when a printout starts.
constexpr qint64 kHeldBesidesDecodings = qint64(64) << 20;

// What the decodings running at once may hold together: what the program
// leaves, less 40 MB for the document and its package, of which a decoding
// was measured to hold up to a fiftieth more than its estimate, alone and
// several at once (72.6 MB for 71.1 estimated, 75.2 for 74.2). Five
// progressive 3000 x 4000 photos in full colour resolution fit at once, each
// read from its file as it decodes; six would take the program beyond it.
constexpr qint64 kMostDecodingBytes = (kMostProgramBytes - kHeldBesidesDecodings - (qint64(40) << 20)) * 50 / 51;

// Whether a decoding that holds `bytes` fits in the budget at all; one that
// does not is never started.
constexpr bool fitsDecodingBudget(qint64 bytes) { return bytes <= kMostDecodingBytes; }

// A share of the budget, held while one picture decodes: it waits until its
// bytes fit beside those running and until a core is free, or for a light
// decoding one of four more than the cores (one alone always may).
class Decoding {
public:
    explicit Decoding(qint64 bytes);
    ~Decoding();
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

private:
    qint64 bytes_;
};

// Gives the system back the pages that what a printout held has left free
// (its decodings, its package), so that the next printout starts from what
// the program holds and peaks no higher than this one.
void giveBackFreedMemory();

}  // namespace quenlo::pictures
