/*
 * Provides a table model that checks typed marks and a view that moves the cursor between the
 * cells open for typing. An editor's text reaches MarksGridModel::setData(), which refuses it or
 * passes the checked value to the base model; in formative mode the row's total is worked out
 * again, even after a refusal. updateTotal() works on the record the data control stands on, so
 * its callers first make sure that this is the edited row. Enter is handled in two places: by the
 * delegate while an editor is open, by the view when none is.
 */
#include "marks/screens/marks_grid.h"

#include "data/numbers.h"
#include "marks/mark_check.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace quenlo::marks {
namespace {

QVector<ui::GridColumn> columnsOf(const MarksGridPlan& plan) {
    QVector<ui::GridColumn> out;
    // The last argument means hidden while the plan's flag means shown, hence the negation.
    for (const MarksGridColumn& c : plan.columns) out.push_back(ui::GridColumn(c.field, c.caption, c.locked, !c.shown));
    return out;
}

// The keypad's Enter counts too: it comes with KeypadModifier, which is not among the modifiers
// tested.
bool isEnterKey(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

// Enter in a cell ends the edit and goes down a row, as in a marks register.
class MarkDelegate : public QStyledItemDelegate {
public:
    MarkDelegate(MarksGridView* view) : QStyledItemDelegate(view), view_(view) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event))) {
            // The order matters: the text is committed while the editor is alive, the editor is
            // closed, and only then is Down sent to the view, which moves as if no edit were open.
            // Returning true keeps the key from the base delegate's own Enter handling.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(view_, &down);
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    MarksGridView* view_;
};

}  // namespace

MarksGridModel::MarksGridModel(data::DataControl* rows, MarksGridPlan plan, QObject* parent)
    : ui::DataTableModel(rows, columnsOf(plan), parent), plan_(std::move(plan)) {
    // "Marks are saving automatically": a typed mark never waits for the cursor to leave its row.
    setWritesAtOnce(true);
}

QVariant MarksGridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole && index.isValid() && index.column() < plan_.columns.size())
        return QVariant::fromValue(plan_.columns[index.column()].centred ? Qt::AlignCenter
                                                                         : (Qt::AlignLeft | Qt::AlignVCenter));
    return ui::DataTableModel::data(index, role);
}

QString MarksGridModel::cellText(int row, int column) const { return data(index(row, column)).toString(); }

bool MarksGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() >= plan_.columns.size()) return false;
    const MarksGridColumn& column = plan_.columns[index.column()];
    if (column.locked || !column.shown) return false;
    // Passing over a mark without changing it is no edit: a stored mark the
    // maximum has since fallen below is not refused on the way.
    if (value.toString() == data(index, Qt::EditRole).toString()) return true;
    const MarkCheck check = checkTypedMark(value.toString(), column.maximum);
    if (check.verdict != MarkVerdict::Accepted) {
        emit markRefused(markErrorText(check.verdict, column.maximum));
        totalAfterRefusal(index);
        return false;
    }
    // The base model is given the value checkTypedMark() made of the text, not the text itself.
    return ui::DataTableModel::setData(index, check.value, role);
}

// The total follows a refused mark too, so a total that no longer matched
// its marks is put right.
void MarksGridModel::totalAfterRefusal(const QModelIndex& index) {
    data::DataControl* rows = dataControl();
    if (plan_.mode != GridMode::Formative || !rows) return;
    // The total is changed in the current record, so the cursor is brought to the refused cell's
    // row; if it cannot get there, nothing is changed.
    if (rows->position() != index.row() && !rows->moveTo(index.row())) return;
    updateTotal();
    // A refused mark does not get as far as the base setData(), so the corrected total has to be
    // written here.
    if (writesAtOnce() && rows->isDirty() && !rows->update()) emit rowNotWritten(index.row());
}

// Does nothing while the data control stands on another row, where the total would go into the
// wrong record.
void MarksGridModel::valueSet(const QModelIndex& index) {
    if (plan_.mode == GridMode::Formative && dataControl() && dataControl()->position() == index.row()) updateTotal();
}

void MarksGridModel::updateTotal() {
    data::DataControl* rows = dataControl();
    QVector<double> shown;
    for (int j = 1; j <= schema::kActivityCount; ++j) {
        const MarksGridColumn& c = plan_.columns[MarksGridPlan::activityColumn(j)];
        // An activity the plan hides does not count towards the total, whatever its column holds.
        if (c.shown) shown << numbers::numericValue(rows->value(c.field));
    }
    const QString total = plan_.columns[plan_.totalColumn()].field;
    const double sum = formativeTotal(shown);
    // An equal total is left alone, so the row does not become dirty for nothing. A total that is
    // still null is set even if it compares equal to the sum.
    if (numbers::numericValue(rows->value(total)) != sum || data::isNull(rows->value(total)))
        rows->setValue(total, sum);
}

MarksGridView::MarksGridView(QWidget* parent) : QTableView(parent) {
    // The view is the delegate's parent and so deletes it; setItemDelegate() takes no ownership.
    setItemDelegate(new MarkDelegate(this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // The corner button has no caption to be read out.
    if (auto* corner = findChild<QAbstractButton*>()) corner->setAccessibleName(tr("Select all"));
}

void MarksGridView::commitEdit() {
    if (state() != QAbstractItemView::EditingState) return;
    // Editors closed before are hidden until they are deleted.
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    if (!editor) return;
    // Committing comes first, because closing the editor with NoHint would drop the typed text.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QModelIndex MarksGridView::nextMarkCell(const QModelIndex& from, int step) const {
    if (!model() || !from.isValid()) return from;
    const int rows = model()->rowCount(), columns = model()->columnCount();
    // Cells are numbered row by row, so a step past the last column lands in the next row: with 10
    // columns, row 2 column 9 is 29, and 30 is row 3 column 0.
    int position = from.row() * columns + from.column();
    for (position += step; position >= 0 && position < rows * columns; position += step) {
        const QModelIndex cell = model()->index(position / columns, position % columns);
        if (!isColumnHidden(cell.column()) && (model()->flags(cell) & Qt::ItemIsEditable)) return cell;
    }
    // No further cell can be typed into, so the cursor stays: Tab on the last mark does not wrap
    // round to the first.
    return from;
}

QModelIndex MarksGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Tab arrives as MoveNext and Shift+Tab as MovePrevious; both skip locked and hidden cells,
    // while the arrow keys keep the table's own moves.
    if (action == MoveNext) return nextMarkCell(currentIndex(), 1);
    if (action == MovePrevious) return nextMarkCell(currentIndex(), -1);
    return QTableView::moveCursor(action, modifiers);
}

void MarksGridView::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event) && state() != QAbstractItemView::EditingState) {
        moveDown();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void MarksGridView::moveDown() {
    const QModelIndex current = currentIndex();
    // The last row has none below it, so the cursor stays there.
    if (!current.isValid() || !model() || current.row() + 1 >= model()->rowCount()) return;
    setCurrentIndex(model()->index(current.row() + 1, current.column()));
}

}  // namespace quenlo::marks
