/*
 * Turns the rows of a marks view into the content of a consolidated document. consolidatedMarks
 * creates the document with its form, headers and subject names, then addStudents appends students
 * to it and may be called again for further rows. Cells carry no column or subject name and are
 * matched by position alone, so both calls need the same view and the same class details.
 */
#include "views/consolidated_marks.h"

#include "data/data_control.h"
#include "documents/field_text.h"

#include <array>

namespace quenlo::views {

namespace {

// The documents' own names of the eleven scopes.
const std::array<const char*, schema::kScopeCount> kScopeHeaders{
    "FA-1", "FA-2", "SA-1", "Term-1", "FA-3", "FA-4", "SA-2", "Term-2", "All FA", "All SA", "Overall"};

// Replaces a null string by an empty one, so a field without text still yields a real, empty cell
// text.
QString text(const QVariant& v) {
    QString t = documents::fieldText(v);
    return t.isNull() ? QString(QLatin1String("")) : t;
}

}  // namespace

// The original marks return from inside the switch with a form of their own; the other two views
// set just a title there and share the layout below the switch.
ConsolidatedForm consolidatedForm(MarksView view) {
    ConsolidatedForm f;
    switch (view) {
    case MarksView::OriginalMarks:
        f.title = QStringLiteral("CONSOLIDATED ORIGINAL MARKS");
        f.widths = {100, 55, 55, 55, 55, 55, 55};
        f.totalLabel = QStringLiteral("Total:");
        f.fitToWindow = true;
        f.linesBeforeSignatures = 4;
        f.linesAfterBlock = 5;
        return f;
    case MarksView::ConvertedMarks:
        f.title = QStringLiteral("CONSOLIDATED CONVERTED MARKS");
        break;
    case MarksView::Grades:
        f.title = QStringLiteral("SCHOLASTIC GRADES");
        break;
    }
    // Twelve widths: the subject column and the eleven scopes. Like the seven of the original
    // marks, they must stay in step with the headers, one more than the view's grid columns.
    f.widths = {55, 38, 38, 38, 45, 38, 38, 38, 43, 38, 38, 43};
    f.totalLabel = QStringLiteral("Total");
    f.linesAfterStudentLine = 2;
    f.linesBeforeSignatures = 3;
    f.linesAfterBlock = 4;
    f.linesAfterSecondBlock = true;
    return f;
}

ConsolidatedMarks consolidatedMarks(MarksView view, const ViewClass& cls, const documents::SchoolInfo& school) {
    ConsolidatedMarks doc;
    doc.form = consolidatedForm(view);
    doc.school = school;
    doc.classTeacher = text(cls.classTeacher);
    doc.headers << QStringLiteral("Subjects");
    for (int c = 0; c < gridColumnCount(view); ++c) {
        // Captions of the original marks depend on the class. The other views index the fixed
        // scope names by grid column, so their column count must not exceed the eleven names.
        if (view == MarksView::OriginalMarks)
            doc.headers << columnCaption(view, c, cls);
        else if (view == MarksView::ConvertedMarks)
            doc.headers << QString::fromLatin1(kScopeHeaders[size_t(c)]) + QStringLiteral("\r[100]");
        else
            doc.headers << QString::fromLatin1(kScopeHeaders[size_t(c)]);
    }
    // Slots count from 1 and the array from 0: slot 3 reads subjects[2].
    for (int slot : cls.usedSlots()) doc.subjects << text(cls.subjects[size_t(slot - 1)]);
    return doc;
}

void addStudents(ConsolidatedMarks& doc, MarksView view, const ViewClass& cls, const data::DataControl& rows,
                 int first, int last) {
    const QList<int> used = cls.usedSlots();
    const int columns = gridColumnCount(view);
    // Column positions once for the class: a missing column reads as Null.
    std::vector<std::vector<int>> slotIndex(size_t(used.size()), std::vector<int>(size_t(columns)));
    std::vector<int> totalIndex(size_t(columns), -1);
    for (int c = 0; c < columns; ++c) {
        for (qsizetype s = 0; s < used.size(); ++s)
            slotIndex[size_t(s)][size_t(c)] = rows.columnIndex(slotColumn(view, c, used[s]));
        totalIndex[size_t(c)] = rows.columnIndex(totalColumn(view, c));
    }
    const int name = rows.columnIndex(QStringLiteral("StudentName"));
    const int classSec = rows.columnIndex(QStringLiteral("ClassSec"));
    const int roll = rows.columnIndex(QStringLiteral("Roll"));
    const int admNo = rows.columnIndex(QStringLiteral("AdmNo"));
    // A negative index marks a column the rows do not have; its cells stay empty and the rest of
    // the student is still filled.
    auto at = [&rows](int row, int column) { return column < 0 ? QString() : text(rows.valueAt(row, column)); };

    // The last row is included and is cut off at the record count: 0 to 99 over 30 rows adds 30
    // students, and a first row beyond the last adds none. Only the upper end is limited, so first
    // must be 0 or more.
    for (int r = first; r <= last && r < rows.recordCount(); ++r) {
        ConsolidatedStudent s{at(r, name), at(r, classSec), at(r, roll), at(r, admNo), {}, {}};
        s.cells.reserve(used.size());
        // Follows the order of usedSlots, as the subject names do, so cells[i] belongs to
        // subjects[i].
        for (qsizetype i = 0; i < used.size(); ++i) {
            QStringList cells;
            for (int c = 0; c < columns; ++c) cells << at(r, slotIndex[size_t(i)][size_t(c)]);
            s.cells << cells;
        }
        for (int c = 0; c < columns; ++c) s.totals << at(r, totalIndex[size_t(c)]);
        doc.students << s;
    }
}

}  // namespace quenlo::views
