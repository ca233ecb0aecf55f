#pragma once
// Form1 "Login - Administrator": opens every access menu, or closes them all.

#include "app/screens/login_window.h"

namespace quenlo::app {

class Form1 : public LoginWindow {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 6465;
    static constexpr int kHeightTwips = 2430;
    explicit Form1(access::Session& session, QWidget* parent = nullptr);
};

}  // namespace quenlo::app
