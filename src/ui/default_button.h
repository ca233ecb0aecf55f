#pragma once
// Enter and Return inside a child window press its default button. A push
// button's own default only works in dialogs, so the window watches the keys
// that its controls leave unused (a one-line box passes Enter on, a
// several-line box keeps it). A focused push button takes Enter for itself;
// a focused option button or check box does not.

class QAbstractButton;
class QWidget;

namespace quenlo::ui {

// Makes the button the window's default, replacing any other; null leaves
// the window without one. Can be called again at any time.
void setDefaultButton(QWidget* window, QAbstractButton* button);
QAbstractButton* defaultButton(QWidget* window);

}  // namespace quenlo::ui
