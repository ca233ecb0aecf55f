#pragma once
// The row of signatories at the foot of a document: a one-row table of
// bracketed labels, some cells left empty as spacers.

#include "documents/word_report_writer.h"

#include <QString>
#include <QVector>

namespace quenlo::documents {

struct SignatureCell {
    double width = 0;  // points
    QString text;      // empty for a spacer; "\r" before a name
};

struct SignatureRowForm {
    int emptyParagraphsBefore = 0;
    bool centredOnPage = false;
    QVector<SignatureCell> cells;
};

// Class teacher, a spacer, examination in-charge and principal, four 125 pt cells.
SignatureRowForm firstSignatureRow();
// Class teacher and principal with their names, 150, 100 and 150 pt, centred.
SignatureRowForm secondSignatureRow(const QString& classTeacher, const QString& principal);

// The slips' row: the class teacher, the examination in-charge and the
// principal, each bracketed above the role, three 160 pt cells.
SignatureRowForm slipSignatureRow(const QString& classTeacher, const QString& examIncharge, const QString& principal);

// Types the empty paragraphs, centres, and adds the row in plain text; the
// cursor ends on the line below it.
void addSignatureRow(WordReportWriter& w, const SignatureRowForm& form);

}  // namespace quenlo::documents
