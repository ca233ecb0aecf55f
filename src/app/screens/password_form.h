#pragma once
// Form3 "Change Password": replaces the administrator or the user password
// once the old administrator password is given.

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace quenlo::data {
class DataControl;
}

namespace quenlo::app {

class Form3 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 8565;
    static constexpr int kHeightTwips = 3285;
    explicit Form3(QWidget* parent = nullptr);

    void changePassword();  // the Click of "Change Password"

private:
    void showKind();
    bool oldPasswordMatches();
    // Stores the hashed form of the typed password; false when nothing was stored.
    bool store(const QString& column, const QString& typed);

    data::DataControl* adodc1_;
    QLineEdit* text1_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    QLabel* label2_;
    QLineEdit* text2_;
    QLabel* label3_;
    QLineEdit* text3_;
};

}  // namespace quenlo::app
