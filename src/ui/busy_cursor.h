#pragma once
// The busy pointer over every window while a printout is built or a class is
// run: the windows answer nothing until the work ends, and a clerk who sees
// the ordinary pointer clicks again. Restored however the work ends; a box
// shown in the middle is shown with the ordinary pointer (ui::message).

#include <QCursor>
#include <QGuiApplication>

namespace quenlo::ui {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace quenlo::ui
