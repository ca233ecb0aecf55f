#pragma once
// A screen's own view of one table or query: a client-side snapshot of rows
// with a current row, written back column by column. Every call reports
// success; a failing call leaves everything as it was.

#include "data/database.h"

#include <QBitArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

namespace quenlo::data {

class DataControl : public QObject {
    Q_OBJECT
public:
    // With no database given, the process's shared connection is used.
    explicit DataControl(QObject* parent = nullptr, Database* db = nullptr);
    ~DataControl() override;

    // A table's name, or a SELECT on one table with "?" parameters. Rows of a
    // single-table SELECT can be written; others are read only. Opens nothing.
    void setRecordSource(const QString& tableOrSelect, const QVariantList& params = {});
    QString recordSource() const { return source_; }
    // The database the control reads and writes, for a transaction over its rows.
    Database& database() const { return db(); }
    QVariantList recordSourceParameters() const { return params_; }

    // Reads the rows afresh; the first becomes current. On failure the
    // control holds no rows and every later call on it fails.
    bool refresh();
    bool isOpen() const { return open_; }
    void close();

    int recordCount() const { return int(rows_.size()); }
    bool bof() const;
    bool eof() const;
    bool hasCurrentRow() const;
    int position() const { return pos_; }  // 0-based; -1 before the first row

    // Moving off a changed row writes it first; when that write fails the
    // move fails and the row keeps its edits.
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool moveTo(int row);

    QStringList columnNames() const;
    int columnIndex(const QString& name) const;  // without regard to case; -1 when absent
    bool read(const QString& column, QVariant* out) const;
    QVariant value(const QString& column) const;  // Null when the read fails
    QVariant valueAt(int row, int column) const;

    // Converts to the column's type; a value the type refuses fails and leaves the column.
    bool setValue(const QString& column, const QVariant& value);
    bool setValue(int column, const QVariant& value);
    // True when the column's type takes the value (a number column refuses "12abc").
    bool accepts(const QString& column, const QVariant& value) const;
    bool isDirty() const;
    // The column of the current row holds a value not yet written.
    bool isChanged(const QString& column) const;
    bool isColumnWritable(int column) const;

    bool update();        // writes the changed columns of the current row
    void cancelUpdate();  // drops unwritten changes (and an unwritten new row)
    bool addNew();        // a new row at the end, current, written by update()
    bool deleteCurrent(); // then no row is current until a move

    // The engine's last text, for tests and logs; never shown.
    QString lastError() const { return lastError_; }

    // What a run of several controls restores when its transaction fails.
    struct State;
    State saveState() const;
    void restoreState(const State& state);

signals:
    void aboutToLeaveRow();  // bound controls hand over what they hold
    void currentChanged();
    void rowsReset();
    void valueChanged(int column);

private:
    struct Record {
        qint64 rowid = 0;
        QVector<QVariant> values;
        QBitArray changed;
        bool isNew = false;
    };

    Database& db() const;
    bool fail(const QString& why) const;
    bool leaveRow();
    bool setPosition(int pos);
    bool insertRecord(Record& r);
    bool updateRecord(Record& r);
    bool reloadRecord(Record& r);

    Database* explicitDb_ = nullptr;
    QString source_;
    QVariantList params_;
    bool open_ = false;
    QString baseTable_;                 // empty when read only
    QVector<QString> columns_;          // result column names
    QVector<int> targetColumn_;         // index in the base table, or -1
    QVector<ColumnKind> kinds_;
    QVector<Record> rows_;
    int pos_ = -1;
    bool deletedCurrent_ = false;
    mutable QString lastError_;

public:
    struct State {
        QVector<Record> rows;
        int pos = -1;
        bool deletedCurrent = false;
    };
};

}  // namespace quenlo::data
