#include "ui/navigation_bar.h"

#include "ui/data_bindings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace quenlo::ui {
namespace {

QToolButton* arrow(QWidget* parent, const char* name, Qt::ArrowType type, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrowType(type);
    b->setToolTip(tip);
    // An arrow has no caption of its own to be read out.
    b->setAccessibleName(tip);
    b->setAutoRaise(false);
    // A button like any other: the keyboard reaches it by Tab.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

}  // namespace

NavigationBar::NavigationBar(QWidget* parent, data::DataControl* control) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* firstButton = arrow(this, "First", Qt::LeftArrow, tr("First"));
    auto* previousButton = arrow(this, "Previous", Qt::LeftArrow, tr("Previous"));
    auto* nextButton = arrow(this, "Next", Qt::RightArrow, tr("Next"));
    auto* lastButton = arrow(this, "Last", Qt::RightArrow, tr("Last"));
    // The outer pair reads as "to the end": a bar before the arrow.
    firstButton->setArrowType(Qt::NoArrow);
    firstButton->setText(QStringLiteral("|<"));
    lastButton->setArrowType(Qt::NoArrow);
    lastButton->setText(QStringLiteral(">|"));
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setAlignment(Qt::AlignCenter);
    layout->addWidget(firstButton);
    layout->addWidget(previousButton);
    layout->addWidget(caption_, 1);
    layout->addWidget(nextButton);
    layout->addWidget(lastButton);
    arrows_ = {firstButton, previousButton, nextButton, lastButton};
    connect(firstButton, &QToolButton::clicked, this, &NavigationBar::first);
    connect(previousButton, &QToolButton::clicked, this, &NavigationBar::previous);
    connect(nextButton, &QToolButton::clicked, this, &NavigationBar::next);
    connect(lastButton, &QToolButton::clicked, this, &NavigationBar::last);
    setDataControl(control);
}

void NavigationBar::setDataControl(data::DataControl* control) { control_ = control; }

void NavigationBar::setCaption(const QString& caption) {
    caption_->setText(caption);
    fitCaption();
}

void NavigationBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitCaption();
}

// On a narrow bar the arrows give up width, so that the caption shows whole.
void NavigationBar::fitCaption() {
    const QString text = caption_->text();
    const int needed = text.isEmpty() ? 0 : caption_->fontMetrics().horizontalAdvance(text) + 2 * caption_->margin() + 4;
    const int room = (width() - needed) / int(arrows_.size());
    for (QToolButton* b : arrows_) b->setFixedWidth(std::clamp(room, 12, std::max(12, b->sizeHint().width())));
}

QString NavigationBar::caption() const { return caption_->text(); }

// A box of the window holding a text its column refuses keeps the row: a
// move would show the next row's value in its place.
bool NavigationBar::mayLeaveRow() { return checkBoxesFit(parentWidget()); }

void NavigationBar::first() {
    if (control_ && control_->recordCount() > 0 && mayLeaveRow()) control_->moveFirst();
}

void NavigationBar::last() {
    if (control_ && control_->recordCount() > 0 && mayLeaveRow()) control_->moveLast();
}

// Stepping past an end comes back to it, as the data control's end actions
// do; the step itself writes a changed row first.
void NavigationBar::next() {
    if (!control_ || control_->recordCount() == 0 || !mayLeaveRow()) return;
    control_->moveNext();
    if (control_->eof() || !control_->hasCurrentRow()) control_->moveLast();
}

void NavigationBar::previous() {
    if (!control_ || control_->recordCount() == 0 || !mayLeaveRow()) return;
    control_->movePrevious();
    if (control_->bof() || !control_->hasCurrentRow()) control_->moveFirst();
}

}  // namespace quenlo::ui
