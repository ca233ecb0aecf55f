#pragma once
// Form2 "Login - User": opens View-Print alone for the user with limited access.

#include "app/screens/login_window.h"

namespace quenlo::app {

class Form2 : public LoginWindow {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 6390;
    static constexpr int kHeightTwips = 1920;
    explicit Form2(access::Session& session, QWidget* parent = nullptr);
};

}  // namespace quenlo::app
