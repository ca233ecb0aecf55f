/*
 * Loads a class from the database into one SecondaryClass and answers questions about it.
 * loadSecondaryClass reads the class and settings rows, then the profile table and four partner
 * tables, and joins them by AdmNo into one SecondaryStudent for each profile row. Each table row
 * is held as a Record, which finds values by column name regardless of case and gives a null value
 * for what it lacks, so the lookups also work on incomplete data. A failed query and a class that
 * cannot be printed come back with different texts.
 */
#include "reports/secondary_class.h"

#include "data/class_numbers.h"
#include "data/column_types.h"
#include "data/data_control.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/field_text.h"
#include "reports/reports_texts.h"

#include <array>

namespace quenlo::reports {
namespace {

using Loaded = data::Result<SecondaryClass>;

Loaded readFailed() { return Loaded::failure(QString::fromLatin1(kClassReadFailedText)); }

bool open(data::DataControl& c, const QString& source, const QVariantList& params = {}) {
    c.setRecordSource(source, params);
    return c.refresh();
}

// Without rows this gives a default Record, whose value() is null for any column.
Record firstRecord(const data::DataControl& c) {
    QVector<Record> rows = recordsOf(c);
    return rows.isEmpty() ? Record() : rows.first();
}

// The rows of a table by the AdmNo they carry; a number met twice keeps its first row.
QHash<qint64, Record> byAdmissionNumber(const data::DataControl& c) {
    const QVector<Record> rows = recordsOf(c);
    QHash<qint64, Record> out;
    out.reserve(rows.size());
    for (const Record& r : rows) {
        const QVariant admNo = r.value(QStringLiteral("AdmNo"));
        // A null AdmNo is skipped, since toLongLong would file it under 0.
        if (!data::isNull(admNo) && !out.contains(admNo.toLongLong())) out.insert(admNo.toLongLong(), r);
    }
    return out;
}

}  // namespace

Record::Record(std::shared_ptr<const QHash<QString, int>> columns, QVector<QVariant> values)
    : columns_(std::move(columns)), values_(std::move(values)) {}

// Tells an absent column from a null value, which value() answers alike.
bool Record::has(const QString& column) const { return columns_ && columns_->contains(column.toLower()); }

QVariant Record::value(const QString& column) const {
    if (!columns_) return {};
    const int i = columns_->value(column.toLower(), -1);
    // The first test catches an unknown column, the second a row with fewer values than the column
    // map.
    return i < 0 || i >= values_.size() ? QVariant() : values_[i];
}

QString Record::text(const QString& column) const { return documents::fieldText(value(column)); }

QVector<Record> recordsOf(const data::DataControl& control) {
    // One column map is shared by all the rows, so each Record stores only its values. The keys
    // are lower case because has() and value() search that way; of two names that differ only in
    // case, the later column wins.
    auto columns = std::make_shared<QHash<QString, int>>();
    const QStringList names = control.columnNames();
    for (int i = 0; i < names.size(); ++i) columns->insert(names[i].toLower(), i);
    QVector<Record> out;
    out.reserve(control.recordCount());
    for (int row = 0; row < control.recordCount(); ++row) {
        QVector<QVariant> values(names.size());
        for (int c = 0; c < names.size(); ++c) values[c] = control.valueAt(row, c);
        out.push_back(Record(columns, std::move(values)));
    }
    return out;
}

// The loader and the missing-row message both take the table name from here, so they agree on
// where the grades are kept.
QString SecondaryClass::gradeTable() const {
    return QString::fromLatin1(upscaled() ? schema::table::kUpscaledGrades : schema::table::kGrades);
}

QString SecondaryClass::subject(int slot) const { return classDetails.text(schema::subjectColumn(slot)); }

// Slots count from 1 and come out in ascending order, with gaps where a subject is unused:
// subjects in 1, 2 and 4 give 1, 2, 4.
QList<int> SecondaryClass::usedSlots() const {
    QList<int> used;
    for (int slot = 1; slot <= schema::kSlotCount; ++slot)
        if (schema::isUsedSubject(classDetails.value(schema::subjectColumn(slot)))) used << slot;
    return used;
}

// The pointer leads into students, so it is valid only while that list is unchanged.
const SecondaryStudent* SecondaryClass::student(qint64 admNo) const {
    for (const SecondaryStudent& s : students)
        if (s.admNo == admNo) return &s;
    return nullptr;
}

std::optional<qint64> SecondaryClass::studentNamed(const QString& name) const {
    std::optional<qint64> found;
    const QString wanted = name.toUpper();
    for (const SecondaryStudent& s : students) {
        const QVariant stored = s.profile.value(QStringLiteral("StudentName"));
        if (data::isNull(stored) || stored.toString().toUpper() != wanted) continue;
        // A second match makes the name ambiguous and the search gives nothing. As case is
        // ignored, students stored as "A B" and "a b" cannot be told apart by name.
        if (found) return std::nullopt;
        found = s.admNo;
    }
    return found;
}

const SecondaryStudent* SecondaryClass::firstWithoutRow(StudentTable table) const {
    for (const SecondaryStudent& s : students) {
        const Record* r = nullptr;
        // r is used right after the switch without a test, so a new StudentTable value needs its
        // own case here.
        switch (table) {
        case StudentTable::Profile: r = &s.profile; break;
        case StudentTable::OriginalMarks: r = &s.originalMarks; break;
        case StudentTable::ConvertedMarks: r = &s.convertedMarks; break;
        case StudentTable::FinalGrade: r = &s.finalGrade; break;
        case StudentTable::Grades: r = &s.grades; break;
        }
        if (!r->exists()) return &s;
    }
    return nullptr;
}

QString SecondaryClass::grade(qint16 marks) const { return grades::grade(scale, marks); }

qint16 SecondaryClass::makeGP(const QString& gradeName) const {
    return grades::makeGP(scale, gradeName, grades::StoredNames::AsStored);
}

std::optional<QString> SecondaryClass::gradeRangeText() const {
    // Without a settings row there is no range to print, which the caller sees as an empty
    // optional rather than a text with gaps.
    if (!settings1.exists()) return std::nullopt;
    QString text = QStringLiteral("[Grade Range: ");
    for (int i = 1; i <= schema::kGradeRows; ++i) {
        // A row holding 91, 100 and A1 adds "91-100=A1", followed by a comma, or by the closing
        // bracket after the last row.
        text += settings1.text(schema::gradeScaleColumn(i, "Min")) + QLatin1Char('-') +
                settings1.text(schema::gradeScaleColumn(i, "Max")) + QLatin1Char('=') +
                settings1.text(schema::gradeScaleColumn(i, "Grade"));
        text += i < schema::kGradeRows ? QStringLiteral(", ") : QStringLiteral("]");
    }
    return text;
}

Loaded loadSecondaryClass(data::Database& db, const QString& classSec) {
    // One refusal serves a class outside 6 to 10, an unknown class, a class without profiles and
    // one with an empty grade table. Only a failed query gives the read-failed text.
    const Loaded refused = Loaded::failure(noStudentsText(classSec));
    const int number = classes::classNumber(classSec);
    if (number < 6 || number > 10) return refused;

    data::DataControl details(nullptr, &db);
    if (!open(details, QStringLiteral("SELECT * FROM ClassDetails WHERE ClassName = ?"), {classSec}))
        return readFailed();
    if (!details.hasCurrentRow()) return refused;

    SecondaryClass cls;
    cls.classNumber = number;
    cls.classDetails = firstRecord(details);
    // From here on the stored spelling replaces the typed one, both for the table queries below
    // and for the document names.
    cls.className = cls.classDetails.text(QStringLiteral("ClassName"));

    data::DataControl settings(nullptr, &db), settings1(nullptr, &db);
    if (!open(settings, QStringLiteral("SELECT * FROM Settings")) ||
        !open(settings1, QStringLiteral("SELECT * FROM Settings1")))
        return readFailed();
    cls.settings = firstRecord(settings);
    cls.settings1 = firstRecord(settings1);
    // Without a Settings1 row the scale keeps its default value and loading goes on.
    if (settings1.hasCurrentRow()) cls.scale = grades::loadGradeScale(settings1);
    cls.school = documents::loadSchoolInfo(db);

    data::DataControl profile(nullptr, &db);
    if (!data::openClassRows(profile, QString::fromLatin1(schema::table::kStudentProfile), cls.className))
        return readFailed();
    // The profile rows decide who is in the class; a partner row with no matching profile adds no
    // student.
    if (profile.recordCount() == 0) return refused;

    // The order is fixed by the indexes used below: 0 original marks, 1 converted marks, 2 final
    // grade, 3 grades. The last table is chosen by the class, so cls must be filled first.
    const QString partnerTables[] = {QString::fromLatin1(schema::table::kOriginalMarks),
                                     QString::fromLatin1(schema::table::kConvertedMarks),
                                     QString::fromLatin1(schema::table::kFinalGrade), cls.gradeTable()};
    std::array<QHash<qint64, Record>, 4> partners;
    // The first three tables may be empty, which only leaves their records empty. The grade table
    // at index 3 must have rows.
    for (size_t t = 0; t < partners.size(); ++t) {
        data::DataControl rows(nullptr, &db);
        if (!data::openClassRows(rows, partnerTables[t], cls.className)) return readFailed();
        // A class not yet converted has no grades to print.
        if (t == 3 && rows.recordCount() == 0) return refused;
        partners[t] = byAdmissionNumber(rows);
    }

    for (const Record& r : recordsOf(profile)) {
        SecondaryStudent s;
        s.admNo = r.value(QStringLiteral("AdmNo")).toLongLong();
        s.profile = r;
        // A hash gives a default Record for an AdmNo it lacks. A student with a row only in the
        // grade table thus keeps three empty records, and firstWithoutRow finds the gap when a
        // printout needs one of them.
        s.originalMarks = partners[0].value(s.admNo);
        s.convertedMarks = partners[1].value(s.admNo);
        s.finalGrade = partners[2].value(s.admNo);
        s.grades = partners[3].value(s.admNo);
        cls.students.push_back(std::move(s));
    }
    return cls;
}

}  // namespace quenlo::reports
