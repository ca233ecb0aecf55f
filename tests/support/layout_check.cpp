/*
 * Grabs a screen to a PNG and compares widget geometries with their window or frame, reporting a
 * control that sticks out through GoogleTest by its object name.
 */
#include "support/layout_check.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace quenlo::testing {

QString grabScreen(QWidget* screen, const QString& name) {
    const QString folder = QStringLiteral(QUENLO_BUILD_DIR "/screens");
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    screen->grab().save(path);
    return path;
}

void expectControlsInside(QWidget* screen) {
    const QRect inside = screen->rect();
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        // Geometry is relative to the parent, so only direct children can be compared with the
        // screen's own rectangle. isVisibleTo holds even while the screen itself is not open.
        if (!w->isVisibleTo(screen) || w->objectName().isEmpty() || w->parentWidget() != screen) continue;
        EXPECT_TRUE(inside.contains(w->geometry())) << w->objectName().toStdString() << " leaves the window";
    }
}

void expectInsideFrame(QWidget* screen, const QString& frame, const QStringList& controls) {
    auto* f = screen->findChild<QWidget*>(frame);
    ASSERT_NE(f, nullptr) << frame.toStdString();
    for (const QString& name : controls) {
        auto* w = screen->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        // Clear of the frame's line too: a control on the line looks cut by it.
        const QRect inside = f->geometry().adjusted(1, 1, -1, -1);
        // Both geometries are in parent coordinates, so frame and control need the same parent.
        EXPECT_TRUE(inside.contains(w->geometry())) << name.toStdString() << " leaves " << frame.toStdString();
    }
}

}  // namespace quenlo::testing
