#pragma once
// The rows of a data control as a table for a grid. Editing a cell makes its
// row the data control's current row first, so that a changed row is written
// when the cursor leaves it, as bound boxes do; a model that writes at once
// writes the changed cell (with what valueSet changed) as it is set.

#include "data/data_control.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>
#include <QVector>

class QTableView;

namespace quenlo::ui {

struct GridColumn {
    GridColumn(QString name, QString caption = {}, bool readOnly = false, bool hidden = false, QString dateFormat = {})
        : name(std::move(name)), caption(std::move(caption)), readOnly(readOnly), hidden(hidden),
          dateFormat(std::move(dateFormat)) {}
    QString name;     // the data control's column
    QString caption;  // header text; the name when empty
    bool readOnly = false;
    bool hidden = false;  // kept in the model, hidden by the view
    QString dateFormat;
};

class DataTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DataTableModel(data::DataControl* control, QVector<GridColumn> columns, QObject* parent = nullptr);

    data::DataControl* dataControl() const { return control_.data(); }
    const QVector<GridColumn>& gridColumns() const { return columns_; }
    int gridColumnOf(const QString& name) const;  // without regard to case; -1 when absent

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // False when the cell is read only, the row cannot be made current (its
    // predecessor could not be written) or the column refuses the value.
    // A text equal to the one shown writes nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A cell set is written at once, by the row's rowid, instead of when the row is left.
    void setWritesAtOnce(bool atOnce) { writesAtOnce_ = atOnce; }
    bool writesAtOnce() const { return writesAtOnce_; }

signals:
    // A cell was set but its row could not be written; the row keeps it for a later write.
    void rowNotWritten(int row);

protected:
    // After a cell took its value and before the row is written: for what follows from it.
    virtual void valueSet(const QModelIndex& /*index*/) {}

private:
    void load();
    void reset();
    void currentMoved();
    void columnChanged(int column);
    void rowChanged(int row);
    int controlColumn(int gridColumn) const { return controlColumns_.value(gridColumn, -1); }

    QPointer<data::DataControl> control_;
    QVector<GridColumn> columns_;
    QVector<int> controlColumns_;
    int rows_ = 0;
    int lastRow_ = -1;
    bool writesAtOnce_ = false;
};

// Gives the view the model, hides the hidden columns and keeps the view's
// current row and the data control's in step both ways.
void connectTableView(QTableView* view, DataTableModel* model);

}  // namespace quenlo::ui
