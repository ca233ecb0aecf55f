#pragma once
// Return and Enter in a child window. On a focused push button or navigator
// arrow they press it as Space does: down while the key is held, pressed
// once when it is let go, whatever else the window holds. On any other
// control, a key the control leaves unused presses the window's default
// button where it has one (a one-line box passes Enter on, a several-line
// box keeps it, an option button or a check box passes it on).

class QAbstractButton;
class QWidget;

namespace quenlo::ui {

// Gives the window these keys; every child window takes them (setupChildWindow).
void watchReturnKey(QWidget* window);

// Makes the button the window's default, replacing any other; null leaves
// the window without one. Can be called again at any time.
void setDefaultButton(QWidget* window, QAbstractButton* button);
QAbstractButton* defaultButton(QWidget* window);

}  // namespace quenlo::ui
