/*
 * Builds the messages of the student screens, each as a new QString. Most are fixed; a few append
 * a class name or a count. Nothing here shows a box or keeps state: titles and texts are separate
 * functions, and the caller pairs them.
 */
#include "students/student_texts.h"

namespace quenlo::students::texts {

QString information() { return QStringLiteral("Information"); }
QString attention() { return QStringLiteral("Attention"); }
QString chooseClass() { return QStringLiteral("Selec the class."); }
QString chooseClassTitle() { return QStringLiteral("Select Class"); }
// The name is joined on as given, right after the blank that ends the fixed part: "VII" gives "No
// student record found for the Class : VII". An empty name leaves the message ending at the colon.
QString noStudents(const QString& className) { return QStringLiteral("No student record found for the Class : ") + className; }
QString recordNotFound() { return QStringLiteral("Record not found."); }
QString recordNotWritten() { return QStringLiteral("The current record could not be saved."); }
// Unlike the messages that end in "Nothing was changed", this one allows that a part of the
// details was stored.
QString notSavedCompletely() {
    return QStringLiteral("The student's details could not be saved completely. Please check what was typed.");
}
QString recordSaved() { return QStringLiteral("Current record saved successfully."); }
QString recordSavedTitle() { return QStringLiteral("Record Saved"); }

QString entryError() { return QStringLiteral("Entry Error"); }
QString entrySorry() { return QStringLiteral("SORRY ! Entry error found. Record cannot be saved."); }
QString enterName() { return QStringLiteral("You must enter the student name."); }
QString selectClassFromList() { return QStringLiteral("You must select class from the list."); }
QString enterAdmissionNumber() { return QStringLiteral("You must enter Admissin Number of the student."); }
QString enterRoll() { return QStringLiteral("You must enter Roll Number of the student."); }
// This wording rules out 0 and negative numbers, while rollNotWhole() asks only for a whole
// number. Keep each in step with the test that shows it.
QString admissionNotWhole() { return QStringLiteral("The Admission Number must be a whole number above 0."); }
QString admissionTaken() { return QStringLiteral("The entered Admission Number already exist."); }
QString rollNotWhole() { return QStringLiteral("The Roll Number must be a whole number."); }
// Names the class because the roll number is taken within that class; admissionTaken() names none.
QString rollTaken(const QString& className) {
    return QStringLiteral("The entered Roll Number already exist for the class: ") + className;
}
// The second sentence is a promise, made also by changesNotSaved(), studentNotDeleted() and
// studentsNotDeleted(): show them only when the failed step has left the stored rows as they were.
QString newStudentNotSaved() { return QStringLiteral("The new student could not be saved. Nothing was changed."); }
QString recordAdded() { return QStringLiteral("One record added successfully."); }
QString nothingFound() { return QStringLiteral("No record found based on given criteria."); }
QString findResultTitle() { return QStringLiteral("Find : Result"); }
// Sends the user back to a new search, not to a second try of the same step.
QString rowsOutOfStep() {
    return QStringLiteral("The student's rows do not match in every table. Please find the students again.");
}
QString editHint() {
    // The two \r characters divide the hint into three lines: what can be edited, what cannot, and
    // how to finish.
    return QStringLiteral("You can edit Student Name, Class and Roll only.\rAdmission No. cannot be edited.\r"
                          "Click on Save after editing.");
}
QString changesNotSaved() { return QStringLiteral("The changes could not be saved. Nothing was changed."); }
QString recordEdited() { return QStringLiteral("Current record edited and saved successfully."); }
QString deleteCurrentQuestion() { return QStringLiteral("Delete current record. Are you sure.....?"); }
QString studentNotDeleted() { return QStringLiteral("The student could not be deleted. Nothing was changed."); }
QString recordDeleted() { return QStringLiteral("Current record deleted successfully."); }
QString recordDeletedTitle() { return QStringLiteral("Record Deleted"); }
// The count is written in plain digits without separators: 1200 gives "Delete all the 1200
// records. Are you sure....?". It should be the number of students the deletion will cover, as the
// user agrees to that number.
QString deleteAllQuestion(int count) {
    return QStringLiteral("Delete all the ") + QString::number(count) + QStringLiteral(" records. Are you sure....?");
}
QString studentsNotDeleted() { return QStringLiteral("The students could not be deleted. Nothing was changed."); }
// Here the count is of what was deleted: 25 gives "Total 25 records deleted successfully."
QString recordsDeleted(int count) {
    return QStringLiteral("Total ") + QString::number(count) + QStringLiteral(" records deleted successfully.");
}

}  // namespace quenlo::students::texts
