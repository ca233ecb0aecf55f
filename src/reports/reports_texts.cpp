/*
 * Builds the messages that name a class, student or table, and picks a refusal's title.
 */
#include "reports/reports_texts.h"

namespace quenlo::reports {

QString noStudentsText(const QString& typedClass) {
    return QStringLiteral("No student record found for the Class : ") + typedClass;
}

// The reason is recognised by its exact text: any rewording on the way here changes the title.
QString refusalTitle(const QString& reason) {
    return QString::fromLatin1(reason == QLatin1String(kClassReadFailedText) ? kAttentionTitle : kInformationTitle);
}

QString missingRowText(const QString& studentName, const QString& table) {
    return QStringLiteral("The student ") + studentName + QStringLiteral(" has no row in ") + table +
           QStringLiteral(". Nothing was printed.");
}

}  // namespace quenlo::reports
