/*
 * Hands LoginWindow what sets the administrator's login apart: captions, sizes in twips, a text
 * function and the Session method to call. Form1 adds no behaviour of its own here.
 */
#include "app/screens/admin_login_form.h"
#include "app/shell_texts.h"

namespace quenlo::app {

Form1::Form1(access::Session& session, QWidget* parent)
    : LoginWindow(session,
                  {"Form1", "Login - Administrator", kWidthTwips, kHeightTwips, "Enter Administrator Password:",
                   /*label*/ {1800, 360, 4335, 330}, /*box*/ {1800, 840, 4335, 405},
                   /*button*/ {4680, 1560, 1455, 495}, /*picture*/ {240, 360, 1335, 1695}, "AdminPassword",
                   &texts::adminLoggedIn, &access::Session::administratorLogin},
                  parent) {}


}  // namespace quenlo::app
