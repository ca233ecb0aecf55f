/*
 * Sets the application font to the designed face, first loading its file, at most once a run, if
 * no installed family has that name.
 */
#include "ui/application_look.h"

#include <QApplication>
#include <QFontDatabase>
#include "ui/widget_factory.h"

namespace quenlo::ui {

void loadDesignedFaces() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))) return;
    QFontDatabase::addApplicationFont(QString::fromLatin1(kDesignedFaceFile));
}

void applyApplicationLook() {
    loadDesignedFaces();
    QApplication::setFont(designFont());
}

}  // namespace quenlo::ui
