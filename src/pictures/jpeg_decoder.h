#pragma once
// A JPEG decoded by libjpeg from the runs our walk hands it, as Qt's own
// reader decodes it (the same pixels, format, density and colour space), but
// with the coefficients of a progressive or multi-scan photo held in slabs
// of our own. Freed to the one malloc arena, arrays of tens of megabytes left
// holes that the next photo's arrays of another size did not fit, so a class
// of mixed photos held a hundred megabytes and more that it did not use;
// slabs of one size are taken again by whichever photo decodes next.

#include "pictures/picture_bytes.h"

#include <QImage>
#include <QSize>

namespace quenlo::pictures::jpeg {

// The picture `runs` of `source` make, brought to `scaledSize` where that is
// valid (at the libjpeg scale that holds it, the rest smoothly); a null
// image where libjpeg refuses it, where a read fails or comes short, or where
// the file changed while it was read. `profile`, where given, gets the ICC
// profile the runs carry as its own bytes, which Qt need not be able to read.
QImage decode(ByteSource& source, const Pieces& runs, QSize scaledSize, QByteArray* profile = nullptr);

// The slabs no decoding holds, given back to the system; the others go when
// their decodings end.
void giveBackFreeCoefficients();

// Held by each decoding and by each printout while it is built, so that the
// photos of one printout take again the slabs the last one freed: when the
// last hold goes, whoever decoded (a printout, a window's logo), the free
// slabs are given back.
class SlabHold {
public:
    SlabHold() noexcept;
    SlabHold(const SlabHold&) noexcept;  // one more hold
    SlabHold& operator=(const SlabHold&) noexcept { return *this; }
    ~SlabHold();
};

// What the slabs hold: those decodings use, and those kept free for the next.
struct CoefficientSlabs {
    qint64 used = 0, free = 0;
};
CoefficientSlabs coefficientSlabs();

}  // namespace quenlo::pictures::jpeg
