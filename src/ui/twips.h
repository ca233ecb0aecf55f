#pragma once
// Sizes and places are designed in twips; the screen works in pixels at 15 twips a pixel.

#include <QRect>
#include <QSize>
#include <QWidget>

namespace quenlo::ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel, halves away from zero, so a negative place
// (a banner pushed above its area) mirrors a positive one.
constexpr int twips(int t) {
    return t >= 0 ? (t + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-t + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QSize twipsSize(int width, int height) { return QSize(twips(width), twips(height)); }

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Places a control inside its parent as designed.
inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsRect(left, top, width, height));
}

inline void moveTwips(QWidget* w, int left, int top) { w->move(twips(left), twips(top)); }

}  // namespace quenlo::ui
