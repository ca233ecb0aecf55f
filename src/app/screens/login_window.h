#pragma once
// What the two login windows share: a password box tested against one stored
// password of the Security row, and the message and session change of the outcome.

#include "ui/widget_factory.h"
#include "data/session.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace quenlo::data {
class DataControl;
}

namespace quenlo::app {

class LoginWindow : public QWidget {
    Q_OBJECT
public:
    void login();  // the Click of "Login"

protected:
    struct Design {
        const char* name;
        const char* caption;
        int widthTwips, heightTwips;
        const char* prompt;
        ui::Place label, box, button, picture;
        const char* column;            // of Security
        QString (*matchedText)();
        void (access::Session::*record)(bool matched);
    };
    LoginWindow(access::Session& session, const Design& design, QWidget* parent);

private:
    void upgradeStoredPassword();

    Design design_;
    QPointer<access::Session> session_;
    data::DataControl* adodc1_;
    QLineEdit* text1_;
};

}  // namespace quenlo::app
