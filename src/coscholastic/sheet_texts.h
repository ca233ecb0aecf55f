#pragma once
// The fixed texts of each sheet: the heading over the row labels before a
// cell first takes the focus, the column heads, the name of each block as the
// focus shows it, and each block's indicator texts row by row. The life-skills
// sheet of classes 6-8 reads its indicator texts from N1DIText instead.

#include "coscholastic/sheet_area.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace quenlo::data {
class Database;
}

namespace quenlo::coscholastic {

struct SheetTexts {
    QString header;
    QStringList columnHeads;
    QStringList blockNames;
    QVector<QStringList> indicators;  // per block; empty where the database holds them
};

const SheetTexts& sheetTexts(AreaId id);

// The first `count` DICText of N1DIText in DISNO order, one a cell of the
// life skills of classes 6-8; a text that cannot be read is empty.
QStringList loadLifeSkillsTexts(data::Database& db, int count);

// The indicator a cell marks, as the sheet names it: its block's name (on a
// sheet of several) and the row's indicator text; `lifeSkillsTexts` are the
// texts read from N1DIText.
QString cellIndicator(const SheetArea& area, int cell, const QStringList& lifeSkillsTexts = {});

// The average and grade rows' labels.
inline const QString kAverageLabel = QStringLiteral("Average Points:");
inline const QString kGradeLabel = QStringLiteral("Grade:");

}  // namespace quenlo::coscholastic
