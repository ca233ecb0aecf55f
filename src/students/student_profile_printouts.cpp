/*
 * Types the three student printouts through a WordReportWriter. The writer works at a current
 * position with a current format, so the order of calls is the layout, and each step sets the
 * alignment, size and weight it needs over what the step before left. The two profile printouts
 * share the document start and the profile body; the register fills a single table instead.
 */
#include "students/student_profile_printouts.h"

#include "students/student_rows.h"

namespace quenlo::students {

using namespace documents;

namespace {

const QString kTitle = QStringLiteral("STUDENT PROFILE");

// Leaves the writer bold at 14 points for the school header that comes next; profileBody takes
// both back.
void startProfileDocument(WordReportWriter& w, PageLayout layout) {
    w.startDocument();
    w.setPageLayout(layout);
    w.setBaseFont(14);
    w.setBold(true);
    w.resetParagraphSpacing();
}

// From the line naming the student to the health table.
void profileBody(WordReportWriter& w, const StudentValues& s) {
    w.setAlignment(Alignment::Left);
    w.setBold(false);
    studentLine(w, shortStudentLine(s));
    w.setFontSize(12);
    w.typeText(QStringLiteral("\r\r"));
    profileDetails(w, s, profileDetailTexts(s));
    w.typeText(QStringLiteral("\r"));
    w.setLineSpacing(LineSpacing::Single);
    healthStatusTable(w, s);
}

}  // namespace

void writeStudentProfile(WordReportWriter& w, const StudentValues& s, const SchoolInfo& school) {
    startProfileDocument(w, PageLayout::A4Standard);
    w.setAlignment(Alignment::Centre);
    schoolHeader(w, school, kTitle, {HeaderForm::Bold});
    profileBody(w, s);
    w.typeText(QStringLiteral("\r"));
}

// An empty list starts the document and types nothing into it.
void writeClassProfiles(WordReportWriter& w, const QVector<StudentValues>& students, const SchoolInfo& school) {
    startProfileDocument(w, PageLayout::A4Standard);
    // With three students, blank lines follow the first profile, a page break the second and blank
    // lines the third.
    for (int i = 0; i < students.size(); ++i) {
        w.beginStudent(i + 1, int(students.size()));
        w.setAlignment(Alignment::Centre);
        // The profile before this one left the writer at 12 points and not bold, so the header's
        // format is set again for each student.
        w.setFontSize(14);
        w.setBold(true);
        schoolHeader(w, school, kTitle, {HeaderForm::Plain});
        profileBody(w, students[i]);
        // The break goes right below the second profile: empty lines before it
        // would spill onto a sheet of their own. The last profile ends the document.
        if (i % 2 == 0)
            w.typeText(QStringLiteral("\r\r\r"));
        else if (i + 1 < students.size())
            w.pageBreak();
    }
}

void writeClassRegister(WordReportWriter& w, const QVector<QStringList>& rows, const SchoolInfo& school) {
    const auto& columns = registerColumns();
    const int columnCount = int(columns.size());
    w.startDocument();
    w.setPageLayout(PageLayout::LegalRegister);
    w.setBaseFont(14);
    w.setBold(true);
    w.resetParagraphSpacing();
    w.setAlignment(Alignment::Centre);
    schoolHeader(w, school, kTitle, {HeaderForm::Bold});
    w.setBold(false);
    QList<double> widths;
    for (const RegisterColumn& c : columns) widths << c.width;
    // One row more than there are students, for the headings: 30 students make a table of 31 rows.
    const TableRef t = w.addTableAtCursor(int(rows.size()) + 1, columnCount, TableVariant::FitToWindow, widths);
    w.styleTable(t);
    w.keepRowsTogether(t);
    w.selectTable(t);
    w.alignTable(t, Alignment::Centre);
    // Columns 2 to 4 hold the three names in registerColumns(), so a change of the order there
    // must be followed here. This comes after alignTable, which would centre them again.
    for (int column = 2; column <= 4; ++column) {
        if (w.selectColumn(t, column)) w.setAlignment(Alignment::Left);
    }
    if (w.selectRow(t, 1)) w.setBold(true);
    for (int column = 1; column <= columnCount; ++column)
        if (w.goToCell(t, 1, column)) w.typeText(QString::fromUtf8(columns[column - 1].heading));
    int row = 1;
    for (const QStringList& cells : rows) {
        ++row;
        // A row with too few cells leaves the rest of its columns empty; cells beyond the last
        // column are dropped.
        for (int column = 1; column <= columnCount && column <= cells.size(); ++column)
            if (w.goToCell(t, row, column)) w.typeText(cells[column - 1]);
    }
    // Here row is the last one filled, or 1 when there are no students, so the closing lines land
    // below the table.
    w.leaveTable(CellRef{t, row, columnCount}, LeaveForm::DownFromCell);
    w.typeText(QStringLiteral("\r\r"));
    w.typeText(QStringLiteral("********** End of Table ***********"));
}

QString studentProfileName(const StudentValues& s) { return QStringLiteral("Student Profile - ") + s.name; }
QString classProfilesName(const QString& className) { return QStringLiteral("Student Profiles - ") + className; }
QString classRegisterName(const QString& className) { return QStringLiteral("Class Register - ") + className; }

}  // namespace quenlo::students
