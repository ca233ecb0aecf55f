/*
 * Checks the FA-1 chart at two levels. The MarksChart tests feed it subjects and marks built by
 * hand and compare its bars, through small helpers that turn them into lists of labels and values.
 * The Form43 tests put students into the fixture's database, open the form, press its buttons and
 * read back the labels, the chart and the messages. One more test looks at which menu items the
 * analysis screens register.
 */
#include "analysis/marks_chart.h"
#include "analysis/screens/analysis_screens.h"
#include "analysis/screens/marks_chart_form.h"
#include "analysis/screens/marks_chart_view.h"

#include "marks/marks_fixture.h"
#include "support/layout_check.h"
#include "ui/menu_items.h"

#include <QLabel>

namespace quenlo::analysis {
namespace {

// Subject i and mark i describe the same slot, so the order of both arrays matters.
ChartSource source(std::array<const char*, 7> subjects, std::array<QVariant, 7> marks) {
    ChartSource s;
    for (size_t i = 0; i < 7; ++i) s.subjects[i] = QString::fromLatin1(subjects[i]);
    s.marks = marks;
    return s;
}

QStringList labels(const MarksChart& c) {
    QStringList out;
    for (const ChartBar& b : c.bars()) out << b.label;
    return out;
}

QVector<std::optional<double>> values(const MarksChart& c) {
    QVector<std::optional<double>> out;
    for (const ChartBar& b : c.bars()) out << b.value;
    return out;
}

TEST(MarksChart, ChartsTheUsedSlotsAsStoredWithANullAsNoPoint) {
    MarksChart chart;
    // Slots 3, 5 and 7 hold "--" or an empty name and drop out together with their marks 99, 12
    // and 5. English has a null mark but keeps its bar without a value, 45.5 is charted as 46, and
    // a mark of 0 remains a real value.
    ASSERT_TRUE(chart.chartFA1(source({"Hindi", "English", "--", "Maths", "", "Art", "--"},
                                      {87, QVariant(), 99, 45.5, 12, 0, 5})));
    EXPECT_EQ(chart.title(), "Formative Assessment - 1");
    EXPECT_EQ(labels(chart), QStringList({"Hindi", "English", "Maths", "Art"}));
    EXPECT_EQ(values(chart), (QVector<std::optional<double>>{87.0, std::nullopt, 46.0, 0.0}));

    const MarksChart before = chart;
    // The bad mark follows a good one, so a chart that took over marks one by one would already
    // have changed when it met "abc".
    const data::Outcome refused = chart.chartFA1(source({"Hindi", "Music", "--", "--", "--", "--", "--"},
                                                        {50, QStringLiteral("abc"), 0, 0, 0, 0, 0}));
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.reason, "The FA-1 mark of Music is not a number.");
    EXPECT_EQ(labels(chart), labels(before)) << "all at once or not at all";
    EXPECT_EQ(values(chart), values(before));
}

TEST(MarksChart, SettingAndMakeGraphSizeTheChartAndMakeGraphRelabelsIt) {
    MarksChart chart;
    // Sizing a chart that has no data yet gives bars with empty labels and no values.
    chart.makeGraph(3);
    EXPECT_EQ(labels(chart), QStringList({"", "", ""}));
    EXPECT_EQ(values(chart), (QVector<std::optional<double>>{std::nullopt, std::nullopt, std::nullopt}));
    ASSERT_TRUE(chart.chartFA1(source({"Hindi", "English", "--", "--", "--", "--", "--"}, {40, 50, 0, 0, 0, 0, 0})));
    // Growing from two bars to three keeps both labels and appends an empty one.
    chart.setBarCount(3);
    EXPECT_EQ(labels(chart), QStringList({"Hindi", "English", ""}));
    chart.makeGraph(1);
    EXPECT_EQ(labels(chart), QStringList({"Hindi"}));
    EXPECT_EQ(values(chart), (QVector<std::optional<double>>{40.0}));
    // Cutting to one bar and growing again brings back the label English but not its mark of 50,
    // so labels outlive a cut and values do not.
    chart.makeGraph(2);
    EXPECT_EQ(labels(chart), QStringList({"Hindi", "English"}));
    EXPECT_EQ(values(chart), (QVector<std::optional<double>>{40.0, std::nullopt}));
}

TEST(MarksChart, NoMenuItemOpensTheChart) {
    ui::ScreenCatalog catalog;
    addAnalysisScreens(catalog);
    // The whole list is compared, so an added menu item for the chart would fail here.
    EXPECT_EQ(catalog.menuItems(), QStringList({QString::fromLatin1(ui::menu::kResultAnalysis)}));
}

class Form43Test : public marks::testing::MarksTest {
protected:
    void SetUp() override {
        // The arguments end with the admission number and the roll. Ordered by roll and then
        // admission number, the students come as Bela (1, 602), Asha (1, 1001) and Chand (2, 903),
        // unlike the order of insertion.
        addStudent(QStringLiteral("Chand"), QStringLiteral("9-A"), 903, 2);
        addStudent(QStringLiteral("Bela"), QStringLiteral("6-A"), 602, 1);
        addStudent(QStringLiteral("Asha"), QStringLiteral("10-A"), 1001, 1);
        addStudent(QStringLiteral("Dash"), QStringLiteral("7-A"), 701, 0);
        // Roll 0 would put this student first, so finding Bela first shows that a row named "--"
        // is passed over.
        ASSERT_TRUE(db.db().exec("UPDATE ConvertedMarks SET StudentName = '--' WHERE AdmNo = 701"));
        // The null checks for a bar without a value. The sixth mark is set although only five bars
        // are expected, so a chart that ignored the class's subjects would show one too many.
        ASSERT_TRUE(db.db().exec("UPDATE ConvertedMarks SET FA1Sub1 = 87, FA1Sub2 = NULL, FA1Sub3 = 64, "
                                 "FA1Sub4 = 71, FA1Sub5 = 93, FA1Sub6 = 55 WHERE AdmNo = 602"));
        // Created after the rows are in place, because the tests expect the first student to be
        // shown without any further step.
        form = std::make_unique<Form43>();
        showActive(form.get());
    }
    QString label(const char* name) { return get<QLabel>(form.get(), name)->text(); }
    void next() { QTest::mouseClick(get<QToolButton>(form.get(), "Next"), Qt::LeftButton); }
    std::unique_ptr<Form43> form;
};

TEST_F(Form43Test, FA1ChartsTheShownStudentsClassSubjectsUntilPressedAgain) {
    EXPECT_EQ(label("Label7"), "Bela") << "by roll, then admission number, over every class";
    EXPECT_EQ(label("Label8"), "1");
    EXPECT_EQ(label("Label4"), "");
    click(form.get(), "Command7");
    EXPECT_TRUE(sink.shown().isEmpty());
    EXPECT_EQ(label("Label4"), "Formative Assessment - 1");
    EXPECT_EQ(labels(form->chart()), QStringList({"Hindi", "English", "Science", "Soc. Sci.", "Maths"}));
    EXPECT_EQ(values(form->chart()), (QVector<std::optional<double>>{87.0, std::nullopt, 64.0, 71.0, 93.0}));
    auto* view = get<MarksChartView>(form.get(), "MSChart1");
    EXPECT_EQ(view->bars().size(), 5);
    quenlo::testing::grabScreen(form.get(), QStringLiteral("Form43"));
    quenlo::testing::grabScreen(view, QStringLiteral("MSChart1"));

    next();
    EXPECT_EQ(label("Label7"), "Asha");
    // 87 is still Bela's mark: moving to Asha changes the labels, while the chart keeps its bars
    // until Command7 is pressed again.
    EXPECT_EQ(values(form->chart())[0], 87.0) << "the chart waits for FA-1";
    next();
    EXPECT_EQ(label("Label7"), "Chand");
    for (const char* button : {"Command2", "Command3", "Command4", "Command5", "Command6"}) click(form.get(), button);
    EXPECT_EQ(label("Label7"), "Chand") << "only the data control's arrows step";
}

TEST_F(Form43Test, AStudentWhoseClassHasNoDetailsIsNotChartedAndTheUserIsTold) {
    // Charts Bela first, so that there are five bars which the refused attempts below must leave
    // alone.
    click(form.get(), "Command7");
    // Only the details of Asha's class go, and she is the next student, so the following press
    // finds no subjects to chart.
    ASSERT_TRUE(db.db().exec("DELETE FROM ClassDetails WHERE ClassName = '10-A'"));
    next();
    click(form.get(), "Command7");
    EXPECT_EQ(texts(), QStringList({"No class details found for the Class : 10-A"}));
    EXPECT_EQ(titles(), QStringList({"Attention"}));
    EXPECT_EQ(labels(form->chart()).size(), 5);
    // Command8 brings the number of messages to two and also leaves the five bars in place.
    click(form.get(), "Command8");
    EXPECT_EQ(sink.count(), 2);
    EXPECT_EQ(labels(form->chart()).size(), 5);
}

}  // namespace
}  // namespace quenlo::analysis
