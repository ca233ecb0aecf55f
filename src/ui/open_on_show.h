#pragma once
// A data control whose record source a window sets while it loads, and
// which the window does not refresh itself, opens when the window is first shown.

class QWidget;

namespace quenlo::data {
class DataControl;
}

namespace quenlo::ui {

// Does nothing more once the window has been shown; a control already open
// by then is left as it is.
void openOnFirstShow(QWidget* window, data::DataControl* control);

}  // namespace quenlo::ui
