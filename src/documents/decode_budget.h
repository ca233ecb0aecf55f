#pragma once
// How many pictures decode at once. A progressive phone photo holds tens of
// megabytes while it decodes, so the picture threads and the package share
// one budget of memory as well as the cores.

#include <QtGlobal>

namespace quenlo::documents {

// What the decodings running at once may hold together. It leaves room for
// what the program holds besides (its rows, the document being built, its
// package, some 60 to 80 MB), so that a class of large progressive photos
// stays within 500 MB: five of 3000 x 4000 in full colour resolution at once.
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

}  // namespace quenlo::documents
