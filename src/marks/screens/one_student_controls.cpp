/*
 * Builds the controls that the one-student screens share, at places given in twips, and groups
 * those that appear and vanish together. The methods of ClassControls that make a widget also
 * append it to one list, and setShown walks that list. What the free functions make (the class
 * bar, the navigator) stays out of it unless a screen adds it with <<, so the class bar is not
 * hidden along with the rest by default.
 */
#include "marks/screens/one_student_controls.h"

#include "ui/navigation_bar.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::marks {

QLabel* makeBoldLabel(QWidget* form, const char* name, const QString& text, ui::Place place) {
    QLabel* l = ui::makeLabel(form, QString::fromLatin1(name), text, place);
    l->setWordWrap(false);
    ui::setFont(l, 8.25, true);
    return l;
}

QFrame* makeBlueFrame(QWidget* form, const char* name, ui::Place place) {
    return ui::makeShape(form, QString::fromLatin1(name), place, ui::kFrameBlue, 2);
}

ClassBar addClassBar(QWidget* form, const QString& title, int width) {
    // The band ends at 120 + 450 = 570 twips and the frame starts at 720, with the class controls
    // inside it. Go ends at 3360 + 1095 = 4455, so a `width` under 4215 would leave it sticking
    // out of the frame, which starts at 240.
    ui::makeBand(form, QStringLiteral("Label1(9)"), title, {240, 120, width, 450}, 12);
    makeBlueFrame(form, "Shape2", {240, 720, width, 615});
    ClassBar bar;
    bar.caption = makeBoldLabel(form, "Label7", QStringLiteral("Class:"), {480, 900, 855, 255});
    bar.classBox = ui::makeComboBox(form, QStringLiteral("Combo1"), {1440, 840, 1695, 360});
    ui::setFont(bar.classBox, 9.75, true);
    bar.go = ui::makeButton(form, QStringLiteral("Command6"), QStringLiteral("Go"), {3360, 833, 1095, 375});
    return bar;
}

QLabel* ClassControls::label(const char* name, const QString& text, ui::Place place) {
    QLabel* l = makeBoldLabel(form_, name, text, place);
    widgets_ << l;
    return l;
}

QLineEdit* ClassControls::keyBox(const char* name, ui::Place place) {
    QLineEdit* box = ui::makeTextBox(form_, QString::fromLatin1(name), place);
    ui::setLocked(box, true);
    widgets_ << box;
    return box;
}

QFrame* ClassControls::frame(const char* name, ui::Place place) {
    QFrame* f = makeBlueFrame(form_, name, place);
    widgets_ << f;
    return f;
}

// For widgets made elsewhere; returning itself lets several be added in one chain.
ClassControls& ClassControls::operator<<(QWidget* w) {
    widgets_ << w;
    return *this;
}

// The list holds plain pointers, so a widget in it must live as long as this is called. One added
// after a call keeps its own visibility until the next.
void ClassControls::setShown(bool shown) const {
    for (QWidget* w : widgets_) w->setVisible(shown);
}

ui::NavigationBar* addNavigator(QWidget* form, data::DataControl* rows, const QString& name, ui::Place place) {
    auto* navigator = new ui::NavigationBar(form, rows);
    navigator->setObjectName(name);
    ui::placeTwips(navigator, place.left, place.top, place.width, place.height);
    return navigator;
}

void addHideShowButtons(QWidget* form, const QString& hideName, const QString& showName,
                        const std::function<void(bool shown)>& setShown) {
    auto* hideButton = ui::makeButton(form, hideName, QStringLiteral("Hide"), {0, 0, 15, 15});
    auto* showButton = ui::makeButton(form, showName, QStringLiteral("Show"), {0, 0, 15, 15});
    // Hidden explicitly, so that showing the form does not show them; click() from code still
    // works on a hidden button.
    hideButton->hide();
    showButton->hide();
    // With `form` as context the connection ends when the form is destroyed. Each lambda holds its
    // own copy of `setShown`, but whatever that captured by reference must live as long as the
    // form.
    QObject::connect(hideButton, &QPushButton::clicked, form, [setShown] { setShown(false); });
    QObject::connect(showButton, &QPushButton::clicked, form, [setShown] { setShown(true); });
}

}  // namespace quenlo::marks
