#pragma once
// The look every screen is designed for: its sizes in twips were laid out for
// the designed sans-serif face of 8.25 points.

namespace quenlo::ui {

// Debian's fonts-wine: "MS Sans Serif" as a bitmap of 13, 16 and 20 pixels.
inline constexpr const char* kDesignedFaceFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// Makes the designed face known to the program where the desktop does not list it.
void loadDesignedFaces();
void applyApplicationLook();

}  // namespace quenlo::ui
