/*
 * Clicks the bar's buttons, found by object name, and checks where the data control stands
 * afterwards. The bar moves the control it was given and stops at the first and last row, so there
 * is always a current row while rows exist. Without a control, or with an empty one, a click
 * changes nothing.
 */
#include "ui/navigation_bar.h"

#include "ui/data_bindings.h"
#include "ui_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace quenlo::ui {
namespace {

class NavigationBarTest : public testing::ClassRowsTest {
protected:
    // A failed assertion here ends only this helper and not the calling test, so the message
    // carries the button's name.
    void press(const char* name) {
        auto* b = bar.findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    NavigationBar bar;
};

TEST_F(NavigationBarTest, StaysWithinTheRowsAndAddsNone) {
    bar.setDataControl(rows.get());
    bar.show();
    const struct {
        const char* button;
        int position;
    } steps[] = {
        {"Previous", 0}, {"Next", 1}, {"Next", 2}, {"Next", 2}, {"Next", 2},
        {"First", 0},    {"Last", 2}, {"Previous", 1}, {"Previous", 0}, {"Previous", 0},
    };
    // Each step starts where the one before ended: Next on 2 stays on 2, and Previous on 0 stays
    // on 0.
    for (const auto& s : steps) {
        press(s.button);
        EXPECT_EQ(rows->position(), s.position) << s.button;
        EXPECT_TRUE(rows->hasCurrentRow()) << s.button;
    }
    EXPECT_EQ(rows->recordCount(), 3);
    EXPECT_EQ(storedCount(), 3);
}

TEST_F(NavigationBarTest, NextOnTheLastRowWritesItsEdit) {
    bar.setDataControl(rows.get());
    QLineEdit mother;
    bind(&mother, rows.get(), QStringLiteral("MotherName"));
    press("Last");
    QTest::keyClicks(&mother, QStringLiteral("X"));
    // The position cannot change from 2, yet the row must still be written: X typed after the
    // stored Tara gives TaraX.
    press("Next");
    EXPECT_EQ(rows->position(), 2);
    EXPECT_EQ(stored(103, "MotherName"), "TaraX");
}

TEST_F(NavigationBarTest, WithoutRowsTheButtonsDoNothing) {
    bar.setCaption(QStringLiteral("Students"));
    EXPECT_EQ(bar.findChild<QLabel*>(QStringLiteral("Caption"))->text(), "Students");
    press("Next");  // no data control
    rows->setRecordSource(QStringLiteral("SELECT * FROM StudentProfile WHERE ClassSec = ?"), {QStringLiteral("7-A")});
    ASSERT_TRUE(rows->refresh());
    bar.setDataControl(rows.get());
    for (const char* b : {"First", "Previous", "Next", "Last"}) press(b);
    EXPECT_EQ(rows->recordCount(), 0);
    EXPECT_EQ(storedCount(), 3);
}

}  // namespace
}  // namespace quenlo::ui
