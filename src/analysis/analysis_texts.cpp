/*
 * Supplies the wording of the result analysis. Titles and captions come from one table that is
 * indexed by the position of the scope, while the messages are put together from the class,
 * subject or numbers handed in.
 */
#include "analysis/analysis_texts.h"

#include <array>

namespace quenlo::analysis {
namespace {

// The title heads an analysis or a chart, and the caption is the shorter text for a button.
struct ScopeTexts {
    const char* title;
    const char* caption;
};

// In the order of schema::kScopes.
constexpr std::array<ScopeTexts, schema::kScopeCount> kTexts{{
    {"Formative Assessment - 1", "FA-1"},
    {"Formative Assessment - 2", "FA-2"},
    {"Summative Assessment - 1", "SA-1"},
    {"Term - 1", "Term 1 [FA1 + FA2 + SA1]"},
    {"Formative Assessment - 3", "FA-3"},
    {"Formative Assessment - 4", "FA-4"},
    {"Summative Assessment - 2", "SA-2"},
    {"Term - 2", "Term 2 [FA3 + FA4 + SA2]"},
    {"Formative Assessment [1-4] Overall", "FA Overall [FA1 to FA4]"},
    {"Summative Assessment [1-2] Overall", "SA Overall [SA1 + SA2]"},
    {"Overall [FAs+SAs]", "Complete Overall [All FAs and SAs]"},
}};

}  // namespace

// The row is found by position alone, so a scope added or moved in schema::kScopes needs the same
// change in kTexts. The compiler would accept a table with too few rows and leave their pointers
// null.
QString scopeTitle(schema::Scope scope) {
    return QString::fromLatin1(kTexts[size_t(schema::indexOf(scope))].title);
}

QString scopeCaption(schema::Scope scope) {
    return QString::fromLatin1(kTexts[size_t(schema::indexOf(scope))].caption);
}

QString noStudentsText(const QString& typedClass) {
    return QStringLiteral("No student record found for the Class : ") + typedClass;
}

QString chartNoClassText(const QString& className) {
    return QStringLiteral("No class details found for the Class : ") + className;
}

QString chartMarkUnreadableText(const QString& subject) {
    return QStringLiteral("The FA-1 mark of ") + subject + QStringLiteral(" is not a number.");
}

// arg() fills the lowest marker first, so the total has to be passed before the number of
// students.
QString scoreTip(int totalScore, int students) {
    return QStringLiteral("Total Score [%1] / No. of Students [%2]").arg(totalScore).arg(students);
}

}  // namespace quenlo::analysis
