#pragma once
// The one keyed connection to the school database, shared by every data control.

#include "data/column_types.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QByteArrayView>
#include <QVector>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace quenlo::data {

// NotOpenable: the key does not open the file, or it is no database at all.
// Busy: another copy of the program held the file past the busy timeout.
// ReadOnly: the file or its folder cannot be written.
// Empty: a file of no bytes. NotSchool: a database, but not the school's.
// The last two are left as they are: nothing is written to either.
enum class OpenStatus { Ok, Missing, NotOpenable, Busy, ReadOnly, Empty, NotSchool };

class Database;

struct ColumnInfo {
    QString name;
    QString declaredType;
    ColumnKind kind = ColumnKind::Other;
};

struct TableInfo {
    QString name;  // as the database spells it
    QVector<ColumnInfo> columns;
    QHash<QString, int> indexByLowerName;
    int indexOf(const QString& column) const { return indexByLowerName.value(column.toLower(), -1); }
};

using Row = QVector<QVariant>;

// How the engine holds a cell.
enum class StoredType { Null, Integer, Real, Text, Blob };

// A prepared statement with bound parameters. Rows are read by step().
class Statement {
public:
    Statement() = default;
    Statement(const Database* owner, sqlite3* db, sqlite3_stmt* stmt) : owner_(owner), db_(db), stmt_(stmt) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();

    bool isValid() const { return stmt_ != nullptr; }
    bool bind(const QVariantList& params);
    // True while a row is there; false at the end or on failure (see failed()).
    bool step();
    bool failed() const { return failed_; }
    int columnCount() const;
    QString columnName(int i) const;
    QString originTable(int i) const;
    QString originColumn(int i) const;
    QVariant value(int i) const;
    Row row() const;

    // For runs over many rows: one statement reset and bound again for each,
    // cells read and parameters bound without a QVariant. Parameters count from 1.
    void reset();
    bool bindNull(int n);
    bool bindInt64(int n, qint64 v);
    bool bindDouble(int n, double v);
    bool bindText(int n, QByteArrayView utf8);
    bool bindValue(int n, const QVariant& v);
    StoredType typeAt(int i) const;
    qint64 int64At(int i) const;
    double doubleAt(int i) const;
    QByteArrayView textAt(int i) const;  // valid until the next step or reset

private:
    bool bound(int rc);

    const Database* owner_ = nullptr;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

class Database {
public:
    // How long a statement waits for another copy of the program to let go of the file.
    static constexpr int kBusyTimeoutMs = 15000;

    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The process's connection, to the configured file, opened on first use.
    static Database& shared();
    // What shared() opens: the delivered file under the application folder
    // with the password setting, unless configured otherwise. Closes an open one.
    static void configureShared(const QString& file, const QString& password);
    static void resetShared();

    OpenStatus open(const QString& file, const QString& password);
    // For the opens that follow; kBusyTimeoutMs unless set.
    void setBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }
    // Opens the configured file when not yet open.
    bool ensureOpen();
    void close();
    bool isOpen() const { return db_ != nullptr; }
    OpenStatus lastOpenStatus() const { return lastStatus_; }
    // The one message a user sees when the file cannot be opened; some name the file.
    static QString openFailureMessage(OpenStatus status, const QString& file = QString());
    // That message for the last open.
    QString lastOpenFailure() const { return openFailureMessage(lastStatus_, triedFile_); }

    Statement prepare(const QString& sql);
    // A statement kept prepared for as long as the connection stays open, reset
    // and ready to be bound; null when it cannot be prepared. For runs that
    // write many rows through the same text; a user resets it when done.
    Statement* cachedStatement(const QString& sql);
    // Runs a statement that returns no rows; false when it failed.
    bool exec(const QString& sql, const QVariantList& params = {});
    std::optional<QVector<Row>> select(const QString& sql, const QVariantList& params = {});
    qint64 lastInsertRowId() const;
    int changes() const;
    // The last engine text, for tests and logs; never shown to a user.
    QString lastError() const;

    // Columns of a table with their declared types; null when there is no such table.
    const TableInfo* tableInfo(const QString& table);

    bool beginSavepoint();
    bool releaseSavepoint();
    void rollbackSavepoint();
    int transactionDepth() const { return depth_; }
    // An I/O error, a full disk or a trigger's RAISE(ROLLBACK) ends the
    // transaction inside the engine; every level begun since is then gone.
    bool transactionEnded() const;

private:
    sqlite3* db_ = nullptr;
    QString file_;
    QString triedFile_;
    QString password_;
    bool configured_ = false;
    OpenStatus lastStatus_ = OpenStatus::Missing;
    int depth_ = 0;
    bool ownsTransaction_ = false;
    int busyTimeoutMs_ = kBusyTimeoutMs;  // the outermost level began the transaction
    QHash<QString, std::shared_ptr<TableInfo>> tables_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
};

// All or nothing: what is written between construction and commit() is undone
// unless commit() succeeds. Nests. Once the engine has ended the transaction
// it is no longer active, commit() fails, and no statement that writes runs
// until every level is rolled back, so nothing after the failure is written
// on its own.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool isActive() const { return active_ && !db_.transactionEnded(); }
    bool commit();
    void rollback();

private:
    Database& db_;
    bool active_ = false;
};

// Quotes an identifier for SQL: "9P1Min".
QString quoteIdentifier(const QString& name);
// The identifiers quoted and joined with ", ", as a SELECT names its columns.
QString quotedList(const QStringList& names);

}  // namespace quenlo::data
