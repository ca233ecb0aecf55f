#pragma once
// The messages of the student profile screen, word for word as the users know them.

#include <QString>

namespace quenlo::students::texts {

QString information();  // "Information"
QString attention();    // "Attention"
QString chooseClass();  // as the screen has always spelt it
QString chooseClassTitle();
QString noStudents(const QString& className);
QString recordNotFound();
QString notSavedCompletely();
QString recordSaved();
QString recordSavedTitle();

}  // namespace quenlo::students::texts
