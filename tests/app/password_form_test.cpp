// Changing the two passwords.
#include "shell_fixture.h"

#include "app/screens/password_form.h"
#include "data/password_store.h"

#include <QRadioButton>
#include <QTest>

namespace quenlo::app {
namespace {

using testing::ShellTest;

// Each test starts with the password window already open from its menu item. The tests close no
// window but the login ones, so the form pointer can be used until a test ends.
class PasswordFormTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        choose("mnuchangepass");
        form = screen("Form3");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null form.
        ASSERT_NE(form, nullptr);
    }

    QLineEdit* box(const char* name) { return find<QLineEdit>(form, name); }
    void select(const char* option) { find<QRadioButton>(form, option)->click(); }
    // Fills the old password, then the new one if a box is named, and presses the button. With
    // newBox null the typed text is not looked at, so it may be null as well.
    void change(const char* old, const char* newBox, const char* typed) {
        box("Text1")->setText(QString::fromLatin1(old));
        if (newBox) box(newBox)->setText(QString::fromLatin1(typed));
        find<QPushButton>(form, "Command1")->click();
    }
    // This one-argument form hides the base class's two-argument one, so the call inside has to
    // name ShellTest.
    QVariant stored(const char* column) { return ShellTest::stored("Security", column); }

    QWidget* form = nullptr;
};

TEST_F(PasswordFormTest, OpensWithNoKindChosenAndTheNewBoxesHidden) {
    EXPECT_FALSE(find<QRadioButton>(form, "Option1")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(form, "Option2")->isChecked());
    for (const char* hidden : {"Label2", "Text2", "Label3", "Text3"})
        EXPECT_FALSE(find(form, hidden)->isVisible()) << hidden;
    // The first option has the focus without being checked: focus alone must not choose a kind.
    EXPECT_EQ(form->focusWidget(), find(form, "Option1"));

    // Each option shows its own new-password box and hides the other's, Text2 for Option1 and
    // Text3 for Option2.
    select("Option1");
    EXPECT_TRUE(box("Text2")->isVisible());
    EXPECT_FALSE(box("Text3")->isVisible());
    select("Option2");
    EXPECT_FALSE(box("Text2")->isVisible());
    EXPECT_TRUE(box("Text3")->isVisible());
    EXPECT_FALSE(find<QRadioButton>(form, "Option1")->isChecked());
}

TEST_F(PasswordFormTest, WithNoKindChosenNothingHappens) {
    const QVariant before = stored("AdminPassword");
    // The old password given is the right one, so the missing choice is the sole reason for
    // nothing to happen.
    change("admin", nullptr, nullptr);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(stored("AdminPassword"), before);
}

TEST_F(PasswordFormTest, EnterOnAnOptionButtonPressesChangePassword) {
    select("Option1");
    // A wrong password makes the press visible as one message while the stored password stays as
    // it was.
    box("Text1")->setText(QStringLiteral("wrong"));
    auto* option = find<QRadioButton>(form, "Option1");
    option->setFocus();
    ASSERT_EQ(form->focusWidget(), option);
    QTest::keyClick(option, Qt::Key_Return);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Administrator password not matched. Please re-enter the password.");
    EXPECT_TRUE(option->isChecked()) << "the option stays chosen";
}

// One kind of password: its controls, its column and its login. oldPassword is what that login
// took before the change, not what the form asks for, which is the administrator's password for
// both kinds.
struct KindCase {
    const char* option;
    const char* newBox;
    const char* column;
    const char* loginItem;
    const char* oldPassword;
    const char* success;
};

// GoogleTest finds this by the argument's type and prints a failing case by its column instead of
// as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.column; }

// PasswordFormTest already derives from the test base class, so only the parameter interface is
// added here.
class PasswordKindTest : public PasswordFormTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PasswordKindTest, StoresTheNewPasswordHashedAndTheLoginTakesIt) {
    const KindCase& c = GetParam();
    select(c.option);
    change("admin", c.newBox, "Fresh Start 9");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QString::fromLatin1(c.success));
    EXPECT_EQ(messages.last().title, QStringLiteral("Congratulation!"));
    EXPECT_TRUE(box("Text1")->text().isEmpty());
    EXPECT_TRUE(box(c.newBox)->text().isEmpty());

    const QVariant hashed = stored(c.column);
    EXPECT_TRUE(hashed.toString().startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_NE(hashed.toString(), QStringLiteral("Fresh Start 9"));
    EXPECT_TRUE(passwords::checkPassword(QStringLiteral("Fresh Start 9"), hashed));

    // A login window opened afresh takes the new password and refuses the old one.
    login(c.loginItem, c.oldPassword);
    EXPECT_EQ(messages.last().title, QStringLiteral("Erron - Login"));
    // The refused login window is closed so that the next login starts in a new one. Which form it
    // is depends on the menu item.
    closeScreen(screen(QLatin1String(c.loginItem) == QLatin1String("mnuadmin") ? "Form1" : "Form2"));
    login(c.loginItem, "Fresh Start 9");
    // The password change gave this same title earlier. The refusal in between, checked above, is
    // what ties this one to the second login.
    EXPECT_EQ(messages.last().title, QStringLiteral("Congratulation!"));
}

TEST_P(PasswordKindTest, AWrongOldAdministratorPasswordChangesNothing) {
    const KindCase& c = GetParam();
    const QVariant before = stored(c.column);
    select(c.option);
    // The user's own password is never the old one asked for.
    change("user", c.newBox, "Fresh Start 9");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Administrator password not matched. Please re-enter the password."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Erron - Login"));
    EXPECT_TRUE(box("Text1")->text().isEmpty());
    EXPECT_EQ(form->focusWidget(), box("Text1"));
    EXPECT_EQ(stored(c.column), before);
}

TEST_P(PasswordKindTest, AFailedWriteIsReportedAndNoSuccessShown) {
    const KindCase& c = GetParam();
    // The row goes behind the window's back, so its write finds nothing.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM Security")));
    select(c.option);
    change("admin", c.newBox, "Fresh Start 9");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Attention"));
    EXPECT_NE(messages.last().text, QString::fromLatin1(c.success));
}

// The last argument names each case by its column. GoogleTest needs such names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PasswordKindTest,
    ::testing::Values(KindCase{"Option1", "Text2", "AdminPassword", "mnuadmin", "admin", "Admin password changed successfully."},
                      KindCase{"Option2", "Text3", "UserPassword", "mnuuser", "user", "User password changed successfully."}),
    [](const auto& info) { return std::string(info.param.column); });

TEST_F(PasswordFormTest, ASecondChangeInTheWindowNeedsTheNewAdministratorPassword) {
    select("Option1");
    change("admin", "Text2", "second");
    // The window stays open after the first change, and "admin" is now out of date: the check goes
    // by the stored password, not by one remembered from when the window opened.
    change("admin", "Text2", "third");
    EXPECT_EQ(messages.last().title, QStringLiteral("Erron - Login"));
    change("second", "Text2", "third");
    EXPECT_EQ(messages.last().text, QStringLiteral("Admin password changed successfully."));

    // The same password stored twice gives two stored texts, both matching.
    const QVariant first = stored("AdminPassword");
    // Old and new are the same word here, which the form accepts, and the row is written again.
    change("third", "Text2", "third");
    const QVariant second = stored("AdminPassword");
    EXPECT_NE(first, second);
    EXPECT_TRUE(passwords::checkPassword(QStringLiteral("third"), first));
    EXPECT_TRUE(passwords::checkPassword(QStringLiteral("third"), second));
}

}  // namespace
}  // namespace quenlo::app
