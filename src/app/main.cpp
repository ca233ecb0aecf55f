// Starts the program: the start-up window, then the main window.
#include "app/start_up.h"
#include "ui/application_look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlo"));
    quenlo::ui::applyApplicationLook();
    quenlo::app::startProgram();
    return app.exec();
}
