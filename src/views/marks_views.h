#pragma once
// What the three views of a class show: the table each reads, the columns of
// its grid in box order, the class's details row and the column captions.

#include "data/school_schema.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace quenlo::data {
class DataControl;
}

namespace quenlo::views {

enum class MarksView { OriginalMarks, ConvertedMarks, Grades };

// Six exam columns for the original marks, the eleven scopes otherwise.
int gridColumnCount(MarksView view);
// The field of a grid column (from 0) for a slot (from 1), and of its total row.
QString slotColumn(MarksView view, int column, int slot);
QString totalColumn(MarksView view, int column);
// Every grid field in box order: for each column its seven slots, then its total.
QStringList gridColumns(MarksView view);
QString viewTable(MarksView view);

// Opens the class's rows of the view's table in class row order; false when they could not be read.
bool openViewRows(data::DataControl& rows, MarksView view, const QString& className);

// The ClassDetails row of a loaded class, each field as stored.
struct ViewClass {
    QString className;
    QVariant classTeacher;
    std::array<QVariant, schema::kSlotCount> subjects;
    std::array<QVariant, schema::kExamCount> maxima;  // FA1MM ... SA2MM
    std::array<QVariant, schema::kExamCount> scales;  // FA1Conv ... SA2Conv

    // The used slots, in slot order.
    QList<int> usedSlots() const;
};

enum class ClassRead { Found, NoRow, Failed };
// Opens the control on the class's ClassDetails row and reads it.
ClassRead readViewClass(data::DataControl& classDetails, const QString& className, ViewClass& out);

// The caption of a grid column before any class is loaded.
QString initialCaption(MarksView view, int column);
// The caption of a grid column of a loaded class; "\r" parts its two lines.
QString columnCaption(MarksView view, int column, const ViewClass& cls);

}  // namespace quenlo::views
