#include "reports/report_card_texts.h"

namespace quenlo::reports {

CardNotice noBookletStudentNotice() {
    return {QStringLiteral("Select the student for printing."), QStringLiteral("Attention!")};
}

CardNotice noProfileStudentNotice() {
    return {QStringLiteral("Select the student from the drop down."), QStringLiteral("Caution")};
}

CardNotice studentNotFoundNotice() {
    return {QStringLiteral("Record for selected student not found."), QStringLiteral("Attention")};
}

CardNotice bookletClassNotice() {
    return {QStringLiteral("The report card booklet is printed for classes 6 to 8 only."), attentionTitle()};
}

CardNotice profileClassNotice() {
    return {QStringLiteral("The performance profile is printed for classes 9 and 10 only."), attentionTitle()};
}

QString noGradeRowsText(const QString& className) {
    return QStringLiteral("No grades found for the Class : ") + className +
           QStringLiteral(". Convert its marks before printing report cards.");
}

QString noUpscaledRowsText(const QString& className) {
    return QStringLiteral("No upscaled grades found for the Class : ") + className +
           QStringLiteral(". Convert its marks before printing report cards.");
}

QString missingRowText(const QString& studentName, const QString& admissionNumber, const QString& table) {
    return QStringLiteral("The report cards cannot be printed: ") + studentName + QStringLiteral(" (Adm. No ") +
           admissionNumber + QStringLiteral(") has no row in ") + table + QStringLiteral(".");
}

QString classNotReadText() { return QStringLiteral("The class could not be read."); }
QString attentionTitle() { return QStringLiteral("Attention"); }

}  // namespace quenlo::reports
