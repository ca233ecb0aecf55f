#include "ui/widget_factory.h"

#include "ui/twips.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quenlo::ui {
namespace {

template <class W>
W* placed(W* w, const QString& name, Place p) {
    w->setObjectName(name);
    placeTwips(w, p.left, p.top, p.width, p.height);
    return w;
}

// Keeps a locked list from dropping down or changing by keys or wheel.
class ComboLock : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->property("locked").toBool()) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return && key != Qt::Key_Enter;
        }
        default:
            return false;
        }
    }
};

ComboLock* comboLock() {
    static ComboLock* lock = new ComboLock(qApp);
    return lock;
}

}  // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, Place place) {
    auto* l = placed(new QLabel(text, parent), name, place);
    l->setWordWrap(true);
    return l;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, Place place) {
    return placed(new QLineEdit(parent), name, place);
}

QComboBox* makeComboBox(QWidget* parent, const QString& name, Place place, bool editable) {
    auto* c = placed(new QComboBox(parent), name, place);
    c->setEditable(editable);
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Place place) {
    auto* b = placed(new QPushButton(caption, parent), name, place);
    b->setAutoDefault(false);
    return b;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, Place place) {
    return placed(new QRadioButton(caption, parent), name, place);
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption, Place place) {
    return placed(new QCheckBox(caption, parent), name, place);
}

QFrame* makeShape(QWidget* parent, const QString& name, Place place) {
    auto* f = placed(new QFrame(parent), name, place);
    f->setFrameShape(QFrame::Box);
    f->lower();
    return f;
}

void setBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setFont(QWidget* w, double points, bool bold, bool underline) {
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    w->setFont(f);
}

void setLocked(QLineEdit* box, bool locked) { box->setReadOnly(locked); }

void setLocked(QComboBox* box, bool locked) {
    // A locked list neither drops down nor takes typing, but still shows its text.
    if (box->lineEdit()) box->lineEdit()->setReadOnly(locked);
    box->setProperty("locked", locked);
    box->installEventFilter(comboLock());
    if (box->lineEdit()) {
        box->lineEdit()->setProperty("locked", locked);
        box->lineEdit()->installEventFilter(comboLock());
    }
}

}  // namespace quenlo::ui
