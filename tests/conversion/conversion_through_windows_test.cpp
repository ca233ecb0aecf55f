// Marks typed into the marks-entry screen, "Update Database", and every
// written column of one student against values worked out by hand.
#include "marks/screens/marks_screens.h"
#include "conversion/screens/conversion_window.h"
#include "marks/screens/marks_entry_form.h"
#include "../marks/marks_fixture.h"
#include "ui/child_windows.h"

#include <QMdiArea>
#include <QTableView>

namespace quenlo::marks {
namespace {

// Scope order: FA-1, FA-2, SA-1, Term 1, FA-3, FA-4, SA-2, Term 2, FA total, SA total, overall.
const char* const kScope[11] = {"FA1Sub%1", "FA2Sub%1Total", "SA1Sub%1", "Sub%1Term1", "FA3Sub%1", "FA4Sub%1Total",
                                "SA2Sub%1", "Sub%1Term2", "Sub%1FATotal", "Sub%1SATotal", "Sub%1Overall"};
const char* const kAverage[11] = {"FA1GTotal", "FA2GTotal", "SA1GTotal", "Term1GTotal", "FA3GTotal", "FA4GTotal",
                                  "SA2GTotal", "Term2GTotal", "FAGTotal", "SAGTotal", "OverallGTotal"};

class ConversionThroughWindowsTest : public testing::MarksTest {
protected:
    void SetUp() override {
        addStudent(QStringLiteral("Asha"), QStringLiteral("6-A"), 101, 1);
        addStudent(QStringLiteral("Bela"), QStringLiteral("6-A"), 102, 2);
        area.resize(1200, 800);
        area.show();
        marks::openMarksEntry(ui::ScreenContext{&area, nullptr, QStringLiteral("mnuentry")});
        form = ui::findChildWindow<Form10>(&area);
        ASSERT_NE(form, nullptr);
    }
    QTableView* grid() { return get<QTableView>(form, "DataGrid1"); }
    void go(const QString& exam, const QString& subject) {
        typeInto(form, "Combo1", QStringLiteral("6-A"));
        typeInto(form, "Combo2", exam);
        typeInto(form, "Combo3", subject);
        click(form, "Command4");
        ASSERT_TRUE(grid()->isVisible()) << exam.toStdString();
    }
    // Asha is the first row; the row is written when the cursor goes to Bela's.
    void typeRow(int firstColumn, const QList<double>& marks) {
        for (int i = 0; i < marks.size(); ++i) {
            grid()->setCurrentIndex(grid()->model()->index(0, firstColumn + i));
            QTest::keyClick(grid(), Qt::Key_F2);
            QLineEdit* editor = testing::openEditor(grid()->viewport());
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, QString::number(marks[i]));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        grid()->setCurrentIndex(grid()->model()->index(1, firstColumn));
    }
    QString value(const char* table, const QString& column) {
        const QVariant v = stored(table, 101, column);
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }

    QMdiArea area;
    Form10* form = nullptr;
};

TEST_F(ConversionThroughWindowsTest, EveryWrittenColumnOfOneStudent) {
    // Class 6-A as delivered: Hindi, English, Science, Soc. Sci., Maths; FA-1 and
    // FA-3 one activity of 40, FA-2 and FA-4 five of 20, SA-1 and SA-2 out of 60.
    go("FA1", "Sub1 : Hindi");
    typeRow(3, {34});
    go("FA1", "Sub2 : English");
    typeRow(3, {40});
    go("FA2", "Sub1 : Hindi");
    typeRow(3, {20, 20, 20, 15, 15});
    go("FA2", "Sub2 : English");
    typeRow(3, {20, 20, 20, 20, 20});
    go("SA1", "All Subjects");
    typeRow(3, {40, 60});
    go("FA3", "Sub1 : Hindi");
    typeRow(3, {31});
    go("FA3", "Sub2 : English");
    typeRow(3, {40});
    go("FA4", "Sub1 : Hindi");
    typeRow(3, {20, 20, 20, 20, 12});
    go("FA4", "Sub2 : English");
    typeRow(3, {20, 20, 20, 20, 20});
    go("SA2", "All Subjects");
    typeRow(3, {43, 60});
    ASSERT_EQ(stored("OriginalMarks", 101, "FA4Sub1Total").toDouble(), 92);

    sink.clear();
    ASSERT_TRUE(form->updateDatabaseButton()->isEnabled());
    click(form, "Command3");
    QCoreApplication::processEvents();
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().text, "Marks were converted and grades were made successfully.");
    EXPECT_EQ(sink.last().title, "Congratulation!");
    EXPECT_EQ(ui::findChildWindow<conversion::Form5>(&area), nullptr) << "the window closes after the run";

    // Raw grand totals: the sums of the five subjects' marks.
    const struct {
        const char* column;
        int total;
    } grand[] = {{"FA1GTotal", 74}, {"FA2GTotal", 190}, {"SA1GTotal", 100},
                 {"FA3GTotal", 71}, {"FA4GTotal", 192}, {"SA2GTotal", 103}};
    for (const auto& g : grand) EXPECT_EQ(value("OriginalMarks", g.column), QString::number(g.total)) << g.column;

    // Hindi: 34 of 40 is 85; 90; 40 of 60 is 66.7, up to 67; Term 1 0.2 x 85 + 0.2 x 90 + 0.6 x 67 = 75.2,
    // up to 76; 31 of 40 is 77.5, up to 78; 92; 43 of 60 is 71.7, up to 72; Term 2 15.6 + 18.4 + 43.2 = 77.2,
    // up to 78. FA total 0.1 x (85 + 90 + 78 + 92) = 34.5, up to 35; SA total 0.3 x 67 + 0.3 x 72 = 41.7, up
    // to 42; overall 35 + 42 = 77; the FA total rescaled 35 / 40 x 100 = 87.5, up to 88; the SA total 42 / 60
    // x 100 = 70.
    const int converted[5][11] = {
        {85, 90, 67, 76, 78, 92, 72, 78, 88, 70, 77},
        {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const char* const grades[5][11] = {
        {"A2", "A2", "B2", "B1", "B1", "A1", "B1", "B1", "A2", "B2", "B1"},
        {"A1", "A1", "A1", "A1", "A1", "A1", "A1", "A1", "A1", "A1", "A1"},
        {"--", "--", "--", "--", "--", "--", "--", "--", "--", "--", "--"},
        {"--", "--", "--", "--", "--", "--", "--", "--", "--", "--", "--"},
        {"--", "--", "--", "--", "--", "--", "--", "--", "--", "--", "--"},
    };
    const int points[5] = {8, 10, 0, 0, 0};  // B1, A1 and three "--"
    for (int slot = 1; slot <= 5; ++slot) {
        for (int x = 0; x < 11; ++x) {
            const QString column = QString::fromLatin1(kScope[x]).arg(slot);
            EXPECT_EQ(value("ConvertedMarks", column), QString::number(converted[slot - 1][x])) << column.toStdString();
            for (const char* table : {"Grades", "UpscaledGrades"})
                EXPECT_EQ(value(table, column), grades[slot - 1][x]) << table << " " << column.toStdString();
        }
        for (const char* table : {"Grades", "UpscaledGrades"})
            EXPECT_EQ(value(table, QStringLiteral("Sub%1GP").arg(slot)), QString::number(points[slot - 1])) << table;
    }
    // Averages over the five subjects, each up to the next whole number:
    // FA-1 185 / 5 = 37, SA-1 167 / 5 = 33.4 is 34, overall 177 / 5 = 35.4 is 36.
    const int averages[11] = {37, 38, 34, 36, 36, 39, 35, 36, 38, 34, 36};
    for (int x = 0; x < 11; ++x) {
        EXPECT_EQ(value("ConvertedMarks", kAverage[x]), QString::number(averages[x])) << kAverage[x];
        // Each average is a D; OverallGTotal is the grade of CGPA x 10 = 36, a D too.
        for (const char* table : {"Grades", "UpscaledGrades"}) EXPECT_EQ(value(table, kAverage[x]), "D") << kAverage[x];
    }
    EXPECT_EQ(value("ConvertedMarks", "Overall"), "36");
    for (const char* table : {"Grades", "UpscaledGrades"}) {
        EXPECT_EQ(value(table, "Overall"), "D") << table;
        EXPECT_EQ(value(table, "CGPA"), "3.6") << table;  // (8 + 10) / 5
    }
    // Bela typed nothing: zeros and "--" throughout.
    EXPECT_EQ(stored("ConvertedMarks", 102, "Sub1Overall").toInt(), 0);
    EXPECT_EQ(stored("Grades", 102, "Sub1Overall").toString(), "--");
}

}  // namespace
}  // namespace quenlo::marks
