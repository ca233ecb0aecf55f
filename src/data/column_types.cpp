/*
 * Sorts a column's declared type into a kind and converts values between the form the program uses
 * and the form the column stores. toStoredValue() converts on the way in, helped by functions that
 * read a number, a whole number within a range or a date out of a variant, and fromStoredValue()
 * converts on the way out. A refusal is an empty optional, which is not the same as an optional
 * holding Null. The functions share no state.
 */
#include "data/column_types.h"

#include "data/numbers.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace quenlo::data {
namespace {

// Text has to pass isNumber() before it is converted. A bool counts as -1 or 0 here, so true is
// stored as -1 in a Long column but as 1 in a Boolean one. A double that is infinite or NaN is
// refused.
std::optional<double> numberOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString();
        if (!numbers::isNumber(s)) return std::nullopt;
        return numbers::numericValue(QStringView(s));
    }
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? -1.0 : 0.0;
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

// The range is tested after the rounding, so for an Integer column 32767.4 becomes 32767 and fits,
// while 32768 is refused. The test also has to precede the cast, which is undefined for a double
// beyond qlonglong.
std::optional<QVariant> wholeNumber(const QVariant& value, double low, double high) {
    const auto d = numberOf(value);
    if (!d) return std::nullopt;
    const double r = numbers::roundHalfEven(*d, 0);
    if (r < low || r > high) return std::nullopt;
    return QVariant(qlonglong(r));
}

std::optional<QDateTime> dateOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate) return value.toDate().startOfDay();
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime();
    const QString s = value.toString().trimmed();
    // The first format that fits wins, and those with slashes put the day first, so 03/04/2024 is
    // 3 April.
    for (const char* format : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd-MM-yyyy", "d-M-yyyy", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(s, QString::fromLatin1(format));
        if (d.isValid()) return d.startOfDay();
    }
    const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (dt.isValid()) return dt;
    return std::nullopt;
}

bool isBlankText(const QVariant& v) {
    return v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
}

}  // namespace

// Prefix tests let a precision follow the name, as in NUMERIC(10,2). INTEGER begins with INT and
// so gives Long; the kind named Integer is the 16-bit one. A column declared without a type counts
// as text.
ColumnKind columnKindOf(const QString& declaredType) {
    const QString t = declaredType.trimmed().toUpper();
    if (t.startsWith(u"SMALLINT") || t == u"SHORT" || t == u"BYTE") return ColumnKind::Integer;
    if (t.startsWith(u"INT") || t == u"LONG" || t.startsWith(u"BIGINT")) return ColumnKind::Long;
    if (t.startsWith(u"DOUBLE") || t.startsWith(u"REAL") || t.startsWith(u"FLOAT") || t == u"SINGLE" ||
        t.startsWith(u"NUMERIC") || t.startsWith(u"DECIMAL"))
        return ColumnKind::Double;
    if (t.startsWith(u"DATE") || t.startsWith(u"TIME")) return ColumnKind::DateTime;
    if (t.startsWith(u"BOOL") || t == u"YESNO" || t == u"BIT") return ColumnKind::Boolean;
    if (t.isEmpty() || t.contains(u"CHAR") || t.startsWith(u"TEXT") || t == u"MEMO" || t.startsWith(u"CLOB"))
        return ColumnKind::Text;
    return ColumnKind::Other;
}

std::optional<QVariant> toStoredValue(ColumnKind kind, const QVariant& value) {
    if (isNull(value)) return QVariant();
    switch (kind) {
    case ColumnKind::Text:
        if (value.typeId() == QMetaType::QString) return value;
        if (value.typeId() == QMetaType::QDate) return QVariant(value.toDate().toString(QStringLiteral("dd/MM/yyyy")));
        // Tested before numberOf(), which would turn true into the text of -1.
        if (value.typeId() == QMetaType::Bool) return QVariant(value.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
        if (auto d = numberOf(value)) return QVariant(numbers::textForm(*d));
        return QVariant(value.toString());
    case ColumnKind::Long:
        if (isBlankText(value)) return QVariant();
        return wholeNumber(value, -2147483648.0, 2147483647.0);
    case ColumnKind::Integer:
        if (isBlankText(value)) return QVariant();
        return wholeNumber(value, -32768, 32767);
    case ColumnKind::Double: {
        if (isBlankText(value)) return QVariant();
        const auto d = numberOf(value);
        if (!d) return std::nullopt;
        return QVariant(*d);
    }
    case ColumnKind::DateTime: {
        if (isBlankText(value)) return QVariant();
        const auto dt = dateOf(value);
        if (!dt) return std::nullopt;
        // Midnight is taken as a plain date and stored without a time: 03/04/2024 gives
        // 2024-04-03, while half past ten that day gives 2024-04-03 10:30:00.
        if (dt->time() == QTime(0, 0)) return QVariant(dt->date().toString(Qt::ISODate));
        return QVariant(dt->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    case ColumnKind::Boolean: {
        if (isBlankText(value)) return QVariant();
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed().toLower();
            // Text other than these words has to be a number: 2 is stored as 1, and maybe is
            // refused.
            if (s == u"true" || s == u"yes") return QVariant(qlonglong(1));
            if (s == u"false" || s == u"no") return QVariant(qlonglong(0));
        }
        const auto d = numberOf(value);
        if (!d) return std::nullopt;
        return QVariant(qlonglong(*d != 0 ? 1 : 0));
    }
    case ColumnKind::Other:
        return value;
    }
    return std::nullopt;
}

QVariant fromStoredValue(ColumnKind kind, const QVariant& stored) {
    if (isNull(stored)) return QVariant();
    switch (kind) {
    case ColumnKind::DateTime: {
        const QString s = stored.toString();
        const QDate d = QDate::fromString(s, Qt::ISODate);
        if (d.isValid()) return d;
        const QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return dt.isValid() ? QVariant(dt) : stored;
    }
    case ColumnKind::Boolean:
        // A stored -1 reads as true just as 1 does.
        return QVariant(stored.toLongLong() != 0);
    default:
        return stored;
    }
}

}  // namespace quenlo::data
