#pragma once
// Boxes bound at run time to a column of a data control's current row. A
// bound box shows the column and follows every move; what the user types
// becomes the column's new value when the box hands it over: when it loses
// the focus (or Enter is pressed in it) and before the data control leaves
// the row, refreshes or updates. Only a text the user changed is handed
// over, so a box that merely shows, or that a screen fills in code, never
// writes (see markEdited).
//
// A value the column refuses (text in a number column) is dropped: the
// column keeps its value and the box shows the stored value again; a screen
// that checks its boxes at Save keeps the refused text shown instead
// (keepRefusedText), so that its check can name the box. A box may refuse
// more than its column does (setTypedTextRule).
//
// A binding is a child of its box and dies with it; it holds the data control
// weakly, so either may be destroyed first.

#include "data/data_control.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace quenlo::ui {

class FieldBinding : public QObject {
    Q_OBJECT
public:
    QWidget* widget() const { return widget_; }
    data::DataControl* dataControl() const { return control_.data(); }
    QString column() const { return column_; }
    QString displayFormat() const { return format_; }

    // The user changed the text since the box was last filled.
    bool isEdited() const { return edited_; }
    // Counts what the box shows now as typed, for a screen whose code fills
    // a box that is to be stored as if the user had typed it.
    void markEdited() { edited_ = true; }

    // Shows the column of the current row; drops an edit not handed over.
    void refresh();
    // Gives an edit to the current row. True when there was none or the
    // column took it; false when it was refused (and then dropped).
    bool handOver();

    // A refused text stays in the box, still counted as typed.
    void keepRefusedText() { keepRefused_ = true; }
    // The box shows a text its column or its box's rule would refuse.
    bool showsRefusedText() const;
    // Why the box's rule refuses the text shown; empty when it fits the rule.
    QString ruleRefusal() const;

signals:
    void refused();

protected:
    FieldBinding(QWidget* widget, data::DataControl* control, const QString& column, const QString& format);
    virtual QString shownText() const = 0;
    virtual void showText(const QString& text) = 0;

    // For the box kinds: report a change made by the user.
    void userEdited() {
        if (!filling_) edited_ = true;
    }

private:
    void columnChanged(int column);

    QWidget* widget_;
    QPointer<data::DataControl> control_;
    QString column_;
    QString format_;
    bool edited_ = false;
    bool filling_ = false;
    bool keepRefused_ = false;
};

// Binding a box again replaces its binding. The date format applies to dates
// and to texts that read as dates (see displayText).
FieldBinding* bind(QLineEdit* box, data::DataControl* control, const QString& column, const QString& dateFormat = {});
// A label only shows.
FieldBinding* bind(QLabel* label, data::DataControl* control, const QString& column, const QString& dateFormat = {});
// An editable combo takes typed text and list choices; a choice is handed
// over at once. Typed text is not added to the list.
FieldBinding* bind(QComboBox* combo, data::DataControl* control, const QString& column, const QString& dateFormat = {});
FieldBinding* bind(QPlainTextEdit* box, data::DataControl* control, const QString& column, const QString& dateFormat = {});

FieldBinding* bindingOf(const QWidget* widget);

// What a box refuses beyond what its column refuses (a mark is never
// negative): given the shown text and the box's name, the words that refuse
// it, or nothing when it fits. A text the rule refuses is never handed over
// and is named by checkBoxesFit in the rule's words, as a text its column
// refuses is. Only a typed text is judged, never one the box was filled
// with. The rule belongs to the box and holds for every binding it gets.
using TypedTextRule = std::function<QString(const QString& text, const QString& boxName)>;
void setTypedTextRule(QWidget* box, TypedTextRule rule);

// Not from inside a handler of the binding's own refused().
void unbind(QWidget* widget);

// Gives every pending edit of the window's bound boxes to their rows.
void handOverAll(QWidget* window);

// The first box of the window, in the order the boxes were made, whose typed
// text its column would refuse; null when every typed text fits. A text the
// box was filled with is never written, so it never counts.
QWidget* firstRefusedBox(QWidget* window);
// What the user is told of such a box: it is named by its accessible name,
// in its rule's words when its rule refuses the text.
QString refusalOf(const QWidget* box);
// The check before a window writes or leaves its row: names the first box
// with a refused text in an "Attention" box and gives it the focus; true
// when every typed text fits its column.
bool checkBoxesFit(QWidget* window);
// Every bound box of the window keeps a refused text (see keepRefusedText).
void keepRefusedTexts(QWidget* window);

}  // namespace quenlo::ui
