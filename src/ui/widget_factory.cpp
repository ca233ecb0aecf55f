#include "ui/widget_factory.h"

#include "ui/twips.h"

#include <QFontDatabase>
#include <cmath>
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
W* placed(W* w, const QString& name, Place p, const Font& font) {
    w->setObjectName(name);
    placeTwips(w, p.left, p.top, p.width, p.height);
    if (font) w->setFont(*font);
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

// What is typed into a list stays as typed. Left alone, the list completes a
// typed "A" to the first entry that begins with it ("A*"), and on Return or on
// losing the focus takes the first entry equal to the text ignoring case, so
// that the screen never sees what was typed and one of two equal names is
// chosen for the clerk. Only a pick from the list chooses an entry.
void keepTypedText(QComboBox* c) {
    c->setCompleter(nullptr);
    QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
    QObject::disconnect(c->lineEdit(), &QLineEdit::returnPressed, c, nullptr);
}

}  // namespace

static bool drawnExactlyByDesignedFace(const QFont& f) {
    // The designed face is a bitmap of one size (13 px as Qt loads it), regular and upright:
    // any other size, bold or italic would come out at that size, plain.
    const double pixels = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96 / 72;
    return std::lround(pixels) == 13 && !f.bold() && f.style() == QFont::StyleNormal &&
           QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"));
}

QFont designFace(QFont asked) {
    // Otherwise metric-compatible stand-ins, so designed widths hold.
    QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    if (drawnExactlyByDesignedFace(asked)) families.prepend(QStringLiteral("MS Sans Serif"));
    asked.setFamilies(families);
    return asked;
}

QFont designFont(double pointSize, bool bold) {
    QFont f;
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return designFace(f);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, Place place, const Font& font) {
    auto* l = placed(new QLabel(text, parent), name, place, font);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, Place place, const Font& font) {
    return placed(new QLineEdit(parent), name, place, font);
}

QLineEdit* makePasswordBox(QWidget* parent, const QString& name, Place place) {
    auto* b = makeTextBox(parent, name, place, designFont(9.75, true));
    b->setEchoMode(QLineEdit::Password);
    b->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return b;
}

QComboBox* makeComboBox(QWidget* parent, const QString& name, Place place, bool editable) {
    auto* c = placed(new QComboBox(parent), name, place, {});
    c->setEditable(editable);
    if (editable) {
        c->setInsertPolicy(QComboBox::NoInsert);
        keepTypedText(c);
    }
    return c;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Place place, const Font& font) {
    auto* b = placed(new QPushButton(caption, parent), name, place, font);
    b->setAutoDefault(false);
    return b;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, Place place,
                         const Font& font) {
    return placed(new QRadioButton(caption, parent), name, place, font);
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption, Place place) {
    return placed(new QCheckBox(caption, parent), name, place, {});
}

QFrame* makeShape(QWidget* parent, const QString& name, Place place, const QColor& border, int borderWidth) {
    auto* f = placed(new QFrame(parent), name, place, {});
    f->setStyleSheet(
        QStringLiteral("QFrame#%1 { border: %2px solid %3; }").arg(name, QString::number(borderWidth), border.name()));
    f->lower();
    return f;
}

QLabel* makePicture(QWidget* parent, const QString& name, Place place, bool stretch) {
    auto* p = placed(new QLabel(parent), name, place, {});
    p->setFrameShape(QFrame::Box);
    p->setLineWidth(1);
    p->setScaledContents(stretch);
    return p;
}

QLabel* makeBand(QWidget* parent, const QString& name, const QString& text, Place place, double points) {
    auto* b = makeLabel(parent, name, text, place, designFont(points, true));
    b->setAlignment(Qt::AlignCenter);
    b->setAutoFillBackground(true);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Window, kFrameBlue);
    pal.setColor(QPalette::WindowText, Qt::white);
    b->setPalette(pal);
    return b;
}

QLabel* makeTitle(QWidget* parent, const QString& name, const QString& text, Place place) {
    auto* t = makeBand(parent, name, text, place, 13.5);
    t->setFrameShape(QFrame::Box);
    return t;
}

void centreOnBox(QLabel* caption, const QWidget* box) {
    caption->setAlignment((caption->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    caption->setGeometry(caption->x(), box->y(), caption->width(), box->height());
}

void setBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    // A box paints its text area in Base; a label or a panel paints Window.
    p.setColor(qobject_cast<QLineEdit*>(w) ? QPalette::Base : QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setFont(QWidget* w, double points, bool bold, bool underline) {
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    w->setFont(designFace(f));
}

void setBold(QWidget* w, bool bold) {
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(designFace(f));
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
