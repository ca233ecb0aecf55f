/*
 * Turns stored StudentProfile rows into what the printouts type: a StudentValues for a profile, or
 * a list of cells for the register. Both loaders walk the caller's DataControl from its first row
 * and so move its current row. registerColumns() fixes the order of the cells and of the headings
 * alike.
 */
#include "students/student_rows.h"

#include "data/column_types.h"
#include "data/data_control.h"
#include "documents/field_text.h"

namespace quenlo::students {

using documents::StudentValues;

namespace {

QString rowText(const StoredField& field, const char* column) {
    return documents::fieldText(field(QLatin1String(column)));
}

}  // namespace

// Passes the row on as a lookup function, so both overloads fill the values by the same code. The
// reference it captures is used only during this call.
StudentValues studentValuesFrom(const data::DataControl& profile) {
    return studentValuesFrom([&profile](const QString& column) { return profile.value(column); },
                             profile.hasCurrentRow());
}

StudentValues studentValuesFrom(const StoredField& profile, bool hasRow) {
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
    const QVariant adm = profile(QStringLiteral("AdmNo"));
    bool ok = false;
    const qint64 n = adm.toLongLong(&ok);
    // The number is set only for an existing row whose value is not Null and converts: "1045"
    // gives 1045, while "10A" leaves the field at its default. The text in admNo is kept either
    // way.
    if (hasRow && !data::isNull(adm) && ok) s.admissionNumber = n;
    return s;
}

const std::vector<RegisterColumn>& registerColumns() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<RegisterColumn> columns{
        {"Roll", 50, "Roll"},
        {"Student Name", 150, "StudentName"},
        {"Father's Name", 150, "FatherName"},
        {"Mother's Name", 150, "MotherName"},
        {"Sex", 50, "Sex"},
        {"Category", 80, "CasteCategory"},
        {"Adm. No.", 80, "AdmNo"},
        {"Birth Date", 75, "DOB"},
        {"Religion", 75, "Religion"},
    };
    return columns;
}

QVector<StudentValues> loadClassStudents(data::DataControl& rows, const ShownStudent& shown) {
    QVector<StudentValues> students;
    rows.moveFirst();
    while (rows.hasCurrentRow()) {
        students << (shown ? shown(rows) : studentValuesFrom(rows));
        // A failed move may leave the same row current; without the break the loop would add that
        // student again and again. The students gathered so far are returned.
        if (!rows.moveNext()) break;
    }
    return students;
}

QVector<QStringList> loadRegisterRows(data::DataControl& rows) {
    QVector<QStringList> out;
    rows.moveFirst();
    while (rows.hasCurrentRow()) {
        QStringList cells;
        for (const RegisterColumn& c : registerColumns())
            cells << documents::fieldText(rows.value(QLatin1String(c.field)));
        out << cells;
        if (!rows.moveNext()) break;
    }
    // The walk ends away from the first row, so the control is put back there for its other users.
    rows.moveFirst();
    return out;
}

}  // namespace quenlo::students
