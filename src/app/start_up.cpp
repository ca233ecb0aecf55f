#include "app/start_up.h"

#include "app/main_window.h"
#include "app/splash_window.h"
#include "data/database.h"
#include "ui/messages.h"

#include <QTimer>

namespace quenlo::app {
namespace {

void openMainWindow() {
    auto* main = new MDIMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->showMaximized();
    // Once, after the start-up window has gone; the program goes on without the file.
    QTimer::singleShot(0, main, [main] {
        auto& db = data::Database::shared();
        if (!db.isOpen()) ui::message(main, db.lastOpenFailure());
    });
}

}  // namespace

void startProgram() {
    auto* splash = new frmSplash(openMainWindow);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
}

}  // namespace quenlo::app
