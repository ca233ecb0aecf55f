#include "documents/printout_frame.h"

#include "data/app_paths.h"
#include "data/column_types.h"
#include "data/data_control.h"
#include "documents/field_text.h"

#include <QFileInfo>

namespace quenlo::documents {
namespace {

std::optional<QString> settingText(const data::DataControl& settings, const QString& column) {
    QVariant v;
    if (!settings.read(column, &v)) return std::nullopt;
    return data::isNull(v) ? QStringLiteral("") : fieldText(v);
}

QString rowText(const data::DataControl& row, const char* column) { return fieldText(row.value(QLatin1String(column))); }

void typeLine(WordReportWriter& w, const std::optional<QString>& value, const QString& marks, bool joined) {
    if (joined) {
        if (value) w.TypeText(*value + marks);
        return;
    }
    w.TypeText(value.value_or(QString()));
    w.TypeText(marks);
}

}  // namespace

SchoolInfo schoolInfoFrom(const data::DataControl& settings) {
    return {settingText(settings, QStringLiteral("SchoolName")), settingText(settings, QStringLiteral("SchoolAddress1")),
            settingText(settings, QStringLiteral("SchoolAddress2")), settingText(settings, QStringLiteral("SchoolAddress3")),
            settingText(settings, QStringLiteral("SessionY"))};
}

StudentValues studentValuesFrom(const data::DataControl& profile) {
    StudentValues s;
    s.name = rowText(profile, "StudentName");
    s.classSec = rowText(profile, "ClassSec");
    s.roll = rowText(profile, "Roll");
    s.admNo = rowText(profile, "AdmNo");
    s.sex = rowText(profile, "Sex");
    s.dob = rowText(profile, "DOB");
    s.house = rowText(profile, "House");
    s.motherName = rowText(profile, "MotherName");
    s.fatherName = rowText(profile, "FatherName");
    s.mobile = rowText(profile, "Mobile");
    s.address = rowText(profile, "Address");
    s.height = rowText(profile, "Height");
    s.weight = rowText(profile, "Weight");
    s.bloodGroup = rowText(profile, "BloodGroup");
    s.visionL = rowText(profile, "VisionL");
    s.visionR = rowText(profile, "VisionR");
    s.dentalHygiene = rowText(profile, "DentalHygiene");
    const QVariant adm = profile.value(QStringLiteral("AdmNo"));
    bool ok = false;
    const qint64 n = adm.toLongLong(&ok);
    if (profile.hasCurrentRow() && !data::isNull(adm) && ok) s.admissionNumber = n;
    return s;
}

bool CheckPhoto(const QString& filePath) {
    const QFileInfo info(filePath);
    return info.exists() && info.isFile();
}

void SchoolHeader(WordReportWriter& w, const SchoolInfo& school, const QString& title, const SchoolHeaderStyle& style) {
    const QString cr = QStringLiteral("\r");
    std::optional<QString> name = school.name;
    if (name && style.upperCaseName) name = name->toUpper();
    typeLine(w, name, cr, style.joinedLines);
    if (style.form == HeaderForm::Plain) w.SetBold(false);
    w.SetFontSize(style.addressSize);
    typeLine(w, school.address1, cr, style.joinedLines);
    typeLine(w, school.address2, cr, style.joinedLines);
    typeLine(w, school.address3, cr + cr, style.joinedLines);
    if (title.isNull()) return;
    if (style.form == HeaderForm::Bold) {
        if (style.titleSize) w.SetFontSize(*style.titleSize);
        w.TypeText(title);
    } else {
        w.SetBold(true);
        w.TypeText(title);
        w.SetBold(false);
    }
    w.TypeText(cr + cr);
}

std::vector<LabelledValue> shortStudentLine(const StudentValues& s) {
    return {{QStringLiteral("Name: "), s.name},
            {QStringLiteral("    Class: "), s.classSec},
            {QStringLiteral("    Roll No: "), s.roll}};
}

std::vector<LabelledValue> fullStudentLine(const StudentValues& s, const std::optional<QString>& session,
                                           bool sessionBold) {
    auto line = shortStudentLine(s);
    line.push_back({QStringLiteral("    Adm. No: "), s.admNo});
    line.push_back({QStringLiteral("    Session: "), session.value_or(QString()), sessionBold});
    return line;
}

void StudentLine(WordReportWriter& w, const std::vector<LabelledValue>& pairs, const QString& after, bool boldAtEnd) {
    for (const LabelledValue& p : pairs) {
        w.SetBold(false);
        w.TypeText(p.label);
        w.SetBold(p.bold);
        w.TypeText(p.value);
    }
    w.TypeText(after);
    w.SetBold(boldAtEnd);
}

void StudentPhoto(WordReportWriter& w, std::optional<qint64> admissionNumber) {
    const QString path = admissionNumber ? paths::studentPhotoFile(*admissionNumber) : QString();
    if (admissionNumber && CheckPhoto(path)) {
        w.TypeText(QString());
        w.InsertPicture(path);
    } else {
        w.TypeText(QStringLiteral("\r\r[Student Photo]"));
    }
}

QStringList profileDetailTexts(const StudentValues& s) {
    return {QStringLiteral("Sex: ") + s.sex + QStringLiteral("\rDate of Birth: ") + s.dob + QStringLiteral("\r"),
            QStringLiteral("Adm. No: ") + s.admNo + QStringLiteral("\rHouse: ") + s.house + QStringLiteral("\r"),
            QStringLiteral("Mother's Name: ") + s.motherName + QStringLiteral("\r"),
            QStringLiteral("Father's Name: ") + s.fatherName + QStringLiteral("\r"),
            QStringLiteral("Mobile: ") + s.mobile + QStringLiteral("\r"),
            QStringLiteral("Address: ") + s.address};
}

TableRef ProfileDetails(WordReportWriter& w, const StudentValues& s, const QStringList& detailTexts,
                        const ProfileDetailsLayout& layout) {
    const QList<double> widths{layout.detailsWidth, layout.photoWidth};
    const TableRef t = layout.outerCell
                           ? w.AddNestedTable(*layout.outerCell, 1, 2, TableBehaviour::Default, AutoFit::Window,
                                              NestedAnchor::Cursor, widths)
                           : w.AddTableAtCursor(1, 2, TableVariant::A, widths);
    w.SelectTable(t);
    w.AlignTable(t, Alignment::Left);
    if (layout.oneAndHalfLines) w.SetLineSpacing(LineSpacing::OneAndHalf);
    if (w.GoToCell(t, 1, 2)) {
        w.SetAlignment(Alignment::Centre);
        w.SetFontSize(layout.photoSize);
        StudentPhoto(w, s.admissionNumber);
    }
    const CellRef details = w.GoToCell(t, 1, 1);
    if (details)
        for (const QString& text : detailTexts) w.TypeText(text);
    w.LeaveTable(CellRef{t, 1, 1}, LeaveForm::A1);
    return t;
}

TableRef HealthStatusTable(WordReportWriter& w, const StudentValues& s, std::optional<TableRef> outer) {
    const TableRef t = outer ? w.AddNestedTable(*outer, 3, 4, TableBehaviour::Default, AutoFit::Omitted)
                             : w.AddTableAtCursor(3, 4, TableVariant::B);
    const struct {
        int row, column;
        QString text;
    } cells[] = {
        {1, 1, QStringLiteral("Height:")}, {2, 1, QStringLiteral("Blood Group:")},  {3, 1, QStringLiteral("Vision Left:")},
        {1, 3, QStringLiteral("Weight:")}, {2, 3, QStringLiteral("Dental Hygiene:")}, {3, 3, QStringLiteral("Vision Right:")},
        {1, 2, s.height},                  {2, 2, s.bloodGroup},                     {3, 2, s.visionL},
        {1, 4, s.weight},                  {2, 4, s.dentalHygiene},                  {3, 4, s.visionR},
    };
    for (const auto& c : cells)
        if (w.GoToCell(t, c.row, c.column)) w.TypeText(c.text);
    w.LeaveTable(CellRef{t, 3, 4}, LeaveForm::A2);
    return t;
}

}  // namespace quenlo::documents
