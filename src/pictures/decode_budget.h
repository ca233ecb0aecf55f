#pragma once
// How many pictures decode at once. A progressive phone photo holds tens of
// megabytes while it decodes, so the picture threads and the package share
// one budget of memory as well as the cores.

#include <QtGlobal>

namespace quenlo::pictures {

// What the decodings running at once may hold together. It leaves room for
// what the program holds besides (some 40 MB, the document being built and
// its package), so that a class of large progressive photos stays within
// 500 MB: six of 3000 x 4000 in full colour resolution at once, each read
// from its file as it decodes.
constexpr qint64 kMostDecodingBytes = qint64(448) << 20;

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
