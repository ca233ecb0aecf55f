/*
 * Joins a table model and a view to one data control and checks that the three stay on the same
 * row. Picking a cell in the view moves the control, and a move of the control moves the view. A
 * changed cell first sits in the control's current row and reaches the table when that row is
 * left. Calling setData() for another row therefore moves the control first, which writes the row
 * it leaves.
 */
#include "ui/data_table_model.h"

#include "ui_fixture.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace quenlo::ui {
namespace {

class GridTest : public testing::ClassRowsTest {
protected:
    void SetUp() override {
        ClassRowsTest::SetUp();
        // The first flag locks a column, as for Roll, and the second hides it, as for AdmNo. A
        // column without a caption is headed by its own name, as MotherName is.
        model = std::make_unique<DataTableModel>(
            rows.get(), QVector<GridColumn>{{QStringLiteral("Roll"), QStringLiteral("Roll No"), true},
                                            {QStringLiteral("StudentName"), QStringLiteral("Name")},
                                            {QStringLiteral("MotherName")},
                                            {QStringLiteral("AdmNo"), {}, false, true}});
        view.setObjectName(QStringLiteral("DataGrid1"));
        connectTableView(&view, model.get());
        view.show();
    }

    // Takes the column by name because grid positions follow the list in SetUp(), not the table:
    // Roll is 0 and AdmNo is 3.
    QModelIndex cell(int row, const char* column) {
        return model->index(row, model->gridColumnOf(QString::fromLatin1(column)));
    }

    // Declared before the view so that the view is destroyed first, and the model still goes
    // before the rows it reads.
    std::unique_ptr<DataTableModel> model;
    QTableView view;
};

TEST_F(GridTest, ShowsTheChosenColumnsWithTheirCaptions) {
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Roll No");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "MotherName");
    EXPECT_EQ(cell(2, "StudentName").data().toString(), "Chand");
    EXPECT_EQ(cell(1, "MotherName").data().toString(), "");
    EXPECT_EQ(cell(0, "Roll").data().toString(), "1");
    EXPECT_FALSE(cell(0, "Roll").flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(cell(0, "MotherName").flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(view.isColumnHidden(3));
    // The lock holds in the model itself, not only through the flags that keep the view from
    // opening an editor.
    EXPECT_FALSE(model->setData(cell(0, "Roll"), 5));
}

TEST_F(GridTest, ARowIsWrittenWhenTheCursorLeavesIt) {
    view.setCurrentIndex(cell(1, "MotherName"));
    EXPECT_EQ(rows->position(), 1);
    view.edit(cell(1, "MotherName"));
    auto* editor = view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("Gita"));
    view.setCurrentIndex(cell(1, "StudentName"));  // another cell of the row ends the edit
    EXPECT_EQ(cell(1, "MotherName").data().toString(), "Gita");
    // Ending the cell's edit hands Gita to the row only. The table keeps its Null until the cursor
    // goes to row 2.
    EXPECT_TRUE(data::isNull(stored(102, "MotherName")));

    view.setCurrentIndex(cell(2, "MotherName"));
    EXPECT_EQ(rows->position(), 2);
    EXPECT_EQ(stored(102, "MotherName"), "Gita");
}

TEST_F(GridTest, EditingAnotherRowMovesTheDataControlFirst) {
    ASSERT_TRUE(model->setData(cell(0, "MotherName"), QStringLiteral("Rani")));
    // Moving from row 0 to row 2 writes Rani for 101. Chanda then waits in row 2, so the table
    // still says Chand for 103.
    ASSERT_TRUE(model->setData(cell(2, "StudentName"), QStringLiteral("Chanda")));
    EXPECT_EQ(rows->position(), 2);
    EXPECT_EQ(stored(101, "MotherName"), "Rani");
    EXPECT_EQ(stored(103, "StudentName"), "Chand");
    EXPECT_EQ(view.currentIndex().row(), 2) << "the view follows the data control";
}

TEST_F(GridTest, ARefusedValueOrAnUnchangedTextWritesNothing) {
    EXPECT_FALSE(model->setData(cell(1, "AdmNo"), QStringLiteral("abc")));
    EXPECT_EQ(cell(1, "AdmNo").data().toString(), "102");
    // Setting the same text counts as success but leaves the row clean, so opening and closing an
    // editor without a change causes no write.
    EXPECT_TRUE(model->setData(cell(1, "StudentName"), QStringLiteral("Bela")));
    EXPECT_FALSE(rows->isDirty());
}

TEST_F(GridTest, FollowsMovesAndReloads) {
    ASSERT_TRUE(rows->moveLast());
    EXPECT_EQ(view.currentIndex().row(), 2);

    ASSERT_TRUE(db.db().exec(QStringLiteral("INSERT INTO StudentProfile (StudentName, ClassSec, AdmNo, Roll) "
                                            "VALUES ('Dev', '6-A', 104, 4)")));
    // refresh() goes back to the first row, so the view's current row drops from 2 to 0 while the
    // row count grows from 3 to 4.
    ASSERT_TRUE(rows->refresh());
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(cell(3, "StudentName").data().toString(), "Dev");
    EXPECT_TRUE(view.isColumnHidden(3)) << "a reload keeps hidden columns hidden";
    EXPECT_EQ(view.currentIndex().row(), 0);
}

}  // namespace
}  // namespace quenlo::ui
