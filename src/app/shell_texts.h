#pragma once
// The messages of the shell's own screens: the logins, Change Password and
// the settings screens, word for word as the users know them.

#include <QString>

namespace quenlo::app::texts {

QString attention();       // "Attention"
QString congratulation();  // as the screens have always spelt it
QString loginErrorTitle();

// The logins.
QString adminLoggedIn();
QString userLoggedIn();
QString passwordNotMatched();

// Change Password.
QString adminPasswordNotMatched();
QString adminPasswordChanged();
QString userPasswordChanged();

// School Information and Grading System.
QString schoolInformationNotSaved();
QString gradingSystemNotRead();
QString gradingSystemNotSaved();
QString defaultGradingSystemNotSaved();

// Class Details Setting.
QString invalidClass();
QString invalidClassTitle();
QString putDefaultsQuestion();
QString classTeacherEmpty();
QString classTeacherEmptyTitle();
QString classNameEmpty();

}  // namespace quenlo::app::texts
