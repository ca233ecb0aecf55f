/*
 * Prints one table of eight columns: roll, name and two terms for each of three subjects. The
 * headings, the column widths and the cells made by markRows must keep the same order and number.
 * Text is typed at the cursor from top to bottom, so the calls follow the order of the page.
 */
#include "marks/misc_marks_printout.h"

#include "documents/class_sheet.h"
#include "documents/signature_row.h"

namespace quenlo::marks {

using documents::addSignatureRow;
using documents::startClassSheet;
using documents::styleMarksTable;
using documents::typeBodyRows;
using documents::typeHeaderRow;

namespace {

QVector<QStringList> markRows(const QVector<MiscMarksRow>& rows) {
    QVector<QStringList> out;
    for (const MiscMarksRow& row : rows) {
        // Roll and name come first, then the six marks in stored order, which gives the eight
        // cells typed below.
        QStringList cells{row.roll, row.name};
        for (const QString& mark : row.marks) cells << mark;
        out << cells;
    }
    return out;
}

}  // namespace

void writeMiscMarks(documents::WordReportWriter& w, const MiscMarksContent& c) {
    // The null title makes the header leave its title out; the line typed next takes its place.
    startClassSheet(w, documents::PageLayout::A4Standard, c.school, QString());
    w.typeText(QStringLiteral("Marks for Misc. Subjects\r"));
    w.typeText(QStringLiteral("Class: ") + c.className + QStringLiteral("  [") + c.school.session.value_or(QString()) +
               QStringLiteral("]\r"));
    w.typeText(QStringLiteral("[Max. Marks : 100]\r\r"));
    w.setBold(false);

    const documents::TableRef table =
        w.addTableAtCursor(int(c.rows.size()) + 1, 8, documents::TableBehaviour::Default, documents::AutoFit::Omitted,
                           {40, 130, 55, 55, 55, 55, 55, 55});
    styleMarksTable(w, table, true);
    QStringList headers{QStringLiteral("Roll"), QStringLiteral("Student Name")};
    for (const QString& subject : c.subjects)
        headers << subject + QStringLiteral("\r[Term-1]") << subject + QStringLiteral("\r[Term-2]");
    typeHeaderRow(w, table, headers);
    w.setBold(false);
    typeBodyRows(w, table, markRows(c.rows), 8);
    // Moves the cursor out of the last cell; without this the signatures would land inside the
    // table.
    w.leaveTable(table, documents::LeaveForm::NextLineFromLastCell);
    addSignatureRow(w, documents::secondSignatureRow(c.classTeacher, c.school.principal));
    w.typeText(QStringLiteral("\r"));
}

}  // namespace quenlo::marks
