#pragma once
// Pictures of the shapes a school really has (phone photos, a thin strip, a
// banner logo), and the check that every picture of a document stands inside
// the box its cell gives it.

#include "documents/docx_probe.h"
#include "documents/school_row.h"

#include <QSize>
#include <QString>
#include <vector>

namespace quenlo::testing {

struct PhotoShape {
    const char* name;
    QSize pixels;  // upright
    int tag = 1;   // the EXIF orientation it is stored under
};
// 3:4, 9:16 and 1:10, each larger than any photo cell, and a 3:4 portrait
// stored 4:3 with the orientation tag 6, as phones store one.
const std::vector<PhotoShape>& oddPhotoShapes();

// The photo of each admission number, in the Images folder of the test's school.
void savePhotos(const std::vector<qint64>& admissionNumbers, const PhotoShape& shape);
// Both logos as a 4000 x 300 banner.
void saveBannerLogos();

// Another school's header: a name of 45 letters, address lines of 60 and more.
void lengthenSchoolHeader(documents::SchoolInfo& school);

// Each picture no wider than its cell's text, no taller than a 3:4 portrait
// across it (or than the page's text where it stands outside a table), and
// of the shape of its file.
void expectPicturesInTheirBoxes(const Docx& d, const QString& what);

}  // namespace quenlo::testing
