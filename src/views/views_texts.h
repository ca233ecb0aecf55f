#pragma once
// The texts the views and their printouts show.

#include <QString>

namespace quenlo::views::texts {

inline const QString kClassNotRead = QStringLiteral("The class could not be read.");
inline const QString kAttention = QStringLiteral("Attention");

// The names of the documents; the student's name or the class follows.
QString documentName(int view, const QString& who);

}  // namespace quenlo::views::texts
