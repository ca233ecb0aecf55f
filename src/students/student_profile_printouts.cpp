#include "students/student_profile_printouts.h"

#include "data/data_control.h"
#include "documents/field_text.h"

namespace quenlo::students {

using namespace documents;

namespace {

const QString kTitle = QStringLiteral("STUDENT PROFILE");

ProfilePrintResult deliver(WordReportWriter& w, const QString& name) {
    ProfilePrintResult r;
    r.delivery = deliverDocument(w, name);
    r.outcome = r.delivery.ok ? ProfilePrintOutcome::Printed : ProfilePrintOutcome::DocumentFailed;
    return r;
}

void startProfileDocument(WordReportWriter& w, PageLayout layout) {
    w.StartDocument();
    w.SetPageLayout(layout);
    w.SetBaseFont(14);
    w.SetBold(true);
    w.ResetParagraphSpacing();
}

// From the line naming the student to the health table.
void profileBody(WordReportWriter& w, const StudentValues& s) {
    w.SetAlignment(Alignment::Left);
    w.SetBold(false);
    StudentLine(w, shortStudentLine(s));
    w.SetFontSize(12);
    w.TypeText(QStringLiteral("\r\r"));
    ProfileDetails(w, s, profileDetailTexts(s));
    w.TypeText(QStringLiteral("\r"));
    w.SetLineSpacing(LineSpacing::Single);
    HealthStatusTable(w, s);
}

struct RegisterColumn {
    const char* heading;
    double width;
    const char* field;
    Alignment alignment;
};

const RegisterColumn kRegisterColumns[] = {
    {"Roll", 50, "Roll", Alignment::Centre},
    {"Student Name", 150, "StudentName", Alignment::Left},
    {"Father's Name", 150, "FatherName", Alignment::Left},
    {"Mother's Name", 150, "MotherName", Alignment::Left},
    {"Sex", 50, "Sex", Alignment::Centre},
    {"Category", 80, "CasteCategory", Alignment::Centre},
    {"Adm. No.", 80, "AdmNo", Alignment::Centre},
    {"Birth Date", 75, "DOB", Alignment::Centre},
    {"Religion", 75, "Religion", Alignment::Centre},
};
constexpr int kRegisterColumnCount = int(std::size(kRegisterColumns));

}  // namespace

void writeStudentProfile(WordReportWriter& w, const StudentValues& s, const SchoolInfo& school) {
    startProfileDocument(w, PageLayout::A4Standard);
    w.SetAlignment(Alignment::Centre);
    SchoolHeader(w, school, kTitle, {HeaderForm::Bold});
    profileBody(w, s);
    w.TypeText(QStringLiteral("\r"));
}

void writeClassProfiles(WordReportWriter& w, data::DataControl& rows, const SchoolInfo& school,
                        const ShownStudent& shown) {
    startProfileDocument(w, PageLayout::A4Standard);
    int onPage = 0;
    rows.moveFirst();
    while (rows.hasCurrentRow()) {
        ++onPage;
        w.SetAlignment(Alignment::Centre);
        w.SetFontSize(14);
        w.SetBold(true);
        SchoolHeader(w, school, kTitle, {HeaderForm::Plain});
        profileBody(w, shown ? shown(rows) : studentValuesFrom(rows));
        w.TypeText(QStringLiteral("\r\r\r"));
        if (onPage == 2) {
            w.PageBreak();
            onPage = 0;
        }
        if (!rows.moveNext()) break;  // a row whose edits cannot be written ends the walk
    }
}

void writeClassRegister(WordReportWriter& w, data::DataControl& rows, const SchoolInfo& school) {
    w.StartDocument();
    w.SetPageLayout(PageLayout::LegalRegister);
    w.SetBaseFont(14);
    w.SetBold(true);
    w.ResetParagraphSpacing();
    w.SetAlignment(Alignment::Centre);
    SchoolHeader(w, school, kTitle, {HeaderForm::Bold});
    rows.moveFirst();
    w.SetBold(false);
    QList<double> widths;
    for (const RegisterColumn& c : kRegisterColumns) widths << c.width;
    const TableRef t = w.AddTableAtCursor(rows.recordCount() + 1, kRegisterColumnCount, TableVariant::A, widths);
    w.StyleTable(t);
    w.SelectTable(t);
    w.AlignTable(t, Alignment::Centre);
    for (int column = 2; column <= 4; ++column) {
        if (w.SelectColumn(t, column)) w.SetAlignment(Alignment::Left);
    }
    if (w.SelectRow(t, 1)) w.SetBold(true);
    for (int column = 1; column <= kRegisterColumnCount; ++column)
        if (w.GoToCell(t, 1, column)) w.TypeText(QString::fromUtf8(kRegisterColumns[column - 1].heading));
    int row = 1;
    while (rows.hasCurrentRow()) {
        ++row;
        for (int column = 1; column <= kRegisterColumnCount; ++column)
            if (w.GoToCell(t, row, column))
                w.TypeText(fieldText(rows.value(QLatin1String(kRegisterColumns[column - 1].field))));
        if (!rows.moveNext()) break;
    }
    rows.moveFirst();
    w.LeaveTable(CellRef{t, row, kRegisterColumnCount}, LeaveForm::A1);
    w.TypeText(QStringLiteral("\r\r"));
    w.TypeText(QStringLiteral("********** End of Table ***********"));
}

ProfilePrintResult printStudentProfilePage(const StudentValues& shown, int recordCount, const SchoolInfo& school) {
    if (recordCount < 1) return {ProfilePrintOutcome::NoRecords, {}};
    WordReportWriter w;
    writeStudentProfile(w, shown, school);
    return deliver(w, QStringLiteral("Student Profile - ") + shown.name);
}

ProfilePrintResult printClassProfiles(data::DataControl& rows, const SchoolInfo& school, const QString& className,
                                      const ShownStudent& shown) {
    if (rows.recordCount() < 1) return {ProfilePrintOutcome::NoRecords, {}};
    WordReportWriter w;
    writeClassProfiles(w, rows, school, shown);
    return deliver(w, QStringLiteral("Student Profiles - ") + className);
}

ProfilePrintResult printClassRegister(data::DataControl& rows, const SchoolInfo& school, const QString& className) {
    WordReportWriter w;
    writeClassRegister(w, rows, school);
    return deliver(w, QStringLiteral("Class Register - ") + className);
}

}  // namespace quenlo::students
