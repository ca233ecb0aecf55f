#pragma once
// The page set-ups of the printouts: paper, orientation and margins in points.

#include "documents/document_model.h"

#include <optional>

namespace quenlo::documents {

enum class PageLayout { A4Standard, A4StandardWide, LegalRegister, LegalSlip, A4Booklet, A4Report };

struct PageLayoutSpec {
    Paper paper;
    std::optional<Orientation> orientation;  // unset: the new document's own (portrait)
    double top, bottom, left, right;
};

PageLayoutSpec pageLayoutSpec(PageLayout kind);

}  // namespace quenlo::documents
