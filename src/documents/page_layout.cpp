/*
 * Maps each named page set-up to fixed paper, orientation and margins through one stateless
 * switch.
 */
#include "documents/page_layout.h"

namespace quenlo::documents {

PageLayoutSpec pageLayoutSpec(PageLayout kind) {
    switch (kind) {
    case PageLayout::A4Standard: return {Paper::A4, std::nullopt, 50, 50, 50, 50};
    case PageLayout::A4StandardWide: return {Paper::A4, Orientation::Landscape, 50, 50, 50, 50};
    case PageLayout::LegalRegister: return {Paper::Legal, Orientation::Landscape, 50, 50, 50, 50};
    case PageLayout::LegalSlip: return {Paper::Legal, std::nullopt, 50, 50, 50, 50};
    // Margins go by position, top, bottom, left, right: here only the bottom one narrows, to 30
    // points.
    case PageLayout::A4Booklet: return {Paper::A4, Orientation::Landscape, 50, 30, 50, 50};
    case PageLayout::A4Report: return {Paper::A4, Orientation::Portrait, 50, 30, 50, 50};
    }
    // Reached only by a value outside the enumerators, such as a cast integer; it gets the
    // A4Standard set-up.
    return {Paper::A4, std::nullopt, 50, 50, 50, 50};
}

}  // namespace quenlo::documents
