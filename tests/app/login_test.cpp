// The two logins and the access menus they set.
#include "shell_fixture.h"

#include "app/screens/admin_login_form.h"
#include "data/student_table_set.h"
#include "data/password_store.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QTableView>

namespace quenlo::app {
namespace {

using testing::ShellTest;

// One login step: the menu item decides which of the two login windows gets the password.
struct Attempt {
    const char* item;  // mnuadmin or mnuuser
    const char* password;
};

// The attempts run in order in one shell, and the three flags give the menus' state after the last
// of them, not after each.
struct AccessCase {
    const char* name;
    std::vector<Attempt> attempts;
    bool entry, view, setting;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AccessCase. A failing case is then printed by its name and not as raw bytes.
void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.name; }

const Attempt kAdmin{"mnuadmin", "admin"};
// The wrong passwords are the right ones reversed, so they have the same length and letters, and
// only a comparison that respects order refuses them.
const Attempt kAdminWrong{"mnuadmin", "nimda"};
const Attempt kUser{"mnuuser", "user"};
const Attempt kUserWrong{"mnuuser", "resu"};

// Each case gets a fixture object of its own, so no login carries over from one case to the next.
class AccessMenusTest : public ShellTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(AccessMenusTest, MenusFollowTheLastOutcome) {
    for (const Attempt& a : GetParam().attempts) login(a.item, a.password);
    EXPECT_EQ(menuEnabled("mnuentry"), GetParam().entry);
    EXPECT_EQ(menuEnabled("mnuview"), GetParam().view);
    EXPECT_EQ(menuEnabled("mnusetting"), GetParam().setting);
    // The Login menu has to stay enabled after any outcome, or nobody could log in again from it.
    EXPECT_TRUE(menuEnabled("mnulogin"));
}

// The two windows fail differently. A wrong administrator password takes all access away: kAdmin
// then kAdminWrong ends with three times false. A wrong user password leaves things as they were:
// kAdmin then kUserWrong keeps three times true. A matched user login also lowers an administrator
// to the view menu alone. The lambda turns each case name into a test name, so names must be
// unique and hold only letters, digits or underscores.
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

    // Logs in over the standing administrator login: the role at the end must be User, so the
    // second login replaces the first.
    login("mnuuser", "user");
    EXPECT_EQ(messages.last().text, QStringLiteral("Password matched. You are logged in as an User for Limited Access."));
    EXPECT_EQ(screen("Form2"), nullptr);
    EXPECT_EQ(main->session().role(), access::Role::User);
}

TEST_F(LoginTest, AScrambledPasswordIsStoredHashedAtItsFirstLogin) {
    // Puts both passwords back into the scrambled form, so the logins below start from values that
    // are not yet hashed.
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE Security SET AdminPassword = ?, UserPassword = ?"),
                             {*passwords::scramblePassword(QStringLiteral("admin")),
                              *passwords::scramblePassword(QStringLiteral("user"))}));
    // The failed attempt comes first, while the stored value is still scrambled: hashing may
    // happen only after a match.
    login("mnuuser", "wrong");
    EXPECT_EQ(stored("Security", "UserPassword"), QVariant(*passwords::scramblePassword(QStringLiteral("user"))))
        << "a failed login changes nothing";
    for (const auto& [item, column, password] : {std::tuple{"mnuadmin", "AdminPassword", "admin"},
                                                 std::tuple{"mnuuser", "UserPassword", "user"}}) {
        login(item, password);
        EXPECT_EQ(messages.last().title, QStringLiteral("Congratulation!")) << item;
        // Kept from just after the first login. The second login has to match against this hashed
        // value and leave it identical, which shows that the conversion happens once.
        const QVariant now = stored("Security", column);
        EXPECT_TRUE(now.toString().startsWith(QStringLiteral("pbkdf2-sha256$"))) << item;
        // The prefix alone would not prove that the right password was hashed, so the stored value
        // is also checked against it.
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
        // form->focusWidget() names the child that has the focus or would get it within the form,
        // so this holds even if the window is not the active one.
        EXPECT_EQ(form->focusWidget(), box);
        EXPECT_EQ(messages.last().text, QStringLiteral("Password not matched. Please re-enter the password."));
        EXPECT_EQ(messages.last().title, QStringLiteral("Erron - Login"));
    }
}

TEST_F(LoginTest, EnterInThePasswordBoxLogsIn) {
    choose("mnuadmin");
    auto* form = qobject_cast<Form1*>(screen("Form1"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), ui::twipsSize(6465, 2430));
    auto* box = find<QLineEdit>(form, "Text1");
    EXPECT_EQ(form->focusWidget(), box) << "the password box has the focus when the window opens";
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    // Goes through key events and not through the login helper, so the box's own handling of
    // Return is what gets tested.
    QTest::keyClicks(box, QStringLiteral("admin"));
    QTest::keyClick(box, Qt::Key_Return);
    // Needed before the lookup below, which expects the closed window to be gone.
    testing::dropClosedWindows();
    EXPECT_TRUE(menuEnabled("mnusetting"));
    EXPECT_EQ(screen("Form1"), nullptr);
}

TEST_F(LoginTest, ALoginThatDisablesAMenuClosesItsScreens) {
    loginAsAdministrator();
    choose("mnuschoolinformation");
    choose("mnuclassdetails");
    choose("mnuchangepass");
    // Both windows must really be open first; otherwise the null checks after the login would pass
    // without anything having been closed.
    ASSERT_TRUE(screen("Form8") && screen("Form62"));
    login("mnuuser", "user");
    EXPECT_EQ(screen("Form8"), nullptr);
    EXPECT_EQ(screen("Form62"), nullptr);
    EXPECT_NE(screen("Form3"), nullptr) << "the Login menu's screens stay";

    loginAsAdministrator();
    choose("mnugradevaluepoint");
    // The same open window meets both kinds of failure: the wrong user password leaves the
    // settings menu enabled and Form7 open, then the wrong administrator password disables the
    // menu and closes it.
    login("mnuuser", "wrong");
    EXPECT_NE(screen("Form7"), nullptr) << "a failed user login changes nothing";
    login("mnuadmin", "wrong");
    EXPECT_EQ(screen("Form7"), nullptr);
}

TEST_F(LoginTest, ALoginClosesAMarksScreenWhoseRowCannotBeWrittenAllTheSame) {
    data::StudentTableSet set;
    ASSERT_TRUE(set.openSchool());
    ASSERT_EQ(set.add(QStringLiteral("Asha"), QStringLiteral("6-A"), QStringLiteral("101"), QStringLiteral("1")),
              data::AddOutcome::Added);
    loginAsAdministrator();
    choose("mnuassgradesmiscsub");
    QWidget* form = screen("Form13");
    ASSERT_NE(form, nullptr);
    find<QComboBox>(form, "Combo1")->setCurrentText(QStringLiteral("6-A"));
    find<QPushButton>(form, "Command6")->click();
    QTest::keyClicks(find<QLineEdit>(form, "Text2"), QStringLiteral("55"));
    // The row is deleted behind the screen's back while the typed 55 is still unsaved, so the
    // write that closing the window sets off must fail.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM FinalGrade WHERE AdmNo = 101")));
    // Clears earlier messages, so the loop below sees only those of the login that follows.
    messages.clear();
    // If closing asked a question, this answer would be no, and the window could stay. The kind
    // check in the loop proves that no question comes up.
    messages.defaultAnswer = false;  // a user who would keep the window
    login("mnuuser", "user");
    EXPECT_EQ(screen("Form13"), nullptr) << "a limited user never inherits it";
    int reported = 0;
    for (const ui::ShownMessage& m : messages.shown()) {
        EXPECT_EQ(m.kind, ui::ShownMessage::Kind::Message) << "nothing is asked: " << m.text.toStdString();
        if (m.text == QStringLiteral("The current record could not be saved.") && m.title == QStringLiteral("Attention"))
            ++reported;
    }
    // Exactly one report: none would hide the lost mark, and two would mean the save was tried and
    // reported again.
    EXPECT_EQ(reported, 1) << "the row that cannot be written is reported";

    // The same for the marks-entry grid, its open editor holding a mark.
    loginAsAdministrator();
    choose("mnuassessmentmarks");
    form = screen("Form10");
    ASSERT_NE(form, nullptr);
    const std::pair<const char*, const char*> choices[] = {
        {"Combo1", "6-A"}, {"Combo2", "SA1"}, {"Combo3", "All Subjects"}};
    for (const auto& [box, text] : choices) find<QComboBox>(form, box)->setCurrentText(QString::fromLatin1(text));
    find<QPushButton>(form, "Command4")->click();
    auto* grid = find<QTableView>(form, "DataGrid1");
    // The class has one student, so the grid must have exactly one row; the cell chosen below
    // depends on it.
    ASSERT_TRUE(grid && grid->model() && grid->model()->rowCount() == 1);
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM OriginalMarks WHERE AdmNo = 101")));
    grid->setCurrentIndex(grid->model()->index(0, 3));
    // The key opens the cell's editor and types the 4 into it. Nothing commits it, so the mark is
    // still in the editor when the login closes the window, and its row is already deleted.
    QTest::keyClick(grid, '4');
    messages.clear();
    login("mnuuser", "user");
    EXPECT_EQ(screen("Form10"), nullptr);
    bool told = false;
    for (const ui::ShownMessage& m : messages.shown()) {
        EXPECT_EQ(m.kind, ui::ShownMessage::Kind::Message) << m.text.toStdString();
        // Other messages, such as the login's own, may come before or after, so a single hit
        // anywhere is enough.
        told = told || m.text == QStringLiteral("The marks of the current row could not be saved.");
    }
    EXPECT_TRUE(told);
}

TEST_F(LoginTest, WithoutASecurityRowNothingMatches) {
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM Security")));
    // Uses the right password, yet with no stored row it must end like a wrong one: menus
    // disabled, the error title shown and the window left open.
    loginAsAdministrator();
    EXPECT_FALSE(menuEnabled("mnuentry"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Erron - Login"));
    EXPECT_NE(screen("Form1"), nullptr);
}

}  // namespace
}  // namespace quenlo::app
