/*
 * Turns the collected ASL marks of one class into a Word table with a heading and a closing note.
 * The form gathers each row's cells in the order given by aslPrintColumns, and writeAslMarks lays
 * them out under headers in that same order, so the two lists must change together.
 */
#include "marks/asl_marks_printout.h"

#include "data/school_schema.h"
#include "documents/class_sheet.h"
#include "marks/asl_marks.h"

namespace quenlo::marks {

using documents::startClassSheet;
using documents::styleMarksTable;
using documents::typeBodyRows;
using documents::typeHeaderRow;

const QStringList& aslPrintColumns() {
    // Built on the first call and kept, so the returned reference stays valid for the caller.
    static const QStringList columns = QStringList{QStringLiteral("Roll"), QStringLiteral("StudentName")}
                                       << aslMarkColumns() << schema::bestAslMarkColumn()
                                       << schema::bestAslGradeColumn();
    return columns;
}

void writeAslMarks(documents::WordReportWriter& w, const AslMarksContent& c) {
    // A school without a session still prints the brackets, with nothing between them.
    startClassSheet(w, documents::PageLayout::A4StandardWide, c.school,
                    QStringLiteral("English ASL Marks for Class: ") + c.className + QStringLiteral(" [") +
                        c.school.session.value_or(QString()) + u']');
    w.setBold(false);
    w.setFontSize(9);

    // One row more than there are students, for the header: 30 students give 31 rows. The width
    // list needs one entry for each of the ten columns.
    const documents::TableRef table =
        w.addTableAtCursor(int(c.rows.size()) + 1, 10, documents::TableBehaviour::Default, documents::AutoFit::Window,
                           {45, 110, 75, 75, 75, 75, 75, 75, 75, 60});
    styleMarksTable(w, table, true);
    // The carriage returns break a heading into lines inside its cell.
    static const QStringList headers{QStringLiteral("Roll"),
                                     QStringLiteral("Student Name"),
                                     QStringLiteral("SA-1\rSpeaking Skill\r[MM: 20]"),
                                     QStringLiteral("SA-1\rListening Skill\r[MM: 20]"),
                                     QStringLiteral("SA-1\rTotal\r[MM: 100]"),
                                     QStringLiteral("SA-2\rSpeaking Skill\r[MM: 20]"),
                                     QStringLiteral("SA-2\rListening Skill\r[MM: 20]"),
                                     QStringLiteral("SA-2\rTotal\r[MM: 100]"),
                                     QStringLiteral("SA-1/SA-2\rBest ASL\r[MM: 100]"),
                                     QStringLiteral("Best ASL\rGrade")};
    typeHeaderRow(w, table, headers);
    typeBodyRows(w, table, c.rows, 10);
    // The bottom right cell; with no students it is in row 1, the header. Leaving downwards from
    // it puts the note below the table.
    const documents::CellRef last{table, int(c.rows.size()) + 1, 10};
    w.leaveTable(last, documents::LeaveForm::DownFromCell);
    w.typeText(QStringLiteral("\r\r[Note: Total = ") + c.formula + QStringLiteral("]\r\r"));
    w.typeText(QStringLiteral("********** End of ASL Table ***********"));
}

}  // namespace quenlo::marks
