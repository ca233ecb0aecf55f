#pragma once
// Controls made as the screens are designed: named, placed in twips, in the
// designed font. Each returns the control, owned by its parent.

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quenlo::app {

// "MS Sans Serif" at the point size, or the nearest sans serif the desktop has.
QFont designFont(double pointSize = 8.25, bool bold = false);

// The light blue of the frames and title bars of the settings screens.
inline const QColor kFrameBlue{128, 128, 255};

struct Place {
    int left, top, width, height;  // twips
};

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, Place place,
                  const QFont& font = designFont());
QLineEdit* makeBox(QWidget* parent, const QString& name, Place place, const QFont& font = designFont(9.75));
// Shows "*" for each character typed.
QLineEdit* makePasswordBox(QWidget* parent, const QString& name, Place place);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Place place,
                        const QFont& font = designFont());
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, Place place,
                         const QFont& font = designFont(9.75));
// A drawn rectangle in the given colour, behind the controls placed over it.
QFrame* makeShape(QWidget* parent, const QString& name, Place place, const QColor& border = kFrameBlue);
// A picture box with a single border; stretched pictures fill it.
QLabel* makePicture(QWidget* parent, const QString& name, Place place, bool stretch);

// A title label: white on light blue, bordered, centred, 13.5 pt bold.
QLabel* makeTitle(QWidget* parent, const QString& name, const QString& text, Place place);

}  // namespace quenlo::app
