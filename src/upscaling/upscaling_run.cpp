/*
 * Plans and writes the upscaling of a whole class. planClass() loads the class rules, reads the
 * students and their rows in three further tables, pairs these by AdmNo and lets a Planner work
 * out each student in memory. upscaleClass() wraps that plan and the writes in one transaction, so
 * a refusal or failed write at any point ends the run before the commit. Rows are written back by
 * the rowids gathered while planning, so a plan fits the tables only as they stood when it was
 * read. Helpers that can refuse return the reason as an optional text, where no value means no
 * objection.
 */
#include "upscaling/upscaling_run.h"

#include "conversion/grade_making.h"
#include "data/class_numbers.h"
#include "data/column_types.h"
#include "data/numbers.h"
#include "data/student_table_set.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <cmath>

namespace quenlo::upscaling {
namespace {

using Refused = data::Result<ClassPlan>;

const QString kFinalGrade = QString::fromLatin1(schema::table::kFinalGrade);
const QString kConvertedMarks = QString::fromLatin1(schema::table::kConvertedMarks);
const QString kGrades = QString::fromLatin1(schema::table::kGrades);
const QString kUpscaledGrades = QString::fromLatin1(schema::table::kUpscaledGrades);

// A value that holds a number: a number, or a text that is one as a whole.
std::optional<double> numberIn(const QVariant& v) {
    if (data::isNull(v)) return std::nullopt;
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString();
        // Text must be a number as a whole; a leading number with something after it is refused
        // here instead of being read in part.
        if (!numbers::isNumber(text)) return std::nullopt;
        return numbers::numericValue(text);
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Infinity and NaN count as no number, so the comparisons and rounding that follow get finite
    // values.
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<qint16> wholeNumberIn(const QVariant& v) {
    const auto d = numberIn(v);
    // 7.0 passes as 7, while 7.5 is refused rather than rounded. A whole number outside the 16-bit
    // range also gives no value.
    if (!d || *d != std::floor(*d)) return std::nullopt;
    return numbers::toInt16(*d);
}

// Putting rowid in front fixes it at index 0 of each row read this way, where planClass() picks it
// up for the later update.
QString columnList(const QStringList& columns) { return QStringLiteral("rowid, ") + data::quotedList(columns); }

// The class's rows of a table, rowid first and AdmNo second.
std::optional<QVector<data::Row>> readRows(data::Database& db, const QString& table, QStringList columns,
                                           const QString& className) {
    // AdmNo lands at index 1, so the caller's own columns start at index 2.
    columns.prepend(QStringLiteral("AdmNo"));
    return db.select(data::classRowsQuery(table, columnList(columns)), {className});
}

QStringList slotColumns(const std::function<QString(int)>& column) {
    QStringList out;
    // Column names count slots from 1, while the arrays in this code index them from 0.
    for (int n = 1; n <= kSlots; ++n) out << column(n);
    return out;
}

QStringList overallColumns() {
    return slotColumns([](int n) { return schema::resultColumn(schema::Scope::Overall, n); });
}
QStringList pointColumnsOfSlots() { return slotColumns(schema::gradePointColumn); }

// Offsets in a ConvertedMarks row read with markColumns(): after rowid and AdmNo.
enum MarkKind { kSA1, kSA2, kOverallMarks, kSATotal, kFATotal, kMarkKinds };
QStringList markColumns() {
    using schema::Scope;
    QStringList out;
    // The scopes must stand in the order of MarkKind, since markAt() computes positions from the
    // enum value.
    for (Scope s : {Scope::SA1, Scope::SA2, Scope::Overall, Scope::SATotal, Scope::FATotal})
        out << slotColumns([s](int n) { return schema::resultColumn(s, n); });
    return out;
}
// The marks lie in blocks of kSlots, one block per kind. With seven slots, the overall mark of
// slot index 0 is at 2 + 2 * 7 + 0 = 16.
int markAt(MarkKind kind, int slot) { return 2 + int(kind) * kSlots + slot; }

const char* markName(MarkKind kind) {
    switch (kind) {
        case kSA1: return "converted SA-1 mark";
        case kSA2: return "converted SA-2 mark";
        case kOverallMarks: return "converted overall mark";
        case kSATotal: return "converted SA total";
        default: return "converted FA total";
    }
}

// The last row of the scale with the grade, names compared upper-cased.
std::optional<qint16> scalePointOf(const grades::GradeScale& scale, const QString& grade) {
    // Stays empty when no row of the scale has the grade, which raise() turns into a refusal.
    std::optional<qint16> point;
    for (const auto& row : scale.rows)
        if (row.name.toUpper() == grade.toUpper()) point = row.point;
    return point;
}

// Checks the stored grade scale before it is loaded: the first row of Settings1 must name at least
// one grade, and each named grade needs a whole-number point.
std::optional<QString> gradeScaleRefusal(data::Database& db) {
    QStringList columns;
    for (int i = 1; i <= schema::kGradeRows; ++i)
        columns << data::quoteIdentifier(schema::gradeScaleColumn(i, "Grade"))
                << data::quoteIdentifier(schema::gradeScaleColumn(i, "GP"));
    const auto rows = db.select(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM \"Settings1\""));
    if (!rows) return refusal::notRead();
    if (rows->isEmpty()) return refusal::noGradeScale();
    const data::Row& row = rows->first();
    bool anyGrade = false;
    for (int i = 0; i < schema::kGradeRows; ++i) {
        // Names and points alternate: grade i has its name at 2 * i and its point right after it.
        // A blank name marks an unused entry, whose point is not examined.
        const QString name = row[2 * i].toString().trimmed();
        if (name.isEmpty()) continue;
        anyGrade = true;
        if (!wholeNumberIn(row[2 * i + 1])) return refusal::scalePointNotWhole(name);
    }
    if (!anyGrade) return refusal::noGradeScale();
    return std::nullopt;
}

// Works out the plan of a single student from rows already read, and writes nothing. The private
// steps fill plan_ in turn, each building on what the step before left there, so a Planner is
// meant for one call of run().
class Planner {
public:
    Planner(const ClassRules& rules, const data::Row& student, const data::Row& marks, const data::Row& grades)
        : rules_(rules), student_(student), marks_(marks), grades_(grades) {
        // The student row holds rowid, AdmNo, StudentName and Roll at 0 to 3, in the order
        // planClass() asks for them; the co-scholastic points follow from 4.
        plan_.admissionNumber = student[1].toLongLong();
        plan_.name = student[2].toString();
        plan_.roll = student[3].toString();
    }

    data::Result<StudentPlan> run() {
        countSubjects();
        // The summative rule comes before the check of the figures, because it replaces the grade
        // point of a subject that falls short with 0; a faulty stored point there no longer
        // matters. The choice in turn needs the checked points, and the average needs the raised
        // ones.
        if (auto why = applySummativeRule()) return data::Result<StudentPlan>::failure(*why);
        if (auto why = checkFigures()) return data::Result<StudentPlan>::failure(*why);
        chooseSubjects();
        if (auto why = raise()) return data::Result<StudentPlan>::failure(*why);
        average();
        return plan_;
    }

private:
    QString subject(int s) const { return rules_.subjects[size_t(s)].toString(); }

    void countSubjects() {
        std::array<QVariant, kPoints> points;
        for (int i = 0; i < kPoints; ++i) points[size_t(i)] = student_[4 + i];
        plan_.totalGrade = totalGrade(points);
        plan_.upscale = subjectsToRaise(plan_.totalGrade);
    }

    std::optional<QString> applySummativeRule() {
        for (int s = 0; s < kSlots; ++s) {
            // Copied before the test for use, so an unused slot keeps its stored grade and point
            // and is written back with them.
            plan_.grades[size_t(s)] = grades_[2 + s];
            plan_.points[size_t(s)] = grades_[2 + kSlots + s];
            if (!rules_.used[size_t(s)]) continue;
            const auto sa1 = numberIn(marks_[markAt(kSA1, s)]);
            const auto sa2 = numberIn(marks_[markAt(kSA2, s)]);
            // Names the mark at fault; when neither is a number, SA-1 is the one reported.
            if (!sa1 || !sa2) return notANumber(sa1 ? kSA2 : kSA1, s);
            // Example: marks of 20 and 28 average 24, so the grade becomes E2 with point 0. That
            // point lies below the 3 that chosenSlots() asks for, so such a subject is never
            // raised.
            caught_[size_t(s)] = summativeShortfall(*sa1, *sa2);
            if (caught_[size_t(s)]) {
                plan_.grades[size_t(s)] = QString::fromLatin1(kShortfallGrade);
                plan_.points[size_t(s)] = 0;
            }
        }
        return std::nullopt;
    }

    std::optional<QString> checkFigures() {
        for (int s = 0; s < kSlots; ++s) {
            if (!rules_.used[size_t(s)]) continue;
            const auto gp = wholeNumberIn(plan_.points[size_t(s)]);
            if (!gp) return refusal::gradePointNotWhole(subject(s), plan_.name, plan_.roll);
            // Stored as an int from here on, so a point kept as the text "8" is compared, added
            // and written as 8.
            plan_.points[size_t(s)] = int(*gp);
            // These three break ties in the choice, so one that is not a number refuses the
            // student instead of quietly distorting the order.
            for (MarkKind k : {kOverallMarks, kSATotal, kFATotal})
                if (!numberIn(marks_[markAt(k, s)])) return notANumber(k, s);
        }
        return std::nullopt;
    }

    QString notANumber(MarkKind kind, int s) const {
        return refusal::markNotANumber(QString::fromLatin1(markName(kind)), subject(s), plan_.name, plan_.roll);
    }

    void chooseSubjects() {
        // Unused slots get a row too, because the work table and the grid show each slot;
        // chosenSlots() passes them over.
        for (int s = 0; s < kSlots; ++s)
            plan_.workRows.push_back({s + 1, rules_.subjects[size_t(s)], plan_.points[size_t(s)], marks_[markAt(kOverallMarks, s)],
                                      marks_[markAt(kSATotal, s)], marks_[markAt(kFATotal, s)]});
        sortInChoiceOrder(plan_.workRows);
        // The count was kept as text for the Upscale column and is turned back into a number here.
        chosen_ = chosenSlots(plan_.workRows, int(numbers::numericValue(plan_.upscale)));
        // Chosen slots count from 1 and subject() from 0, hence the - 1. The limit of 2 matches
        // the two name columns; with fewer subjects chosen, the remaining names keep their initial
        // value.
        for (size_t i = 0; i < chosen_.size() && i < 2; ++i) plan_.chosenNames[i] = subject(chosen_[i] - 1);
    }

    std::optional<QString> raise() {
        // Raised values go into copies, since plan_.grades and plan_.points are written to Grades
        // without the raise.
        plan_.upscaledGrades = plan_.grades;
        plan_.upscaledPoints = plan_.points;
        for (int slot : chosen_) {
            const size_t s = size_t(slot - 1);
            const QString grade = plan_.grades[s].toString();
            const QString raised = oneStepUp(grade);
            // A chosen subject may still hold a grade outside the one-step table, an empty one for
            // instance; that refuses the student.
            if (raised.isEmpty()) return refusal::gradeNotRaisable(grade, subject(int(s)), plan_.name, plan_.roll);
            const auto point = scalePointOf(rules_.scale, raised);
            if (!point) return refusal::raisedGradeNotOnScale(raised);
            // Example: C1 becomes "B2*" and takes the point the school's scale gives B2. The mark
            // is added after the lookup, because the scale knows the bare name.
            plan_.upscaledGrades[s] = raised + QString::fromLatin1(kRaisedMark);
            plan_.upscaledPoints[s] = int(*point);
        }
        // UpscaledGrades gets "E2@" for a shortfall, where Grades gets the plain "E2" set by
        // applySummativeRule().
        for (int s = 0; s < kSlots; ++s) {
            if (!caught_[size_t(s)]) continue;
            plan_.upscaledGrades[size_t(s)] = QString::fromLatin1(kShortfallMark);
            plan_.upscaledPoints[size_t(s)] = 0;
        }
        return std::nullopt;
    }

    void average() {
        int sum = 0;
        for (int s = 0; s < kSlots; ++s)
            if (rules_.used[size_t(s)]) sum += plan_.upscaledPoints[size_t(s)].toInt();
        plan_.cgpa = cgpaOf(sum, rules_.usedCount);
        plan_.overallGrade = conversion::cgpaGrade(rules_.scale, plan_.cgpa);
    }

    // The rules and the three rows are borrowed and must outlive the Planner; planClass() keeps
    // them in its own locals while run() works.
    const ClassRules& rules_;
    const data::Row& student_;
    const data::Row& marks_;
    const data::Row& grades_;
    StudentPlan plan_;
    // Indexed from 0 by slot, and true where the summative rule replaced the grade.
    std::array<bool, kSlots> caught_{};
    // Slot numbers from 1, in choice order.
    std::vector<int> chosen_;
};

// Each row of the table by AdmNo; the reason when a student of FinalGrade
// has none or the table holds other students.
std::optional<QString> pairRows(const QVector<data::Row>& students, const QVector<data::Row>& rows,
                                const QString& table, const QString& className, std::vector<int>& order) {
    // Maps each AdmNo to its position in rows; on a repeated AdmNo the later row wins. On success
    // order[i] is the position of the row that belongs to students[i].
    QHash<qint64, int> byAdmNo;
    for (int i = 0; i < rows.size(); ++i) byAdmNo.insert(rows[i][1].toLongLong(), i);
    order.clear();
    for (const data::Row& s : students) {
        const auto it = byAdmNo.constFind(s[1].toLongLong());
        // A null AdmNo reads as 0 and could be paired with a row whose number is null or 0 as
        // well, so it is treated as missing.
        if (data::isNull(s[1]) || it == byAdmNo.constEnd())
            return refusal::missingRow(s[2].toString(), s[3].toString(), table);
        order.push_back(it.value());
    }
    // By now each student has a row, so a different size means the table holds rows beyond one per
    // student. Three rows for two students are refused.
    if (rows.size() != students.size()) return refusal::strayRows(className, table);
    return std::nullopt;
}

bool stepped(data::Statement* st) {
    if (!st) return false;
    st->step();
    // The outcome is taken before the reset, and the reset is done after a failure too, so that
    // the cached statement can be bound again for the next student.
    const bool ok = !st->failed();
    st->reset();
    return ok;
}

QString assignments(const QStringList& columns) {
    QStringList out;
    for (int i = 0; i < columns.size(); ++i)
        out << data::quoteIdentifier(columns[i]) + QStringLiteral(" = ?") + QString::number(i + 1);
    return out.join(QStringLiteral(", "));
}

QString updateByRowid(const QString& table, const QStringList& columns) {
    return QStringLiteral("UPDATE ") + data::quoteIdentifier(table) + QStringLiteral(" SET ") + assignments(columns) +
           QStringLiteral(" WHERE rowid = ?") + QString::number(columns.size() + 1);
}

bool bindAll(data::Statement* st, const QVariantList& values) {
    // Covers a statement that could not be prepared, so write() can pass on what cachedStatement()
    // returns without a test of its own.
    if (!st) return false;
    for (int i = 0; i < values.size(); ++i)
        if (!st->bindValue(i + 1, values[i])) return false;
    return true;
}

bool write(data::Database& db, const QString& sql, QVariantList values, qint64 rowid) {
    // Callers pass the values in the order of the columns given to updateByRowid(), without the
    // rowid.
    values << rowid;
    data::Statement* st = db.cachedStatement(sql);
    return bindAll(st, values) && stepped(st);
}

QVariantList slotValues(const std::array<QVariant, kSlots>& grades, const std::array<QVariant, kSlots>& points) {
    // Grades first, then points, as in overallColumns() + pointColumnsOfSlots(); the two orders
    // must change together.
    QVariantList v;
    for (const QVariant& g : grades) v << g;
    for (const QVariant& p : points) v << p;
    return v;
}

// Updates the student's rows in FinalGrade, Grades and UpscaledGrades, whose rowids come in that
// order. The first failure stops the rest, and the caller then leaves without committing what was
// already written.
bool writeStudent(data::Database& db, const StudentPlan& p, const std::array<qint64, 3>& rowids) {
    static const QString finalGrade = updateByRowid(
        kFinalGrade, {QStringLiteral("TotalGrade"), QStringLiteral("Upscale"), QStringLiteral("UpSub1Name"),
                      QStringLiteral("UpSub2Name")});
    static const QString grades = updateByRowid(kGrades, overallColumns() + pointColumnsOfSlots());
    static const QString upscaled = updateByRowid(
        kUpscaledGrades,
        overallColumns() + pointColumnsOfSlots() + QStringList{QStringLiteral("CGPA"), QStringLiteral("OverallGTotal")});
    QVariantList upscaledValues = slotValues(p.upscaledGrades, p.upscaledPoints);
    // CGPA and OverallGTotal close the column list above, so their values are appended last.
    upscaledValues << p.cgpa << p.overallGrade;
    return write(db, finalGrade, {int(p.totalGrade), p.upscale, p.chosenNames[0], p.chosenNames[1]}, rowids[0]) &&
           write(db, grades, slotValues(p.grades, p.points), rowids[1]) &&
           write(db, upscaled, upscaledValues, rowids[2]);
}

// The first student's seven slots, by position in SNo order, as the grid shows them.
bool writeWorkTable(data::Database& db, const ClassPlan& plan) {
    static const QString sql = updateByRowid(
        QString::fromLatin1(schema::table::kUpscale),
        {QStringLiteral("SubjectName"), QStringLiteral("OriginalGP"), QStringLiteral("NewGP"),
         QStringLiteral("OverallMarks"), QStringLiteral("OverallSAMarks"), QStringLiteral("OverallFAMarks")});
    // Works on a copy, since the plan's rows are in choice order while workTableRows follows SNo.
    // front() needs at least one student, which planClass() ensures by refusing an empty class.
    std::vector<WorkRow> bySlot = plan.students.front().workRows;
    std::sort(bySlot.begin(), bySlot.end(), [](const WorkRow& a, const WorkRow& b) { return a.slot < b.slot; });
    for (size_t i = 0; i < bySlot.size(); ++i) {
        const WorkRow& r = bySlot[i];
        // The empty QVariant clears NewGP, so no earlier value stays in the work table.
        if (!write(db, sql, {r.subject, r.gradePoint, QVariant(), r.overall, r.summativeTotal, r.formativeTotal},
                   plan.workTableRows[i]))
            return false;
    }
    return true;
}

UpscaleResult refused(const QString& why) { return {data::Outcome::failure(why), refusalTitle()}; }

}  // namespace

data::Result<ClassRules> loadClassRules(const QString& className, data::Database& db) {
    using Result = data::Result<ClassRules>;
    const int number = classes::classNumber(className);
    // Refused by number before any query, so another class gets this reason even when ClassDetails
    // lists it.
    if (number != 9 && number != 10) return Result::failure(refusal::notUpscalingClass(className));
    QStringList columns = slotColumns(schema::subjectColumn);
    columns << QStringLiteral("TotalSubjects") << QStringLiteral("ClassName");
    const auto rows = db.select(QStringLiteral("SELECT ") + data::quotedList(columns) +
                                    QStringLiteral(" FROM \"ClassDetails\" WHERE \"ClassName\" = ?"),
                                {className});
    if (!rows) return Result::failure(refusal::notRead());
    if (rows->isEmpty()) return Result::failure(refusal::unknownClass(className));
    const data::Row& row = rows->first();
    ClassRules rules;
    // The subjects take indexes 0 to kSlots - 1, TotalSubjects is at kSlots and ClassName after
    // it. The stored name replaces the one passed in and is what planClass() uses to read the
    // other tables.
    rules.className = row[kSlots + 1].toString();
    for (int s = 0; s < kSlots; ++s) {
        rules.subjects[size_t(s)] = row[s];
        rules.used[size_t(s)] = schema::isUsedSubject(row[s]);
        // The average divides by this count of slots in use. TotalSubjects must hold a number but
        // is not compared with the count.
        rules.usedCount += rules.used[size_t(s)] ? 1 : 0;
    }
    if (!numberIn(row[kSlots])) return Result::failure(refusal::totalSubjectsNotANumber(rules.className));
    // Without this, a class with no subjects would go on to an average over nothing.
    if (rules.usedCount == 0) return Result::failure(refusal::noSubjects(rules.className));
    if (auto why = gradeScaleRefusal(db)) return Result::failure(*why);
    rules.scale = grades::loadGradeScale(db);
    return rules;
}

const StudentPlan* ClassPlan::find(qint64 admissionNumber) const {
    for (const StudentPlan& s : students)
        if (s.admissionNumber == admissionNumber) return &s;
    return nullptr;
}

// Reads without writing, so the form can also call it just to fill the grid. One student who
// cannot be planned refuses the class as a whole.
data::Result<ClassPlan> planClass(const QString& className, data::Database& db) {
    auto rules = loadClassRules(className, db);
    if (!rules) return Refused::failure(rules.reason());
    ClassPlan plan;
    plan.rules = *rules;
    const QString& name = plan.rules.className;
    QStringList studentColumns{QStringLiteral("StudentName"), QStringLiteral("Roll")};
    for (const QString& c : pointColumns()) studentColumns << c;
    const auto students = readRows(db, kFinalGrade, studentColumns, name);
    const auto marks = readRows(db, kConvertedMarks, markColumns(), name);
    const auto grades = readRows(db, kGrades, overallColumns() + pointColumnsOfSlots(), name);
    // UpscaledGrades is asked for rowid and AdmNo alone, as its grades and points are overwritten
    // and never read.
    const auto upscaled = readRows(db, kUpscaledGrades, {}, name);
    const auto work = db.select(QStringLiteral("SELECT rowid FROM \"Upscale\" ORDER BY \"SNo\" ASC"));
    if (!students || !marks || !grades || !upscaled || !work) return Refused::failure(refusal::notRead());
    if (students->isEmpty()) return Refused::failure(refusal::noStudents(name));
    // writeWorkTable() pairs slots with these rows by position, so the work table must have
    // exactly one row per slot.
    if (work->size() != kSlots) return Refused::failure(refusal::workTableDamaged());
    for (const data::Row& r : *work) plan.workTableRows.push_back(r[0].toLongLong());
    std::vector<int> atMarks, atGrades, atUpscaled;
    // The three tables are checked against the students before the first Planner runs, so a
    // missing or stray row is reported ahead of a faulty mark.
    if (auto why = pairRows(*students, *marks, kConvertedMarks, name, atMarks)) return Refused::failure(*why);
    if (auto why = pairRows(*students, *grades, kGrades, name, atGrades)) return Refused::failure(*why);
    if (auto why = pairRows(*students, *upscaled, kUpscaledGrades, name, atUpscaled)) return Refused::failure(*why);
    for (qsizetype i = 0; i < students->size(); ++i) {
        const data::Row& g = (*grades)[atGrades[size_t(i)]];
        auto student = Planner(plan.rules, (*students)[i], (*marks)[atMarks[size_t(i)]], g).run();
        if (!student) return Refused::failure(student.reason());
        plan.students.push_back(std::move(*student));
        // Kept in step with plan.students, and in the order writeStudent() expects: FinalGrade,
        // Grades, UpscaledGrades.
        plan.rowids.push_back({(*students)[i][0].toLongLong(), g[0].toLongLong(),
                               (*upscaled)[atUpscaled[size_t(i)]][0].toLongLong()});
    }
    return plan;
}

UpscaleResult upscaleClass(const QString& className) { return upscaleClass(className, data::Database::shared()); }

UpscaleResult upscaleClass(const QString& className, data::Database& db) {
    if (!db.isOpen() && !db.ensureOpen()) return refused(db.lastOpenFailure());
    // Begun before the first read, so that what is read is what is written over.
    data::Transaction transaction(db);
    if (!transaction.isActive()) return refused(refusal::notSaved());
    // Planning covers the class before the first write, so a faulty figure of the last student
    // stops the run with no row touched.
    const auto plan = planClass(className, db);
    if (!plan) return refused(plan.reason());
    for (size_t i = 0; i < plan->students.size(); ++i)
        if (!writeStudent(db, plan->students[i], plan->rowids[i])) return refused(refusal::notSaved());
    // Comes after the students and inside the same transaction, so the work table is not left
    // showing a run that was not kept.
    if (!writeWorkTable(db, *plan)) return refused(refusal::notSaved());
    if (!transaction.commit()) return refused(refusal::notSaved());
    return {data::Outcome::success(), successTitle()};
}

}  // namespace quenlo::upscaling
