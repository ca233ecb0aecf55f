/*
 * Keeps one DataControl per student table and drives all twelve as if they were one record set. A
 * query builder gives each table the same filter and ordering, so that the same position means the
 * same student throughout; moves then walk the sets in parallel and inStep compares their
 * admission numbers. Writes go through allOrNothing, which wraps them in a transaction and puts
 * the sets' states back on failure. The first set, StudentProfile, is the reference for counts and
 * keys, and fills found_ on each open.
 */
#include "data/student_table_set.h"

#include "data/school_schema.h"

#include "data/numbers.h"

#include <QSet>
#include <cmath>
#include <functional>

namespace quenlo::data {
namespace {

const QString kKeyColumns = QStringLiteral("\"StudentName\", \"ClassSec\", \"AdmNo\", \"Roll\"");

// The text must pass isNumber, have no fraction and lie between lowest and 2147483647, both
// included: "12.5" has floor 12 and is refused, "0" passes for a roll but not for an admission
// number.
std::optional<qint64> wholeNumberOf(const QString& typed, qint64 lowest) {
    if (!numbers::isNumber(typed)) return std::nullopt;
    const double v = numbers::numericValue(typed);
    if (v != std::floor(v) || v < double(lowest) || v > 2147483647.0) return std::nullopt;
    return qint64(v);
}

// The backslash goes first; done last, it would also double the ones put before % and _. The text
// a_b% becomes a\_b\%, which the query's ESCAPE clause matches literally.
QString escapeLike(QString text) {
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'%', QStringLiteral("\\%"));
    text.replace(u'_', QStringLiteral("\\_"));
    return text;
}

int countOf(Database& db, const QString& sql, const QVariantList& params) {
    const auto rows = db.select(sql, params);
    return rows && !rows->isEmpty() ? rows->first().first().toInt() : 0;
}

}  // namespace

const QStringList& studentTables() {
    namespace t = schema::table;
    // Built once, on the first call. Positions matter: entry 0 must stay StudentProfile, and the
    // length must equal kTables, since openAll reads one entry for each set.
    static const QStringList tables = [] {
        QStringList names;
        for (const char* name : {t::kStudentProfile, t::kFinalGrade, t::kGrades, t::kSheet1, t::kSheet2, t::kSheet3,
                                 t::kOriginalMarks, t::kConvertedMarks, t::kUpscaledGrades, t::kPrimaryEvaluation1,
                                 t::kPrimaryEvaluation2, t::kPrimaryEvaluation3})
            names << QLatin1String(name);
        return names;
    }();
    return tables;
}

// The class column compares without regard to case; the first test finds the
// rows by the class index, the second keeps those of exactly the class asked for.
QString classRowsQuery(const QString& table, const QString& columns) {
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + quoteIdentifier(table) +
           QStringLiteral(" WHERE \"ClassSec\" = ?1 AND \"ClassSec\" = ?1 COLLATE BINARY"
                          " ORDER BY \"Roll\" ASC, \"AdmNo\" ASC");
}

bool openClassRows(DataControl& control, const QString& table, const QString& className, const QString& columns) {
    // className is bound once; ?1 refers to it in both tests.
    control.setRecordSource(classRowsQuery(table, columns), {className});
    return control.refresh();
}

BoundQuery schoolRowsQuery(const QString& table) {
    return {QStringLiteral("SELECT ") + kKeyColumns + QStringLiteral(" FROM ") + quoteIdentifier(table) +
                QStringLiteral(" ORDER BY \"Roll\" ASC, \"AdmNo\" ASC"),
            {}};
}

BoundQuery studentSearchQuery(const QString& table, const StudentCriteria& c) {
    // This fixed condition keeps the WHERE clause from being empty when no criterion is given.
    QStringList where{QStringLiteral("\"AdmNo\" > 0")};
    // Each ? and its parameter are appended in the same branch, so positions match whichever
    // criteria are left out: roll 7 and name "an" alone give the parameters 7 and "%an%".
    QVariantList params;
    if (!c.className.isEmpty()) {
        where << QStringLiteral("\"ClassSec\" = ?");
        params << c.className;
    }
    if (!c.admissionNumber.isEmpty()) {
        where << QStringLiteral("\"AdmNo\" = ?");
        params << numbers::numericValue(c.admissionNumber);
    }
    if (!c.roll.isEmpty()) {
        where << QStringLiteral("\"Roll\" = ?");
        params << numbers::numericValue(c.roll);
    }
    if (!c.name.isEmpty()) {
        where << QStringLiteral("\"StudentName\" LIKE ? ESCAPE '\\'");
        params << QString(u'%' + escapeLike(c.name) + u'%');
    }
    // AdmNo last, so that every table of the set comes in the same order.
    return {QStringLiteral("SELECT ") + kKeyColumns + QStringLiteral(" FROM ") + quoteIdentifier(table) +
                QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")) +
                QStringLiteral(" ORDER BY \"ClassSec\" ASC, \"Roll\" ASC, \"AdmNo\" ASC"),
            params};
}

std::optional<qint64> admissionNumberOf(const QString& typed) { return wholeNumberOf(typed, 1); }

std::optional<qint64> rollNumberOf(const QString& typed) { return wholeNumberOf(typed, 0); }

bool isAdmissionNumberTaken(Database& db, qint64 admissionNumber) {
    return countOf(db, QStringLiteral("SELECT count(*) FROM \"StudentProfile\" WHERE \"AdmNo\" = ?"),
                   {admissionNumber}) > 0;
}

// The same roll may exist in another class; what counts is the pair of class and roll, with the
// class compared by exact case.
bool isRollTaken(Database& db, const QString& className, qint64 roll) {
    return countOf(db,
                   QStringLiteral("SELECT count(*) FROM \"StudentProfile\" WHERE \"ClassSec\" = ? COLLATE BINARY"
                                  " AND \"Roll\" = ?"),
                   {className, roll}) > 0;
}

bool isKnownClass(Database& db, const QString& className) {
    return countOf(db,
                   QStringLiteral("SELECT count(*) FROM \"ClassDetails\" WHERE \"ClassName\" = ? COLLATE BINARY"),
                   {className}) > 0;
}

StudentTableSet::StudentTableSet(QObject* parent, Database* db) : QObject(parent), explicitDb_(db) {
    for (auto& s : sets_) s = std::make_unique<DataControl>(nullptr, db);
}

Database& StudentTableSet::db() const { return explicitDb_ ? *explicitDb_ : Database::shared(); }

bool StudentTableSet::openAll(const std::function<BoundQuery(const QString&)>& query) {
    bool ok = true;
    for (int i = 0; i < kTables; ++i) {
        const BoundQuery q = query(studentTables()[i]);
        sets_[size_t(i)]->setRecordSource(q.sql, q.params);
        // refresh stands before && so that one failed table does not keep the later ones from
        // being opened.
        ok = sets_[size_t(i)]->refresh() && ok;
    }
    return ok;
}

bool StudentTableSet::openSchool() {
    const bool ok = openAll(schoolRowsQuery);
    noteFound();
    return ok;
}

bool StudentTableSet::find(const StudentCriteria& criteria) {
    const bool ok = openAll([&](const QString& table) { return studentSearchQuery(table, criteria); });
    noteFound();
    return ok;
}

void StudentTableSet::noteFound() {
    found_.clear();
    const DataControl& profile = *sets_[0];
    const int adm = profile.columnIndex(QStringLiteral("AdmNo"));
    // A negative column index skips the loop, and found_ stays empty.
    for (int row = 0; adm >= 0 && row < profile.recordCount(); ++row)
        found_ << profile.valueAt(row, adm).toLongLong();
}

bool StudentTableSet::hasCurrentStudent() const { return sets_[0]->hasCurrentRow() && inStep(); }

// Also true when no set has a current row, which is why hasCurrentStudent tests for one first. One
// set off its rows while the first is on one, or on another admission number, is enough for false.
bool StudentTableSet::inStep() const {
    const QVariant adm = sets_[0]->value(QStringLiteral("AdmNo"));
    for (const auto& s : sets_) {
        if (s->hasCurrentRow() != sets_[0]->hasCurrentRow()) return false;
        if (s->hasCurrentRow() && s->value(QStringLiteral("AdmNo")) != adm) return false;
    }
    return true;
}

// The order matters: the states are saved before anything moves, the check runs inside the open
// transaction, and the steps stop at the first failure. The rollback undoes the database writes,
// while restoreState brings back the sets themselves. A failed commit takes the same path.
bool StudentTableSet::allOrNothing(const std::function<bool(DataControl&)>& step, const std::function<bool()>& check) {
    std::array<DataControl::State, kTables> before;
    for (int i = 0; i < kTables; ++i) before[size_t(i)] = sets_[size_t(i)]->saveState();
    Transaction transaction(db());
    bool ok = transaction.isActive() && (!check || check());
    for (int i = 0; ok && i < kTables; ++i) ok = step(*sets_[size_t(i)]);
    ok = ok && transaction.commit();
    if (!ok) {
        transaction.rollback();
        for (int i = 0; i < kTables; ++i) sets_[size_t(i)]->restoreState(before[size_t(i)]);
    }
    return ok;
}

AddOutcome StudentTableSet::add(const QString& name, const QString& className, const QString& admissionText,
                                const QString& rollText) {
    const auto admission = admissionNumberOf(admissionText);
    if (!admission) return AddOutcome::BadAdmissionNumber;
    const auto roll = rollNumberOf(rollText);
    if (!roll) return AddOutcome::BadRoll;
    // The checks hold the write lock with the writes: another copy of the
    // program cannot take the number between them.
    AddOutcome refusal = AddOutcome::Failed;
    // The first test that fails picks the outcome. refusal stays Failed when the transaction
    // cannot start, or when a write or the commit fails after a passed check.
    const auto check = [&] {
        if (!isKnownClass(db(), className)) refusal = AddOutcome::UnknownClass;
        else if (isAdmissionNumberTaken(db(), *admission)) refusal = AddOutcome::AdmissionNumberTaken;
        else if (isRollTaken(db(), className, *roll)) refusal = AddOutcome::RollTaken;
        else return true;
        return false;
    };
    const bool ok = allOrNothing(
        [&](DataControl& s) {
            return s.addNew() && s.setValue(QStringLiteral("StudentName"), name) &&
                   s.setValue(QStringLiteral("ClassSec"), className) && s.setValue(QStringLiteral("AdmNo"), *admission) &&
                   s.setValue(QStringLiteral("Roll"), *roll) && s.update();
        },
        check);
    return ok ? AddOutcome::Added : refusal;
}

// The admission number is left as it is: inStep uses it to tell that the sets stand on the same
// student.
bool StudentTableSet::changeKeys(const QString& name, const QString& className, const QString& rollText) {
    const auto roll = rollNumberOf(rollText);
    if (!roll || !isKnownClass(db(), className) || !hasCurrentStudent()) return false;
    return allOrNothing([&](DataControl& s) {
        return s.setValue(QStringLiteral("StudentName"), name) && s.setValue(QStringLiteral("ClassSec"), className) &&
               s.setValue(QStringLiteral("Roll"), *roll) && s.update();
    });
}

bool StudentTableSet::deleteCurrent() {
    if (!hasCurrentStudent()) return false;
    // Read before the deletion, while the row is still current, and taken out of found_ only once
    // the deletion has succeeded.
    const qint64 admission = sets_[0]->value(QStringLiteral("AdmNo")).toLongLong();
    if (!allOrNothing([](DataControl& s) { return s.deleteCurrent(); })) return false;
    found_.removeAll(admission);
    for (auto& s : sets_) {
        if (!s->moveNext()) s->moveLast();
    }
    return true;
}

std::optional<int> StudentTableSet::deleteAll(const QVector<qint64>& admissionNumbers) {
    const QSet<qint64> chosen(admissionNumbers.cbegin(), admissionNumbers.cend());
    int deleted = 0;  // students, counted in the first table
    const bool ok = allOrNothing([&](DataControl& s) {
        if (s.recordCount() == 0) return true;
        if (!s.moveFirst()) return false;
        // The step runs once for each of the twelve tables, so counting in every run would give 12
        // for a single student.
        const bool counting = &s == sets_[0].get();
        while (!s.eof()) {
            if (chosen.contains(s.value(QStringLiteral("AdmNo")).toLongLong())) {
                if (!s.deleteCurrent()) return false;
                if (counting) ++deleted;
            }
            s.moveNext();
        }
        return true;
    });
    if (!ok) return std::nullopt;
    // Done only after the commit, so a failed run leaves found_ as it was.
    found_.removeIf([&](qint64 a) { return chosen.contains(a); });
    return deleted;
}

bool StudentTableSet::moveAll(const std::function<bool(DataControl&)>& move) {
    bool ok = true;
    // Every set is moved even after one has failed; stopping halfway would leave the earlier sets
    // on a different row from the rest.
    for (auto& s : sets_) ok = move(*s) && ok;
    return ok && inStep();
}

bool StudentTableSet::moveFirst() {
    return moveAll([](DataControl& s) { return s.moveFirst(); });
}

bool StudentTableSet::moveLast() {
    return moveAll([](DataControl& s) { return s.moveLast(); });
}

bool StudentTableSet::moveNext() {
    // A step past the end falls back to the last row: from row 5 of 5, next stays on row 5.
    // movePrevious does the same at the first row.
    return moveAll([](DataControl& s) { return (s.moveNext() && !s.eof()) || s.moveLast(); });
}

bool StudentTableSet::movePrevious() {
    return moveAll([](DataControl& s) { return (s.movePrevious() && !s.bof()) || s.moveFirst(); });
}

}  // namespace quenlo::data
