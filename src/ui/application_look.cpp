#include "ui/application_look.h"

#include <QApplication>
#include "ui/widget_factory.h"

namespace quenlo::ui {

void applyApplicationLook() {
    QApplication::setFont(designFont());
}

}  // namespace quenlo::ui
