/*
 * Works out which columns the marks grid shows for a chosen exam and subject, without touching the
 * database. planGrid checks the two box texts against the class details and returns either a plan
 * or the reason for refusing. A formative plan covers the activities of one subject, a summative
 * plan one mark for each used subject. Both begin with the same three key columns.
 */
#include "marks/marks_grid_plan.h"

#include "data/database.h"

#include <QStringList>

namespace quenlo::marks {
namespace {

constexpr int kActivityWidth = 1500;
constexpr int kSubjectWidth = 1200;

QString maximumText(qint16 maximum) { return QString::number(maximum); }

// These three columns take indexes 0 to 2, and activityColumn counts on that: activity 1 is at 2 +
// 1 = 3.
void addKeyColumns(MarksGridPlan& plan) {
    plan.columns.push_back({QStringLiteral("Roll"), QStringLiteral("Roll"), 550, true, true, true, 0});
    plan.columns.push_back({QStringLiteral("AdmNo"), QStringLiteral("Adm No."), 1000, true, true, true, 0});
    plan.columns.push_back({QStringLiteral("StudentName"), QStringLiteral("Student Name"), 2000, false, true, true, 0});
}

QString title(const QString& className, Exam exam, const QString& subject) {
    return QStringLiteral("Class: ") + className + QStringLiteral("       Exam: ") + schema::examKey(exam) +
           QStringLiteral("       Subject: ") + subject;
}

MarksGridPlan formativePlan(const ClassMarksDetails& d, Exam exam, int slot) {
    MarksGridPlan plan;
    plan.className = d.className;
    plan.exam = exam;
    plan.slot = slot;
    plan.mode = GridMode::Formative;
    plan.title = title(d.className, exam, schema::slotKey(slot) + QStringLiteral(" : ") + d.subject(slot));
    plan.examMaximum = d.examMaximum(exam);
    addKeyColumns(plan);
    for (int j = 1; j <= schema::kActivityCount; ++j) {
        const qint16 max = d.activityMaximum(exam, j);
        plan.activityMaxima[size_t(j - 1)] = max;
        // An activity with maximum 0 is added but not shown, so the later columns keep their fixed
        // indexes.
        plan.columns.push_back({schema::activityMarkColumn(exam, slot, j),
                                d.activityName(exam, j) + QStringLiteral(" [") + maximumText(max) + u']',
                                kActivityWidth, true, false, max != 0, max});
    }
    // Must be added last, since totalColumn() returns the last index. It is locked against typing.
    plan.columns.push_back({schema::rawMarkColumn(exam, slot),
                            QStringLiteral("Total [") + maximumText(plan.examMaximum) + u']', kActivityWidth, true,
                            true, true, plan.examMaximum});
    return plan;
}

// The slot stays 0, as the plan covers several subjects. Position does not give the slot: with
// slots 1 and 3 used, slot 3 is at index 4.
MarksGridPlan summativePlan(const ClassMarksDetails& d, Exam exam) {
    MarksGridPlan plan;
    plan.className = d.className;
    plan.exam = exam;
    plan.mode = GridMode::Summative;
    plan.title = title(d.className, exam, QStringLiteral("All Subjects"));
    plan.examMaximum = d.examMaximum(exam);
    addKeyColumns(plan);
    // Each column is captioned from its own slot, wherever the unused slots stand.
    for (int slot = 1; slot <= schema::kSlotCount; ++slot) {
        if (!d.usesSlot(slot)) continue;
        plan.columns.push_back(
            {schema::rawMarkColumn(exam, slot), d.subject(slot), kSubjectWidth, true, false, true, plan.examMaximum});
    }
    return plan;
}

}  // namespace

QString MarksGridPlan::selectList() const {
    QStringList names;
    // Hidden columns are included, so the query's columns match the plan's indexes.
    for (const MarksGridColumn& c : columns) names << c.field;
    return data::quotedList(names);
}

GridChoice planGrid(const ClassMarksDetails& details, const QString& examText, const QString& subjectText) {
    // Tested before the exact key, so "XY" is reported as NotAnExam, while a text such as "FA9"
    // passes here and is refused as Exam.
    if (!examText.startsWith(QStringLiteral("FA")) && !examText.startsWith(QStringLiteral("SA")))
        return {std::nullopt, GridRefusal::NotAnExam};
    const std::optional<Exam> exam = schema::examOfKey(examText);
    if (!exam) return {std::nullopt, GridRefusal::Exam};
    // A summative exam ignores the subject text but needs at least one used slot, or the grid
    // would have no mark columns.
    if (!schema::isFormative(*exam)) {
        bool anyUsed = false;
        for (int slot = 1; slot <= schema::kSlotCount; ++slot) anyUsed = anyUsed || details.usesSlot(slot);
        if (!anyUsed) return {std::nullopt, GridRefusal::Subject};
        return {summativePlan(details, *exam), GridRefusal::None};
    }
    const std::optional<int> slot = schema::slotOfSubjectText(subjectText);
    // A known slot key is not enough; the loaded class must use that slot.
    if (!slot || !details.usesSlot(*slot)) return {std::nullopt, GridRefusal::Subject};
    return {formativePlan(details, *exam, *slot), GridRefusal::None};
}

}  // namespace quenlo::marks
