#pragma once
// Makes a screen's controls as designed: named, placed in twips, in one call each.

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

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

// The face that draws `asked` as designed: the bitmap "MS Sans Serif" only for
// plain upright text at its one size, else the outline stand-in of that size
// and weight. Every font a control or a painter takes passes through here.
QFont designFace(QFont asked);
QFont designFont(double pointSize = 8.25, bool bold = false);

// The light blue of the frames and title bands.
inline const QColor kFrameBlue{128, 128, 255};

// Without a font of its own a control takes the window's, the designed 8.25 pt.
using Font = std::optional<QFont>;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, Place place, const Font& font = {});
QLineEdit* makeTextBox(QWidget* parent, const QString& name, Place place, const Font& font = {});
// Shows "*" for each character typed.
QLineEdit* makePasswordBox(QWidget* parent, const QString& name, Place place);
// An editable list keeps what is typed: it completes nothing and picks no entry for the text.
QComboBox* makeComboBox(QWidget* parent, const QString& name, Place place, bool editable = true);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, Place place,
                        const Font& font = {});
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, Place place,
                         const Font& font = {});
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption, Place place);
// A rectangle drawn around a group of controls, behind them.
QFrame* makeShape(QWidget* parent, const QString& name, Place place, const QColor& border = kFrameBlue,
                  int borderWidth = 1);
// A picture box with a single border; a stretched picture fills it.
QLabel* makePicture(QWidget* parent, const QString& name, Place place, bool stretch);
// A band: white bold text centred on light blue, without a border.
QLabel* makeBand(QWidget* parent, const QString& name, const QString& text, Place place, double points);
// A title band: white on light blue, bordered, centred, 13.5 pt bold.
QLabel* makeTitle(QWidget* parent, const QString& name, const QString& text, Place place);

// A caption beside a box spans the box's height with its text centred, so that the
// text stands level with the box's whatever the size of either; its left and width stay.
void centreOnBox(QLabel* caption, const QWidget* box);

// Background colour of a control (a label band, a panel).
void setBackground(QWidget* w, const QColor& colour);
// Font in points, as designed.
void setFont(QWidget* w, double points, bool bold = false, bool underline = false);
// Bold on or off, the size kept.
void setBold(QWidget* w, bool bold);
// A locked box shows its text and takes none.
void setLocked(QLineEdit* box, bool locked);
void setLocked(QComboBox* box, bool locked);

}  // namespace quenlo::ui
