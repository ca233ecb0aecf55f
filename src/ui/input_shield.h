#pragma once
// While a printout is built and handed on, nothing the clerk presses, types or
// closes reaches a window, then or later: the event loop runs through the
// work, so that the windows paint, and would deliver it. So input is swallowed
// until the work ends, what is queued by then with it. A box shown in the
// middle of the work takes its answer.
// Nor does a press that comes another way, as an assistive tool's over the
// accessibility bus: the windows' buttons and actions emit nothing meanwhile,
// a press's click due later comes before the shield lifts, and a check it
// changed is put back. The windows are still read.

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

class QWidget;

namespace quenlo::ui {

class InputShield : public QObject {
public:
    InputShield();
    ~InputShield() override;
    InputShield(const InputShield&) = delete;
    InputShield& operator=(const InputShield&) = delete;

    // True while a shield holds the windows.
    static bool holding();

    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool inBoxOfTheWork(QObject* target) const;
    void hold(QObject* object);
    void release();

    struct Held {
        QPointer<QObject> object;
        bool wasBlocked = false;
        std::optional<bool> checked;  // of a checkable one
        bool down = false;            // a button held down already
    };

    QPointer<QWidget> modalAtStart_;
    QPointer<QWidget> popupAtStart_;
    std::vector<Held> held_;
};

}  // namespace quenlo::ui
