#pragma once
// The declared type of a column and how a value is made to fit it.

#include <QString>
#include <QVariant>
#include <optional>

namespace quenlo::data {

enum class ColumnKind { Text, Long, Integer, Double, DateTime, Boolean, Other };

// From the type a column was declared with ("SMALLINT", "DOUBLE", ...).
ColumnKind columnKindOf(const QString& declaredType);

// The value as the column stores it, or nothing when the type refuses it
// (text that is not a number into a number column). Null and blank text give
// Null for every kind but text.
std::optional<QVariant> toStoredValue(ColumnKind kind, const QVariant& value);

// A stored value as the program reads it: dates as QDate/QDateTime, Yes/No as bool.
QVariant fromStoredValue(ColumnKind kind, const QVariant& stored);

// A value is Null when it holds nothing; the empty text is not Null.
inline bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

}  // namespace quenlo::data
