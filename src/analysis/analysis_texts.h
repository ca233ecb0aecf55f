#pragma once
// The texts of the result analysis: scope titles, button captions and messages.

#include "data/school_schema.h"

#include <QString>

namespace quenlo::analysis {

// "Formative Assessment - 1", "Term - 1", "Overall [FAs+SAs]" ...
QString scopeTitle(schema::Scope scope);
// "FA-1", "Term 1 [FA1 + FA2 + SA1]" ...
QString scopeCaption(schema::Scope scope);

inline constexpr char kSubjectsHead[] = "Subjects";
inline constexpr char kScoreHead[] = "Subject Score";
inline constexpr char kTitleLead[] = "Result Analysis for the Examination:";

// "No student record found for the Class : 6-A", titled "Information".
QString noStudentsText(const QString& typedClass);
inline constexpr char kNoStudentsTitle[] = "Information";
inline constexpr char kReadFailedText[] = "The class could not be read.";
inline constexpr char kAttentionTitle[] = "Attention";

// Why the marks chart cannot chart, titled "Attention".
inline constexpr char kChartNoStudentText[] = "There is no student to chart.";
QString chartNoClassText(const QString& className);  // "No class details found for the Class : 6-A"
QString chartMarkUnreadableText(const QString& subject);  // "The FA-1 mark of Hindi is not a number."

// "Total Score [53] / No. of Students [6]"
QString scoreTip(int totalScore, int students);

}  // namespace quenlo::analysis
