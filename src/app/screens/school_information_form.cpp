/*
 * Builds a form from tables of lines and ties each box to a column of the first Settings row. The
 * constructor loads the row, then walks the three groups, making a caption, a box and a binding
 * for each line. Adding a field therefore means adding a table line, with room for it in the
 * frame. save() checks the boxes, then has the data control write the row.
 */
#include "app/screens/school_information_form.h"
#include "app/shell_texts.h"

#include "ui/widget_factory.h"
#include "data/data_control.h"
#include "ui/child_windows.h"
#include "ui/data_bindings.h"
#include "ui/messages.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlo::app {
namespace {

// One line of a framed group: its caption (none for the address lines after
// the first), box and field.
struct Line {
    // Null continues the line above: no label is made, and the box still takes up a row of its
    // own.
    const char* caption;
    // Also chooses the kind of widget: Combo2 becomes a combo box, other names a text box.
    const char* box;
    const char* field;
};

constexpr Line kBasic[] = {
    {"School Name:", "Text1", "SchoolName"},
    {"Address:", "Text2", "SchoolAddress1"},
    {nullptr, "Text3", "SchoolAddress2"},
    {nullptr, "Text4", "SchoolAddress3"},
    {"Principal's Name:", "Text5", "Principal"},
    {"Exam. In-Charge:", "Text14", "ExamIncharge"},
    {"School Email:", "Text6", "Email"},
    {"School Website:", "Text7", "Website"},
    {"Tamrel Affiliation No.", "Text15", "AffiliationNo"},
    {"Session:", "Combo2", "SessionY"},
};
constexpr Line kHouses[] = {
    {"House 1:", "Text8", "House1"},
    {"House 2:", "Text9", "House2"},
    {"House 3:", "Text10", "House3"},
    {"House 4:", "Text11", "House4"},
};
constexpr Line kAttendance[] = {
    {"Term 1 Total Meeting:", "Text12", "Term1TotalMeeting"},
    {"Term 2 Total Meeting:", "Text13", "Term2TotalMeeting"},
};

// In twips. The pitch leaves 75 between boxes, and the ten lines of the first group end at 360 + 9
// * 450 + 375 = 4785, inside its height of 5175.
constexpr int kFirstLine = 360, kLinePitch = 450, kBoxHeight = 375;

QGroupBox* frame(QWidget* parent, const QString& name, const char* heading, ui::Place place) {
    auto* g = new QGroupBox(QString::fromLatin1(heading), parent);
    g->setObjectName(name);
    // Child widgets inherit this heading font unless given their own, so the captions and boxes
    // below are passed theirs explicitly.
    g->setFont(ui::designFont(8.25, true));
    ui::placeTwips(g, place.left, place.top, place.width, place.height);
    return g;
}

}  // namespace

Form8::Form8(QWidget* parent) : QWidget(parent) {
    ui::setupChildWindow(this, QStringLiteral("Form8"), QStringLiteral("School Information"), kWidthTwips, kHeightTwips);
    ui::makeTitle(this, QStringLiteral("Label17"), QStringLiteral("School Information"), {120, 120, 9495, 495});

    adodc1_ = new data::DataControl(this);
    adodc1_->setObjectName(QStringLiteral("Adodc1"));
    adodc1_->setRecordSource(QStringLiteral("Settings"));
    // The result is not tested here; save() asks for a current row before it writes.
    adodc1_->refresh();

    struct Group {
        const char* name;
        const char* heading;
        ui::Place place;
        const Line* lines;
        int count;
        int captionWidth;
    };
    const Group groups[] = {
        {"Frame1", "Basic Information of School and Class", {120, 720, 6015, 5175}, kBasic, int(std::size(kBasic)), 2175},
        {"Frame2", "Name of House", {6255, 720, 3360, 2235}, kHouses, int(std::size(kHouses)), 1095},
        {"Frame3", "Attendance", {6255, 3075, 3360, 1335}, kAttendance, int(std::size(kAttendance)), 2175},
    };
    // Grows with captions, not with boxes: the ten basic lines use Label1 to Label8, because two
    // address lines have none.
    int labelNumber = 1;
    QString spoken;  // the caption a box is named by; the address lines share theirs
    for (const Group& g : groups) {
        QGroupBox* box = frame(this, QString::fromLatin1(g.name), g.heading, g.place);
        // The box takes what the caption leaves, with a margin of 120 at the right. In Frame2 it
        // starts at 120 + 1095 + 105 = 1320 and is 3360 - 1320 - 120 = 1920 wide.
        const int boxLeft = 120 + g.captionWidth + 105;
        const int boxWidth = g.place.width - boxLeft - 120;
        for (int i = 0; i < g.count; ++i) {
            const Line& line = g.lines[i];
            const int top = kFirstLine + i * kLinePitch;
            if (line.caption)
                ui::makeLabel(box, QStringLiteral("Label%1").arg(labelNumber++), QString::fromLatin1(line.caption),
                          {120, top + 45, g.captionWidth, 300}, ui::designFont(9.75));
            const QString name = QString::fromLatin1(line.box);
            const QString field = QString::fromLatin1(line.field);
            // Kept from one line to the next, so Text3 and Text4 are both named "Address" as Text2
            // is. The first line of a group needs a caption, or its box would carry a name from
            // the group before.
            if (line.caption) spoken = QString::fromLatin1(line.caption).remove(u':');
            if (name == u"Combo2") {
                QComboBox* combo = ui::makeComboBox(box, name, {boxLeft, top, boxWidth, kBoxHeight});
                combo->setFont(ui::designFont(9.75));
                combo->addItems({QStringLiteral("2010-11"), QStringLiteral("2011-12"), QStringLiteral("2012-13"),
                                 QStringLiteral("2013-14"), QStringLiteral("2014-15"), QStringLiteral("2015-16"),
                                 QStringLiteral("2016-17")});
                combo->setAccessibleName(spoken);
                ui::bind(combo, adodc1_, field);
            } else {
                QLineEdit* edit = ui::makeTextBox(box, name, {boxLeft, top, boxWidth, kBoxHeight}, ui::designFont(9.75));
                edit->setAccessibleName(spoken);
                ui::bind(edit, adodc1_, field);
            }
        }
    }
    ui::keepRefusedTexts(this);
    auto* command1 = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Save"), {8160, 5400, 1455, 495});
    connect(command1, &QPushButton::clicked, this, &Form8::save);
}

void Form8::save() {
    // A number box holding "110 days" stops the whole Save.
    if (!ui::checkBoxesFit(this)) return;
    // With no row there is nothing to store and nothing to say.
    adodc1_->moveFirst();
    // The row test comes first, so an empty table ends quietly and the message is kept for a write
    // that failed.
    if (adodc1_->hasCurrentRow() && !adodc1_->update())
        ui::message(this, texts::schoolInformationNotSaved(), texts::attention());
    adodc1_->moveFirst();
}


}  // namespace quenlo::app
