/*
 * Joins a document name, picked by the view's number in MarksView order, and a student or class: 2
 * and "9-A" give "Scholastic Grades - 9-A".
 */
#include "views/views_texts.h"

#include <array>

namespace quenlo::views::texts {

QString documentName(int view, const QString& who) {
    static const std::array<const char*, 3> names{"Consolidated Original Marks", "Consolidated Converted Marks",
                                                  "Scholastic Grades"};
    const QString name = QString::fromLatin1(names[size_t(view)]);
    return name + QStringLiteral(" - ") + who;
}

}  // namespace quenlo::views::texts
