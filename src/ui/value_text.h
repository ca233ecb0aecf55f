#pragma once
// How a stored value reads in a box or a grid cell.

#include <QString>
#include <QVariant>

namespace quenlo::ui {

// Null shows empty; numbers in their shortest decimal form; Yes/No as
// "True"/"False"; dates through the display format ("dd/MM/yyyy" when none
// is given). With a format, a text that reads as a day-first or ISO date is
// shown through it too, as a stored "05-03-2010" shows as "05/03/2010"; any
// other text shows as stored.
QString displayText(const QVariant& value, const QString& dateFormat = {});

}  // namespace quenlo::ui
