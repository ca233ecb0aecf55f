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

}  // namespace quenlo::marks::texts
