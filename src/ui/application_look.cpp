#include "ui/application_look.h"

#include <QApplication>
#include <QFont>

namespace quenlo::ui {

void applyApplicationLook() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    QApplication::setFont(font);
}

}  // namespace quenlo::ui
