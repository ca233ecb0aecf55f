#pragma once
// The messages of the report cards' print buttons, each with its title.

#include <QString>

namespace quenlo::reports {

struct CardNotice {
    QString text;
    QString title;
};

CardNotice noBookletStudentNotice();  // the booklet's button with no student chosen
CardNotice noProfileStudentNotice();  // the profile's button with no student chosen
CardNotice studentNotFoundNotice();
CardNotice bookletClassNotice();      // a loaded class outside 6-8
CardNotice profileClassNotice();      // a loaded class outside 9-10

// Reasons a loaded class gives no report cards (title "Attention").
QString noGradeRowsText(const QString& className);
QString noUpscaledRowsText(const QString& className);
QString missingRowText(const QString& studentName, const QString& admissionNumber, const QString& table);
QString classNotReadText();
QString attentionTitle();

}  // namespace quenlo::reports
