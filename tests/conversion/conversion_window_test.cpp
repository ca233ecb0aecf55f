/*
 * Drives the conversion window through class runs and direct status and progress calls, then
 * checks what a user would see: texts, bar, pointer, repaints and the closing message. The fixture
 * holds a test database and a message sink from which the shown messages are read back. A run
 * meant to succeed first gets students in its class, while a refused one is given a class without
 * any. Controls are found by object name, so these names are part of what the tests rely on.
 */
#include "conversion/screens/conversion_window.h"
#include "data/data_control.h"
#include "data/student_table_set.h"
#include "support/layout_check.h"
#include "support/pointer_sink.h"
#include "support/test_database.h"
#include "ui/child_windows.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <gtest/gtest.h>
#include <functional>

using quenlo::conversion::Form5;
using quenlo::ui::MessageSink;

namespace {

class ConversionWindowTest : public ::testing::Test {
protected:
    // Admission numbers start at 101 on every call, so a second call in one test would repeat
    // them. A count of 3 gives S1 to S3 with 101 to 103.
    void addStudents(const QString& cls, int count) {
        quenlo::data::StudentTableSet set;
        set.openSchool();
        for (int i = 1; i <= count; ++i)
            set.add("S" + QString::number(i), cls, QString::number(100 + i), QString::number(i));
    }
    quenlo::testing::TestDatabase t_;
    MessageSink sink_;
};

TEST_F(ConversionWindowTest, ShowsEachStepAndEndsWithTheSuccessMessage) {
    addStudents("6-A", 3);
    Form5 form;
    form.show();
    const auto result = form.run("6-A");
    EXPECT_TRUE(result.succeeded());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.findChild<QProgressBar*>("ProgressBar1")->value(), 100);
    EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), "Conversion completed.");
    ASSERT_EQ(sink_.count(), 1);
    EXPECT_EQ(sink_.last().text, "Marks were converted and grades were made successfully.");
    EXPECT_EQ(sink_.last().title, "Congratulation!");
}

// The window answers nothing while a class converts: the pointer says so, and
// is the ordinary one again once the run has ended, refused or not.
TEST_F(ConversionWindowTest, TheBusyPointerShowsWhileTheClassConverts) {
    addStudents("6-A", 3);
    for (const char* cls : {"6-A", "7-A"}) {
        SCOPED_TRACE(cls);
        Form5 form;
        form.show();
        std::vector<std::optional<Qt::CursorShape>> pointers;
        // Samples the pointer from inside the run: the lambda is called directly by each change of
        // the bar, before run returns.
        QObject::connect(form.findChild<QProgressBar*>("ProgressBar1"), &QProgressBar::valueChanged, &form,
                         [&] { pointers.push_back(quenlo::testing::overridePointer()); });
        form.run(cls);
        EXPECT_EQ(quenlo::testing::overridePointer(), std::nullopt);
        if (QLatin1String(cls) == QLatin1String("6-A")) {
            // Two empty lists compare equal, so without this a run that never moved the bar would
            // pass the next check.
            ASSERT_FALSE(pointers.empty());
            EXPECT_EQ(pointers, std::vector<std::optional<Qt::CursorShape>>(pointers.size(), Qt::WaitCursor));
        }
    }
}

// No student is added, so the run has no class to convert. The wording of the reason is left open;
// it only has to differ from the success text.
TEST_F(ConversionWindowTest, ARefusedRunSaysWhyUnderAttention) {
    Form5 form;
    form.show();
    const auto result = form.run("6-A");
    EXPECT_FALSE(result.succeeded());
    ASSERT_EQ(sink_.count(), 1);
    EXPECT_EQ(sink_.last().title, "Attention");
    EXPECT_NE(sink_.last().text, "Marks were converted and grades were made successfully.");
    EXPECT_FALSE(form.isVisible());
}

// The run reads and writes through the conversion core, so the window holds
// no data control of its own; its other controls keep their designed names.
TEST_F(ConversionWindowTest, CarriesItsDesignedControlNamesAndNoDataControl) {
    Form5 form;
    EXPECT_TRUE(form.findChildren<quenlo::data::DataControl*>().isEmpty());
    for (const char* name : {"Label1(9)", "Label7", "Combo1", "Label2", "ProgressBar1", "Image1", "Command1",
                             "Command3", "Command5", "Command6", "Command7", "Command9"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

// Records what a control showed each time it was painted.
class PaintLog : public QObject {
public:
    PaintLog(QWidget* watched, std::function<QString()> shown) : shown_(std::move(shown)) {
        watched->installEventFilter(this);
    }
    QStringList painted;

protected:
    // Notes the value as the paint event arrives, then returns false so the widget still receives
    // the event and draws itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted << shown_();
        return false;
    }

private:
    std::function<QString()> shown_;
};

TEST_F(ConversionWindowTest, RepaintsOnlyWhatChangesAndTheBarAtMostOnceAFrame) {
    Form5 form;
    form.show();
    // Lets the paints caused by show() happen before the logs are attached, so they are not
    // counted.
    QCoreApplication::processEvents();
    auto* status = form.findChild<QLabel*>("Label2");
    auto* bar = form.findChild<QProgressBar*>("ProgressBar1");
    PaintLog statusPaints(status, [status] { return status->text(); });
    PaintLog barPaints(bar, [bar] { return QString::number(bar->value()); });

    const QStringList steps{"Preparing", "Converting", "Calculating"};
    for (const QString& step : steps) {
        form.showStatus(step);
        // The repeated call must add no paint. The test processes no events in this loop, so a
        // step is logged only if showStatus gets it painted before returning.
        form.showStatus(step);
    }
    EXPECT_EQ(statusPaints.painted, steps) << "each step painted once, in order";

    barPaints.painted.clear();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i <= 1000; ++i) form.showProgress(float(i) / 10);
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(bar->value(), 100);
    // The allowance grows with the time the loop took: 50 ms at 60 Hz permits 2 + 3 = 5 paints for
    // 1001 calls. A screen that reports no rate counts as 60 Hz.
    const qreal rate = form.screen()->refreshRate() > 0 ? form.screen()->refreshRate() : 60;
    EXPECT_LE(barPaints.painted.size(), 2 + int(elapsed * rate / 1000)) << "elapsed " << elapsed << " ms";

    barPaints.painted.clear();
    for (int i = 0; i < 100; ++i) form.showProgress(100.f);
    EXPECT_TRUE(barPaints.painted.isEmpty()) << "an unchanged bar is not painted";
}

TEST_F(ConversionWindowTest, OpensOnceInTheMainWindowAndLooksAsDesigned) {
    addStudents("7-B", 2);
    QMdiArea area;
    area.resize(900, 600);
    area.show();
    auto* form = quenlo::ui::openChildWindow<Form5>(&area);
    EXPECT_EQ(form->size(), QSize(720, 278));
    quenlo::testing::grabScreen(form, "Form5");
    quenlo::testing::expectControlsInside(form);
    // The run has to use the window opened above. A second window would leave the first one
    // behind, and the lookup below would find it. The form pointer is not used after this point.
    EXPECT_TRUE(quenlo::conversion::startConversion(&area, "7-B").succeeded());
    QCoreApplication::processEvents();
    EXPECT_EQ(quenlo::ui::findChildWindow<Form5>(&area), nullptr);
}

}  // namespace
