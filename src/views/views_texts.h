#pragma once
// The texts the views and their printouts show.

#include <QString>

namespace quenlo::views::texts {

// The names of the documents; the student's name or the class follows.
QString documentName(int view, const QString& who);

}  // namespace quenlo::views::texts
