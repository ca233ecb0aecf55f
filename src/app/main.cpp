// Starts the program: the start-up window, then the main window.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include "data/database.h"
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlo"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("MDIMain"));
    window.setWindowTitle(QStringLiteral("Tamrel Quenlo Software"));
    window.setCentralWidget(new QMdiArea(&window));
    window.resize(1024, 720);
    window.show();
    auto& db = quenlo::data::Database::shared();
    if (!db.isOpen()) QMessageBox::warning(&window, QStringLiteral("Tamrel Quenlo Software"),
                             quenlo::data::Database::openFailureMessage(db.lastOpenStatus()));
    return app.exec();
}
