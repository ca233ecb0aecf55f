#include "primary/primary_class.h"

#include "data/class_numbers.h"
#include "data/column_types.h"
#include "data/data_control.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/field_text.h"
#include "primary/primary_texts.h"
#include "students/student_rows.h"

namespace quenlo::primary {
namespace {

LoadedPrimaryClass outcome(PrimaryLoad o) { return {o, {}}; }

qint64 admNoAt(const data::DataControl& rows, int row, int column) {
    return column < 0 ? 0 : rows.valueAt(row, column).toLongLong();
}

QVector<EvaluationRow> evaluationRows(const data::DataControl& rows) {
    const QStringList columns = rows.columnNames();
    const int adm = rows.columnIndex(QStringLiteral("AdmNo"));
    const int name = rows.columnIndex(QStringLiteral("StudentName"));
    QVector<EvaluationRow> out;
    out.reserve(rows.recordCount());
    for (int r = 0; r < rows.recordCount(); ++r) {
        EvaluationRow row;
        row.admNo = admNoAt(rows, r, adm);
        row.studentName = name < 0 ? QString() : documents::fieldText(rows.valueAt(r, name));
        row.values.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            const QString text = documents::fieldText(rows.valueAt(r, c));
            if (!text.isEmpty()) row.values.insert(columns[c].toLower(), text);
        }
        out << row;
    }
    return out;
}

QVector<documents::StudentValues> profileRows(data::DataControl& rows) {
    QVector<documents::StudentValues> out;
    out.reserve(rows.recordCount());
    for (int r = 0; r < rows.recordCount(); ++r)
        if (rows.moveTo(r)) out << students::studentValuesFrom(rows);
    return out;
}

template <typename Rows, typename Key>
const auto* findByAdmNo(const Rows& rows, qint64 admNo, Key key) {
    for (const auto& row : rows)
        if (key(row) == admNo) return &row;
    return static_cast<decltype(&rows.front())>(nullptr);
}

const documents::StudentValues* profileOf(const PrimaryClass& cls, qint64 admNo) {
    return findByAdmNo(cls.profiles, admNo,
                       [](const documents::StudentValues& s) { return s.admissionNumber.value_or(0); });
}

const EvaluationRow* evaluationOf(const PrimaryClass& cls, int evaluation, qint64 admNo) {
    return findByAdmNo(cls.evaluations[size_t(evaluation - 1)], admNo,
                       [](const EvaluationRow& r) { return r.admNo; });
}

QString missing(const QString& table, const EvaluationRow& row) {
    return texts::missingRowText(table, row.studentName, QString::number(row.admNo));
}

}  // namespace

LoadedPrimaryClass loadPrimaryClass(const QString& typedClass, data::Database* db) {
    // A class whose name holds no number counts as 0: it is no class 1 to 5.
    const int number = classes::classNumber(typedClass);
    if (number < 1 || number > 5) return outcome(PrimaryLoad::NoStudents);

    data::DataControl details(nullptr, db);
    details.setRecordSource(QStringLiteral("SELECT * FROM ClassDetails WHERE ClassName = ?"), {typedClass});
    if (!details.refresh()) return outcome(PrimaryLoad::ReadFailed);
    if (!details.hasCurrentRow()) return outcome(PrimaryLoad::NoStudents);

    LoadedPrimaryClass loaded{PrimaryLoad::Loaded, {}};
    PrimaryClass& cls = loaded.cls;
    cls.className = documents::fieldText(details.value(QStringLiteral("ClassName")));
    cls.classTeacher = documents::fieldText(details.value(QStringLiteral("ClassTeacher")));
    for (int e = 1; e <= kEvaluations; ++e) {
        data::DataControl rows(nullptr, db);
        if (!data::openClassRows(rows, schema::primaryEvaluationTable(e), typedClass))
            return outcome(PrimaryLoad::ReadFailed);
        cls.evaluations[size_t(e - 1)] = evaluationRows(rows);
    }
    if (cls.evaluations[0].isEmpty()) return outcome(PrimaryLoad::NoStudents);
    data::DataControl profiles(nullptr, db);
    if (!data::openClassRows(profiles, QString::fromLatin1(schema::table::kStudentProfile), typedClass))
        return outcome(PrimaryLoad::ReadFailed);
    cls.profiles = profileRows(profiles);
    return loaded;
}

data::Result<QVector<PrimaryStudent>> cardStudents(const PrimaryClass& cls, std::optional<qint64> admNo) {
    QVector<PrimaryStudent> out;
    for (const EvaluationRow& first : cls.evaluations[0]) {
        if (admNo && first.admNo != *admNo) continue;
        PrimaryStudent s;
        s.evaluations[0] = first;
        for (int e = 2; e <= kEvaluations; ++e) {
            const EvaluationRow* row = evaluationOf(cls, e, first.admNo);
            if (!row) return data::Result<QVector<PrimaryStudent>>::failure(missing(schema::primaryEvaluationTable(e), first));
            s.evaluations[size_t(e - 1)] = *row;
        }
        const documents::StudentValues* profile = profileOf(cls, first.admNo);
        if (!profile)
            return data::Result<QVector<PrimaryStudent>>::failure(
                missing(QString::fromLatin1(schema::table::kStudentProfile), first));
        s.profile = *profile;
        out << s;
    }
    return out;
}

data::Result<QVector<PrimaryStudent>> slipStudents(const PrimaryClass& cls, int evaluation) {
    QVector<PrimaryStudent> out;
    for (const EvaluationRow& row : cls.evaluations[size_t(evaluation - 1)]) {
        const documents::StudentValues* profile = profileOf(cls, row.admNo);
        if (!profile)
            return data::Result<QVector<PrimaryStudent>>::failure(
                missing(QString::fromLatin1(schema::table::kStudentProfile), row));
        PrimaryStudent s;
        s.profile = *profile;
        s.evaluations[size_t(evaluation - 1)] = row;
        out << s;
    }
    return out;
}

}  // namespace quenlo::primary
