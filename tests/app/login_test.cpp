// The two logins and the access menus they set.
#include "shell_fixture.h"

#include "app/screens/admin_login_form.h"
#include "data/password_store.h"
#include "ui/twips.h"

namespace quenlo::app {
namespace {

using testing::ShellTest;

struct Attempt {
    const char* item;  // mnuadmin or mnuuser
    const char* password;
};

struct AccessCase {
    const char* name;
    std::vector<Attempt> attempts;
    bool entry, view, setting;
};

const Attempt kAdmin{"mnuadmin", "admin"};
const Attempt kAdminWrong{"mnuadmin", "nimda"};
const Attempt kUser{"mnuuser", "user"};
const Attempt kUserWrong{"mnuuser", "resu"};

class AccessMenusTest : public ShellTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AccessMenusTest, MenusFollowTheLastOutcome) {
    for (const Attempt& a : GetParam().attempts) login(a.item, a.password);
    EXPECT_EQ(menuEnabled("mnuentry"), GetParam().entry);
    EXPECT_EQ(menuEnabled("mnuview"), GetParam().view);
    EXPECT_EQ(menuEnabled("mnusetting"), GetParam().setting);
    EXPECT_TRUE(menuEnabled("mnulogin"));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AccessMenusTest,
    ::testing::Values(AccessCase{"AdministratorMatched", {kAdmin}, true, true, true},
                      AccessCase{"AdministratorNotMatched", {kAdminWrong}, false, false, false},
                      AccessCase{"AdministratorFailsAfterMatch", {kAdmin, kAdminWrong}, false, false, false},
                      AccessCase{"AdministratorCaseMatters", {{"mnuadmin", "ADMIN"}}, false, false, false},
                      AccessCase{"UserMatched", {kUser}, false, true, false},
                      AccessCase{"UserNotMatchedChangesNothing", {kUserWrong}, false, false, false},
                      AccessCase{"UserAfterAdministrator", {kAdmin, kUser}, false, true, false},
                      AccessCase{"UserFailsAfterAdministrator", {kAdmin, kUserWrong}, true, true, true},
                      AccessCase{"UserFailsAfterUser", {kUser, kUserWrong}, false, true, false},
                      AccessCase{"AdministratorPasswordInUserWindow", {{"mnuuser", "admin"}}, false, false, false},
                      AccessCase{"AdministratorAfterUser", {kUser, kAdmin}, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

class LoginTest : public ShellTest {};

TEST_F(LoginTest, MatchedLoginSaysSoAndClosesItsWindow) {
    login("mnuadmin", "admin");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Password matched. You are logged in as an Administrator."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Congratulation!"));
    EXPECT_EQ(screen("Form1"), nullptr);

    login("mnuuser", "user");
    EXPECT_EQ(messages.last().text, QStringLiteral("Password matched. You are logged in as an User for Limited Access."));
    EXPECT_EQ(screen("Form2"), nullptr);
    EXPECT_EQ(main->session().role(), access::Role::User);
}

TEST_F(LoginTest, AScrambledPasswordIsStoredHashedAtItsFirstLogin) {
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE Security SET AdminPassword = ?, UserPassword = ?"),
                             {*passwords::scramblePassword(QStringLiteral("admin")),
                              *passwords::scramblePassword(QStringLiteral("user"))}));
    login("mnuuser", "wrong");
    EXPECT_EQ(stored("Security", "UserPassword"), QVariant(*passwords::scramblePassword(QStringLiteral("user"))))
        << "a failed login changes nothing";
    for (const auto& [item, column, password] : {std::tuple{"mnuadmin", "AdminPassword", "admin"},
                                                 std::tuple{"mnuuser", "UserPassword", "user"}}) {
        login(item, password);
        EXPECT_EQ(messages.last().title, QStringLiteral("Congratulation!")) << item;
        const QVariant now = stored("Security", column);
        EXPECT_TRUE(now.toString().startsWith(QStringLiteral("pbkdf2-sha256$"))) << item;
        EXPECT_TRUE(passwords::checkPassword(QString::fromLatin1(password), now)) << item;
        login(item, password);  // and it goes on matching
        EXPECT_EQ(messages.last().title, QStringLiteral("Congratulation!")) << item;
        EXPECT_EQ(stored("Security", column), now) << "a hashed password is left as it is";
    }
}

TEST_F(LoginTest, FailedLoginEmptiesTheBoxAndKeepsTheWindow) {
    for (const char* item : {"mnuadmin", "mnuuser"}) {
        login(item, "wrong");
        QWidget* form = screen(QLatin1String(item) == QLatin1String("mnuadmin") ? "Form1" : "Form2");
        ASSERT_NE(form, nullptr) << item;
        auto* box = find<QLineEdit>(form, "Text1");
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(form->focusWidget(), box);
        EXPECT_EQ(messages.last().text, QStringLiteral("Password not matched. Please re-enter the password."));
        EXPECT_EQ(messages.last().title, QStringLiteral("Erron - Login"));
    }
}

TEST_F(LoginTest, EnterInThePasswordBoxLogsIn) {
    choose("mnuadmin");
    auto* form = qobject_cast<Form1*>(screen("Form1"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), ui::twipsSize(Form1::kWidthTwips, Form1::kHeightTwips));
    auto* box = find<QLineEdit>(form, "Text1");
    EXPECT_EQ(form->focusWidget(), box) << "the password box has the focus when the window opens";
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    QTest::keyClicks(box, QStringLiteral("admin"));
    QTest::keyClick(box, Qt::Key_Return);
    testing::dropClosedWindows();
    EXPECT_TRUE(menuEnabled("mnusetting"));
    EXPECT_EQ(screen("Form1"), nullptr);
}

TEST_F(LoginTest, ALoginThatDisablesAMenuClosesItsScreens) {
    loginAsAdministrator();
    choose("mnuschoolinformation");
    choose("mnuclassdetails");
    choose("mnuchangepass");
    ASSERT_TRUE(screen("Form8") && screen("Form62"));
    login("mnuuser", "user");
    EXPECT_EQ(screen("Form8"), nullptr);
    EXPECT_EQ(screen("Form62"), nullptr);
    EXPECT_NE(screen("Form3"), nullptr) << "the Login menu's screens stay";

    loginAsAdministrator();
    choose("mnugradevaluepoint");
    login("mnuuser", "wrong");
    EXPECT_NE(screen("Form7"), nullptr) << "a failed user login changes nothing";
    login("mnuadmin", "wrong");
    EXPECT_EQ(screen("Form7"), nullptr);
}

TEST_F(LoginTest, WithoutASecurityRowNothingMatches) {
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM Security")));
    loginAsAdministrator();
    EXPECT_FALSE(menuEnabled("mnuentry"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Erron - Login"));
    EXPECT_NE(screen("Form1"), nullptr);
}

}  // namespace
}  // namespace quenlo::app
