/*
 * Builds the names of array elements and splits them back into base and index.
 */
#include "ui/control_array.h"

#include <QRegularExpression>

namespace quenlo::ui {

QString arrayName(const QString& base, int index) {
    return base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

std::optional<ArrayElementName> parseArrayName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^(.+)\\((-?\\d+)\\)$"));
    const auto m = re.match(name);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const int index = m.captured(2).toInt(&ok);
    // Digits beyond the range of int, as in "Text1(99999999999)", make no element name.
    if (!ok) return std::nullopt;
    return ArrayElementName{m.captured(1), index};
}

}  // namespace quenlo::ui
