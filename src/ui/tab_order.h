#pragma once
// The designed tab order of a window, given as the list of its controls in order.

#include <QList>
#include <initializer_list>

class QWidget;

namespace quenlo::ui {

// Null entries are passed over, so a list may name controls a view leaves out. A control
// that takes no focus itself (a navigator) stands for the parts of it that do.
void setTabChain(const QList<QWidget*>& order);
inline void setTabChain(std::initializer_list<QWidget*> order) { setTabChain(QList<QWidget*>(order)); }

}  // namespace quenlo::ui
