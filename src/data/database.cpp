/*
 * Wraps the SQLite connection, its prepared statements and its nested transactions. open() checks
 * the file before and after giving the engine the key, and keeps the connection when the checks
 * pass; prepare() then hands out a Statement to be bound, stepped and read. shared() returns the
 * process's one instance and tries to open it when it is closed. Cached statements and table
 * descriptions last until close(). depth_ counts the open transaction levels, so Transaction
 * objects must end in reverse order.
 */
#include "data/database.h"

#include "data/app_paths.h"
#include "data/app_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace quenlo::data {

// ---- Statement

Statement::Statement(Statement&& other) noexcept
    : owner_(other.owner_), db_(other.db_), stmt_(other.stmt_), failed_(other.failed_) {
    // Without this both objects would finalize the same handle.
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        if (stmt_) sqlite3_finalize(stmt_);
        owner_ = other.owner_;
        db_ = other.db_;
        stmt_ = other.stmt_;
        failed_ = other.failed_;
        other.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

bool Statement::bind(const QVariantList& params) {
    if (!stmt_) return false;
    // SQLite reads an unbound parameter as Null, so a wrong count is refused as a failure; step()
    // then returns false until reset(). Parameters count from 1, so params[0] goes to number 1.
    if (params.size() != sqlite3_bind_parameter_count(stmt_)) {
        failed_ = true;
        return false;
    }
    for (int i = 0; i < params.size(); ++i) {
        if (!bindValue(i + 1, params[i])) return false;
    }
    return true;
}

bool Statement::bound(int rc) {
    if (rc != SQLITE_OK) failed_ = true;
    return rc == SQLITE_OK;
}

bool Statement::bindNull(int n) { return stmt_ && bound(sqlite3_bind_null(stmt_, n)); }

bool Statement::bindInt64(int n, qint64 v) { return stmt_ && bound(sqlite3_bind_int64(stmt_, n, v)); }

bool Statement::bindDouble(int n, double v) { return stmt_ && bound(sqlite3_bind_double(stmt_, n, v)); }

bool Statement::bindText(int n, QByteArrayView utf8) {
    // A null view would bind Null; the empty text stays a text.
    static const char empty = 0;
    const char* data = utf8.data() ? utf8.data() : &empty;
    // SQLITE_TRANSIENT makes the engine copy the bytes, so the caller's buffer may go away after
    // the call, as the temporary in bindValue() does.
    return stmt_ && bound(sqlite3_bind_text(stmt_, n, data, int(utf8.size()), SQLITE_TRANSIENT));
}

bool Statement::bindValue(int n, const QVariant& v) {
    if (!stmt_) return false;
    if (isNull(v)) return bindNull(n);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return bindInt64(n, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return bindDouble(n, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return bound(sqlite3_bind_blob(stmt_, n, b.constData(), int(b.size()), SQLITE_TRANSIENT));
    }
    default:
        return bindText(n, v.toString().toUtf8());
    }
}

// sqlite3_reset() keeps the bound values, so a statement used again needs its parameters bound
// anew.
void Statement::reset() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    failed_ = false;
}

// To be asked before textAt(): a read may convert the value, and the type the engine reports after
// that is undefined.
StoredType Statement::typeAt(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return StoredType::Integer;
    case SQLITE_FLOAT: return StoredType::Real;
    case SQLITE_TEXT: return StoredType::Text;
    case SQLITE_BLOB: return StoredType::Blob;
    default: return StoredType::Null;
    }
}

qint64 Statement::int64At(int i) const { return sqlite3_column_int64(stmt_, i); }

double Statement::doubleAt(int i) const { return sqlite3_column_double(stmt_, i); }

// The view points into the engine's memory and ends with the next step, reset or finalize. The
// text is fetched before its length, because fetching may convert the value and change the number
// of bytes.
QByteArrayView Statement::textAt(int i) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return QByteArrayView(text, sqlite3_column_bytes(stmt_, i));
}

// False means either the end of the rows or a failure, and failed() tells which. A failed
// statement stays stopped until reset().
bool Statement::step() {
    if (!stmt_ || failed_) return false;
    // Outside the transaction it belonged to, a write would commit on its own.
    if (owner_ && owner_->transactionEnded() && !sqlite3_stmt_readonly(stmt_)) {
        failed_ = true;
        return false;
    }
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) failed_ = true;
    return false;
}

int Statement::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

// The engine gives null for an expression, which becomes an empty name here. The call exists in
// engines built with SQLITE_ENABLE_COLUMN_METADATA.
QString Statement::originTable(int i) const {
    const char* t = sqlite3_column_table_name(stmt_, i);
    return t ? QString::fromUtf8(t) : QString();
}

QString Statement::originColumn(int i) const {
    const char* c = sqlite3_column_origin_name(stmt_, i);
    return c ? QString::fromUtf8(c) : QString();
}

QVariant Statement::value(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                          sqlite3_column_bytes(stmt_, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, i)),
                                   sqlite3_column_bytes(stmt_, i)));
    default:
        return QVariant();
    }
}

Row Statement::row() const {
    const int n = columnCount();
    Row r(n);
    for (int i = 0; i < n; ++i) r[i] = value(i);
    return r;
}

// ---- Database

namespace {
struct SharedConfig {
    QString file;
    QString password;
    bool set = false;
};
SharedConfig& sharedConfig() {
    static SharedConfig c;
    return c;
}
std::unique_ptr<Database>& sharedInstance() {
    static std::unique_ptr<Database> db;
    return db;
}
}  // namespace

Database::~Database() { close(); }

// The result of ensureOpen() is not passed on: the instance comes back even when it could not be
// opened, so callers look at isOpen(). While it is closed, a further call tries to open it again.
Database& Database::shared() {
    auto& db = sharedInstance();
    if (!db) db = std::make_unique<Database>();
    db->ensureOpen();
    return *db;
}

void Database::configureShared(const QString& file, const QString& password) {
    resetShared();
    sharedConfig() = {file, password, true};
}

// References taken from shared() earlier are dead after this; the next shared() builds a new
// instance.
void Database::resetShared() {
    if (auto& db = sharedInstance()) db->close();
    sharedInstance().reset();
}

bool Database::ensureOpen() {
    if (db_) return true;
    const SharedConfig& c = sharedConfig();
    const QString file = c.set ? c.file : paths::databaseFile();
    const QString password = c.set ? c.password : settings::databasePassword();
    return open(file, password) == OpenStatus::Ok;
}

namespace {

OpenStatus failureOf(sqlite3* db) {
    // The mask brings an extended code down to its primary one: SQLITE_BUSY_RECOVERY, 261, becomes
    // 5, SQLITE_BUSY. The code lives in the connection, so it must be read before the handle is
    // closed.
    switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return OpenStatus::Busy;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return OpenStatus::ReadOnly;
    default:
        return OpenStatus::NotOpenable;
    }
}

// Every screen writes: a file that cannot be written is refused at the open,
// with its reason, rather than at the first Save. The rollback journal is made
// beside the file, so its folder must be writable too.
bool isWritable(sqlite3* db, const QString& file) {
    return sqlite3_db_readonly(db, "main") == 0 && QFileInfo(file).isWritable() &&
           QFileInfo(QFileInfo(file).absolutePath()).isWritable();
}

// The school's file is always keyed; a plain database shows its format in
// its first bytes, which a keyed one never does.
bool isPlainDatabase(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3", 16);
}

bool hasTable(sqlite3* db, const char* name) {
    sqlite3_stmt* st = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)", -1, &st,
                           nullptr) == SQLITE_OK &&
        sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC) == SQLITE_OK)
        found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

}  // namespace

// Closes the old connection first, so a failed open leaves none. The new handle stays local until
// the checks have passed, and the failure paths close it, so db_ is not set for a file that was
// refused.
OpenStatus Database::open(const QString& file, const QString& password) {
    close();
    triedFile_ = file;
    const QFileInfo info(file);
    if (!info.isFile()) return lastStatus_ = OpenStatus::Missing;
    // The engine would take an empty file for a new database and key it at the first write.
    if (info.size() == 0) return lastStatus_ = OpenStatus::Empty;
    if (isPlainDatabase(file)) return lastStatus_ = OpenStatus::NotSchool;
    sqlite3* db = nullptr;
    const QByteArray path = file.toUtf8();
    // Without SQLITE_OPEN_CREATE a file that vanished since the check is not made anew. The handle
    // is closed even after a failed open, because SQLite usually hands one out then too.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const OpenStatus why = failureOf(db);
        sqlite3_close(db);
        // No key has been given yet, so a failure here cannot mean a wrong password, which is what
        // the NotOpenable message speaks of.
        return lastStatus_ = why == OpenStatus::NotOpenable ? OpenStatus::ReadOnly : why;
    }
    // Before the first read: another copy of the program may hold the lock.
    sqlite3_busy_timeout(db, busyTimeoutMs_);
    const QByteArray key = password.toUtf8();
    // An empty key would leave the file unencrypted; the school file never is.
    bool ok = !key.isEmpty() && sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK;
    // sqlite3_key() does not test the key; a wrong one shows at the first read of the file, which
    // is this one.
    ok = ok && sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    OpenStatus status = ok ? OpenStatus::Ok : key.isEmpty() ? OpenStatus::NotOpenable : failureOf(db);
    if (status == OpenStatus::Ok && !hasTable(db, "Settings1")) status = OpenStatus::NotSchool;
    if (status == OpenStatus::Ok && !isWritable(db, file)) status = OpenStatus::ReadOnly;
    if (status != OpenStatus::Ok) {
        sqlite3_close(db);
        return lastStatus_ = status;
    }
    db_ = db;
    file_ = file;
    return lastStatus_ = OpenStatus::Ok;
}

// Pointers from cachedStatement() and tableInfo() are dead afterwards. sqlite3_close_v2() puts off
// the real close while a Statement held elsewhere is not yet finalized. With depth_ at 0, a
// Transaction left over finds nothing to roll back.
void Database::close() {
    tables_.clear();
    statements_.clear();
    depth_ = 0;
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

QString Database::openFailureMessage(OpenStatus status, const QString& file) {
    const QString named = QDir::toNativeSeparators(file);
    switch (status) {
    case OpenStatus::Ok:
        return QString();
    case OpenStatus::Missing:
        return QStringLiteral("The school database was not found. It should be the file "
                              "\"Database/Quenlo Database.mdb\" in the program's folder.");
    case OpenStatus::Busy:
        return QStringLiteral("The school database is busy: another copy of the program is writing to it. "
                              "Try again when it has finished.");
    case OpenStatus::ReadOnly:
        return QStringLiteral("The school database cannot be written: the file or its folder is read-only. "
                              "Give the program's user the right to write them.");
    case OpenStatus::Empty:
        return QStringLiteral("The file \"%1\" is empty: it holds no school database. "
                              "The program does not use it and writes nothing to it.")
            .arg(named);
    case OpenStatus::NotSchool:
        return QStringLiteral("The file \"%1\" is a database, but not the school database. "
                              "The program does not use it and writes nothing to it.")
            .arg(named);
    case OpenStatus::NotOpenable:
        break;
    }
    return QStringLiteral("The school database could not be opened: the database password is wrong "
                          "or the file is not a school database.");
}

Statement Database::prepare(const QString& sql) {
    if (!db_) return {};
    sqlite3_stmt* stmt = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, u.constData(), int(u.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return {};
    }
    return Statement(this, db_, stmt);
}

// The SQL text is the key, and the cache owns the statement until close(). Asking for the same
// text again resets the statement, so it cannot be stepped in two places at once.
Statement* Database::cachedStatement(const QString& sql) {
    if (!db_) return nullptr;
    if (auto it = statements_.constFind(sql); it != statements_.constEnd()) {
        it.value()->reset();
        return it.value().get();
    }
    auto st = std::make_shared<Statement>(prepare(sql));
    if (!st->isValid()) return nullptr;
    statements_.insert(sql, st);
    return st.get();
}

bool Database::exec(const QString& sql, const QVariantList& params) {
    Statement st = prepare(sql);
    if (!st.isValid() || !st.bind(params)) return false;
    while (st.step()) {
    }
    return !st.failed();
}

// Nothing means the query failed, an empty vector that it found no rows; rows read before a
// failure are dropped.
std::optional<QVector<Row>> Database::select(const QString& sql, const QVariantList& params) {
    Statement st = prepare(sql);
    if (!st.isValid() || !st.bind(params)) return std::nullopt;
    QVector<Row> rows;
    while (st.step()) rows.push_back(st.row());
    if (st.failed()) return std::nullopt;
    return rows;
}

qint64 Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int Database::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

QString Database::lastError() const { return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString(); }

// The pointer belongs to the cache and stays good until close(). A name that is not found is not
// cached and is looked up again next time; a cached table keeps its first description, so a change
// to its columns shows after a reopen.
const TableInfo* Database::tableInfo(const QString& table) {
    const QString key = table.toLower();
    if (auto it = tables_.constFind(key); it != tables_.constEnd()) return it->get();
    // The real spelling of the name, found without regard to case.
    auto names = select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"),
                        {table});
    if (!names || names->isEmpty()) return nullptr;
    auto info = std::make_shared<TableInfo>();
    info->name = names->first().first().toString();
    auto cols = select(QStringLiteral("PRAGMA table_info(") + quoteIdentifier(info->name) + u')');
    if (!cols) return nullptr;
    for (const Row& c : *cols) {
        ColumnInfo ci{c[1].toString(), c[2].toString(), columnKindOf(c[2].toString())};
        info->indexByLowerName.insert(ci.name.toLower(), int(info->columns.size()));
        info->columns.push_back(ci);
    }
    tables_.insert(key, info);
    return info.get();
}

// The outermost level takes the write lock at once (waiting, by the busy
// timeout, for another copy of the program to finish), so that what a write
// checks first cannot be changed by another writer before it is written.
bool Database::beginSavepoint() {
    if (transactionEnded()) return false;
    // A transaction begun outside this counter has autocommit off; the first level is then a
    // savepoint inside it and does not own the commit.
    const bool outermost = depth_ == 0 && db_ && sqlite3_get_autocommit(db_);
    // Three nested levels give BEGIN IMMEDIATE, SAVEPOINT quenlo_2 and SAVEPOINT quenlo_3.
    const QString sql = outermost ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT quenlo_%1").arg(depth_ + 1);
    if (!exec(sql)) return false;
    if (depth_ == 0) ownsTransaction_ = outermost;
    ++depth_;
    return true;
}

// The outermost level commits if it owns the transaction; an inner RELEASE folds its changes into
// the level around it, which can still undo them. On failure depth_ is unchanged, so the caller
// still has a level to roll back.
bool Database::releaseSavepoint() {
    if (depth_ == 0 || transactionEnded()) return false;
    const bool commit = depth_ == 1 && ownsTransaction_;
    if (!exec(commit ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE quenlo_%1").arg(depth_))) return false;
    --depth_;
    return true;
}

void Database::rollbackSavepoint() {
    if (depth_ == 0) return;
    if (transactionEnded()) {
        // The engine has undone it already.
    } else if (depth_ == 1 && ownsTransaction_) {
        exec(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint standing, so RELEASE has to
        // remove it.
        exec(QStringLiteral("ROLLBACK TO quenlo_%1").arg(depth_));
        exec(QStringLiteral("RELEASE quenlo_%1").arg(depth_));
    }
    // Lowered in the ended case too, so that the enclosing levels can count themselves out.
    --depth_;
}

// SQLite may roll a transaction back by itself, on a full disk for example, and return to
// autocommit. depth_ is still above 0 then, and new levels, releases and writing statements are
// refused until the levels are unwound.
bool Database::transactionEnded() const { return depth_ > 0 && db_ && sqlite3_get_autocommit(db_); }

// ---- Transaction

Transaction::Transaction(Database& db) : db_(db) { active_ = db_.isOpen() && db_.beginSavepoint(); }

Transaction::~Transaction() {
    if (active_) db_.rollbackSavepoint();
}

// A commit that fails rolls its level back at once, so the caller needs no rollback() after it.
bool Transaction::commit() {
    if (!active_) return false;
    if (!isActive() || !db_.releaseSavepoint()) {
        rollback();
        return false;
    }
    active_ = false;
    return true;
}

// Clearing active_ keeps the destructor from undoing one more level, which would belong to an
// enclosing Transaction.
void Transaction::rollback() {
    if (!active_) return;
    db_.rollbackSavepoint();
    active_ = false;
}

// A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
QString quoteIdentifier(const QString& name) {
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString quotedList(const QStringList& names) {
    QStringList quoted;
    quoted.reserve(names.size());
    for (const QString& n : names) quoted << quoteIdentifier(n);
    return quoted.join(QStringLiteral(", "));
}

}  // namespace quenlo::data
