#pragma once
// Keeps a screen's layout honest: grabs it to a PNG under the build folder for
// a person to look at, and checks that no shown control leaves its window or
// its frame.

#include <QString>

class QWidget;

namespace quenlo::testing {

// Saves the grab as <build>/screens/<name>.png; returns the path.
QString grabScreen(QWidget* screen, const QString& name);

// Every visible control lies wholly inside the screen.
void expectControlsInside(QWidget* screen);

// Each named control lies wholly inside the named frame, clear of its line.
void expectInsideFrame(QWidget* screen, const QString& frame, const QStringList& controls);

}  // namespace quenlo::testing
