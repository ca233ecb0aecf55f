#pragma once
// The controls of the screens that show one student at a time: the title and
// class bar on top, bold labels, locked key boxes, light blue frames, and the
// controls shown only while a class is loaded.

#include "ui/widget_factory.h"

#include <QList>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quenlo::data {
class DataControl;
}
namespace quenlo::ui {
class NavigationBar;
}

namespace quenlo::marks {

// Bold 8.25 pt on one line.
QLabel* makeBoldLabel(QWidget* form, const char* name, const QString& text, ui::Place place);
QFrame* makeBlueFrame(QWidget* form, const char* name, ui::Place place);

struct ClassBar {
    QLabel* caption = nullptr;      // Label7
    QComboBox* classBox = nullptr;  // Combo1
    QPushButton* go = nullptr;      // Command6
};
// The title band and, framed below it, "Class:", the class list and "Go";
// both `width` twips wide.
ClassBar addClassBar(QWidget* form, const QString& title, int width);

// What Hide hides and Show shows.
class ClassControls {
public:
    explicit ClassControls(QWidget* form) : form_(form) {}

    QLabel* label(const char* name, const QString& text, ui::Place place);
    QLineEdit* keyBox(const char* name, ui::Place place);  // locked: the row's key is never typed
    QFrame* frame(const char* name, ui::Place place);
    ClassControls& operator<<(QWidget* w);
    void setShown(bool shown) const;

private:
    QWidget* form_;
    QList<QWidget*> widgets_;
};

ui::NavigationBar* addNavigator(QWidget* form, data::DataControl* rows, const QString& name, ui::Place place);

// Invisible step buttons, pressed only by the screen's own code.
void addHideShowButtons(QWidget* form, const QString& hideName, const QString& showName,
                        const std::function<void(bool shown)>& setShown);

}  // namespace quenlo::marks
