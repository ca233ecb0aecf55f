/*
 * Turns a view and a grid column number into table names, field names and captions, so that one
 * grid can show three different tables. The column number picks an exam for the original marks and
 * a scope for the other two views, and gridColumns lays the resulting fields out in the order in
 * which the screen binds its boxes. openViewRows and readViewClass each open the data control
 * handed to them, one on the marks rows and the other on the class's details.
 */
#include "views/marks_views.h"

#include "data/data_control.h"
#include "data/student_table_set.h"
#include "documents/field_text.h"

namespace quenlo::views {

using schema::Exam;
using schema::Scope;

namespace {

// Neither lookup checks its index: the column must be at least 0 and below gridColumnCount of the
// view.
Exam examOfColumn(int column) { return schema::kExams[size_t(column)]; }
Scope scopeOfColumn(int column) { return schema::kScopes[size_t(column)]; }

// The grid column of a scope that is an exam, or nothing for a term or total.
std::optional<Exam> examOfScope(Scope scope) {
    // A term or total scope matches no exam and falls through to nothing, which is how
    // columnCaption knows that the column has no conversion scale.
    for (Exam e : schema::kExams)
        if (schema::scopeOf(e) == scope) return e;
    return std::nullopt;
}

// The screen binds these four fields besides the marks, so the explicit field list of the original
// marks has to carry them.
QString keyColumns() { return QStringLiteral("StudentName, Roll, AdmNo, ClassSec"); }


}  // namespace

int gridColumnCount(MarksView view) {
    return view == MarksView::OriginalMarks ? schema::kExamCount : schema::kScopeCount;
}

QString slotColumn(MarksView view, int column, int slot) {
    if (view == MarksView::OriginalMarks) return schema::rawMarkColumn(examOfColumn(column), slot);
    return schema::resultColumn(scopeOfColumn(column), slot);
}

QString totalColumn(MarksView view, int column) {
    if (view == MarksView::OriginalMarks) return schema::rawGrandTotalColumn(examOfColumn(column));
    return schema::grandTotalColumn(scopeOfColumn(column));
}

// With seven slots and a total, column c starts at index 8 * c: slot 3 of column 2 is at 8 * 2 + 2
// = 18 and that column's total at 23. The screen numbers its boxes by the same rule.
QStringList gridColumns(MarksView view) {
    QStringList columns;
    for (int c = 0; c < gridColumnCount(view); ++c) {
        for (int slot = 1; slot <= schema::kSlotCount; ++slot) columns << slotColumn(view, c, slot);
        columns << totalColumn(view, c);
    }
    return columns;
}

QString viewTable(MarksView view) {
    switch (view) {
    case MarksView::OriginalMarks: return QString::fromLatin1(schema::table::kOriginalMarks);
    case MarksView::ConvertedMarks: return QString::fromLatin1(schema::table::kConvertedMarks);
    // Grades leaves the switch for the last return, so the function returns a table name on every
    // path.
    case MarksView::Grades: break;
    }
    return QString::fromLatin1(schema::table::kGrades);
}

bool openViewRows(data::DataControl& rows, MarksView view, const QString& className) {
    const QString columns = view == MarksView::OriginalMarks
                                ? keyColumns() + QStringLiteral(", ") + data::quotedList(gridColumns(view))
                                : QStringLiteral("*");
    return data::openClassRows(rows, viewTable(view), className, columns);
}

QList<int> ViewClass::usedSlots() const {
    QList<int> used;
    // Slots count from 1 and the array from 0, so slot 4 is tested at subjects[3].
    for (int n = 1; n <= schema::kSlotCount; ++n)
        if (schema::isUsedSubject(subjects[size_t(n - 1)])) used << n;
    return used;
}

// The row is gathered in a local and copied to out at the end, so out keeps its old content on
// Failed and NoRow.
ClassRead readViewClass(data::DataControl& classDetails, const QString& className, ViewClass& out) {
    classDetails.setRecordSource(QStringLiteral("SELECT * FROM ClassDetails WHERE ClassName = ?"), {className});
    if (!classDetails.refresh()) return ClassRead::Failed;
    if (classDetails.recordCount() == 0) return ClassRead::NoRow;
    classDetails.moveFirst();
    ViewClass cls;
    // The name is taken from the row, not from the argument, so later queries use it as stored.
    cls.className = classDetails.value(QStringLiteral("ClassName")).toString();
    cls.classTeacher = classDetails.value(QStringLiteral("ClassTeacher"));
    for (int n = 1; n <= schema::kSlotCount; ++n)
        cls.subjects[size_t(n - 1)] = classDetails.value(schema::subjectColumn(n));
    for (Exam e : schema::kExams) {
        cls.maxima[size_t(schema::indexOf(e))] = classDetails.value(schema::examMaximumColumn(e));
        cls.scales[size_t(schema::indexOf(e))] = classDetails.value(schema::conversionScaleColumn(e));
    }
    out = cls;
    return ClassRead::Found;
}

QString initialCaption(MarksView view, int column) {
    if (view == MarksView::OriginalMarks) return schema::examName(examOfColumn(column));
    // Both lists must follow the order of schema::kScopes, since the column number indexes them
    // directly: column 3 is Term 1 and column 10 is Over All.
    static const std::array<const char*, schema::kScopeCount> converted{
        "FA 1", "FA 2", "SA 1", "Term 1 [100]", "FA 3", "FA 4", "SA 2", "Term 2 [100]",
        "All FA [100]", "All SA [100]", "Over All [100]"};
    static const std::array<const char*, schema::kScopeCount> grades{
        "FA 1", "FA 2", "SA 1", "Term 1", "FA 3", "FA 4", "SA 2", "Term 2", "All FA", "All SA", "Over All"};
    return QString::fromLatin1(view == MarksView::Grades ? grades[size_t(column)] : converted[size_t(column)]);
}

QString columnCaption(MarksView view, int column, const ViewClass& cls) {
    auto bracketed = [](const QVariant& v) {
        return QStringLiteral("\r[") + documents::fieldText(v) + QLatin1Char(']');
    };
    if (view == MarksView::OriginalMarks) {
        const Exam e = examOfColumn(column);
        QString name = schema::examName(e);
        // An exam name FA-1 with a maximum of 40 becomes "FA - 1", the line separator and "[40]".
        name.replace(QLatin1Char('-'), QStringLiteral(" - "));
        return name + bracketed(cls.maxima[size_t(schema::indexOf(e))]);
    }
    if (view == MarksView::Grades) return initialCaption(view, column);
    const std::optional<Exam> e = examOfScope(scopeOfColumn(column));
    if (!e) return initialCaption(view, column);
    return schema::examName(*e) + bracketed(cls.scales[size_t(schema::indexOf(*e))]);
}

}  // namespace quenlo::views
