// Starts the program: the start-up window, then the main window.
#include "app/start_up.h"
#include "ui/application_look.h"

#include <QApplication>

#include <csignal>
#include <malloc.h>

int main(int argc, char** argv) {
    // A launcher may start the program with SIGCHLD ignored, and that holds
    // across exec: the kernel then reaps every child itself, and the desktop's
    // opener, its answer gone, would count as one that failed. Set back before
    // any thread or child is started.
    std::signal(SIGCHLD, SIG_DFL);
    // A decode's buffers are megabytes each, and glibc keeps what a thread
    // freed in that thread's own arena for it: with an arena for each thread
    // that decodes a picture, what they keep outweighs what they use. One
    // arena for the process, set before any thread starts, so that a freed
    // buffer serves the next picture whichever thread decodes it.
    mallopt(M_ARENA_MAX, 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlo"));
    quenlo::ui::applyApplicationLook();
    quenlo::app::startProgram();
    return app.exec();
}
