#pragma once
// The blocks that the report cards share and that the teachers' records take
// over with their own widths and texts. Each is written at the writer's cursor
// and says where it leaves the cursor.

#include "documents/page_layout.h"
#include "reports/report_card_content.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quenlo::reports {

// A card's or a record's document, set up once: the school as its author, the
// page, the base size, centred.
void setUpCardDocument(documents::WordReportWriter& w, const CardClass& cls, documents::PageLayout page,
                       double baseSize);

// What every student starts from, whatever the one before left at the cursor.
void cardStartingFormat(documents::WordReportWriter& w, double size);

// A booklet page's spread: one row of three cells across the landscape page.
documents::TableRef bookletSpread(documents::WordReportWriter& w, const QList<double>& widths);

// School logo, school name and address, scheme logo, nested over the whole of
// `outerCell`, 70 | 200 | 70 pt; left from the middle cell.
documents::TableRef bookletLogoHeader(documents::WordReportWriter& w, documents::CellRef outerCell,
                                      const documents::SchoolInfo& school);
// The portrait form at the cursor, 100 | 300 | 100 pt, with the affiliation,
// e-mail and website lines; left from the scheme logo's cell.
documents::TableRef profileLogoHeader(documents::WordReportWriter& w, const documents::SchoolInfo& school);

// The back cover's scales: both headings and tables, nested through `outer`;
// the cursor ends below the five-point table's paragraph mark.
void gradeScaleTables(documents::WordReportWriter& w, documents::TableRef outer, const CardClass& cls);
// "Minimum Qualifying Grade: D", its note and the term weights, nested through `outer`.
void qualifyingGradeAndWeights(documents::WordReportWriter& w, documents::TableRef outer);

// The term attendance table, 40 | 90 | 90 | 50 pt, header shaded, nested through `outer`.
documents::TableRef attendanceTable(documents::WordReportWriter& w, documents::TableRef outer,
                                    const std::array<TermAttendance, 2>& terms);

// How a document prints the grade table.
struct GradeTableForm {
    QList<double> widths;    // 13 columns
    QStringList headers;     // 13 texts
    QString totalLabel;
    // Nested through this outer table; at the top level when unset.
    std::optional<documents::TableRef> outer;
    bool oneAndHalfLines = false;  // the teachers' records space their grade tables
};
GradeTableForm bookletGradeTableForm(documents::TableRef outer);
GradeTableForm profileGradeTableForm();

// One row a used subject, then the totals; the 30 pt shaded header reads
// upward. Left from the last cell; the cursor stands below the table.
documents::TableRef scholasticGradeTable(documents::WordReportWriter& w, const GradeTableForm& form,
                                         const GradeTable& grades);

struct MiscTableForm {
    std::optional<documents::TableRef> outer;  // nested through it, else at the top level
    bool shadedHeader = false;
};
// Only when a subject is named; the cursor is below the table (or where it was).
void miscSubjectTable(documents::WordReportWriter& w, const MiscTableForm& form, const QVector<MiscSubjectRow>& rows);

// A one-row table of signatories, centred, each cell one text; left from its last cell.
documents::TableRef signatureCells(documents::WordReportWriter& w, std::optional<documents::TableRef> outer,
                                   const QList<double>& widths, const QStringList& texts, int rows = 1);

// Below the upscaled grades: the ASL grade, the upscaling note, the note on
// E1@ and E2@, and the bold line of the overall grades; left-aligned, bold
// still on after the line's two paragraph marks.
void upscaledResultLines(documents::WordReportWriter& w, const StudentCard& card);

// The sky-blue boxed heading of the profile, centred; the cursor ends below it.
void boxedHeading(documents::WordReportWriter& w, const QString& text, double width);

// Label and value cells of a two-column table, row by row.
void typeCells(documents::WordReportWriter& w, documents::TableRef table, const QVector<QStringList>& rows,
               int firstRow = 1);

}  // namespace quenlo::reports
