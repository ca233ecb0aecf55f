#pragma once
// The columns of the marks-entry grid for one class and assessment: which
// OriginalMarks columns it shows, how each is captioned, which the user may
// edit and the maximum each mark is held to.

#include "marks/class_marks_details.h"

#include <QString>
#include <QVector>
#include <optional>

namespace quenlo::marks {

struct MarksGridColumn {
    QString field;  // an OriginalMarks column, from the fixed list
    QString caption;
    int widthTwips = 0;
    bool centred = true;
    bool locked = true;
    bool shown = true;
    qint16 maximum = 0;  // for a mark the user types
};

enum class GridMode { Formative, Summative };

struct MarksGridPlan {
    QString className;
    Exam exam = Exam::FA1;
    int slot = 0;  // the subject of a formative grid; 0 for a summative one
    GridMode mode = GridMode::Formative;
    QString title;  // the band over the grid
    std::array<qint16, schema::kActivityCount> activityMaxima{};
    qint16 examMaximum = 0;
    QVector<MarksGridColumn> columns;

    // Index of the total column of a formative grid; -1 otherwise.
    int totalColumn() const { return mode == GridMode::Formative ? int(columns.size()) - 1 : -1; }
    // The column of activity j (1 to 5) of a formative grid.
    static constexpr int activityColumn(int activity) { return 2 + activity; }
    // The grid's columns for the query, quoted, in order.
    QString selectList() const;
};

// Why a choice cannot be loaded; each refusal names the box to choose again.
enum class GridRefusal { None, Class, Exam, Subject, NotAnExam };

struct GridChoice {
    std::optional<MarksGridPlan> plan;
    GridRefusal refusal = GridRefusal::None;
};

// The grid for the texts of the exam and subject boxes on the loaded class.
// Only the six exam keys and the slot keys of used slots are taken; a text
// beginning with neither "FA" nor "SA" is NotAnExam.
GridChoice planGrid(const ClassMarksDetails& details, const QString& examText, const QString& subjectText);

}  // namespace quenlo::marks
