/*
 * Holds the wording of the screens' messages and their titles, so that a text used by several
 * screens is changed in one place. Each function takes nothing and returns a QString by value,
 * which lets a screen keep its address and call it later.
 */
#include "app/shell_texts.h"

namespace quenlo::app::texts {

QString attention() { return QStringLiteral("Attention"); }
QString congratulation() { return QStringLiteral("Congratulation!"); }
QString loginErrorTitle() { return QStringLiteral("Erron - Login"); }

QString adminLoggedIn() { return QStringLiteral("Password matched. You are logged in as an Administrator."); }
// Form2 passes this function by address as its matchedText, so it must keep returning a QString
// and taking no arguments.
QString userLoggedIn() { return QStringLiteral("Password matched. You are logged in as an User for Limited Access."); }
QString passwordNotMatched() { return QStringLiteral("Password not matched. Please re-enter the password."); }

// Names the administrator because Form3 asks for that password even when the user's is being
// changed.
QString adminPasswordNotMatched() {
    return QStringLiteral("Administrator password not matched. Please re-enter the password.");
}
QString adminPasswordChanged() { return QStringLiteral("Admin password changed successfully."); }
QString userPasswordChanged() { return QStringLiteral("User password changed successfully."); }

QString schoolInformationNotSaved() { return QStringLiteral("The school information was not saved."); }
// Shown when the row source cannot be read and also when an expected column is missing.
QString gradingSystemNotRead() { return QStringLiteral("The grading system could not be read from the school database."); }
QString gradingSystemNotSaved() { return QStringLiteral("The grading system was not saved."); }
QString defaultGradingSystemNotSaved() { return QStringLiteral("The default grading system was not saved."); }

QString invalidClass() { return QStringLiteral("Invalid Class. Select class from the list."); }
QString invalidClassTitle() { return QStringLiteral("Select Class : Attention"); }
QString putDefaultsQuestion() {
    return QStringLiteral("It will change the current settings and set default settings. Are you sure....?");
}
QString classTeacherEmpty() { return QStringLiteral("Class Teacher Name cannot be empty."); }
QString classTeacherEmptyTitle() { return QStringLiteral("Class Teacher Name : Error"); }
QString classNameEmpty() { return QStringLiteral("Class Name cannot be empty."); }

}  // namespace quenlo::app::texts
