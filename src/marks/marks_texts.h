#pragma once
// The messages of the marks screens, word for word as the users know them.

#include <QString>

namespace quenlo::marks::texts {

QString attention();       // "Attention"
QString selectionError();  // the title of a refused choice
QString selectClass();
QString selectExam();
QString selectSubject();
QString noRows();
QString noRowsTitle();
QString rowNotSaved();
QString marksNotRead();
QString confirmClearAll();
QString confirmClearAllTitle();
QString marksNotCleared();
// Why a one-student screen writes nothing while a box holds a typed negative mark.
QString negativeMark(const QString& boxName, double maximum);

}  // namespace quenlo::marks::texts
