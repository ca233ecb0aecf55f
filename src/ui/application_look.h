#pragma once
// The look every screen is designed for: its fonts and sizes in twips were
// laid out for a small sans-serif face of 8 points.

namespace quenlo::ui {

void applyApplicationLook();

}  // namespace quenlo::ui
