#pragma once
// The look every screen is designed for: its sizes in twips were laid out for
// the designed sans-serif face of 8.25 points.

namespace quenlo::ui {

void applyApplicationLook();

}  // namespace quenlo::ui
