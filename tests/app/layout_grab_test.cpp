// The designed layouts: each window grabbed to a picture under the build
// folder, its size as designed, its visible controls inside it and apart.
#include "shell_fixture.h"

#include "app/screens/admin_login_form.h"
#include "app/background_window.h"
#include "app/screens/class_details_form.h"
#include "app/screens/password_form.h"
#include "app/splash_window.h"
#include "app/screens/user_login_form.h"
#include "data/student_table_set.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <optional>
#include <utility>
#include <vector>

#ifndef QUENLO_GRAB_DIR
// Used only when the build sets no folder. Being a relative path, it puts the pictures in "grabs"
// under the directory the test process runs in.
#define QUENLO_GRAB_DIR "grabs"
#endif

namespace quenlo::app {
namespace {

using testing::ShellTest;

// The folder is made on each call, so a single test can run alone; mkpath also succeeds when the
// folder exists. A picture that can't be saved is a non-fatal failure, so the layout checks after
// it still run.
void grabTo(QWidget* w, const QString& file) {
    QDir().mkpath(QStringLiteral(QUENLO_GRAB_DIR));
    const QString path = QStringLiteral(QUENLO_GRAB_DIR) + u'/' + file;
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

// The controls a user reads or works: not frames, shapes or pictures.
QList<QWidget*> workingControls(QWidget* form) {
    QList<QWidget*> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // isVisibleTo(form) asks whether the control would show if the form did, so the result
        // does not depend on the form being on screen. Unnamed widgets are left out, as the
        // failure messages identify a control by its objectName.
        if (!w->isVisibleTo(form) || w->objectName().isEmpty()) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        // A label with a picture or without text has no caption to read, so it may lie under other
        // controls without counting as an overlap.
        if (label && (!label->pixmap().isNull() || label->text().isEmpty())) continue;
        // The casts also match subclasses: QAbstractButton takes in push buttons, check boxes and
        // option buttons.
        if (label || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) {
            // The edit line inside a combo box is the combo box.
            if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
            out << w;
        }
    }
    return out;
}

// mapTo walks up through however many parents lie between, so controls in different frames get
// comparable rectangles; geometry() would be relative to the direct parent only. The form must be
// an ancestor of w.
QRect inForm(QWidget* form, QWidget* w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }

// Checks the form in its present state: controls hidden at the moment are not measured, so bring
// the form into the wanted mode first. Each expectation is non-fatal, so one call reports all the
// misplaced controls together.
void expectLaidOut(QWidget* form) {
    const QList<QWidget*> controls = workingControls(form);
    // With an empty list the loops below would pass without having checked a thing.
    EXPECT_FALSE(controls.isEmpty());
    for (QWidget* w : controls) {
        const QRect r = inForm(form, w);
        EXPECT_TRUE(form->rect().contains(r)) << w->objectName().toStdString() << " leaves the window";
        // A wrapping label may hold text longer than its width, so only single-line captions are
        // measured. The label's own font metrics are used, which makes a bold caption count at its
        // bold width.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << w->objectName().toStdString() << " cuts its caption";
        }
        // An option button needs room for its round mark as well as its text, so its whole size
        // hint is compared and not the text width alone.
        if (auto* option = qobject_cast<QRadioButton*>(w)) {
            EXPECT_LE(option->sizeHint().width(), option->width()) << w->objectName().toStdString();
        }
    }
    // Starting j at i + 1 compares each pair once and no control with itself. Controls that merely
    // touch pass: one 10 wide at x = 0 covers 0 to 9, its neighbour at x = 10 covers 10 to 19, and
    // the two don't intersect.
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(inForm(form, controls[i]).intersects(inForm(form, controls[j])))
                << controls[i]->objectName().toStdString() << " overlaps " << controls[j]->objectName().toStdString();
}

// Adds nothing to ShellTest; TEST_F takes the class name as the suite name, so these tests get a
// name of their own.
class LayoutTest : public ShellTest {};

TEST_F(LayoutTest, MainWindowWithItsBackground) {
    main->resize(1024, 720);
    // Resize work still waiting in the event queue has to run before the picture is taken and the
    // sizes are compared.
    QCoreApplication::processEvents();
    grabTo(main.get(), QStringLiteral("MDIMain.png"));
    QWidget* client = main->area()->viewport();
    // The background has to fill the area's viewport, not the whole main window, which also holds
    // the menus.
    EXPECT_EQ(main->background()->size(), client->size());
    auto* banner = main->background()->findChild<QLabel*>(QStringLiteral("Image3"));
    EXPECT_TRUE(QRect(QPoint(0, 0), client->size()).contains(banner->geometry()));
}

TEST_F(LayoutTest, LoginAndPasswordWindows) {
    loginAsAdministrator();
    const struct {
        const char* item;
        const char* form;
        QSize designed;
    } windows[] = {
        {"mnuadmin", "Form1", ui::twipsSize(6465, 2430)},
        {"mnuuser", "Form2", ui::twipsSize(6390, 1920)},
        {"mnuchangepass", "Form3", ui::twipsSize(8565, 3285)},
    };
    for (const auto& w : windows) {
        choose(w.item);
        QWidget* form = screen(w.form);
        ASSERT_NE(form, nullptr) << w.form;
        // Form3 is measured with Option1 chosen, so its designed 8565 x 3285 must hold after the
        // click, and the picture shows that state.
        if (QLatin1String(w.form) == QLatin1String("Form3")) find<QAbstractButton>(form, "Option1")->click();
        EXPECT_EQ(form->size(), w.designed) << w.form;
        grabTo(form, QString::fromLatin1(w.form) + QStringLiteral(".png"));
        expectLaidOut(form);
    }
    // Two sizes in twips: 6465 x 2430 and 6390 x 1920.
    EXPECT_EQ(windows[0].designed, QSize(431, 162));
    // A pixel is 15 twips here: 6465 / 15 = 431, 2430 / 15 = 162, 6390 / 15 = 426 and 1920 / 15 =
    // 128. The plain pixel numbers catch a fault in twipsSize that the loop, taking its sizes from
    // that same function, could miss.
    EXPECT_EQ(windows[1].designed, QSize(426, 128));
}

TEST_F(LayoutTest, ClassDetailsInEachMode) {
    loginAsAdministrator();
    choose("mnuclassdetails");
    auto* form = qobject_cast<Form62*>(screen("Form62"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), ui::twipsSize(14430, 7680));
    // Both classes are shown in the same open window, so the second pass also tests the change
    // from one class to the other. The class is part of the file name, which keeps the second
    // picture from replacing the first.
    for (const char* cls : {"6-A", "3-A"}) {
        find<QComboBox>(form, "Combo1")->setEditText(QString::fromLatin1(cls));
        find<QPushButton>(form, "Command3")->click();
        grabTo(form, QStringLiteral("Form62-%1.png").arg(QLatin1String(cls)));
        expectLaidOut(form);
    }
}

TEST_F(LayoutTest, SettingsScreensAndStartUp) {
    loginAsAdministrator();
    for (const char* item : {"mnuschoolinformation", "mnugradevaluepoint"}) {
        choose(item);
        // The window just opened is the active one, so the screen is reached without writing its
        // name here.
        QWidget* form = main->area()->activeSubWindow()->widget();
        grabTo(form, form->objectName() + QStringLiteral(".png"));
        expectLaidOut(form);
    }
    // Built directly, not through a menu, and given a callback that does nothing.
    frmSplash splash([] {});
    splash.show();
    grabTo(&splash, QStringLiteral("frmSplash.png"));
    expectLaidOut(&splash);
}

// The middle, in the window, of the rows of the widget that hold dark text.
std::optional<double> inkMiddle(QWidget* form, QWidget* w) {
    // Rows are scanned from the top: first is set once, last moves down with each row that has
    // ink, and the scan leaves a row at its first dark pixel.
    const QImage image = w->grab().toImage();
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    // No pixel under gray 100 means no text to measure; an empty result keeps that apart from a
    // real position.
    if (first < 0) return std::nullopt;
    // The + 1 counts the full height of the last row. Ink in rows 5 to 14 reaches from 5 to 15, so
    // its middle is (5 + 14 + 1) / 2.0 = 10.0; with the widget's top at 40 in the window the
    // result is 50.0.
    return w->mapTo(form, QPoint(0, 0)).y() + (first + last + 1) / 2.0;
}

class CaptionTest : public ShellTest {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so it has to call it. A failed ASSERT further
        // down keeps the test body from running.
        ShellTest::SetUp();
        loginAsAdministrator();
        data::StudentTableSet set;
        ASSERT_TRUE(set.openSchool());
        // The admission number comes from the character code of the class digit: '3' is 51, '7' is
        // 55 and '9' is 57, giving 5100, 5500 and 5700, so the three students don't collide.
        for (const char* cls : {"3-A", "7-A", "9-A"})
            ASSERT_EQ(set.add(QStringLiteral("Asha"), QString::fromLatin1(cls), QString::number(cls[0] * 100), QStringLiteral("1")),
                      data::AddOutcome::Added);
        QApplication::setActiveWindow(main.get());
    }
};

// A caption's text stands level with the text of the box beside it, bold or plain.
TEST_F(CaptionTest, TheClassBarCaptionsStandLevelWithTheTextOfTheirBox) {
    const struct {
        const char* item;
        const char* window;
        const char* cls;
        // Null when there is no button to press after choosing, as for Form10.
        const char* go;
        std::vector<std::pair<const char*, const char*>> captions;  // caption, its box
    } windows[] = {
        {"mnuassgradesmiscsub", "Form13", "7-A", "Command6", {{"Label7", "Combo1"}}},
        {"mnuenglishasl", "Form22", "9-A", "Command6", {{"Label7", "Combo1"}}},
        {"mnuselfawareness", "Form36", "9-A", "Command5", {{"Label7", "Combo1"}}},
        {"mnuclass68", "Form29", "7-A", "Command6", {{"Label7", "Combo1"}}},
        {"mnuselectdiforreportcard", "Form37", "7-A", "Command6", {{"Label7", "Combo6"}}},
        {"mnuvieworiginalmarks", "Form38", "7-A", "Command9", {{"Label7", "Combo1"}}},
        {"mnuconvertedmarks", "Form39", "7-A", "Command9", {{"Label7", "Combo1"}}},
        {"mnuupscaling", "Form9", "9-A", "Command10", {{"Label21", "Combo1"}}},
        {"mnuprimaryenglish", "Form14", "3-A", "Command1", {{"Label1(0)", "Combo1(0)"}}},
        {"mnuprimaryhealth", "Form20", "3-A", "Command1", {{"Label1(0)", "Combo1(0)"}}},
        {"mnuassessmentmarks", "Form10", "7-A", nullptr, {{"Label5", "Combo1"}, {"Label14", "Combo2"}, {"Label15", "Combo3"}}},
        {"mnuprimaryreportcards", "Form21", "3-A", "Command6", {{"Label7", "Combo1"}}},
        {"mnugradereportcardsecondary", "Form41", "7-A", "Command13", {{"Label7", "Combo3"}}},
        {"mnuresultanalysisview", "Form44", "7-A", "Command10", {{"Label7", "Combo1"}}},
    };
    for (const auto& w : windows) {
        choose(w.item);
        QWidget* form = screen(w.window);
        ASSERT_NE(form, nullptr) << w.window;
        for (const auto& [caption, boxName] : w.captions) {
            auto* box = find<QComboBox>(form, boxName);
            ASSERT_NE(box, nullptr) << w.window << " " << boxName;
            // findText gives -1 when the box does not list the class; max turns that into 0, the
            // first entry. That lets one loop also fill boxes that list something other than
            // classes.
            box->setCurrentIndex(std::max(0, box->findText(QString::fromLatin1(w.cls))));
            // Setting the index from code does not emit textActivated, which Qt sends only for a
            // user's choice, so it is sent by hand to wake the slots connected to it.
            emit box->textActivated(box->currentText());
        }
        if (w.go) find<QAbstractButton>(form, w.go)->click();
        QCoreApplication::processEvents();
        grabTo(form, QString::fromLatin1(w.window) + QStringLiteral("-class.png"));
        for (const auto& [caption, boxName] : w.captions) {
            auto* label = find<QLabel>(form, caption);
            auto* box = find<QComboBox>(form, boxName);
            ASSERT_NE(label, nullptr) << w.window << " " << caption;
            const auto captionMiddle = inkMiddle(form, label);
            // The edit line is measured and not the whole combo box, whose frame and arrow would
            // count as ink.
            const auto boxMiddle = inkMiddle(form, box->lineEdit());
            // Both values are dereferenced next, so a caption or box without dark text must stop
            // the test here.
            ASSERT_TRUE(captionMiddle && boxMiddle) << w.window << " " << caption;
            // Middles move in steps of half a pixel, so a difference of 1.5 passes and 2.0 fails.
            EXPECT_LE(std::abs(*captionMiddle - *boxMiddle), 1.5)
                << w.window << " " << caption << " at " << *captionMiddle << ", its box's text at " << *boxMiddle;
        }
        closeScreen(form);
    }
}

}  // namespace
}  // namespace quenlo::app
