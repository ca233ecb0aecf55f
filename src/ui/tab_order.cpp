#include "ui/tab_order.h"

#include <QWidget>

namespace quenlo::ui {

void setTabChain(const QList<QWidget*>& order) {
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace quenlo::ui
