#pragma once
// A stored value as a printout types it: as stored, turned into text and
// nothing else.

#include <QString>
#include <QVariant>

namespace quenlo::documents {

// Null gives the null text (nothing is typed); whole numbers in plain decimal
// form (507, never " 507" or "507.0"); other numbers in their shortest form;
// texts unchanged.
QString fieldText(const QVariant& value);

}  // namespace quenlo::documents
