#include "app/screens/login_window.h"
#include "app/shell_texts.h"

#include "data/password_store.h"
#include "app/pictures.h"
#include "data/data_control.h"
#include "data/database.h"
#include "ui/child_windows.h"
#include "ui/default_button.h"
#include "ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace quenlo::app {

LoginWindow::LoginWindow(access::Session& session, const Design& design, QWidget* parent)
    : QWidget(parent), design_(design), session_(&session) {
    ui::setupChildWindow(this, QString::fromLatin1(design.name), QString::fromLatin1(design.caption),
                         design.widthTwips, design.heightTwips);
    ui::makeLabel(this, QStringLiteral("Label1"), QString::fromLatin1(design.prompt), design.label, ui::designFont(9.75));
    text1_ = ui::makePasswordBox(this, QStringLiteral("Text1"), design.box);
    auto* command1 = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Login"), design.button);
    QLabel* image1 = ui::makePicture(this, QStringLiteral("Image1"), design.picture, true);
    image1->setPixmap(padlockPicture(image1->contentsRect().size()));
    ui::setDefaultButton(this, command1);
    connect(command1, &QPushButton::clicked, this, &LoginWindow::login);

    // The window holds the Security row from its load to its close.
    adodc1_ = new data::DataControl(this);
    adodc1_->setObjectName(QStringLiteral("Adodc1"));
    adodc1_->setRecordSource(QStringLiteral("Security"));
    adodc1_->refresh();

    setFocusProxy(text1_);
    text1_->setFocus();
}

void LoginWindow::login() {
    // A file that is not the school's holds no passwords: say what the file is, not that the password is wrong.
    const data::Database& db = data::Database::shared();
    if (!db.isOpen()) {
        ui::message(this, db.lastOpenFailure(), texts::attention());
        text1_->clear();
        text1_->setFocus();
        if (session_) (session_->*design_.record)(false);
        return;
    }
    // A row or database that cannot be read gives Null, which never matches.
    const bool matched =
        passwords::checkPassword(text1_->text(), adodc1_->value(QString::fromLatin1(design_.column)));
    if (matched) {
        upgradeStoredPassword();
        ui::message(this, design_.matchedText(), texts::congratulation());
        if (session_) (session_->*design_.record)(true);
        if (auto* window = parentWidget()) window->close();
        return;
    }
    ui::message(this, texts::passwordNotMatched(), texts::loginErrorTitle());
    text1_->clear();
    text1_->setFocus();
    if (session_) (session_->*design_.record)(false);
}

void LoginWindow::upgradeStoredPassword() {
    // A password still stored scrambled is stored hashed from its first
    // login on; when that write fails the login stands and the old form stays.
    const QString column = QString::fromLatin1(design_.column);
    const auto hashed = passwords::upgradedForm(text1_->text(), adodc1_->value(column));
    if (!hashed) return;
    if (!adodc1_->setValue(column, *hashed) || !adodc1_->update()) adodc1_->cancelUpdate();
}

}  // namespace quenlo::app
