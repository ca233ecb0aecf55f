/*
 * Changes one of two stored passwords, chosen by a pair of radio buttons, after checking the old
 * administrator password. Choosing a kind reveals its new-password box through showKind(). The
 * button then runs changePassword(), which calls oldPasswordMatches() before store(), so a wrong
 * old password leaves the row untouched. Both steps work on the one Security row that the
 * constructor loads into adodc1_.
 */
#include "app/screens/password_form.h"
#include "app/shell_texts.h"

#include "ui/widget_factory.h"
#include "data/password_store.h"
#include "app/pictures.h"
#include "data/data_control.h"
#include "ui/child_windows.h"
#include "ui/default_button.h"
#include "ui/messages.h"
#include "ui/tab_order.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quenlo::app {
Form3::Form3(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form3"), QStringLiteral("Change Password"), kWidthTwips, kHeightTwips);
    const QFont font = ui::designFont(9.75);
    ui::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Enter Old Administrative Password:"),
              {2040, 300, 3615, 330}, font);
    text1_ = ui::makePasswordBox(this, QStringLiteral("Text1"), {5760, 255, 2535, 405});
    option1_ = ui::makeOption(this, QStringLiteral("Option1"), QStringLiteral("Administrator"), {2040, 870, 1815, 330}, ui::designFont(9.75));
    option2_ = ui::makeOption(this, QStringLiteral("Option2"), QStringLiteral("User"), {4080, 870, 1215, 330}, ui::designFont(9.75));
    label2_ = ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Enter New Administrative Password:"),
                        {2040, 1440, 3615, 330}, font);
    text2_ = ui::makePasswordBox(this, QStringLiteral("Text2"), {5760, 1395, 2535, 405});
    label3_ = ui::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Enter New Password for User:"),
                        {2040, 1980, 3615, 330}, font);
    text3_ = ui::makePasswordBox(this, QStringLiteral("Text3"), {5760, 1935, 2535, 405});
    auto* command1 =
        ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Change Password"), {6360, 2610, 1935, 495});
    QLabel* image1 = ui::makePicture(this, QStringLiteral("Image1"), {240, 300, 1575, 2535}, true);
    image1->setPixmap(securityPicture(image1->contentsRect().size()));

    // Neither kind is chosen yet, so both new-password boxes start hidden. The list type is
    // spelled out because labels and line edits have different pointer types and no common type
    // would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{label2_, text2_, label3_, text3_}) w->hide();
    ui::setDefaultButton(this, command1);
    // The choice comes before the old password in the tab order. Both new-password boxes can stay
    // in the chain, since Qt passes over hidden widgets when tabbing.
    ui::setTabChain({option1_, option2_, text1_, text2_, text3_, command1});
    // The clicked signal follows a user's click but not setChecked(), so code that selects an
    // option itself must also call showKind().
    connect(option1_, &QRadioButton::clicked, this, &Form3::showKind);
    connect(option2_, &QRadioButton::clicked, this, &Form3::showKind);
    connect(command1, &QPushButton::clicked, this, &Form3::changePassword);

    adodc1_ = new data::DataControl(this);
    adodc1_->setObjectName(QStringLiteral("Adodc1"));
    adodc1_->setRecordSource(QStringLiteral("Security"));
    adodc1_->refresh();

    setFocusProxy(option1_);
    option1_->setFocus();
}

// Each pair follows its own button instead of the opposite of the other, so with no choice made
// both pairs stay hidden.
void Form3::showKind() {
    const bool admin = option1_->isChecked();
    const bool user = option2_->isChecked();
    label2_->setVisible(admin);
    text2_->setVisible(admin);
    label3_->setVisible(user);
    text3_->setVisible(user);
}

// On a mismatch this also shows the message, empties the old-password box and puts the focus
// there, so callers just stop.
bool Form3::oldPasswordMatches() {
    // The old password asked for is always the administrator's.
    if (passwords::checkPassword(text1_->text(), adodc1_->value(QStringLiteral("AdminPassword")))) return true;
    ui::message(this, texts::adminPasswordNotMatched(), texts::loginErrorTitle());
    text1_->clear();
    text1_->setFocus();
    return false;
}

bool Form3::store(const QString& column, const QString& typed) {
    const data::Outcome outcome = passwords::storePassword(*adodc1_, column, typed);
    if (!outcome) ui::message(this, outcome.reason, texts::attention());
    return outcome.ok;
}

// The two options share a parent and so exclude each other: at most one branch runs, and with no
// choice made the click does nothing.
void Form3::changePassword() {
    if (option1_->isChecked() && oldPasswordMatches()) {
        if (store(QStringLiteral("AdminPassword"), text2_->text())) {
            ui::message(this, texts::adminPasswordChanged(), texts::congratulation());
            // Clearing the old password makes the next change ask for it again. After a failed
            // store both boxes keep their text for another try.
            text1_->clear();
            text2_->clear();
        }
    }
    if (option2_->isChecked() && oldPasswordMatches()) {
        if (store(QStringLiteral("UserPassword"), text3_->text())) {
            ui::message(this, texts::userPasswordChanged(), texts::congratulation());
            text1_->clear();
            text3_->clear();
        }
    }
}


}  // namespace quenlo::app
