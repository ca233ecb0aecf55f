#pragma once
// While a printout is built and handed on, nothing the clerk presses, types or
// closes reaches a window, then or later: the display and Qt keep what comes
// while no event loop runs and deliver it once one does. So input is swallowed
// until the work ends, what is queued by then with it. A box shown in the
// middle of the work takes its answer.

#include <QObject>
#include <QPointer>

class QWidget;

namespace quenlo::ui {

class InputShield : public QObject {
public:
    InputShield();
    ~InputShield() override;
    InputShield(const InputShield&) = delete;
    InputShield& operator=(const InputShield&) = delete;

    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool inBoxOfTheWork(QObject* target) const;

    QPointer<QWidget> modalAtStart_;
};

}  // namespace quenlo::ui
