/*
 * Reads the class number out of a class name and uses it to list the classes within a bound.
 * classList loads the names, sorts them and then drops those outside the bound; removal keeps the
 * sorted order.
 */
#include "data/class_numbers.h"

#include "data/column_types.h"
#include "data/data_control.h"
#include "data/numbers.h"

#include <algorithm>

namespace quenlo::classes {

// The last two characters are cut off and the rest is read as a number: "10-A" gives 10. A name
// shorter than two characters, or one without a number, gives 0 and therefore counts as primary
// and as below 6.
int classNumber(const QString& className) {
    const QStringView classPart =
        className.size() >= 2 ? QStringView(className).left(className.size() - 2) : QStringView();
    // A class part too large for a whole number counts as no number.
    const auto whole = numbers::toInt16(numbers::numericValue(classPart));
    return whole ? *whole : 0;
}

bool isPrimary(const QString& className) { return classNumber(className) < 6; }

bool meetsBound(int number, ClassBound bound) {
    switch (bound) {
    case ClassBound::Any:
        return true;
    case ClassBound::Above5:
        return number > 5;
    case ClassBound::SixToEight:
        return number >= 6 && number <= 8;
    case ClassBound::Above8:
        return number > 8;
    case ClassBound::Below6:
        return number < 6;
    }
    return true;
}

void classFilter(QStringList& list, ClassBound bound) {
    qsizetype position = 0;
    while (position != list.size()) {
        if (meetsBound(classNumber(list.at(position)), bound)) {
            ++position;
        } else {
            // The entry that moves up into this position is tested next.
            list.removeAt(position);
        }
    }
}

QStringList classList(ClassBound bound) { return classList(data::Database::shared(), bound); }

QStringList classList(data::Database& db, ClassBound bound) {
    data::DataControl classes(nullptr, &db);
    classes.setRecordSource(QStringLiteral("SELECT ClassName FROM ClassDetails"));
    QStringList list;
    // A failed read gives an empty list, which looks the same as having no classes.
    if (!classes.refresh()) return list;
    for (int row = 0; row < classes.recordCount(); ++row) {
        const QVariant name = classes.valueAt(row, 0);
        if (!data::isNull(name)) list << name.toString();
    }
    // Sorted as a sorted list box sorts: case aside, then exactly.
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    classFilter(list, bound);
    return list;
}

}  // namespace quenlo::classes
