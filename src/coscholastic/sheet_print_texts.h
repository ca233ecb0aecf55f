#pragma once
// The row texts that the printed sheets type themselves. Some differ from the
// window's captions (a colon, a bracket, an apostrophe, a blank), and the
// printed sheet keeps its own wording.

#include "coscholastic/sheet_area.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace quenlo::coscholastic {

// Per block, every row of its table in order: the indicators, then the
// average and grade labels. Empty for the life skills of classes 6-8, whose
// rows come from the database.
QVector<QStringList> printRowTexts(AreaId area);

// The area's name in the printed document's file name.
QString printoutName(AreaId area);

}  // namespace quenlo::coscholastic
