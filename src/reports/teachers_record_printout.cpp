/*
 * Types the teachers' records into a Word document, each page being an outer table of three cells
 * that holds the two halves and their nested grids. Both entry points set the document up and call
 * writeTeachersRecordPages, which fills the first spread, breaks the page and fills the second.
 * CardKind picks sizes, widths and the right half of page 2; RecordRun changes a single gap there.
 * The helpers type at the writer's cursor and inherit its font, bold and alignment, so they have
 * to run in the order in which the page is filled.
 */
#include "reports/teachers_record_printout.h"

#include "data/school_schema.h"
#include "reports/booklet_printout.h"
#include "reports/report_card_blocks.h"

namespace quenlo::reports {

using namespace documents;

namespace {

const QString kMark = QStringLiteral("\r");
constexpr double kBaseSize = 10;
// Zero-based places in the eleven scopes, not table columns. In the grids column 1 is the subject
// and columns count from 1, so scope n stands in column n + 2: kOverall, 10, is column 12.
constexpr int kAllFa = 8, kAllSa = 9, kOverall = 10;  // columns of the scopes

QString marks(int n) { return QString(n, u'\r'); }

// Where the records of the two kinds differ.
struct RecordForm {
    double titleSize;
    LifeSkillRows lifeSkills;
    double originalSubjectWidth;  // column 1 of the original marks
    int marksAfterAverage;        // paragraph marks after "Overall Grade Point: "
};

// Booklet, the record of classes 6-8, gets the smaller title, all life skill rows and the wider
// subject column; Profile gets the other set. Keeping these values together lets the helpers take
// a number instead of asking for the kind.
RecordForm formOf(CardKind kind) {
    if (kind == CardKind::Booklet) return {12, LifeSkillRows::All, 60, 4};
    return {14, LifeSkillRows::FirstThree, 50, 2};
}

void setUpDocument(WordReportWriter& w, const RecordClass& cls) {
    setUpCardDocument(w, cls.card, PageLayout::A4Booklet, kBaseSize);
}

// Below the co-scholastic areas of classes 9-10: the points, the overall
// grades and the upscaling note, on the cursor's bold.
void coScholasticSummary(WordReportWriter& w, const StudentCard& card) {
    // The totals are indexed directly up to kOverall, so the card must bring all eleven scopes.
    const auto& t = card.grades.totals;
    w.setBold(true);
    w.typeText(QStringLiteral("Total Points for Co Scholastic Areas: "));
    w.typeText(card.totalPoints + kMark);
    w.typeText(QStringLiteral("Overall FA: ") + t[kAllFa] + kMark);
    w.typeText(QStringLiteral("Overall SA: ") + t[kAllSa] + kMark);
    w.typeText(QStringLiteral("CGPA: ") + t[kOverall] + QStringLiteral("  [") + card.grades.cgpa +
               QStringLiteral("]        "));
    w.setBold(false);
    w.typeText(QStringLiteral("* Upscaled in ") + card.upscale.count + QStringLiteral(" Subject(s)   "));
    w.typeText(card.upscale.firstSubject + QStringLiteral("   ") + card.upscale.secondSubject + marks(2));
    w.setBold(false);
}

void coverWithHealth(WordReportWriter& w, TableRef page, const CardClass& cls, const StudentCard& card,
                     double titleSize) {
    coverWithAttendance(w, page, cls, card, titleSize);
    w.typeText(marks(2));
    // Bold, underline and centring are meant for the heading alone and are taken back before the
    // health table is added at the cursor.
    w.setBold(true);
    w.setUnderline(true);
    w.setAlignment(Alignment::Centre);
    w.typeText(QStringLiteral("Health Status") + kMark + kMark);
    w.setAlignment(Alignment::Left);
    w.setBold(false);
    w.setUnderline(false);
    healthStatusTable(w, card.student, page);
    w.typeText(kMark);
}

// Puts the heading first and the Total row last, which is why both grids are created with two rows
// more than there are subjects. Every row is a label followed by its values: eleven scopes fill 12
// columns, six exams fill 7. A student without used subjects still gets the heading and the Total
// row.
QVector<QStringList> gridRows(const QStringList& header, const QVector<MarksRow>& rows, const QStringList& totals) {
    QVector<QStringList> out{header};
    for (const MarksRow& r : rows) out << (QStringList{r.subject} + r.values);
    out << (QStringList{QStringLiteral("Total")} + totals);
    return out;
}

void fillAndLeave(WordReportWriter& w, TableRef t, const QVector<QStringList>& cells) {
    typeCells(w, t, cells);
    // Leaves from the last cell, found from the texts themselves: for five subjects in the
    // converted grid that is row 7, column 12. The heading row is present in what gridRows
    // returns, so front() has a row to measure. The table must have been created with this same
    // number of rows and columns.
    w.leaveTable(CellRef{t, int(cells.size()), int(cells.front().size())}, LeaveForm::DownFromCell);
}

// Header upward in a 30 pt row, every mark out of 100.
void convertedGrid(WordReportWriter& w, TableRef page, const MarksBehindGrades& m) {
    const int rows = int(m.converted.size()) + 2;
    const TableRef t = w.addNestedTable(CellRef{page, 1, 1}, rows, 12, TableBehaviour::Word9, AutoFit::Window);
    w.alignTable(t, Alignment::Centre);
    w.styleTable(t);
    // The spacing applies to the selection, so it is set only when the table could be selected;
    // otherwise it would land wherever the cursor stands. The same holds for the alignments below.
    if (w.selectTable(t)) w.setLineSpacing(LineSpacing::OneAndHalf);
    w.setColumnWidth(t, 1, 60);
    w.shadeRow(t, ShadeForm::Heading);
    // The whole table is centred first and the subject column set left afterwards; the other way
    // round the subjects would end up centred.
    if (w.selectTable(t)) w.setAlignment(Alignment::Centre);
    if (w.selectColumn(t, 1)) w.setAlignment(Alignment::Left);
    // Eleven columns of 25 beside the subject's 60 make 335, which fits the left half of 370 or
    // 365 points.
    for (int c = 2; c <= 12; ++c) w.setColumnWidth(t, c, 25);
    const QStringList header{QStringLiteral("Subject"), QStringLiteral("FA-1"),   QStringLiteral("FA-2"),
                             QStringLiteral("SA-1"),    QStringLiteral("Term-1"), QStringLiteral("FA-3"),
                             QStringLiteral("FA-4"),    QStringLiteral("SA-2"),   QStringLiteral("Term-2"),
                             QStringLiteral("All FA"),  QStringLiteral("All SA"), QStringLiteral("Overall")};
    fillAndLeave(w, t, gridRows(header, m.converted, m.convertedTotals));
}

// Each exam's heading over its maximum, the text not turned.
void originalGrid(WordReportWriter& w, TableRef page, const RecordClass& cls, const MarksBehindGrades& m,
                  double subjectWidth) {
    const int rows = int(m.original.size()) + 2;
    const TableRef t = w.addNestedTable(CellRef{page, 1, 1}, rows, 7, TableBehaviour::Default, AutoFit::Omitted);
    w.styleTable(t);
    // The subject column is 60 or 50 wide; with six columns of 45 the grid comes to 330 or 320,
    // inside the left half of the spread.
    w.setColumnWidth(t, 1, subjectWidth);
    if (w.selectTable(t)) w.setLineSpacing(LineSpacing::OneAndHalf);
    w.shadeRow(t, ShadeForm::HeadingUpright);
    if (w.selectTable(t)) w.setAlignment(Alignment::Centre);
    if (w.selectColumn(t, 1)) w.setAlignment(Alignment::Left);
    for (int c = 2; c <= 7; ++c) w.setColumnWidth(t, c, 45);
    w.alignTable(t, Alignment::Centre);
    QStringList header{QStringLiteral("Subject")};
    // Names and maxima are paired by the index e alone, so cls.maxima must be filled in the order
    // of schema::kExams. A maximum of 40 appears as [40] on a second line of the heading cell.
    for (int e = 0; e < kExamColumns; ++e)
        header << schema::examName(schema::kExams[size_t(e)]) + QStringLiteral("\r[") + cls.maxima[size_t(e)] +
                      QStringLiteral("]");
    fillAndLeave(w, t, gridRows(header, m.original, m.originalTotals));
}

// The left half of page 2.
void marksBehindGrades(WordReportWriter& w, TableRef page, const RecordClass& cls, const StudentRecord& r,
                       const RecordForm& form) {
    w.goToCell(page, 1, 1);
    w.setBold(true);
    w.goToCell(page, 1, 1);
    w.setUnderline(true);
    w.setAlignment(Alignment::Centre);
    if (w.goToCell(page, 1, 1)) w.typeText(QStringLiteral("Converted Marks [Out of 100]") + kMark);
    w.setAlignment(Alignment::Centre);
    w.typeText(kMark);
    w.setUnderline(false);
    const StudentValues& s = r.card.student;
    w.typeText(QStringLiteral("Name: ") + s.name + QStringLiteral("         Roll: ") + s.roll + marks(2));
    w.setBold(false);
    // Set after the title and the name line, so the smaller size starts with the converted grid.
    w.setFontSize(8);
    convertedGrid(w, page, r.marks);
    w.typeText(kMark);
    w.setAlignment(Alignment::Left);
    w.setBold(true);
    // value() gives an empty text when there are fewer than eleven totals, so the line is then
    // typed without a figure.
    w.typeText(QStringLiteral("Overall Grade Point: ") + r.marks.convertedTotals.value(kOverall) +
               marks(form.marksAfterAverage));
    w.setBold(true);
    w.setUnderline(true);
    w.setAlignment(Alignment::Centre);
    w.typeText(QStringLiteral("Original Marks Secured") + kMark + kMark);
    w.setUnderline(false);
    w.setBold(false);
    originalGrid(w, page, cls, r.marks, form.originalSubjectWidth);
    w.typeText(marks(2));
}

// The heading and the class line of the right half of page 2; bold off after them.
void scholasticHeading(WordReportWriter& w, TableRef page, const CardClass& cls, const StudentCard& card,
                       CardKind kind) {
    // Profile sets its sizes here, 10 points for the heading and 8 for what follows. Booklet sets
    // none and relies on the size writeTeachersRecordPages chose before adding the spread.
    if (kind == CardKind::Profile) {
        w.goToCell(page, 1, 3);
        w.setFontSize(10);
    }
    if (w.goToCell(page, 1, 3)) w.typeText(QString());
    w.setAlignment(Alignment::Centre);
    w.setUnderline(true);
    w.setBold(true);
    w.typeText(QStringLiteral("Part 1 - Academic Performance : Scholastic Areas") + marks(2));
    w.setAlignment(Alignment::Centre);
    w.setUnderline(false);
    w.typeText(QStringLiteral("Class: ") + card.student.classSec + QStringLiteral("             Session: ") +
               cls.school.session.value_or(QString()));
    if (kind == CardKind::Profile) w.setFontSize(8);
    w.setBold(false);
    w.typeText(marks(2));
}

GradeTableForm recordGradeTableForm(CardKind kind, TableRef page) {
    QList<double> widths{kind == CardKind::Booklet ? 60.0 : 50.0};
    // Twelve columns follow the subject, in the order of the headings below. Booklet comes to 60 +
    // 12 x 23 = 336 points. Profile widens column 12, Overall, to 28 and comes to 50 + 11 x 23 +
    // 28 = 331. Both fit the right half of 365, and a new heading needs a width of its own.
    for (int c = 2; c <= 13; ++c) widths << (kind == CardKind::Profile && c == 12 ? 28 : 23);
    GradeTableForm form{widths,
                        {QStringLiteral("Subject"), QStringLiteral("FA-1"), QStringLiteral("FA-2"),
                         QStringLiteral("SA-1"), QStringLiteral("Term-1"), QStringLiteral("FA-3"),
                         QStringLiteral("FA-4"), QStringLiteral("SA-2"), QStringLiteral("Term-2"),
                         QStringLiteral("All FA"), QStringLiteral("All SA"), QStringLiteral("Overall"),
                         QStringLiteral("GP")},
                        QStringLiteral("Total"),
                        page};
    form.oneAndHalfLines = true;
    return form;
}

QString signatory(const QString& name, const char* role) {
    // The three paragraph marks leave room to sign above the bracketed name; the role stands on
    // the line below it.
    return marks(3) + QStringLiteral("[") + name + QStringLiteral("]\r") + QString::fromUtf8(role);
}

// Classes 6-8: the overall grade, the miscellaneous subjects and three signatories.
void juniorScholasticSide(WordReportWriter& w, TableRef page, const CardClass& cls, const StudentCard& card,
                          RecordRun run) {
    scholasticHeading(w, page, cls, card, CardKind::Booklet);
    scholasticGradeTable(w, recordGradeTableForm(CardKind::Booklet, page), card.grades);
    w.typeText(kMark);
    w.setAlignment(Alignment::Left);
    w.setBold(true);
    w.typeText(QStringLiteral("Overall Grade: ") + card.grades.totals[kOverall]);
    w.setBold(false);
    // The gap above the miscellaneous subjects is seven paragraph marks in a class run and two for
    // a single student. This is the one place where the run changes the layout.
    w.typeText(marks(run == RecordRun::WholeClass ? 7 : 2));
    miscSubjectTable(w, MiscTableForm{page, false}, card.misc);
    w.typeText(marks(4));
    signatureCells(w, page, {100, 100, 100},
                   {signatory(cls.classTeacher, "Class Teacher"), signatory(cls.school.examIncharge, "Exam I/C"),
                    signatory(cls.school.principal, "Principal")});
    w.typeText(kMark);
}

// Classes 9-10: the result lines, the miscellaneous subjects and two signatories.
void seniorScholasticSide(WordReportWriter& w, TableRef page, const CardClass& cls, const StudentCard& card) {
    scholasticHeading(w, page, cls, card, CardKind::Profile);
    scholasticGradeTable(w, recordGradeTableForm(CardKind::Profile, page), card.grades);
    w.typeText(kMark);
    // Like juniorScholasticSide this goes on at the cursor below the grade table, but the lines
    // come from upscaledResultLines and resultStatus. Bold goes off after them, before the
    // miscellaneous subjects.
    upscaledResultLines(w, card);
    w.typeText(QStringLiteral("Result [Qualified / EIOP]: ") + resultStatus(card.grades));
    w.setBold(false);
    w.typeText(marks(3));
    miscSubjectTable(w, MiscTableForm{page, true}, card.misc);
    w.typeText(marks(4));
    signatureCells(w, page, {130, 130},
                   {QString(), QString(), signatory(cls.classTeacher, "Class Teacher"),
                    signatory(cls.school.principal, "Principal")},
                   2);
    w.typeText(kMark);
}

}  // namespace

void writeTeachersRecordPages(WordReportWriter& w, CardKind kind, const RecordClass& cls,
                              const StudentRecord& student, RecordRun run) {
    const RecordForm form = formOf(kind);
    const StudentCard& card = student.card;
    // The three widths of each spread add up to 775 points: 350 + 75 + 350 here, 370 + 40 + 365 or
    // 365 + 45 + 365 on page 2. Widening a half means taking the same amount from the gutter or
    // the other half.
    const TableRef first = bookletSpread(w, {350, 75, 350});
    coScholasticGrades(w, first, 1, card.coScholastic, form.lifeSkills);
    // The summary takes no table or cell and types at the cursor, so it has to come straight after
    // the co-scholastic grades and before the cover moves to another cell.
    if (kind == CardKind::Profile) coScholasticSummary(w, card);
    coverWithHealth(w, first, cls.card, card, form.titleSize);
    // The cover was typed inside the first spread, so the break has to be placed after that outer
    // table and not in the cell.
    w.pageBreak(PageBreakForm::AfterOuterTable);

    // Set before the spread is added, because the Booklet's scholastic side sets no font size of
    // its own.
    if (kind == CardKind::Booklet) w.setFontSize(8);
    const TableRef second = bookletSpread(w, kind == CardKind::Booklet ? QList<double>{370, 40, 365} : QList<double>{365, 45, 365});
    marksBehindGrades(w, second, cls, student, form);
    if (kind == CardKind::Booklet)
        juniorScholasticSide(w, second, cls.card, card, run);
    else
        seniorScholasticSide(w, second, cls.card, card);
    // Steps out of the second spread to the paragraph below it, where the next student's page
    // break belongs.
    w.goToNextLine();
}

void writeTeachersRecord(WordReportWriter& w, CardKind kind, const RecordClass& cls, const StudentRecord& student) {
    setUpDocument(w, cls);
    writeTeachersRecordPages(w, kind, cls, student, RecordRun::OneStudent);
}

void writeClassTeachersRecords(WordReportWriter& w, CardKind kind, const RecordClass& cls,
                               const QVector<StudentRecord>& students) {
    setUpDocument(w, cls);
    for (int i = 0; i < students.size(); ++i) {
        w.beginStudent(i + 1, int(students.size()));
        // The break goes before each record but the first, so three students make two breaks and
        // the document does not end on an empty page.
        if (i > 0) w.pageBreak();
        // The record before leaves its own smaller size and alignment on the writer, so each
        // student starts again from the base format of 10 points.
        cardStartingFormat(w, kBaseSize);
        writeTeachersRecordPages(w, kind, cls, students[i], RecordRun::WholeClass);
    }
}

QString teachersRecordName(const StudentRecord& student) {
    return QStringLiteral("Teachers' Record - ") + student.card.student.name;
}

QString classTeachersRecordsName(const RecordClass& cls) {
    return QStringLiteral("Teachers' Records - ") + cls.card.className;
}

}  // namespace quenlo::reports
