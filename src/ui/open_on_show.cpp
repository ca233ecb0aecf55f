/*
 * Refreshes a data control at its window's first Show event, through an event filter that then
 * removes itself; a window already visible gets the refresh at once.
 */
#include "ui/open_on_show.h"

#include "data/data_control.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace quenlo::ui {
namespace {

class FirstShowOpener : public QObject {
public:
    FirstShowOpener(QWidget* window, data::DataControl* control) : QObject(window), control_(control) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // The QPointer is null if the control was deleted before the show.
            if (control_ && !control_->isOpen() && !control_->recordSource().isEmpty()) control_->refresh();
            // Deferred, because this object's own eventFilter is still running.
            deleteLater();
        }
        // False lets the window go on to handle its Show event.
        return false;
    }

private:
    QPointer<data::DataControl> control_;
};

}  // namespace

void openOnFirstShow(QWidget* window, data::DataControl* control) {
    if (!window || !control) return;
    if (window->isVisible()) {
        if (!control->isOpen() && !control->recordSource().isEmpty()) control->refresh();
        return;
    }
    new FirstShowOpener(window, control);
}

}  // namespace quenlo::ui
