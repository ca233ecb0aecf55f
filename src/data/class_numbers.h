#pragma once
// Class numbers and the class lists: which section a class belongs to, and
// which classes a screen offers.

#include <QString>
#include <QStringList>

namespace quenlo::data {
class Database;
}

namespace quenlo::classes {

// The numeric value of the name without its last two characters (the hyphen
// and the section), made whole: 6-A gives 6, 10-B gives 10, "X-A" gives 0.
int classNumber(const QString& className);

// Below 6 is the primary section.
bool isPrimary(const QString& className);

// The one bound by which a screen trims its class list.
enum class ClassBound { Any, Above5, SixToEight, Above8, Below6 };

bool meetsBound(int number, ClassBound bound);

// Removes, in place and keeping the order, every class whose number fails the bound.
void classFilter(QStringList& list, ClassBound bound);

// Every ClassName of ClassDetails, sorted as text (10-A before 6-A), then
// trimmed to the bound. Empty when the table cannot be read.
QStringList classList(data::Database& db, ClassBound bound = ClassBound::Any);
// The same on the shared connection.
QStringList classList(ClassBound bound = ClassBound::Any);

}  // namespace quenlo::classes
