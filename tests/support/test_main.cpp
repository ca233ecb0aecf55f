// Runs the tests under a QApplication, with settings kept away from the user's.
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSettings>
#include <gtest/gtest.h>

#include "ui/application_look.h"

int main(int argc, char** argv) {
    // A platform named in the environment is kept; otherwise no display is needed. QApplication
    // reads this as it is constructed, so it is set before.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // The folder is declared before the application and so outlives it.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlo"));
    quenlo::ui::applyApplicationLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
