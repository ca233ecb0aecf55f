#pragma once
// MDIMain: the main window. It holds every screen as a child window over the
// background window, and the menu tree from which every screen is opened.

#include "data/session.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QMdiArea;
class QMenu;

namespace quenlo::app {

class Form11;

class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);

    QMdiArea* area() const { return area_; }
    Form11* background() const { return background_; }
    access::Session& session() { return session_; }

    // What "Exit" does once every open screen has closed as its close box
    // closes it, each writing what it holds: ends the program.
    void setExitHandler(std::function<void()> handler) { exit_ = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The screens close first; one that the user keeps open keeps the program.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void choose(QAction* item);
    void applyAccess(access::MenuAccess access);
    QMenu* topMenuOf(QAction* item) const;

    QMdiArea* area_;
    Form11* background_;
    access::Session session_;
    std::function<void()> exit_;
};

}  // namespace quenlo::app
