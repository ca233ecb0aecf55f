#pragma once
// The texts of the primary section: the entry screens' beyond those every
// one-student screen shares, and the report window's.

#include <QString>
#include <QStringList>

namespace quenlo::primary::texts {

inline QString evaluationName(int evaluation) { return QStringLiteral("Evaluation-%1").arg(evaluation); }

// Names the evaluations whose rows could not be written; nothing of the student was saved.
inline QString evaluationsNotSaved(const QStringList& evaluations) {
    QString names = evaluations.join(QStringLiteral(", "));
    const qsizetype last = names.lastIndexOf(QStringLiteral(", "));
    if (last >= 0) names.replace(last, 2, QStringLiteral(" and "));
    return QStringLiteral("The current record was not saved: ") + names +
           QStringLiteral(" could not be written. Nothing of this student was saved.");
}

// The report window's.
inline QString noStudentsText(const QString& typedClass) {
    return QStringLiteral("No student record found for the Class : ") + typedClass;
}
inline const QString kNoStudentsTitle = QStringLiteral("Information");
inline const QString kSelectStudentText = QStringLiteral("Select a student from the list.");
inline const QString kSelectStudentTitle = QStringLiteral("Select Student");
inline const QString kAttentionTitle = QStringLiteral("Attention");
inline const QString kClassNotRead = QStringLiteral("The class could not be read.");
// The evaluation as its grade-slip button names it.
inline QString evaluationCaption(int evaluation) { return QStringLiteral("Evaluation - %1").arg(evaluation); }
// A student of the printed rows without the record of an evaluation that the document needs.
inline QString missingEvaluationText(int evaluation, const QString& student, const QString& admNo) {
    return QStringLiteral("The student %1 (Adm No. %2) has no record of %3. Nothing was printed.")
        .arg(student, admNo, evaluationCaption(evaluation));
}
// ... or without a record of the Student Profile screen.
inline QString missingProfileText(const QString& student, const QString& admNo) {
    return QStringLiteral("The student %1 (Adm No. %2) has no record in Student Profile. Nothing was printed.")
        .arg(student, admNo);
}
// An evaluation the document prints that holds no record of the class.
inline QString noEvaluationRecordsText(int evaluation, const QString& className) {
    return QStringLiteral("No record of %1 was found for the Class : %2. Nothing was printed.")
        .arg(evaluationCaption(evaluation), className);
}

inline QString moveFirstTip() { return QStringLiteral("Move to first record"); }
inline QString movePreviousTip() { return QStringLiteral("Move one record previous."); }
inline QString moveNextTip() { return QStringLiteral("Move one record next."); }
inline QString moveLastTip() { return QStringLiteral("Move to last record."); }

}  // namespace quenlo::primary::texts
