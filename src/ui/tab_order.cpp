#include "ui/tab_order.h"

#include <QWidget>

namespace quenlo::ui {
namespace {

// A control made of others (a navigator) stands in the chain as its parts, in their order.
void addStops(QWidget* w, QList<QWidget*>& stops) {
    if (w->focusPolicy() & Qt::TabFocus) {
        stops << w;
        return;
    }
    for (QObject* child : w->children())
        if (auto* part = qobject_cast<QWidget*>(child); part && !part->isWindow()) addStops(part, stops);
}

}  // namespace

void setTabChain(const QList<QWidget*>& order) {
    QList<QWidget*> stops;
    for (QWidget* w : order)
        if (w) addStops(w, stops);
    for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace quenlo::ui
