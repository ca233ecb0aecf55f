/*
 * Turns a stored value into display text by its QVariant type. Null becomes an empty string before
 * the type is looked at, and a type without a case of its own falls back on QVariant's own text.
 */
#include "ui/value_text.h"

#include "data/column_types.h"
#include "data/numbers.h"

#include <QDate>
#include <QDateTime>

namespace quenlo::ui {
namespace {

const QString kDefaultDateFormat = QStringLiteral("dd/MM/yyyy");

QDate dateInText(const QString& text) {
    const QString s = text.trimmed();
    // Day comes before month except in the ISO form, so "05-03-2010" is 5 March. The whole trimmed
    // text must fit a form, so "5/3/2010 x" is no date.
    for (const char* format : {"dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy", "d-M-yyyy", "dd.MM.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(s, QString::fromLatin1(format));
        if (d.isValid()) return d;
    }
    return {};
}

}  // namespace

QString displayText(const QVariant& value, const QString& dateFormat) {
    if (data::isNull(value)) return QString();
    const QString format = dateFormat.isEmpty() ? kDefaultDateFormat : dateFormat;
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString s = value.toString();
        // Text is searched for a date just when the caller names a format.
        if (dateFormat.isEmpty()) return s;
        const QDate d = dateInText(s);
        return d.isValid() ? d.toString(dateFormat) : s;
    }
    case QMetaType::QDate:
        return value.toDate().toString(format);
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dateFormat.isEmpty()) return dt.toString(dateFormat);
        // A time of exactly midnight counts as no time, so the date stands alone.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(format);
        return dt.toString(format + QStringLiteral(" HH:mm:ss"));
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return numbers::textForm(value.toDouble());
    default:
        return value.toString();
    }
}

}  // namespace quenlo::ui
