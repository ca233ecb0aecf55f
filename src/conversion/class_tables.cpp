#include "conversion/class_tables.h"

#include "conversion/conversion_texts.h"
#include "data/column_types.h"
#include "data/numbers.h"
#include "data/student_table_set.h"

namespace quenlo::conversion {
namespace {

const QString kOriginalMarks = QStringLiteral("OriginalMarks");
const QString kConvertedMarks = QStringLiteral("ConvertedMarks");
const QString kGrades = QStringLiteral("Grades");
const QString kUpscaledGrades = QStringLiteral("UpscaledGrades");
const QString kAdmNo = QStringLiteral("AdmNo");
const QString kOverall = QStringLiteral("Overall");
const QString kCgpa = QStringLiteral("CGPA");

QStringList keyColumns() {
    return {QStringLiteral("StudentName"), QStringLiteral("ClassSec"), kAdmNo, QStringLiteral("Roll")};
}

QStringList originalColumns() {
    QStringList c = keyColumns();
    for (Exam e : kAllExams) {
        for (int s = 0; s < kSlots; ++s) c << schema::rawMarkColumn(e, s + 1);
        c << rawGrandTotalColumn(e);
    }
    return c;
}

QStringList resultColumns() {
    QStringList c = keyColumns();
    for (Scope scope : kAllScopes) {
        for (int s = 0; s < kSlots; ++s) c << schema::resultColumn(scope, s + 1);
        c << grandTotalColumn(scope);
    }
    c << kOverall;
    return c;
}

QStringList gradeColumns() {
    QStringList c = resultColumns();
    for (int s = 0; s < kSlots; ++s) c << schema::gradePointColumn(s + 1);
    c << kCgpa;
    return c;
}

QString selectList(const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns) quoted << data::quoteIdentifier(c);
    return quoted.join(QStringLiteral(", "));
}

bool isNumeric(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool sameValue(const QVariant& stored, const QVariant& wanted) {
    if (data::isNull(stored)) return false;
    if (wanted.typeId() == QMetaType::QString)
        return stored.typeId() == QMetaType::QString && stored.toString() == wanted.toString();
    return isNumeric(stored) && stored.toDouble() == wanted.toDouble();
}

QVariant whole(qint16 v) { return QVariant(qlonglong(v)); }

// One row's writes: only what differs is set, and the row is written once.
class RowWriter {
public:
    RowWriter(data::DataControl& table, int n) : table_(table), n_(n), ok_(table.moveTo(n)) {}
    void set(int column, const QVariant& wanted) {
        if (!ok_ || sameValue(table_.valueAt(n_, column), wanted)) return;
        ok_ = table_.setValue(column, wanted);
    }
    bool finish() { return ok_ && table_.update(); }

private:
    data::DataControl& table_;
    int n_;
    bool ok_;
};

}  // namespace

ClassTables::ClassTables(data::Database& db)
    : original_(nullptr, &db), converted_(nullptr, &db), grades_(nullptr, &db), upscaled_(nullptr, &db) {}

bool ClassTables::open(const QString& className, QString* why) {
    const bool read = data::openClassRows(original_, kOriginalMarks, className, selectList(originalColumns())) &&
                      data::openClassRows(converted_, kConvertedMarks, className, selectList(resultColumns())) &&
                      data::openClassRows(grades_, kGrades, className, selectList(gradeColumns())) &&
                      data::openClassRows(upscaled_, kUpscaledGrades, className, selectList(gradeColumns()));
    if (!read || !resolveColumns()) {
        *why = refusal::notRead();
        return false;
    }
    if (studentCount() == 0) {
        *why = refusal::noStudents();
        return false;
    }
    return checkPairing(className, why);
}

bool ClassTables::resolveColumns() {
    bool ok = true;
    auto find = [&ok](const data::DataControl& t, const QString& name) {
        const int i = t.columnIndex(name);
        ok = ok && i >= 0 && (name == QStringLiteral("StudentName") || name == QStringLiteral("Roll") ||
                              t.isColumnWritable(i));
        return i;
    };
    name_ = find(original_, QStringLiteral("StudentName"));
    roll_ = find(original_, QStringLiteral("Roll"));
    for (Exam e : kAllExams) {
        auto& bySlot = rawColumn_[size_t(index(e))];
        for (int s = 0; s < kSlots; ++s) bySlot[size_t(s)] = find(original_, schema::rawMarkColumn(e, s + 1));
        rawGrandTotal_[size_t(index(e))] = find(original_, rawGrandTotalColumn(e));
    }
    auto results = [&](const data::DataControl& t, ResultColumns& c) {
        for (Scope scope : kAllScopes) {
            auto& bySlot = c.subject[size_t(index(scope))];
            for (int s = 0; s < kSlots; ++s) bySlot[size_t(s)] = find(t, schema::resultColumn(scope, s + 1));
            c.average[size_t(index(scope))] = find(t, grandTotalColumn(scope));
        }
        c.overall = find(t, kOverall);
    };
    auto grades = [&](const data::DataControl& t, GradeColumns& c) {
        results(t, c.grades);
        for (int s = 0; s < kSlots; ++s) c.points[size_t(s)] = find(t, schema::gradePointColumn(s + 1));
        c.cgpa = find(t, kCgpa);
    };
    results(converted_, convertedColumns_);
    grades(grades_, gradeColumns_);
    grades(upscaled_, upscaledColumns_);
    return ok;
}

bool ClassTables::checkPairing(const QString& className, QString* why) const {
    const int n = studentCount();
    const int adm = original_.columnIndex(kAdmNo);
    const std::array<std::pair<const data::DataControl*, const QString*>, 3> others{
        {{&converted_, &kConvertedMarks}, {&grades_, &kGrades}, {&upscaled_, &kUpscaledGrades}}};
    for (const auto& [table, name] : others) {
        if (table->recordCount() != n) {
            *why = refusal::rowCountsDiffer(className, *name);
            return false;
        }
        const int otherAdm = table->columnIndex(kAdmNo);
        for (int i = 0; i < n; ++i) {
            const QVariant a = original_.valueAt(i, adm);
            const QVariant b = table->valueAt(i, otherAdm);
            if (data::isNull(a) || data::isNull(b) || a.toLongLong() != b.toLongLong()) {
                *why = refusal::rowsDoNotMatch(studentName(i), roll(i), *name);
                return false;
            }
        }
    }
    return true;
}

QString ClassTables::studentName(int n) const { return original_.valueAt(n, name_).toString(); }

QString ClassTables::roll(int n) const { return original_.valueAt(n, roll_).toString(); }

RawMarks ClassTables::rawMarks(int n) const {
    RawMarks m{};
    for (Exam e : kAllExams) {
        const size_t x = size_t(index(e));
        for (int s = 0; s < kSlots; ++s)
            m[x][size_t(s)] = numbers::numericValue(original_.valueAt(n, rawColumn_[x][size_t(s)]));
    }
    return m;
}

bool ClassTables::writeExamGrandTotals(int n, const std::array<qint16, kExams>& totals) {
    RowWriter w(original_, n);
    for (Exam e : kAllExams) w.set(rawGrandTotal_[size_t(index(e))], QVariant(double(totals[size_t(index(e))])));
    return w.finish();
}

bool ClassTables::writeConvertedExams(int n, const ConvertedRow& row) {
    RowWriter w(converted_, n);
    for (Exam e : kAllExams) {
        const Scope scope = scopeOf(e);
        for (int s = 0; s < kSlots; ++s) w.set(convertedColumns_.at(scope, s), whole(row.at(scope, s)));
    }
    return w.finish();
}

bool ClassTables::writeTotals(int n, const ConvertedRow& row) {
    RowWriter w(converted_, n);
    for (Scope scope : {Scope::Term1, Scope::Term2, Scope::FATotal, Scope::SATotal, Scope::Overall}) {
        for (int s = 0; s < kSlots; ++s) w.set(convertedColumns_.at(scope, s), whole(row.at(scope, s)));
    }
    for (Scope scope : kAllScopes) w.set(convertedColumns_.averageOf(scope), whole(row.average[size_t(index(scope))]));
    w.set(convertedColumns_.overall, whole(row.average[size_t(index(Scope::Overall))]));
    return w.finish();
}

bool ClassTables::writeGrades(int n, const GradeRow& grades) {
    return writeGradeRow(grades_, gradeColumns_, n, grades) && writeGradeRow(upscaled_, upscaledColumns_, n, grades);
}

bool ClassTables::writeGradeRow(data::DataControl& table, const GradeColumns& c, int n, const GradeRow& g) {
    RowWriter w(table, n);
    for (Scope scope : kAllScopes) {
        const size_t x = size_t(index(scope));
        for (int s = 0; s < kSlots; ++s) w.set(c.grades.subject[x][size_t(s)], g.subject[x][size_t(s)]);
        w.set(c.grades.average[x], g.average[x]);
    }
    w.set(c.grades.overall, g.overall);
    for (int s = 0; s < kSlots; ++s) w.set(c.points[size_t(s)], whole(g.points[size_t(s)]));
    w.set(c.cgpa, QVariant(g.cgpa));
    return w.finish();
}

}  // namespace quenlo::conversion
