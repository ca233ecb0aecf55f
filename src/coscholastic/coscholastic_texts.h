/*
 * Holds the co-scholastic messages and titles as inline constants, so the files that include it
 * share one copy of each. Some are complete sentences, while others are patterns with numbered
 * places or beginnings that the caller has to complete before showing them.
 */
#pragma once
// Every message of the co-scholastic sheets and the self-awareness window.

#include <QString>

namespace quenlo::coscholastic::texts {

inline const QString kInformation = QStringLiteral("Information");
inline const QString kAttention = QStringLiteral("Attention");

inline const QString kSelectClass = QStringLiteral("Please select class from the list.");
inline const QString kSelectClassTitle = QStringLiteral("Select Class");
inline const QString kNoStudentsAsPerCriteria = QStringLiteral("No student record found as per above criteria.");
// Ends in a colon and a space for the class name to be appended; it has no numbered place, so
// arg() would not insert it. The next text is complete without a name.
inline const QString kNoStudentsForClass = QStringLiteral("No student record found for the Class : ");
inline const QString kNoStudentsForSelectedClass = QStringLiteral("No student record found for the selected class.");
inline const QString kRecordNotFound = QStringLiteral("Record not found.");
inline const QString kSaved = QStringLiteral("Current record saved successfully.");
inline const QString kSavedTitle = QStringLiteral("Record Saved");

inline const QString kMarkAboveFive = QStringLiteral("Marks cannot be greater than 5.");
inline const QString kMarkNotANumber = QStringLiteral("Marks must be a number from 0 to 5.");
// A mark above 5 or below 0 that Save will not count: the mark's message, then its indicator.
inline const QString kMarkOutOfRange = QStringLiteral("%1\nIndicator: %2\nThe sheet was not saved.");
// This and the next are questions, so they need a dialog that offers a choice.
inline const QString kClearCells = QStringLiteral("Clear all cells. Are you sure...?");
inline const QString kClearTexts = QStringLiteral("Clear all textbox. Are you sure...?");

inline const QString kTooManyBlocks = QStringLiteral("Invalid Entry. You have entered marks in more than two columns.");
inline const QString kTooManyBlocksTitle = QStringLiteral("Error Entry");
// Reports a half-done result: the marks are kept. It cannot stand in for the texts below that say
// the sheet was not saved.
inline const QString kFinalGradeNotUpdated =
    QStringLiteral("The marks were saved, but FinalGrade was not updated.");

// Promises that nothing changed, so it fits only a save that left no partial writes behind.
inline const QString kSheetNotSaved = QStringLiteral("The sheet could not be saved. Nothing was changed.");
inline const QString kStudentGone =
    QStringLiteral("The student is no longer in the class. The sheet was not saved.");
// Followed by the student's name and admission number.
inline const QString kNoFinalGradeRow = QStringLiteral("FinalGrade has no row for the student %1 (Adm No. %2). "
                                                       "The sheet was not saved.");
// Unlike kSheetNotSaved, makes no statement about what the database now holds.
inline const QString kRecordNotSaved = QStringLiteral("The current record could not be saved.");
inline const QString kClassNotRead = QStringLiteral("The class could not be read.");
inline const QString kDocumentNotWritten = QStringLiteral("The document could not be written.");

}  // namespace quenlo::coscholastic::texts
