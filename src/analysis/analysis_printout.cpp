/*
 * Writes the result analysis into a Word document from top to bottom: heading, table of grade
 * counts, gap and signature row. The writer carries its cursor, alignment and font from one step
 * to the next, so the order of the calls in writeResultAnalysis decides how each part looks.
 * tableRows prepares all cell texts first, and writeTable takes the table's size from them.
 * analysisPrintout collects the content beforehand and reads only the school's details from the
 * database.
 */
#include "analysis/analysis_printout.h"

#include "analysis/analysis_texts.h"
#include "data/data_control.h"
#include "documents/class_sheet.h"
#include "documents/school_row.h"
#include "documents/signature_row.h"
#include "data/column_types.h"

#include <QStringList>

namespace quenlo::analysis {
namespace {

using documents::Alignment;


// Each "\r" ends a paragraph, so the last three leave blank lines before the table. A school
// without a session prints empty brackets, as in "Class: 6-A []".
void writeHeading(documents::WordReportWriter& w, const AnalysisPrintout& c) {
    documents::startClassSheet(w, documents::PageLayout::A4Standard, c.school, QString(), documents::SchoolHeaderStyle{});
    w.typeText(QStringLiteral("Result Analysis for ") + c.distribution.title + QStringLiteral("\r"));
    w.typeText(QStringLiteral("Class: ") + c.className + QStringLiteral(" [") + c.school.session.value_or(QString()) +
               QStringLiteral("]\r\r\r"));
}

// Each row has kGrades + 2 cells: the subject, one count per grade and the score. The head row
// comes first, so a class without used subjects still gives a table of one row.
QVector<QStringList> tableRows(const GradeDistribution& d) {
    QStringList head{QString::fromLatin1(kSubjectsHead)};
    for (const QString& name : d.gradeNames) head << name;
    head << QString::fromLatin1(kScoreHead);
    QVector<QStringList> rows{head};
    for (const SubjectRow& r : d.rows) {
        QStringList cells{r.subject};
        for (int count : r.counts) cells << QString::number(count);
        cells << r.score;
        rows << cells;
    }
    return rows;
}

void writeTable(documents::WordReportWriter& w, const GradeDistribution& d) {
    w.setAlignment(Alignment::Centre);
    w.setFontSize(12);
    w.setBold(false);
    const QVector<QStringList> rows = tableRows(d);
    // The number of widths sets the number of columns, so it has to stay equal to the cells of a
    // row from tableRows: 80 for the subject, 30 for each grade, 100 for the score.
    QList<double> widths{80};
    for (int j = 0; j < kGrades; ++j) widths << 30;
    widths << 100;
    const documents::TableRef table = w.addTableAtCursor(int(rows.size()), int(widths.size()),
                                                         documents::TableBehaviour::Default,
                                                         documents::AutoFit::Omitted, widths);
    w.styleTable(table);
    w.alignTable(table, Alignment::Centre);
    // A setting applies to the selection made just before it: the subject column goes to the left,
    // then the head row becomes bold.
    w.selectColumn(table, 1);
    w.setAlignment(Alignment::Left);
    w.selectRow(table, 1);
    w.setBold(true);
    // Cells are counted from 1 in the document and from 0 in rows, so rows[0][0] goes to cell 1,
    // 1. Empty texts are passed over, as the new cell is blank already.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].isEmpty()) continue;
            w.goToCell(table, r + 1, c + 1);
            w.typeText(rows[r][c]);
        }
    // Moves the cursor out of the last cell; otherwise the gap and the signatures would be typed
    // into the table.
    w.leaveTable(table, documents::LeaveForm::NextLineFromLastCell);
}

// Four cells of equal width, the second left empty as a space between the class teacher and the
// other two. The name stands in brackets above the role, and a missing name leaves the brackets
// empty.
documents::SignatureRowForm signatories(const AnalysisPrintout& c) {
    auto cell = [](const QString& name, const char* role) {
        return documents::SignatureCell{125, QStringLiteral("[") + name + QStringLiteral("]\r") + QString::fromLatin1(role)};
    };
    return {0, false,
            {cell(c.classTeacher, "Class Teacher"), {125, QString()}, cell(c.school.examIncharge, "Exam I/C"),
             cell(c.school.principal, "Principal")}};
}

}  // namespace

void writeResultAnalysis(documents::WordReportWriter& w, const AnalysisPrintout& c) {
    writeHeading(w, c);
    writeTable(w, c.distribution);
    // The gap above the signatures keeps the table's size.
    w.typeText(QStringLiteral("\r\r\r\r"));
    w.setAlignment(Alignment::Centre);
    w.setFontSize(10);
    documents::addSignatureRow(w, signatories(c));
    w.setAlignment(Alignment::Centre);
}

// The distribution is copied into the printout, so choosing another analysis in the window later
// does not change what is printed.
AnalysisPrintout analysisPrintout(const AnalysisClass& cls, const GradeDistribution& shown, data::Database& db) {
    return {documents::loadSchoolInfo(db), cls.className, cls.classTeacher, shown};
}

QString resultAnalysisDocumentName(const QString& className) {
    return QStringLiteral("Result Analysis - ") + className;
}

}  // namespace quenlo::analysis
