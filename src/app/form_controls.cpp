/*
 * Builds the basic controls of the screens in one uniform way. Each maker creates a widget under
 * its parent and sends it through placed for its name and position, then sets what is special to
 * its kind. The password box and the title start from the plainer makers and add to them.
 */
#include "app/form_controls.h"

#include "ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quenlo::app {
namespace {

// Returns the same pointer with its concrete type, so a maker can create, place and go on
// configuring the widget without a cast.
template <class W>
W* placed(W* w, const QString& name, Place p) {
    w->setObjectName(name);
    ui::placeTwips(w, p.left, p.top, p.width, p.height);
    return w;
}

}  // namespace

QFont designFont(double pointSize, bool bold) {
    QFont f;
    // Metric-compatible stand-ins first, so designed widths hold.
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    // The floating-point setter is needed for sizes such as 8.25 and 9.75, which the integer one
    // cannot hold.
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, Place place, const QFont& font) {
    auto* l = placed(new QLabel(text, parent), name, place);
    // Qt would otherwise guess the format, and a text that looks like markup would be rendered
    // instead of shown as typed.
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    return l;
}

QLineEdit* makeBox(QWidget* parent, const QString& name, Place place, const QFont& font) {
    auto* b = placed(new QLineEdit(parent), name, place);
    b->setFont(font);
    return b;
}

QLineEdit* makePasswordBox(QWidget* parent, const QString& name, Place place) {
    auto* b = makeBox(parent, name, place, designFont(9.75, true));
    b->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk; without this rule the widget style picks its own
    // mask character.
    b->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return b;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Place place,
                        const QFont& font) {
    auto* b = placed(new QPushButton(caption, parent), name, place);
    b->setFont(font);
    return b;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, Place place,
                         const QFont& font) {
    auto* o = placed(new QRadioButton(caption, parent), name, place);
    o->setFont(font);
    return o;
}

QFrame* makeShape(QWidget* parent, const QString& name, Place place, const QColor& border) {
    auto* f = placed(new QFrame(parent), name, place);
    // The name in the selector keeps the border off other frames, so the name must be valid in a
    // style sheet.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; }").arg(name, border.name()));
    // Moves the rectangle beneath siblings that already exist, so it can be made after the
    // controls it surrounds.
    f->lower();
    return f;
}

QLabel* makePicture(QWidget* parent, const QString& name, Place place, bool stretch) {
    auto* p = placed(new QLabel(parent), name, place);
    p->setFrameShape(QFrame::Box);
    p->setLineWidth(1);
    // Without stretching, a picture keeps its own size inside the box.
    p->setScaledContents(stretch);
    return p;
}

QLabel* makeTitle(QWidget* parent, const QString& name, const QString& text, Place place) {
    auto* t = makeLabel(parent, name, text, place, designFont(13.5, true));
    t->setAlignment(Qt::AlignCenter);
    // A label normally paints no background, so without this the white text would stand on the
    // parent's colour.
    t->setAutoFillBackground(true);
    t->setFrameShape(QFrame::Box);
    QPalette pal = t->palette();
    pal.setColor(QPalette::Window, kFrameBlue);
    pal.setColor(QPalette::WindowText, Qt::white);
    t->setPalette(pal);
    return t;
}

}  // namespace quenlo::app
