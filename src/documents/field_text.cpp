/*
 * Picks the text form by the value's stored type, not its column, after nulls are sorted out.
 */
#include "documents/field_text.h"

#include "data/column_types.h"
#include "data/numbers.h"

namespace quenlo::documents {

QString fieldText(const QVariant& value) {
    // Must come first: a null integer would otherwise convert to 0 and print as "0".
    if (data::isNull(value)) return QString();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return numbers::textForm(value.toDouble());
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // QVariant's own conversion; a type it cannot convert gives an empty string.
    default: return value.toString();
    }
}

}  // namespace quenlo::documents
