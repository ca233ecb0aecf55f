#include "data/session.h"

namespace quenlo::access {

MenuAccess menuAccess(Role role) {
    switch (role) {
    case Role::Administrator:
        return {true, true, true};
    case Role::User:
        return {false, true, false};
    case Role::None:
        break;
    }
    return {};
}

void Session::administratorLogin(bool matched) { setRole(matched ? Role::Administrator : Role::None); }

void Session::userLogin(bool matched) {
    if (matched) setRole(Role::User);
}

void Session::setRole(Role role) {
    role_ = role;
    // Sent on every login, so the menus are set anew whatever they were.
    emit accessChanged(access());
}

}  // namespace quenlo::access
