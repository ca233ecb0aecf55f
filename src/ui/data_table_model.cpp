/*
 * Presents a data control as a table model and keeps a view's cursor on the control's current row.
 * The model caches the row count and the column indexes, and data reads the cells from the control
 * on demand; load renews the cache on a reset or when the row count has changed. Edits run through
 * setData, which moves the control to the edited row before setting the value. connectTableView
 * attaches a ViewRowSync, which carries moves in both directions, with busy_ breaking the echo.
 */
#include "ui/data_table_model.h"

#include "ui/value_text.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace quenlo::ui {

DataTableModel::DataTableModel(data::DataControl* control, QVector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), control_(control), columns_(std::move(columns)) {
    if (control) {
        connect(control, &data::DataControl::rowsReset, this, &DataTableModel::reset);
        connect(control, &data::DataControl::currentChanged, this, &DataTableModel::currentMoved);
        connect(control, &data::DataControl::valueChanged, this, &DataTableModel::columnChanged);
    }
    load();
}

void DataTableModel::load() {
    controlColumns_.clear();
    // A name the control does not know is kept as -1, which leaves that cell empty and read only.
    for (const GridColumn& c : columns_) controlColumns_.push_back(control_ ? control_->columnIndex(c.name) : -1);
    rows_ = control_ ? control_->recordCount() : 0;
    lastRow_ = control_ ? control_->position() : -1;
}

void DataTableModel::reset() {
    beginResetModel();
    load();
    endResetModel();
}

void DataTableModel::currentMoved() {
    if (!control_) return;
    // Rows added or deleted outside a reset.
    if (control_->recordCount() != rows_) {
        reset();
        return;
    }
    // The row left may have been written and read back.
    rowChanged(lastRow_);
    // Both ends of a move are repainted: going from row 2 to row 5 reports 2 first, then 5, which
    // lastRow_ keeps for the next move.
    lastRow_ = control_->position();
    rowChanged(lastRow_);
}

void DataTableModel::rowChanged(int row) {
    if (row < 0 || row >= rows_ || columns_.isEmpty()) return;
    emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
}

void DataTableModel::columnChanged(int column) {
    if (!control_) return;
    const int row = control_->position();
    if (row < 0 || row >= rows_) return;
    // No stop at the first match, since several grid columns may show the same control column.
    for (int i = 0; i < controlColumns_.size(); ++i)
        if (controlColumns_[i] == column) emit dataChanged(index(row, i), index(row, i));
}

int DataTableModel::gridColumnOf(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int DataTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DataTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const {
    if (!control_ || !index.isValid() || index.row() >= rows_) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const int col = controlColumn(index.column());
    if (col < 0) return QString();
    return displayText(control_->valueAt(index.row(), col), columns_[index.column()].dateFormat);
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& c = columns_[section];
    return c.caption.isEmpty() ? c.name : c.caption;
}

Qt::ItemFlags DataTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = controlColumn(index.column());
    if (control_ && !columns_[index.column()].readOnly && col >= 0 && control_->isColumnWritable(col))
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
    // Compares the text as displayed, before any move, so closing an editor without a change
    // neither moves the cursor nor writes.
    if (value.toString() == data(index, Qt::EditRole).toString()) return true;
    if (control_->position() != index.row() && !control_->moveTo(index.row())) return false;
    if (!control_->setValue(controlColumn(index.column()), value)) {
        // The cell shows the stored value again.
        emit dataChanged(index, index);
        return false;
    }
    valueSet(index);
    // A failed write still returns true, because the row has taken the value; rowNotWritten tells
    // of the failure.
    if (writesAtOnce_ && control_->isDirty() && !control_->update()) emit rowNotWritten(index.row());
    return true;
}

namespace {

// Keeps a view's current row and its data control's current row in step.
class ViewRowSync : public QObject {
public:
    ViewRowSync(QTableView* view, DataTableModel* model) : QObject(view), view_(view), model_(model) {
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ViewRowSync::viewMoved);
        connect(model, &QAbstractItemModel::modelReset, this, &ViewRowSync::modelReset);
        // The model connected to this signal in its own constructor, so its slot runs first and
        // rowCount is current when controlMoved checks it.
        if (auto* c = model->dataControl()) connect(c, &data::DataControl::currentChanged, this, &ViewRowSync::controlMoved);
        controlMoved();
    }

private:
    void modelReset() {
        // The header forgets its hidden sections on a reset.
        if (!view_ || !model_) return;
        for (int i = 0; i < model_->gridColumns().size(); ++i)
            view_->setColumnHidden(i, model_->gridColumns()[i].hidden);
        controlMoved();
    }

    void viewMoved(const QModelIndex& current) {
        auto* c = model_ ? model_->dataControl() : nullptr;
        if (busy_ || !c || !current.isValid() || current.row() == c->position()) return;
        // moveTo may signal currentChanged; busy_ keeps controlMoved from answering while the move
        // is under way.
        busy_ = true;
        const bool moved = c->moveTo(current.row());
        busy_ = false;
        // A row that cannot be written holds the cursor.
        if (!moved) controlMoved();
    }

    void controlMoved() {
        auto* c = model_ ? model_->dataControl() : nullptr;
        if (busy_ || !c || !view_) return;
        const int row = c->position();
        const QModelIndex current = view_->currentIndex();
        // A control with no current row, or a row the model does not have, leaves the view's
        // cursor alone.
        if (row < 0 || row >= model_->rowCount()) return;
        if (current.isValid() && current.row() == row) return;
        // Keeps the cursor's column, or takes the next visible one to the right: with columns 0
        // and 1 hidden, a view without a cursor gets column 2. If none is visible from there on,
        // the view stays put.
        int column = current.isValid() ? current.column() : 0;
        while (column < model_->columnCount() && view_->isColumnHidden(column)) ++column;
        if (column >= model_->columnCount()) return;
        busy_ = true;
        view_->setCurrentIndex(model_->index(row, column));
        busy_ = false;
    }

    QPointer<QTableView> view_;
    QPointer<DataTableModel> model_;
    bool busy_ = false;
};

}  // namespace

void connectTableView(QTableView* view, DataTableModel* model) {
    view->setModel(model);
    for (int i = 0; i < model->gridColumns().size(); ++i) view->setColumnHidden(i, model->gridColumns()[i].hidden);
    // Made after setModel, which gives the view the selection model that the constructor connects
    // to; the view owns the object.
    new ViewRowSync(view, model);
}

}  // namespace quenlo::ui
