/*
 * Checks the small helpers that windows are built from: fonts, twips, message boxes, indexed
 * controls, tab order and the text of stored values. The tests share no state, and several run a
 * table of inputs against expected results. They look at what Qt ends up with, such as the
 * resolved font, the laid-out width or the focus chain, rather than at what was asked for. Widgets
 * and fonts need a QApplication to exist before these tests run.
 */
#include "ui/application_look.h"
#include "ui/control_array.h"
#include "ui/messages.h"
#include "ui/tab_order.h"
#include "ui/twips.h"
#include "ui/value_text.h"
#include "ui/widget_factory.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace quenlo::ui {
namespace {

// The designed face only for plain upright text at the one size its bitmap has
// (13 px); every other size, bold or italic takes the outline stand-in.
TEST(DesignFont, TheDesignedFaceForPlainTextAtItsOneSizeOnly) {
    // Stops here without the file, because the family comparisons below would then say nothing
    // about designFont.
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(kDesignedFaceFile))) << "fonts-wine is not installed";
    loadDesignedFaces();
    const struct {
        double points;
        bool bold;
        const char* family;
    } cases[] = {{9.75, false, "MS Sans Serif"},  {9.75, true, "Liberation Sans"}, {12, false, "Liberation Sans"},
                 {15, false, "Liberation Sans"},  {8.25, false, "Liberation Sans"}, {8.25, true, "Liberation Sans"},
                 {13.5, true, "Liberation Sans"}};
    // QFontInfo reports the font Qt matched, not the one requested. At 96 dpi, 9.75 points are
    // 9.75 * 96 / 72 = 13 px, the bitmap's size.
    for (const auto& c : cases)
        EXPECT_EQ(QFontInfo(designFont(c.points, c.bold)).family(), QString::fromLatin1(c.family))
            << c.points << (c.bold ? " bold" : "");
    // Setting italic afterwards does not choose the face again; designFace does that for a
    // finished font.
    QFont italic = designFont(9.75);
    italic.setItalic(true);
    EXPECT_EQ(QFontInfo(designFace(italic)).family(), QStringLiteral("Liberation Sans"));

    // A control made bold later, or resized, leaves the bitmap too.
    QWidget w;
    w.setFont(designFont(9.75));
    setBold(&w, true);
    EXPECT_EQ(QFontInfo(w.font()).family(), QStringLiteral("Liberation Sans"));
    // Taking bold off at 9.75 must bring the bitmap face back, so the choice cannot depend on the
    // face the widget had before.
    setFont(&w, 9.75, false);
    EXPECT_EQ(QFontInfo(w.font()).family(), QStringLiteral("MS Sans Serif"));
    setFont(&w, 12, false);
    EXPECT_EQ(QFontInfo(w.font()).family(), QStringLiteral("Liberation Sans"));
}

// 7 / 15 is 0.47 and gives 0, while 8 / 15 is 0.53 and gives 1. Negatives mirror this: -8 gives
// -1, where adding 7 and dividing as integers would give 0. An exact half cannot occur, as 15 is
// odd.
TEST(Twips, FifteenToAPixelRoundedToTheNearest) {
    const struct {
        int twips;
        int pixels;
    } cases[] = {{0, 0}, {15, 1}, {9390, 626}, {5685, 379}, {7, 0}, {8, 1}, {22, 1}, {23, 2}, {-500, -33}, {-8, -1}};
    for (const auto& c : cases) EXPECT_EQ(twips(c.twips), c.pixels) << c.twips;
    QWidget parent;
    auto* w = new QWidget(&parent);
    // Position and size are each divided by 15: 240 to 16, 1320 to 88, 10425 to 695, 6075 to 405.
    placeTwips(w, 240, 1320, 10425, 6075);
    EXPECT_EQ(w->geometry(), QRect(16, 88, 695, 405));
}

TEST(MessageBoxes, AreWideEnoughForTheirWholeTitle) {
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    for (const QString& title : {QStringLiteral("Selection Error"), QString()}) {
        for (bool yesNo : {false, true}) {
            auto box = makeMessageBox(nullptr, QStringLiteral("Select Class"), title, yesNo);
            box->show();
            // The width is only meaningful once the shown box has been laid out.
            QApplication::processEvents();
            // An empty title is replaced by a default, so the width is measured against the text
            // really shown; measuring the empty string would ask for a mere 100 px.
            const QString shown = messageTitle(title);
            EXPECT_EQ(box->windowTitle(), shown);
            // The title and the title bar's icon and buttons.
            EXPECT_GE(box->width(), QFontMetrics(titleFont).horizontalAdvance(shown) + 100) << shown.toStdString();
            EXPECT_TRUE(box->icon() == QMessageBox::NoIcon);
        }
    }
}

TEST(ControlArray, NamesElementsByIndexAndAllowsGaps) {
    EXPECT_EQ(arrayName(QStringLiteral("Text1"), 3), "Text1(3)");
    const auto parsed = parseArrayName(QStringLiteral("Label1(9)"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->base, "Label1");
    EXPECT_EQ(parsed->index, 9);
    // A name without an index, or an index without a base name, is no array element.
    EXPECT_FALSE(parseArrayName(QStringLiteral("Text1")));
    EXPECT_FALSE(parseArrayName(QStringLiteral("(3)")));

    QWidget form;
    ControlArray<QLineEdit> cells(QStringLiteral("Text1"));
    for (int i : {0, 1, 2, 68}) cells.create(i, &form);
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Text1(68)")), cells[68]);
    // Looking up a gap gives null and adds no entry, as the list of indexes below confirms.
    EXPECT_EQ(cells[5], nullptr);
    EXPECT_EQ(cells.indexOf(cells[2]), 2);
    EXPECT_EQ(cells.indexOf(&form), -1);
    EXPECT_EQ(cells.indexes(), (QVector<int>{0, 1, 2, 68}));
    // The widget is deleted directly, not through the array, which must still drop it: four
    // elements become three.
    delete cells[1];
    EXPECT_FALSE(cells.contains(1));
    EXPECT_EQ(cells.size(), 3);
}

TEST(TabChain, FollowsTheListAndPassesOverMissingControls) {
    QWidget form;
    auto* a = new QLineEdit(&form);
    auto* b = new QLineEdit(&form);
    auto* c = new QLineEdit(&form);
    // The order differs from that of creation, so Qt's default chain would fail. The null between
    // c and a must be skipped without breaking the link.
    setTabChain({c, nullptr, a, b});
    // The chain passes through the form itself, which takes no focus.
    const auto nextStop = [](QWidget* w) {
        // Ends only if some widget in the chain takes Tab focus, as the line edits do.
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nextStop(c), a);
    EXPECT_EQ(nextStop(a), b);
    EXPECT_EQ(nextStop(b), c);
}

TEST(DisplayText, StoredValuesAsABoxShowsThem) {
    const QString day = QStringLiteral("dd/MM/yyyy");
    // Text is read as a date only when a format is given and it is a real day written dd-MM-yyyy
    // or yyyy-MM-dd; 5.3.2010 and 31-02-2010 stay as they are. A QDate without a format still
    // comes out day first. Doubles keep 15 significant digits, so 200 / 3 ends in 7.
    const struct {
        QVariant value;
        QString format;
        const char* expected;
    } cases[] = {
        {QVariant(), {}, ""},
        {QVariant(QString()), {}, ""},
        {QVariant(QStringLiteral("Asha")), day, "Asha"},
        {QVariant(75.0), {}, "75"},
        {QVariant(200.0 / 3), {}, "66.6666666666667"},
        {QVariant(qlonglong(101)), {}, "101"},
        {QVariant(true), {}, "True"},
        {QVariant(QDate(2010, 3, 5)), day, "05/03/2010"},
        {QVariant(QDate(2010, 3, 5)), {}, "05/03/2010"},
        {QVariant(QDate(2010, 3, 5)), QStringLiteral("yyyy"), "2010"},
        {QVariant(QStringLiteral("05-03-2010")), day, "05/03/2010"},
        {QVariant(QStringLiteral("2011-12-01")), day, "01/12/2011"},
        {QVariant(QStringLiteral("5.3.2010")), day, "5.3.2010"},
        {QVariant(QStringLiteral("05-03-2010")), {}, "05-03-2010"},
        {QVariant(QStringLiteral("31-02-2010")), day, "31-02-2010"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayText(c.value, c.format), QString::fromLatin1(c.expected)) << c.value.toString().toStdString();
}

TEST(Messages, TheSinkRecordsBoxesWithTheirTitles) {
    MessageSink sink;
    message(nullptr, QStringLiteral("Record not found."), QStringLiteral("Information"));
    message(nullptr, QStringLiteral("Done"));
    // Holds for one confirmation only: the next one, "Again?", is answered true.
    sink.answerNext(false);
    EXPECT_FALSE(confirm(nullptr, QStringLiteral("Clear all cells. Are you sure...?"), QStringLiteral("Attention")));
    EXPECT_TRUE(confirm(nullptr, QStringLiteral("Again?")));

    // Must be fatal, since the entries are indexed below.
    ASSERT_EQ(sink.count(), 4);
    const auto& shown = sink.shown();
    EXPECT_EQ(shown[0].title, "Information");
    EXPECT_EQ(shown[0].text, "Record not found.");
    EXPECT_EQ(shown[0].kind, ShownMessage::Kind::Message);
    EXPECT_EQ(shown[1].title, "Tamrel Quenlo Software");
    EXPECT_EQ(shown[2].kind, ShownMessage::Kind::Confirmation);
    EXPECT_FALSE(shown[2].answer);
    EXPECT_EQ(shown[3].title, "Tamrel Quenlo Software");
    EXPECT_TRUE(shown[3].answer);
}

}  // namespace
}  // namespace quenlo::ui
