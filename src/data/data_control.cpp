/*
 * Loads the rows of a table or SELECT into memory, keeps one of them current and writes that row
 * back by its rowid. refresh() adds a rowid column to the query where it can, maps the result
 * columns to the base table and fills rows_; setValue() then changes the copy and flags the
 * column, and update() turns the flags into an UPDATE or INSERT. Moving to another row and
 * addNew() go through leaveRow(), which writes a dirty row first. pos_ and deletedCurrent_
 * together say which row, if any, is current.
 */
#include "data/data_control.h"

#include <QRegularExpression>

namespace quenlo::data {
namespace {

const QString kRowIdColumn = QStringLiteral("__rowid__");

bool isSelect(const QString& source) {
    return source.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive);
}

// The table a single-table SELECT reads, and the text with the rowid added so
// that its rows can be written; empty when the query cannot be written back.
struct WritableSelect {
    QString table;
    QString sql;
};

// Finds the column list and the table by pattern and puts the rowid in front of the list: SELECT
// Name FROM Pupils becomes SELECT "Pupils".rowid AS "__rowid__", Name FROM Pupils. DISTINCT, GROUP
// BY, JOIN and UNION are refused, because a result row may then not stand for one row of the
// table. SELECT Name FROM A, B does not match, since white space or the end must follow the table
// name.
WritableSelect makeWritable(const QString& select) {
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*select\s+(.*?)\s+from\s+("?)([A-Za-z_][A-Za-z0-9_]*)\2(\s|$))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression readOnly(QStringLiteral(R"(\b(distinct|group\s+by|join|union)\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = shape.match(select);
    if (!m.hasMatch()) return {};
    const QString afterFrom = select.mid(m.capturedEnd(3));
    if (readOnly.match(m.captured(1)).hasMatch() || readOnly.match(afterFrom).hasMatch()) return {};
    const QString table = m.captured(3);
    QString sql = select;
    sql.insert(m.capturedStart(1), quoteIdentifier(table) + QStringLiteral(".rowid AS ") + quoteIdentifier(kRowIdColumn) +
                                       QStringLiteral(", "));
    return {table, sql};
}

}  // namespace

DataControl::DataControl(QObject* parent, Database* db) : QObject(parent), explicitDb_(db) {}

DataControl::~DataControl() = default;

Database& DataControl::db() const { return explicitDb_ ? *explicitDb_ : Database::shared(); }

bool DataControl::fail(const QString& why) const {
    lastError_ = why;
    return false;
}

void DataControl::setRecordSource(const QString& tableOrSelect, const QVariantList& params) {
    source_ = tableOrSelect;
    params_ = params;
}

// Keeps source_ and params_, so that refresh() can load the same query again, and leaves the
// signals to its caller.
void DataControl::close() {
    open_ = false;
    rows_.clear();
    columns_.clear();
    targetColumn_.clear();
    kinds_.clear();
    baseTable_.clear();
    pos_ = -1;
    deletedCurrent_ = false;
}

bool DataControl::refresh() {
    // Sent while the old row is still current. Nothing is written here: edits that have not gone
    // through update() are dropped with the rows.
    emit aboutToLeaveRow();
    close();
    emit rowsReset();
    Database& d = db();
    if (!d.isOpen()) {
        emit currentChanged();
        return fail(QStringLiteral("database not open"));
    }
    QString sql;
    QString table;
    if (isSelect(source_)) {
        const WritableSelect w = makeWritable(source_);
        table = w.table;
        sql = w.sql.isEmpty() ? source_ : w.sql;
    } else {
        table = source_.trimmed();
        sql = QStringLiteral("SELECT rowid AS ") + quoteIdentifier(kRowIdColumn) + QStringLiteral(", * FROM ") +
              quoteIdentifier(table);
    }
    const TableInfo* info = table.isEmpty() ? nullptr : d.tableInfo(table);
    Statement st = d.prepare(sql);
    if (!st.isValid() || !st.bind(params_)) {
        lastError_ = d.lastError();
        emit currentChanged();
        return false;
    }
    const int n = st.columnCount();
    // Rows can be written when the added rowid came back as the first column and the table is
    // known. The rowid is left out of columns_, so result column 0 is then statement column 1.
    const bool hasRowId = n > 0 && st.columnName(0) == kRowIdColumn && info;
    const int first = hasRowId ? 1 : 0;
    for (int i = first; i < n; ++i) {
        columns_.push_back(st.columnName(i));
        int target = -1;
        ColumnKind kind = ColumnKind::Other;
        // The match goes by origin and not by result name, so SELECT Name AS N still writes to
        // Name. An expression has no origin table and keeps target -1, which makes it read only.
        if (hasRowId && st.originTable(i).compare(info->name, Qt::CaseInsensitive) == 0) {
            target = info->indexOf(st.originColumn(i));
            if (target >= 0) kind = info->columns[target].kind;
        }
        targetColumn_.push_back(target);
        kinds_.push_back(kind);
    }
    if (hasRowId) baseTable_ = info->name;
    const int width = int(columns_.size());
    while (st.step()) {
        Record r;
        r.rowid = hasRowId ? st.value(0).toLongLong() : 0;
        r.values.resize(width);
        for (int i = 0; i < width; ++i) r.values[i] = fromStoredValue(kinds_[i], st.value(i + first));
        r.changed.resize(width);
        rows_.push_back(std::move(r));
    }
    // step() returns false both at the end and on an error, so a read that broke off is told apart
    // here and its partial rows are thrown away.
    if (st.failed()) {
        lastError_ = d.lastError();
        close();
        emit rowsReset();
        emit currentChanged();
        return false;
    }
    open_ = true;
    pos_ = rows_.isEmpty() ? -1 : 0;
    emit rowsReset();
    emit currentChanged();
    return true;
}

bool DataControl::bof() const { return !open_ || rows_.isEmpty() || pos_ < 0; }

// After the last of three rows is deleted, pos_ is 2 with two rows left, so this is true at once.
bool DataControl::eof() const { return !open_ || rows_.isEmpty() || pos_ >= rows_.size(); }

bool DataControl::hasCurrentRow() const {
    return open_ && !deletedCurrent_ && pos_ >= 0 && pos_ < rows_.size();
}

// The signal comes before isDirty(), since a bound control may hand over a value that makes the
// row dirty. A dirty row gets the signal twice, as update() emits it too, so handlers must bear a
// repeat.
bool DataControl::leaveRow() {
    emit aboutToLeaveRow();
    if (isDirty()) return update();
    return true;
}

// pos is not checked here; callers pass -1 up to rows_.size(), the two ends being the places
// before the first and after the last row.
bool DataControl::setPosition(int pos) {
    if (!leaveRow()) return false;
    pos_ = pos;
    deletedCurrent_ = false;
    emit currentChanged();
    return true;
}

bool DataControl::moveFirst() {
    if (!open_ || rows_.isEmpty()) return fail(QStringLiteral("no rows"));
    return setPosition(0);
}

bool DataControl::moveLast() {
    if (!open_ || rows_.isEmpty()) return fail(QStringLiteral("no rows"));
    return setPosition(int(rows_.size()) - 1);
}

// Stepping off the last row succeeds: with three rows pos_ goes from 2 to 3, eof() turns true, and
// the next call fails.
bool DataControl::moveNext() {
    if (!open_ || eof()) return fail(QStringLiteral("at the end"));
    // After a delete the following row already stands at the position.
    return setPosition(deletedCurrent_ ? pos_ : pos_ + 1);
}

bool DataControl::movePrevious() {
    if (!open_ || bof()) return fail(QStringLiteral("at the beginning"));
    return setPosition(pos_ - 1);
}

bool DataControl::moveTo(int row) {
    if (!open_ || row < 0 || row >= rows_.size()) return fail(QStringLiteral("no such row"));
    // Staying on the row neither writes nor signals. After a delete the same index holds another
    // row, so that case goes on as a real move.
    if (row == pos_ && !deletedCurrent_) return true;
    return setPosition(row);
}

QStringList DataControl::columnNames() const { return QStringList(columns_.begin(), columns_.end()); }

int DataControl::columnIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

bool DataControl::read(const QString& column, QVariant* out) const {
    if (!hasCurrentRow()) return fail(QStringLiteral("no current row"));
    const int c = columnIndex(column);
    if (c < 0) return fail(QStringLiteral("no column ") + column);
    *out = rows_[pos_].values[c];
    return true;
}

QVariant DataControl::value(const QString& column) const {
    QVariant v;
    read(column, &v);
    return v;
}

QVariant DataControl::valueAt(int row, int column) const {
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size()) return {};
    return rows_[row].values[column];
}

bool DataControl::isColumnWritable(int column) const {
    return column >= 0 && column < targetColumn_.size() && targetColumn_[column] >= 0;
}

bool DataControl::setValue(const QString& column, const QVariant& value) {
    const int c = columnIndex(column);
    if (c < 0) return fail(QStringLiteral("no column ") + column);
    return setValue(c, value);
}

bool DataControl::setValue(int column, const QVariant& value) {
    if (!hasCurrentRow()) return fail(QStringLiteral("no current row"));
    if (!isColumnWritable(column)) return fail(QStringLiteral("column cannot be written"));
    // The value goes to its stored form and back, so that the row holds it as refresh() would: the
    // text yes in a Boolean column becomes 1 and then true. The flag is set even when the value
    // equals the old one.
    const auto stored = toStoredValue(kinds_[column], value);
    if (!stored) return fail(QStringLiteral("value refused by the column type"));
    Record& r = rows_[pos_];
    r.values[column] = fromStoredValue(kinds_[column], *stored);
    r.changed.setBit(column);
    emit valueChanged(column);
    return true;
}

bool DataControl::accepts(const QString& column, const QVariant& value) const {
    const int c = columnIndex(column);
    return c >= 0 && toStoredValue(kinds_[c], value).has_value();
}

// A new row counts as dirty even with nothing set, so moving off it inserts it.
bool DataControl::isDirty() const {
    if (!hasCurrentRow()) return false;
    const Record& r = rows_[pos_];
    return r.isNew || r.changed.count(true) > 0;
}

bool DataControl::isChanged(const QString& column) const {
    const int c = columnIndex(column);
    return c >= 0 && hasCurrentRow() && rows_[pos_].changed.testBit(c);
}

bool DataControl::update() {
    emit aboutToLeaveRow();
    if (!hasCurrentRow()) return fail(QStringLiteral("no current row"));
    Record& r = rows_[pos_];
    if (r.isNew) return insertRecord(r);
    if (r.changed.count(true) == 0) return true;
    return updateRecord(r);
}

bool DataControl::updateRecord(Record& r) {
    QStringList sets;
    QVariantList params;
    const TableInfo* info = db().tableInfo(baseTable_);
    if (!info) return fail(QStringLiteral("no table"));
    for (int i = 0; i < columns_.size(); ++i) {
        // Flags are set in setValue(), which refuses columns whose target is -1, so
        // targetColumn_[i] is a valid index for a flagged column.
        if (!r.changed.testBit(i)) continue;
        sets << quoteIdentifier(info->columns[targetColumn_[i]].name) + QStringLiteral(" = ?");
        params << *toStoredValue(kinds_[i], r.values[i]);
    }
    params << r.rowid;
    const QString sql = QStringLiteral("UPDATE ") + quoteIdentifier(baseTable_) + QStringLiteral(" SET ") +
                        sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?");
    if (!db().exec(sql, params)) return fail(db().lastError());
    // An UPDATE whose rowid is gone succeeds without touching a row, so the count has to be
    // checked. The flags are cleared after that, and a failed write leaves the edits pending.
    if (db().changes() != 1) return fail(QStringLiteral("the row is no longer there"));
    r.changed.fill(false);
    return true;
}

bool DataControl::insertRecord(Record& r) {
    const TableInfo* info = db().tableInfo(baseTable_);
    if (!info) return fail(QStringLiteral("no table"));
    QStringList names, marks;
    QVariantList params;
    for (int i = 0; i < columns_.size(); ++i) {
        // Unset columns are left out so that the table's defaults apply; naming them would store
        // Null instead.
        if (!r.changed.testBit(i)) continue;
        names << quoteIdentifier(info->columns[targetColumn_[i]].name);
        marks << QStringLiteral("?");
        params << *toStoredValue(kinds_[i], r.values[i]);
    }
    QString sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(baseTable_);
    sql += names.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                           : QStringLiteral(" (") + names.join(u", ") + QStringLiteral(") VALUES (") + marks.join(u", ") + u')';
    if (!db().exec(sql, params)) return fail(db().lastError());
    // Has to be read before another insert on the connection; reloadRecord() and later updates
    // find the row by it.
    r.rowid = db().lastInsertRowId();
    r.isNew = false;
    r.changed.fill(false);
    // The columns the insert left to their defaults.
    reloadRecord(r);
    return true;
}

// SELECT * returns the table's own column order, so values are picked by targetColumn_ and not by
// result position. Expression columns keep the value they had.
bool DataControl::reloadRecord(Record& r) {
    const auto rows = db().select(QStringLiteral("SELECT * FROM ") + quoteIdentifier(baseTable_) +
                                      QStringLiteral(" WHERE rowid = ?"),
                                  {r.rowid});
    if (!rows || rows->isEmpty()) return false;
    const Row& stored = rows->first();
    for (int i = 0; i < columns_.size(); ++i) {
        const int t = targetColumn_[i];
        if (t >= 0 && t < stored.size()) r.values[i] = fromStoredValue(kinds_[i], stored[t]);
    }
    return true;
}

// Removes a new row and goes to the last one left. A changed row is read again from the table, as
// the record keeps no copy of its old values. aboutToLeaveRow is not sent, so bound controls are
// not asked for the values being dropped.
void DataControl::cancelUpdate() {
    if (!hasCurrentRow()) return;
    Record& r = rows_[pos_];
    if (r.isNew) {
        rows_.removeAt(pos_);
        pos_ = rows_.isEmpty() ? -1 : int(rows_.size()) - 1;
        emit currentChanged();
        return;
    }
    if (r.changed.count(true) == 0) return;
    reloadRecord(r);
    r.changed.fill(false);
    emit currentChanged();
}

// The row lives in rows_ alone until update() inserts it. A current row that cannot be written
// stops the add.
bool DataControl::addNew() {
    if (!open_ || baseTable_.isEmpty()) return fail(QStringLiteral("rows cannot be added here"));
    if (!leaveRow()) return false;
    Record r;
    r.isNew = true;
    r.values.resize(columns_.size());
    r.changed.resize(columns_.size());
    rows_.push_back(std::move(r));
    pos_ = int(rows_.size()) - 1;
    deletedCurrent_ = false;
    emit currentChanged();
    return true;
}

bool DataControl::deleteCurrent() {
    emit aboutToLeaveRow();
    if (!hasCurrentRow()) return fail(QStringLiteral("no current row"));
    Record& r = rows_[pos_];
    if (!r.isNew) {
        const QString sql = QStringLiteral("DELETE FROM ") + quoteIdentifier(baseTable_) + QStringLiteral(" WHERE rowid = ?");
        if (baseTable_.isEmpty() || !db().exec(sql, {r.rowid})) return fail(db().lastError());
        if (db().changes() != 1) return fail(QStringLiteral("the row is no longer there"));
    }
    // pos_ stays, so the following row slides under it, and deletedCurrent_ hides that row until a
    // move. Deleting B from A, B, C leaves pos_ at 1, where C now stands.
    rows_.removeAt(pos_);
    deletedCurrent_ = true;
    emit currentChanged();
    return true;
}

// Copies the rows with their flags and the position, but not the columns. The state must go back
// to the same control with the same columns, and undoing the writes in the database is left to the
// transaction.
DataControl::State DataControl::saveState() const { return {rows_, pos_, deletedCurrent_}; }

void DataControl::restoreState(const State& state) {
    rows_ = state.rows;
    pos_ = state.pos;
    deletedCurrent_ = state.deletedCurrent;
    emit rowsReset();
    emit currentChanged();
}

}  // namespace quenlo::data
