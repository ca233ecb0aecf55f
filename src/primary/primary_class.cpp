/*
 * Loads one primary class into plain values, then picks from them the students a document can
 * print. loadPrimaryClass reads the class's own row, its evaluation tables and its profiles, and
 * gives up at the first read that fails. cardStudents and slipStudents then work on the loaded
 * class alone, without the database. Both go through studentsWithRows, which pairs rows by
 * admission number and answers with either the list or a failure text, never a shortened list.
 */
#include "primary/primary_class.h"

#include "data/class_numbers.h"
#include "data/column_types.h"
#include "data/data_control.h"
#include "data/school_schema.h"
#include "data/student_table_set.h"
#include "documents/field_text.h"
#include "primary/primary_texts.h"
#include "students/student_rows.h"

#include <QSet>
#include <initializer_list>

namespace quenlo::primary {
namespace {

LoadedPrimaryClass outcome(PrimaryLoad o) { return {o, {}}; }

// A table without the column, or a value that does not convert to a number, gives 0.
qint64 admNoAt(const data::DataControl& rows, int row, int column) {
    return column < 0 ? 0 : rows.valueAt(row, column).toLongLong();
}

// The two column positions are looked up once, before the rows; a column that is not there gives 0
// or an empty name instead of stopping the load.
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
            // Keys are lowered because EvaluationRow::value lowers the name it is asked for. Empty
            // texts are left out, and a lookup then gives the same empty string as for an unknown
            // column.
            if (!text.isEmpty()) row.values.insert(columns[c].toLower(), text);
        }
        out << row;
    }
    return out;
}

// Takes the control by non-const reference because moveTo changes its current row, which is the
// row studentValuesFrom reads. A row that cannot be moved to is left out.
QVector<documents::StudentValues> profileRows(data::DataControl& rows) {
    QVector<documents::StudentValues> out;
    out.reserve(rows.recordCount());
    for (int r = 0; r < rows.recordCount(); ++r)
        if (rows.moveTo(r)) out << students::studentValuesFrom(rows);
    return out;
}

// A linear search that gives the first match, or null. The pointer aims into `rows`, so it holds
// only while that container is unchanged.
template <typename Rows, typename Key>
const auto* findByAdmNo(const Rows& rows, qint64 admNo, Key key) {
    for (const auto& row : rows)
        if (key(row) == admNo) return &row;
    // The cast gives this return the same pointer type as the one in the loop; a bare nullptr
    // would not let the return type be deduced.
    return static_cast<decltype(&rows.front())>(nullptr);
}

// A profile without an admission number counts as 0 here, as admNoAt does for evaluation rows.
const documents::StudentValues* profileOf(const PrimaryClass& cls, qint64 admNo) {
    return findByAdmNo(cls.profiles, admNo,
                       [](const documents::StudentValues& s) { return s.admissionNumber.value_or(0); });
}

const EvaluationRow* evaluationOf(const PrimaryClass& cls, int evaluation, qint64 admNo) {
    return findByAdmNo(cls.evaluations[size_t(evaluation - 1)], admNo,
                       [](const EvaluationRow& r) { return r.admNo; });
}

using Students = data::Result<QVector<PrimaryStudent>>;

// The students a document prints: the rows of the evaluation `walked` in
// their order (only `admNo`'s when given), each with their profile and their
// rows of the `other` evaluations, paired by AdmNo. A student of the class
// without a row that the document needs stops it before anything is built,
// named; a student the walked table has lost is found in the class's other
// tables, so that no one is left out without a word.
Students studentsWithRows(const PrimaryClass& cls, int walked, std::initializer_list<int> other,
                          std::optional<qint64> admNo) {
    QVector<PrimaryStudent> out;
    QSet<qint64> walkedAdmNos;
    for (const EvaluationRow& row : cls.evaluations[size_t(walked - 1)]) {
        // Noted before the filter below, so that the set covers the whole walked table and not
        // just the students taken.
        walkedAdmNos.insert(row.admNo);
        if (admNo && row.admNo != *admNo) continue;
        PrimaryStudent s;
        s.evaluations[size_t(walked - 1)] = row;
        for (int e : other) {
            const EvaluationRow* found = evaluationOf(cls, e, row.admNo);
            // The first gap ends the work: a student who lacks both evaluations 2 and 3 is
            // reported for 2, the first in `other`.
            if (!found)
                return Students::failure(
                    texts::missingEvaluationText(e, row.studentName, QString::number(row.admNo)));
            s.evaluations[size_t(e - 1)] = *found;
        }
        const documents::StudentValues* profile = profileOf(cls, row.admNo);
        if (!profile) return Students::failure(texts::missingProfileText(row.studentName, QString::number(row.admNo)));
        s.profile = *profile;
        out << s;
    }
    // For a single student the rest of the class is not checked. A number that no walked row holds
    // gives an empty list here, not a failure.
    if (admNo) return out;
    // The class as its other tables hold it.
    const auto lost = [&](const QString& student, qint64 adm) {
        // With no walked rows at all, naming one student would mislead, so the text names the
        // evaluation and the class instead.
        return Students::failure(walkedAdmNos.isEmpty()
                                     ? texts::noEvaluationRecordsText(walked, cls.className)
                                     : texts::missingEvaluationText(walked, student, QString::number(adm)));
    };
    // Evaluations are searched before profiles, and the walked one finds nothing against itself.
    // For cards, if evaluation 1 holds 11 and 12 while evaluation 3 holds 11, 12 and 14, the
    // failure names 14 as lacking evaluation 1.
    for (int e = 1; e <= kEvaluations; ++e)
        for (const EvaluationRow& row : cls.evaluations[size_t(e - 1)])
            if (!walkedAdmNos.contains(row.admNo)) return lost(row.studentName, row.admNo);
    for (const documents::StudentValues& profile : cls.profiles)
        if (!walkedAdmNos.contains(profile.admissionNumber.value_or(0)))
            return lost(profile.name, profile.admissionNumber.value_or(0));
    return out;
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

    // Marked Loaded before it is filled; that is sound because each early return below builds a
    // fresh outcome with an empty class and drops what was read so far.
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
    // Only evaluation 1 decides whether the class has students. An empty evaluation 2 or 3 still
    // loads, and shows up later as a failure from cardStudents or slipStudents.
    if (cls.evaluations[0].isEmpty()) return outcome(PrimaryLoad::NoStudents);
    data::DataControl profiles(nullptr, db);
    if (!data::openClassRows(profiles, QString::fromLatin1(schema::table::kStudentProfile), typedClass))
        return outcome(PrimaryLoad::ReadFailed);
    cls.profiles = profileRows(profiles);
    return loaded;
}

data::Result<QVector<PrimaryStudent>> cardStudents(const PrimaryClass& cls, std::optional<qint64> admNo) {
    return studentsWithRows(cls, 1, {2, 3}, admNo);
}

// `evaluation` must be 1 to 3, since evaluation - 1 is used as an array index. With 2, the rows
// come from evaluations[1] and land in the same slot of each student.
data::Result<QVector<PrimaryStudent>> slipStudents(const PrimaryClass& cls, int evaluation) {
    return studentsWithRows(cls, evaluation, {}, std::nullopt);
}

}  // namespace quenlo::primary
