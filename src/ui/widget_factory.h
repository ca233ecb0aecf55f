#pragma once
// Makes a screen's controls as designed: named, placed in twips, in one call each.

#include <QColor>
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quenlo::ui {

struct Place {
    int left = 0, top = 0, width = 0, height = 0;  // twips
};

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, Place place);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, Place place);
QComboBox* makeComboBox(QWidget* parent, const QString& name, Place place, bool editable = true);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Place place);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, Place place);
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption, Place place);
// A rectangle drawn around a group of controls.
QFrame* makeShape(QWidget* parent, const QString& name, Place place);

// Background colour of a control (a label band, a panel).
void setBackground(QWidget* w, const QColor& colour);
// Font in points, as designed ("MS Sans Serif" 9.75 maps to the desktop's sans serif).
void setFont(QWidget* w, double points, bool bold = false, bool underline = false);
// A locked box shows its text and takes none.
void setLocked(QLineEdit* box, bool locked);
void setLocked(QComboBox* box, bool locked);

}  // namespace quenlo::ui
