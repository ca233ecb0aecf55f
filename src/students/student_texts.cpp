#include "students/student_texts.h"

namespace quenlo::students::texts {

QString information() { return QStringLiteral("Information"); }
QString attention() { return QStringLiteral("Attention"); }
QString chooseClass() { return QStringLiteral("Selec the class."); }
QString chooseClassTitle() { return QStringLiteral("Select Class"); }
QString noStudents(const QString& className) { return QStringLiteral("No student record found for the Class : ") + className; }
QString recordNotFound() { return QStringLiteral("Record not found."); }
QString notSavedCompletely() {
    return QStringLiteral("The student's details could not be saved completely. Please check what was typed.");
}
QString recordSaved() { return QStringLiteral("Current record saved successfully."); }
QString recordSavedTitle() { return QStringLiteral("Record Saved"); }

}  // namespace quenlo::students::texts
