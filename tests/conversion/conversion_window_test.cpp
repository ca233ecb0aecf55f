#include "conversion/screens/conversion_window.h"
#include "data/student_table_set.h"
#include "support/layout_check.h"
#include "support/test_database.h"
#include "ui/child_windows.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <gtest/gtest.h>

using quenlo::conversion::Form5;
using quenlo::ui::MessageSink;

namespace {

class ConversionWindowTest : public ::testing::Test {
protected:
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
    EXPECT_TRUE(result.succeeded);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.findChild<QProgressBar*>("ProgressBar1")->value(), 100);
    EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), "Conversion completed.");
    ASSERT_EQ(sink_.count(), 1);
    EXPECT_EQ(sink_.last().text, "Marks were converted and grades were made successfully.");
    EXPECT_EQ(sink_.last().title, "Congratulation!");
}

TEST_F(ConversionWindowTest, ARefusedRunSaysWhyUnderAttention) {
    Form5 form;
    form.show();
    const auto result = form.run("6-A");
    EXPECT_FALSE(result.succeeded);
    ASSERT_EQ(sink_.count(), 1);
    EXPECT_EQ(sink_.last().title, "Attention");
    EXPECT_NE(sink_.last().text, "Marks were converted and grades were made successfully.");
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ConversionWindowTest, OpensOnceInTheMainWindowAndLooksAsDesigned) {
    addStudents("7-B", 2);
    QMdiArea area;
    area.resize(900, 600);
    area.show();
    auto* form = quenlo::ui::openChildWindow<Form5>(&area);
    EXPECT_EQ(form->size(), QSize(720, 248));
    quenlo::testing::grabScreen(form, "Form5");
    quenlo::testing::expectControlsInside(form);
    EXPECT_TRUE(quenlo::conversion::startConversion(&area, "7-B").succeeded);
    QCoreApplication::processEvents();
    EXPECT_EQ(quenlo::ui::findChildWindow<Form5>(&area), nullptr);
}

}  // namespace
