// Starts the program: the start-up window, then the main window.
#include "app/start_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlo"));
    quenlo::app::startProgram();
    return app.exec();
}
