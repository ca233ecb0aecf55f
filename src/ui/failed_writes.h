#pragma once
// How a screen meets a write that failed: the row before a step. Closing is
// the close policy of ui/child_windows.h; a printout's document is delivered
// by ui/printout_delivery.h.

#include <QString>

class QWidget;

namespace quenlo::ui {

// True when written; otherwise the user is told `notSaved` (title "Attention").
bool rowWritten(QWidget* form, bool written, const QString& notSaved);

}  // namespace quenlo::ui
