#pragma once
// The messages of the secondary report window.

#include <QString>

namespace quenlo::reports {

inline constexpr const char* kInformationTitle = "Information";
inline constexpr const char* kAttentionTitle = "Attention";
inline constexpr const char* kClassReadFailedText = "The class could not be read.";
inline constexpr const char* kStudentNotFoundText = "Record for selected student not found.";

// The window's class message: no students, or no class it prints for.
QString noStudentsText(const QString& typedClass);
// The title of a refused Go's reason.
QString refusalTitle(const QString& reason);
// A printout that needs a table row the student lacks.
QString missingRowText(const QString& studentName, const QString& table);

}  // namespace quenlo::reports
