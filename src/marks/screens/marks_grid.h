#pragma once
// The marks-entry grid: a table over the loaded OriginalMarks rows in which a
// mark is typed and the cursor moved on, Tab and Enter going from mark to
// mark. Every typed mark is checked before it reaches the row; a refused
// one leaves the cell as it was.

#include "marks/marks_grid_plan.h"
#include "ui/data_table_model.h"

#include <QStyledItemDelegate>
#include <QTableView>

namespace quenlo::marks {

class MarksGridModel : public ui::DataTableModel {
    Q_OBJECT
public:
    MarksGridModel(data::DataControl* rows, MarksGridPlan plan, QObject* parent = nullptr);

    const MarksGridPlan& plan() const { return plan_; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The check of a typed mark; an accepted one is written at once.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The text the grid shows in a cell.
    QString cellText(int row, int column) const;

signals:
    // A typed mark was refused; the text is the message for the user.
    void markRefused(const QString& text);

protected:
    // A formative row's total follows every accepted mark, and is written with it.
    void valueSet(const QModelIndex& index) override;

private:
    void updateTotal();
    void totalAfterRefusal(const QModelIndex& index);

    MarksGridPlan plan_;
};

class MarksGridView : public QTableView {
    Q_OBJECT
public:
    explicit MarksGridView(QWidget* parent = nullptr);

    // Gives the open editor's text to the model and closes it.
    void commitEdit();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveDown();
    // The next (or previous) cell the user may type into, row by row.
    QModelIndex nextMarkCell(const QModelIndex& from, int step) const;
};

}  // namespace quenlo::marks
