#pragma once
// Who is logged in, and so which of the three access menus are open. The
// logins set it and nothing else does; it is the only state a login leaves.

#include <QObject>

namespace quenlo::access {

enum class Role { None, User, Administrator };

// The enabled flags of the top menus Entry, View-Print and Setting.
struct MenuAccess {
    bool entry = false;
    bool view = false;
    bool setting = false;
    bool operator==(const MenuAccess&) const = default;
};

MenuAccess menuAccess(Role role);

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr) : QObject(parent) {}

    Role role() const { return role_; }
    MenuAccess access() const { return menuAccess(role_); }

    // A failed administrator login closes every access menu, even after a
    // matched one; a failed user login changes nothing.
    void administratorLogin(bool matched);
    void userLogin(bool matched);

signals:
    void accessChanged(quenlo::access::MenuAccess access);

private:
    void setRole(Role role);

    Role role_ = Role::None;
};

}  // namespace quenlo::access
