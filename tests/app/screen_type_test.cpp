// Every window of the menus, opened over three students a class, drawn in
// its designed type: what a control asks in bold comes out bold, at the size
// asked, and every caption fits its label whole.
#include "shell_fixture.h"

#include "data/student_table_set.h"
#include "support/layout_check.h"
#include "app/screen_registry.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <cmath>
#include <iostream>
#include <set>

namespace quenlo::app {
namespace {

using testing::ShellTest;

// Draws a fixed sample so that two fonts can be compared by their pixels. Size, colours and text
// are the same for each call, which leaves the font as the only difference.
QImage drawn(const QFont& font) {
    QImage image(240, 40, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the fill, two drawings of one font could
    // differ.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Roll No: 17 Asha"));
    return image;
}

// Told by the pixels: the text drawn as asked and drawn plain differ.
bool drawnBold(const QFont& asked) {
    // The copy keeps family and size and drops only the weight. If the font system has no bold to
    // give, both drawings come out the same and the answer is false.
    QFont plain = asked;
    plain.setBold(false);
    return drawn(asked) != drawn(plain);
}

double askedPixels(const QFont& f) { return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96 / 72; }

// The controls that draw text of their own.
bool drawsText(QWidget* w) {
    // A label showing a picture draws no text, so its font does not matter.
    if (auto* label = qobject_cast<QLabel*>(w)) return label->pixmap().isNull();
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QGroupBox*>(w);
}

// The result is the key in the tests' sets. Controls without an object name go by their class, so
// several of one class in a window count as one entry.
QString nameOf(QWidget* form, QWidget* w) {
    return form->objectName() + u' ' + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                    : w->objectName());
}

// The room the label's text needs at its font, and the room it has.
std::pair<QSize, QSize> captionRoom(QLabel* label) {
    // The margin lies inside the contents rectangle and is taken off on all four sides, as no text
    // is drawn there.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    int flags = int(label->alignment());
    // Without this flag a wrapping caption would be measured as one long line and reported as too
    // wide.
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    // The width is the label's own, but the height is set far beyond need, so that wrapped text
    // can grow downwards and its full height comes back.
    const QRect need = label->fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)), flags,
                                                         label->text());
    return {need.size(), room.size()};
}

// Fills the school with nine students, then lets a check visit the windows of the menu catalogue
// in their different states.
class ScreenTypeTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        data::StudentTableSet set;
        ASSERT_TRUE(set.openSchool());
        int admNo = 500;
        for (const char* cls : {"3-A", "7-A", "9-A"})
            for (const char* name : {"Asha", "Bela Kumari Choudhary", "Chand"}) {
                // Counted on across the classes, so the nine numbers run from 501 to 509 without a
                // repeat, and the last digit gives 1 to 9.
                ++admNo;
                ASSERT_EQ(set.add(QString::fromLatin1(name), QString::fromLatin1(cls), QString::number(admNo),
                                  QString::number(admNo % 10)),
                          data::AddOutcome::Added);
            }
        loginAsAdministrator();
    }

    // The window each item of the catalogue opens, with a class loaded where it takes one.
    template <class Check>
    void forEveryWindow(Check check) {
        // The check runs on a window as it opens, again after a class is loaded and once more for
        // each box that takes the focus. Callers collect names in sets because the same control
        // comes by several times.
        for (const QString& item : screenCatalog().menuItems()) {
            const int before = openScreens();
            choose(item.toLatin1().constData());
            // An item that opens no window leaves the count unchanged and is skipped; otherwise
            // the lines below would take some other window, or none, for its own.
            if (openScreens() == before) continue;
            QWidget* form = main->area()->activeSubWindow()->widget();
            check(form);
            loadAClass(form);
            check(form);
            // For a person to look at: <build>/screens/<window>-type.png, a cell focused where it has one.
            const auto look = [form] { quenlo::testing::grabScreen(form, form->objectName() + QStringLiteral("-type")); };
            // One picture is kept per window: with the first usable box focused, or after the loop
            // if there was none.
            bool looked = false;
            // The sheets' labels change with the focused cell: every box in turn.
            for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
                if (!box->isVisibleTo(form) || box->isReadOnly()) continue;
                box->setFocus();
                // Lets the changes that follow the focus happen before the labels are looked at.
                QCoreApplication::processEvents();
                check(form);
                if (!looked) look();
                looked = true;
            }
            if (!looked) look();
            // Closed before the next item, so that the count and the active window speak for that
            // item alone.
            closeScreen(form);
            messages.clear();
        }
    }

    // Picks a class and presses Go. A window without the combo box or a visible Go button is left
    // as it is, so this can be called for each of them.
    void loadAClass(QWidget* form) {
        auto* box = form->findChild<QComboBox*>(QStringLiteral("Combo1"));
        QPushButton* go = nullptr;
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Go") && b->isVisibleTo(form)) go = b;
        if (!box || !go) return;
        // The first of these classes the box offers is taken: a box listing only 9-A and 3-A gets
        // 9-A. Only one class is loaded.
        for (const char* cls : {"7-A", "9-A", "3-A"}) {
            const int at = box->findText(QString::fromLatin1(cls));
            if (at < 0) continue;
            box->setCurrentIndex(at);
            if (box->isEditable()) box->setEditText(QString::fromLatin1(cls));
            go->click();
            QCoreApplication::processEvents();
            return;
        }
    }
};

TEST_F(ScreenTypeTest, WhatAsksForBoldIsDrawnBoldAndAtItsSize) {
    std::set<QString> askBold, lostBold, wrongSize;
    forEveryWindow([&](QWidget* form) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!drawsText(w)) continue;
            const QFont f = w->font();
            const QString name = nameOf(form, w);
            if (f.bold()) {
                askBold.insert(name);
                // Only names already in askBold get here, so the subtraction in the printed
                // summary cannot go below zero.
                if (!drawnBold(f)) lostBold.insert(name);
            }
            // The raw font is the one really picked for drawing. Less than a pixel of rounding is
            // allowed: 10 points ask for 13.33 pixels, and 13 would pass.
            if (std::abs(QRawFont::fromFont(f).pixelSize() - askedPixels(f)) >= 1) wrongSize.insert(name);
        }
    });
    std::cout << "bold asked: " << askBold.size() << ", drawn bold: " << askBold.size() - lostBold.size() << '\n';
    // Guards against an empty pass: if windows failed to open or controls were not found, the
    // loops below would have nothing to report.
    EXPECT_GT(askBold.size(), 500u);
    // These failures do not stop the test, so one run lists each control at fault.
    for (const QString& name : lostBold) ADD_FAILURE() << name.toStdString() << " asks for bold and draws plain";
    for (const QString& name : wrongSize) ADD_FAILURE() << name.toStdString() << " draws at another size";
}

TEST_F(ScreenTypeTest, EveryCaptionFitsItsLabelWhole) {
    std::set<QString> cut;
    forEveryWindow([&](QWidget* form) {
        for (QLabel* label : form->findChildren<QLabel*>()) {
            // Empty labels and pictures have no caption to measure.
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const auto [need, room] = captionRoom(label);
            // An exact fit passes. The sizes are part of the entry, so a label whose caption
            // changes with the focus can be listed once for each text that is cut.
            if (need.width() > room.width() || need.height() > room.height())
                cut.insert(nameOf(form, label) + QStringLiteral(" \"%1\" needs %2 x %3 px in %4 x %5")
                                                     .arg(label->text())
                                                     .arg(need.width())
                                                     .arg(need.height())
                                                     .arg(room.width())
                                                     .arg(room.height()));
        }
    });
    for (const QString& c : cut) ADD_FAILURE() << c.toStdString();
}

// The type a few controls are given by their designs, against what they were built with.
TEST_F(ScreenTypeTest, ControlsInTheirDesignedType) {
    // The two Form39 labels share a size and differ in weight, so setting one type for the whole
    // window would fail one of them.
    const struct {
        const char* item;
        const char* form;
        const char* control;
        double points;
        bool bold;
    } cases[] = {
        {"mnu2bworkeducation", "Form30", "Command6", 9.75, true},
        {"mnu2d1attitude", "Form32", "Command6", 9.75, true},
        {"mnu3bhealthphysicaleducation", "Form35", "Command6", 9.75, true},
        {"mnuclass68", "Form29", "Command6", 8.25, false},
        {"mnuselectdiforreportcard", "Form37", "Label6", 9.75, false},
        {"mnuselectdiforreportcard", "Form37", "Label5", 9.75, false},
        {"mnuconvertedmarks", "Form39", "Label1(26)", 9.75, false},
        {"mnuconvertedmarks", "Form39", "Label1(12)", 9.75, true},
    };
    for (const auto& c : cases) {
        choose(c.item);
        QWidget* form = screen(c.form);
        ASSERT_NE(form, nullptr) << c.form;
        auto* w = find<QWidget>(form, c.control);
        ASSERT_NE(w, nullptr) << c.form << ' ' << c.control;
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points) << c.form << ' ' << c.control;
        // First what the font asks for, then what the pixels show; a bold that is asked for but
        // not available passes here and fails on the next check.
        EXPECT_EQ(w->font().bold(), c.bold) << c.form << ' ' << c.control;
        EXPECT_EQ(drawnBold(w->font()), c.bold) << c.form << ' ' << c.control;
        closeScreen(form);
    }
}

// The looks a few windows are given by their designs.
TEST_F(ScreenTypeTest, LooksTheDesignsGive) {
    const auto open = [&](const char* item, const char* name) {
        choose(item);
        QWidget* form = screen(name);
        // ASSERT_NE needs a function that returns nothing, so the lambda only records the failure
        // and its callers stop on null.
        EXPECT_NE(form, nullptr) << name;
        return form;
    };
    // The grid boxes of the converted views paint their columns' colours.
    for (const auto& [item, name] : {std::pair{"mnuconvertedmarks", "Form39"}, std::pair{"mnuscholasticgrades", "Form40"}}) {
        QWidget* form = open(item, name);
        ASSERT_NE(form, nullptr);
        loadAClass(form);
        for (const auto& [box, colour] : {std::pair{"Text1(1)", QColor(255, 255, 192)}, std::pair{"Text1(25)", QColor(255, 224, 192)}}) {
            auto* w = find<QLineEdit>(form, box);
            ASSERT_NE(w, nullptr) << name << ' ' << box;
            // A hidden box would make the colour check below meaningless, so the class is loaded
            // first and the box must then be on show.
            ASSERT_TRUE(w->isVisible()) << name << ' ' << box;
            const QImage image = w->grab().toImage();
            // Read from the painted picture, not from the palette, so a colour that is set but
            // never painted is caught. The point lies just inside the left edge at half height.
            EXPECT_EQ(image.pixelColor(4, image.height() / 2), colour) << name << ' ' << box;
        }
        auto* caption = find<QLabel>(form, "Label7");
        // A twip is 1/1440 of an inch, so at 96 dots an inch 360 twips are 24 pixels.
        EXPECT_EQ(caption->y(), ui::twips(360)) << name;
        closeScreen(form);
    }
    for (const char* item : {"mnuvieworiginalmarks", "mnuconvertedmarks"}) {
        choose(item);
        QWidget* form = main->area()->activeSubWindow()->widget();
        EXPECT_EQ(find<QLabel>(form, "Label1(0)")->frameShape(), QFrame::Box) << item;
        closeScreen(form);
    }

    QWidget* form29 = open("mnuclass68", "Form29");
    ASSERT_NE(form29, nullptr);
    EXPECT_EQ(find<QLabel>(form29, "Label3")->text(), QStringLiteral("Roll:"));
    closeScreen(form29);

    // The window's 11100 twips, less its border, as every sheet's.
    QWidget* form33 = open("mnu2d2valuesystem", "Form33");
    ASSERT_NE(form33, nullptr);
    // 11100 less 120 is 10980 twips, or 732 pixels at 96 dots an inch.
    EXPECT_EQ(form33->width(), ui::twips(11100 - 120));
    closeScreen(form33);

    QWidget* form36 = open("mnuselfawareness", "Form36");
    ASSERT_NE(form36, nullptr);
    for (const char* label : {"Label2(1)", "Label2(2)", "Label2(3)"})
        EXPECT_EQ(find<QLabel>(form36, label)->height(), ui::twips(345)) << label;
    closeScreen(form36);

    // The sheets show a picture of their own, whole, shown or hidden.
    for (const char* item : {"mnuclass68", "mnuclass910", "mnu2bworkeducation", "mnu2cvisualperformingarts",
                             "mnu2d1attitude", "mnu2d2valuesystem", "mnu3acocurricularactivities",
                             "mnu3bhealthphysicaleducation", "mnuselfawareness"}) {
        choose(item);
        QWidget* form = main->area()->activeSubWindow()->widget();
        // Looked at as opened and again after loading, since showing a class must neither drop the
        // picture nor change its fit.
        for (bool loaded : {false, true}) {
            if (loaded) loadAClass(form);
            auto* image = find<QLabel>(form, "Image1");
            ASSERT_NE(image, nullptr) << item;
            EXPECT_FALSE(image->pixmap().isNull()) << item;
            // Equal sizes mean the picture is neither cut off by the label nor smaller than it.
            EXPECT_EQ(image->pixmap().size(), image->contentsRect().size()) << item << " loaded " << loaded;
        }
        closeScreen(form);
    }
}

}  // namespace
}  // namespace quenlo::app
