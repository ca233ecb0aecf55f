#pragma once
// The texts of the primary entry screens beyond those every one-student screen shares.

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

inline QString moveFirstTip() { return QStringLiteral("Move to first record"); }
inline QString movePreviousTip() { return QStringLiteral("Move one record previous."); }
inline QString moveNextTip() { return QStringLiteral("Move one record next."); }
inline QString moveLastTip() { return QStringLiteral("Move to last record."); }

}  // namespace quenlo::primary::texts
