/*
 * Ties a widget to one column of a data control's current row. A move, a reset or a change of the
 * column leads to refresh, which fills the box; typing sets edited_, and handOver passes the text
 * on when the box finishes editing or the row is about to be left. The widget kinds differ in how
 * they read and show text and in which signals, if any, count as typing. The functions at the end
 * find bindings through the widget tree, so a window is handled by walking its children.
 */
#include "ui/data_bindings.h"

#include "ui/messages.h"
#include "ui/value_text.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quenlo::ui {
namespace {

// A tab pasted into a box is a space in the field: a stored tab breaks the lines of a printout.
QVariant fieldValue(QString text) { return QVariant(text.replace(u'\t', u' ')); }

const char kTypedTextRule[] = "typedTextRule";

QString boxName(const QWidget* box) { return box->accessibleName().isEmpty() ? box->objectName() : box->accessibleName(); }

}  // namespace

FieldBinding::FieldBinding(QWidget* widget, data::DataControl* control, const QString& column, const QString& format)
    : QObject(widget), widget_(widget), control_(control), column_(column), format_(format) {
    if (!control) return;
    connect(control, &data::DataControl::aboutToLeaveRow, this, &FieldBinding::handOver);
    connect(control, &data::DataControl::currentChanged, this, &FieldBinding::refresh);
    connect(control, &data::DataControl::rowsReset, this, &FieldBinding::refresh);
    connect(control, &data::DataControl::valueChanged, this, &FieldBinding::columnChanged);
}

void FieldBinding::refresh() {
    QVariant v;
    if (control_ && control_->hasCurrentRow()) v = control_->value(column_);
    // Filling a box can set off its change signals; while filling_ is true userEdited ignores
    // them, so a shown value does not become an edit.
    filling_ = true;
    showText(displayText(v, format_));
    filling_ = false;
    edited_ = false;
}

bool FieldBinding::handOver() {
    if (!edited_) return true;
    // Cleared before the write, because setValue may signal back into this object: a nested
    // handOver then finds nothing pending and returns true.
    edited_ = false;
    // The box's own rule comes first, so setValue is not called with a text it refuses. No control
    // or no current row counts as a refusal too.
    const bool taken = ruleRefusal().isEmpty() && control_ && control_->hasCurrentRow() &&
                       control_->setValue(column_, fieldValue(shownText()));
    if (!taken) {
        // With keepRefused_ the text stays pending and the next handOver tries it again; otherwise
        // the stored value is shown before refused() goes out.
        if (keepRefused_)
            edited_ = true;
        else
            refresh();
        emit refused();
    }
    return taken;
}

bool FieldBinding::showsRefusedText() const {
    if (!ruleRefusal().isEmpty()) return true;
    return control_ && control_->columnIndex(column_) >= 0 && !control_->accepts(column_, fieldValue(shownText()));
}

QString FieldBinding::ruleRefusal() const {
    const QVariant rule = widget_->property(kTypedTextRule);
    // A box without a rule yields an invalid variant here, which does not convert, so nothing is
    // refused.
    if (!rule.canConvert<TypedTextRule>()) return {};
    return rule.value<TypedTextRule>()(shownText(), boxName(widget_));
}

void FieldBinding::columnChanged(int column) {
    // refresh also clears edited_, so a change of this column from elsewhere replaces text still
    // being typed.
    if (control_ && column == control_->columnIndex(column_)) refresh();
}

namespace {

class LineEditBinding : public FieldBinding {
public:
    LineEditBinding(QLineEdit* box, data::DataControl* c, const QString& column, const QString& format)
        : FieldBinding(box, c, column, format), box_(box) {
        // textEdited comes from the user's changes only, not from setText, so code that fills the
        // box leaves no edit.
        connect(box, &QLineEdit::textEdited, this, [this] { userEdited(); });
        connect(box, &QLineEdit::editingFinished, this, &FieldBinding::handOver);
    }

protected:
    QString shownText() const override { return box_->text(); }
    void showText(const QString& text) override { box_->setText(text); }

private:
    QLineEdit* box_;
};

class LabelBinding : public FieldBinding {
public:
    LabelBinding(QLabel* label, data::DataControl* c, const QString& column, const QString& format)
        : FieldBinding(label, c, column, format), label_(label) {
        // Stored text is never read as markup.
        label->setTextFormat(Qt::PlainText);
    }

protected:
    QString shownText() const override { return label_->text(); }
    void showText(const QString& text) override { label_->setText(text); }

private:
    QLabel* label_;
};

class ComboBinding : public FieldBinding {
public:
    ComboBinding(QComboBox* combo, data::DataControl* c, const QString& column, const QString& format)
        : FieldBinding(combo, c, column, format), combo_(combo) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        // textActivated comes from a user's choice, not from setCurrentIndex, so showing a value
        // hands nothing over.
        connect(combo, &QComboBox::textActivated, this, [this] {
            userEdited();
            handOver();
        });
        // Only an editable combo has a line edit; one made editable after binding gets no
        // connections here.
        if (QLineEdit* edit = combo->lineEdit()) {
            connect(edit, &QLineEdit::textEdited, this, [this] { userEdited(); });
            connect(edit, &QLineEdit::editingFinished, this, &FieldBinding::handOver);
        }
    }

protected:
    QString shownText() const override { return combo_->currentText(); }
    void showText(const QString& text) override {
        // A list-only combo can select a value only if the list holds it in the same case: with
        // "Red" listed, "red" gives index -1 and no selection.
        if (combo_->isEditable())
            combo_->setEditText(text);
        else
            combo_->setCurrentIndex(combo_->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }

private:
    QComboBox* combo_;
};

class PlainTextBinding : public FieldBinding {
public:
    PlainTextBinding(QPlainTextEdit* box, data::DataControl* c, const QString& column, const QString& format)
        : FieldBinding(box, c, column, format), box_(box) {
        // Replacing the whole text (setPlainText, clear) runs with undo
        // switched off; typing and insertions at the cursor do not.
        connect(box, &QPlainTextEdit::textChanged, this, [this] {
            if (box_->document()->isUndoRedoEnabled()) userEdited();
        });
        box->installEventFilter(this);
    }

protected:
    QString shownText() const override { return box_->toPlainText(); }
    void showText(const QString& text) override { box_->setPlainText(text); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A several-line box has no end of editing but the loss of focus.
        if (watched == box_ && event->type() == QEvent::FocusOut) handOver();
        return false;
    }

private:
    QPlainTextEdit* box_;
};

template <class B, class W>
FieldBinding* makeBinding(W* widget, data::DataControl* control, const QString& column, const QString& format) {
    if (!widget) return nullptr;
    // Two bindings on one box would both write to it, and bindingOf would return just one.
    unbind(widget);
    auto* b = new B(widget, control, column, format);
    // The first fill waits until the object is complete: showText is pure virtual in the base
    // constructor.
    b->refresh();
    return b;
}

}  // namespace

FieldBinding* bind(QLineEdit* box, data::DataControl* control, const QString& column, const QString& dateFormat) {
    return makeBinding<LineEditBinding>(box, control, column, dateFormat);
}

FieldBinding* bind(QLabel* label, data::DataControl* control, const QString& column, const QString& dateFormat) {
    return makeBinding<LabelBinding>(label, control, column, dateFormat);
}

FieldBinding* bind(QComboBox* combo, data::DataControl* control, const QString& column, const QString& dateFormat) {
    return makeBinding<ComboBinding>(combo, control, column, dateFormat);
}

FieldBinding* bind(QPlainTextEdit* box, data::DataControl* control, const QString& column, const QString& dateFormat) {
    return makeBinding<PlainTextBinding>(box, control, column, dateFormat);
}

FieldBinding* bindingOf(const QWidget* widget) {
    // Direct children only: a container must not answer with the binding of a box inside it.
    return widget ? widget->findChild<FieldBinding*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void setTypedTextRule(QWidget* box, TypedTextRule rule) {
    if (box) box->setProperty(kTypedTextRule, QVariant::fromValue(std::move(rule)));
}

void unbind(QWidget* widget) {
    delete bindingOf(widget);
}

void handOverAll(QWidget* window) {
    if (!window) return;
    for (FieldBinding* b : window->findChildren<FieldBinding*>()) b->handOver();
}

QWidget* firstRefusedBox(QWidget* window) {
    if (!window) return nullptr;
    for (FieldBinding* b : window->findChildren<FieldBinding*>())
        if (b->isEdited() && b->showsRefusedText()) return b->widget();
    return nullptr;
}

QString refusalOf(const QWidget* box) {
    if (!box) return {};
    if (const FieldBinding* b = bindingOf(box)) {
        const QString own = b->ruleRefusal();
        if (!own.isEmpty()) return own;
    }
    return notANumberText(boxName(box));
}

bool checkBoxesFit(QWidget* window) {
    QWidget* box = firstRefusedBox(window);
    if (!box) return true;
    message(window, refusalOf(box), QStringLiteral("Attention"));
    box->setFocus();
    return false;
}

void keepRefusedTexts(QWidget* window) {
    if (!window) return;
    // Marks the bindings that exist now; a box bound again afterwards starts with a new binding
    // that drops refused texts.
    for (FieldBinding* b : window->findChildren<FieldBinding*>()) b->keepRefusedText();
}

}  // namespace quenlo::ui
