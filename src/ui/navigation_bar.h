#pragma once
// A shown data control: buttons to the first, previous, next and last row
// around a caption. Next on the last row stays on the last row and previous
// on the first stays on the first; no button adds a row. A changed row is
// written when a button leaves it, as every move does; a box of the window
// holding a typed text its column refuses keeps the row and is named.
//
// The buttons are named "First", "Previous", "Next" and "Last", the caption
// "Caption"; the bar itself takes the data control's designed name.

#include "data/data_control.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QResizeEvent;
class QToolButton;

namespace quenlo::ui {

class NavigationBar : public QWidget {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr, data::DataControl* control = nullptr);

    void setDataControl(data::DataControl* control);
    data::DataControl* dataControl() const { return control_.data(); }

    void setCaption(const QString& caption);
    QString caption() const;

    void first();
    void previous();
    void next();
    void last();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCaption();
    bool mayLeaveRow();

    QPointer<data::DataControl> control_;
    QLabel* caption_;
    QList<QToolButton*> arrows_;
};

}  // namespace quenlo::ui
