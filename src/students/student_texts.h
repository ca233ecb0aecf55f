#pragma once
// The messages of the student screens, word for word as the users know them.

#include <QString>

namespace quenlo::students::texts {

QString information();  // "Information"
QString attention();    // "Attention"
QString chooseClass();  // as the screen has always spelt it
QString chooseClassTitle();
QString noStudents(const QString& className);
QString recordNotFound();
QString notSavedCompletely();
QString recordNotWritten();  // the row shown could not be written before it was left or closed
QString recordSaved();
QString recordSavedTitle();

// Manage Student Records.
QString entryError();  // the title of every refused entry
QString entrySorry();
QString enterName();
QString selectClassFromList();
QString enterAdmissionNumber();
QString enterRoll();
QString admissionNotWhole();
QString admissionTaken();
QString rollNotWhole();
QString rollTaken(const QString& className);
QString newStudentNotSaved();
QString recordAdded();
QString nothingFound();
QString findResultTitle();
QString rowsOutOfStep();
QString editHint();
QString changesNotSaved();
QString recordEdited();
QString deleteCurrentQuestion();
QString studentNotDeleted();
QString recordDeleted();
QString recordDeletedTitle();
QString deleteAllQuestion(int count);
QString studentsNotDeleted();
QString recordsDeleted(int count);

}  // namespace quenlo::students::texts
