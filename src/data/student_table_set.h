#pragma once
// The twelve per-student tables: one row of each for every student, carrying the
// same four keys, added, re-keyed and deleted together and never apart.

#include "data/data_control.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

namespace quenlo::data {

// In their fixed order; every operation walks them first to last.
const QStringList& studentTables();

// A class's rows of a table, the class spelt exactly as given ("6-a" is no
// class): ClassSec as the parameter, given twice, by roll, then admission number.
QString classRowsQuery(const QString& table, const QString& columns = QStringLiteral("*"));
bool openClassRows(DataControl& control, const QString& table, const QString& className,
                   const QString& columns = QStringLiteral("*"));

struct StudentCriteria {
    QString className;
    QString admissionNumber;
    QString roll;
    QString name;
};

struct BoundQuery {
    QString sql;
    QVariantList params;
};

BoundQuery schoolRowsQuery(const QString& table);
// Students above admission number 0 that meet every criterion given; the name
// is a part of the name, with %, _ and the escape character taken literally.
BoundQuery studentSearchQuery(const QString& table, const StudentCriteria& criteria);

// A typed admission number: a whole number above 0, or nothing.
std::optional<qint64> admissionNumberOf(const QString& typed);
// A typed roll number: a whole number of 0 or more, or nothing.
std::optional<qint64> rollNumberOf(const QString& typed);

bool isAdmissionNumberTaken(Database& db, qint64 admissionNumber);
bool isRollTaken(Database& db, const QString& className, qint64 roll);
bool isKnownClass(Database& db, const QString& className);

enum class AddOutcome { Added, BadAdmissionNumber, BadRoll, UnknownClass, AdmissionNumberTaken, RollTaken, Failed };

class StudentTableSet : public QObject {
    Q_OBJECT
public:
    static constexpr int kTables = 12;

    explicit StudentTableSet(QObject* parent = nullptr, Database* db = nullptr);

    bool openSchool();
    bool find(const StudentCriteria& criteria);

    DataControl& set(int index) { return *sets_[size_t(index)]; }
    // The database every set and every check of the set uses.
    Database& database() const { return db(); }
    int recordCount() const { return sets_[0]->recordCount(); }
    bool hasCurrentStudent() const;
    // Every set stands on a row of the same student.
    bool inStep() const;

    AddOutcome add(const QString& name, const QString& className, const QString& admissionNumber,
                   const QString& roll);
    bool changeKeys(const QString& name, const QString& className, const QString& roll);
    bool deleteCurrent();
    // The admission numbers of the students the last find (or openSchool)
    // gave, less those deleted since; a student added since is not among them.
    const QVector<qint64>& foundStudents() const { return found_; }
    // Deletes exactly the given students of the set, every table's row of
    // each. The number of students deleted, or nothing when the run failed
    // and nothing was deleted.
    std::optional<int> deleteAll(const QVector<qint64>& admissionNumbers);
    std::optional<int> deleteAll() { return deleteAll(QVector<qint64>(found_)); }

    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();

private:
    Database& db() const;
    bool openAll(const std::function<BoundQuery(const QString&)>& query);
    // Runs a write over the twelve sets in one transaction; all or nothing.
    // The check runs first, inside the transaction: false writes nothing.
    bool allOrNothing(const std::function<bool(DataControl&)>& step, const std::function<bool()>& check = {});
    bool moveAll(const std::function<bool(DataControl&)>& move);
    void noteFound();

    Database* explicitDb_ = nullptr;
    std::array<std::unique_ptr<DataControl>, kTables> sets_;
    QVector<qint64> found_;
};

}  // namespace quenlo::data
