/*
 * Supplies texts, sizes in twips, the password column and two callbacks to LoginWindow, which
 * builds the window and runs the login; nothing is overridden here.
 */
#include "app/screens/user_login_form.h"
#include "app/shell_texts.h"

namespace quenlo::app {

Form2::Form2(access::Session& session, QWidget* parent)
    : LoginWindow(session,
                  {"Form2", "Login - User", kWidthTwips, kHeightTwips, "Enter User Password:",
                   /*label*/ {1560, 240, 4455, 330}, /*box*/ {1560, 645, 4455, 405},
                   /*button*/ {4560, 1200, 1455, 495}, /*picture*/ {240, 240, 1095, 1335}, "UserPassword",
                   &texts::userLoggedIn, &access::Session::userLogin},
                  parent) {}


}  // namespace quenlo::app
