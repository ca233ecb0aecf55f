#pragma once
// A picture file read for an inline picture: its bytes, kind, pixel size and
// resolution (from the file, 96 dpi where it gives none).

#include "documents/document_model.h"

#include <optional>

namespace quenlo::documents {

// Nothing when the file is missing, is not a picture the package can hold
// (JPEG, PNG, GIF, BMP) or does not decode whole (a cut-off JPEG).
std::optional<Picture> readPictureFile(const QString& path);

// The resolution a JPEG (JFIF or EXIF-less density) or PNG (pHYs) states.
std::optional<std::pair<double, double>> statedResolution(const QByteArray& bytes);

}  // namespace quenlo::documents
