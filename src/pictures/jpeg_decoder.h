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
// image where libjpeg refuses it.
QImage decode(ByteSource& source, const Pieces& runs, QSize scaledSize);

// The slabs no decoding holds, given back to the system; the others go when
// their decodings end.
void giveBackFreeCoefficients();

// What the slabs hold: those decodings use, and those kept free for the next.
struct CoefficientSlabs {
    qint64 used = 0, free = 0;
};
CoefficientSlabs coefficientSlabs();

}  // namespace quenlo::pictures::jpeg
