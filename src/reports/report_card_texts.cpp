/*
 * Builds the fixed notices, a text and a title each, for print requests that can't go ahead. The
 * two for a missing student carry their own titles, while the class notices share kAttentionTitle.
 */
#include "reports/report_card_texts.h"

#include "reports/reports_texts.h"

namespace quenlo::reports {

CardNotice noBookletStudentNotice() {
    return {QStringLiteral("Select the student for printing."), QStringLiteral("Attention!")};
}

CardNotice noProfileStudentNotice() {
    return {QStringLiteral("Select the student from the drop down."), QStringLiteral("Caution")};
}

// reportCardsOf passes on only the text as its failure reason, so the title set here doesn't
// travel with it.
CardNotice bookletClassNotice() {
    return {QStringLiteral("The report card booklet is printed for classes 6 to 8 only."),
            QString::fromLatin1(kAttentionTitle)};
}

CardNotice profileClassNotice() {
    return {QStringLiteral("The performance profile is printed for classes 9 and 10 only."),
            QString::fromLatin1(kAttentionTitle)};
}

CardNotice juniorRecordClassNotice() {
    return {QStringLiteral("The teachers' record is printed for classes 6 to 8 only."),
            QString::fromLatin1(kAttentionTitle)};
}

CardNotice seniorRecordClassNotice() {
    return {QStringLiteral("The teachers' record is printed for classes 9 and 10 only."),
            QString::fromLatin1(kAttentionTitle)};
}

}  // namespace quenlo::reports
