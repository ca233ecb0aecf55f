/*
 * Gathers what a primary document prints into plain content, and supplies the blocks and names its
 * documents use. documentContent runs first, and its legend and teacher are later passed to
 * gradeLegend and primarySignatures, which type at the writer's cursor.
 */
#include "primary/primary_documents.h"

#include "data/data_control.h"
#include "documents/school_row.h"

namespace quenlo::primary {

using documents::Alignment;
using documents::AutoFit;
using documents::CellRef;
using documents::TableBehaviour;
using documents::TableRef;

PrimaryDocumentContent documentContent(const PrimaryClass& cls, QVector<PrimaryStudent> students,
                                       data::Database& db) {
    PrimaryDocumentContent c;
    c.school = documents::loadSchoolInfo(db);
    c.classTeacher = cls.classTeacher;
    data::DataControl settings1(nullptr, &db);
    settings1.setRecordSource(QStringLiteral("SELECT * FROM Settings1"));
    settings1.refresh();
    const QVector<grades::PrimaryGrade> grades = grades::loadPrimaryGrades(settings1);
    // Bounded on both sides: grades after the fifth are dropped, and with only three grades the
    // last two entries keep their default values.
    for (int i = 0; i < kLegendGrades && i < grades.size(); ++i) c.legend[size_t(i)] = grades[i];
    c.students = std::move(students);
    return c;
}

void gradeLegend(documents::WordReportWriter& w, const std::array<grades::PrimaryGrade, kLegendGrades>& legend,
                 const QString& after) {
    for (int i = 0; i < kLegendGrades; ++i) {
        const grades::PrimaryGrade& g = legend[size_t(i)];
        // The first four grades are followed by the five blanks, the fifth by `after`, so the
        // caller decides how the line ends.
        w.typeText(g.grade + QStringLiteral(" = ") + g.name + (i + 1 < kLegendGrades ? QStringLiteral("     ") : after));
    }
}

void primarySignatures(documents::WordReportWriter& w, const QString& classTeacher, const QString& principal) {
    const TableRef t = w.addTableAtCursor(2, 3, TableBehaviour::Default, AutoFit::Window, {100, 150, 100});
    w.alignTable(t, Alignment::Centre);
    w.selectRow(t, 1);
    // Bold goes on row 1 alone, the names; both rows are centred.
    w.setBold(true);
    w.selectRow(t, 1);
    w.setAlignment(Alignment::Centre);
    w.selectRow(t, 2);
    w.setAlignment(Alignment::Centre);
    const struct {
        int row, column;
        QString text;
    } cells[] = {{1, 1, classTeacher},
                 {2, 1, QStringLiteral("[Class Teacher]")},
                 {1, 3, principal},
                 {2, 3, QStringLiteral("[Principal]")}};
    // The middle column gets no text and keeps the two signatures apart. A cell that cannot be
    // reached is skipped, so its text is not typed into another place.
    for (const auto& c : cells)
        if (w.goToCell(t, c.row, c.column)) w.typeText(c.text);
    w.leaveTable(CellRef{t, 2, 3});
}

QString reportCardName(const QString& studentName) { return QStringLiteral("Report Card - ") + studentName; }
QString reportCardsName(const QString& className) { return QStringLiteral("Report Cards - ") + className; }
// The number is filled in before the class name is joined on, so a percent sign in the name is not
// taken for a place marker. Evaluation 2 of class 3 A gives "Grade Slips Evaluation-2 - 3 A".
QString gradeSlipsName(int evaluation, const QString& className) {
    return QStringLiteral("Grade Slips Evaluation-%1 - ").arg(evaluation) + className;
}

}  // namespace quenlo::primary
