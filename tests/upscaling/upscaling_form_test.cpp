// Form9 through its real window and through the shell's menu: Go and its
// messages, browsing that writes nothing, and the run with its closing message.
#include "upscaling/screens/upscaling_form.h"

#include "app/main_window.h"
#include "support/layout_check.h"
#include "support/pointer_sink.h"
#include "data/data_control.h"
#include "upscaling_fixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace quenlo::upscaling {
namespace {

// Opens Form9 on three students of 9-A and works it through its widgets by object name. The form
// belongs to this class, so it is destroyed before the database and the message sink of the base.
class Form9Test : public testing::UpscalingTest {
protected:
    void SetUp() override {
        // The rolls run against the admission numbers, so showing the students in the order they
        // were added would start with 10 instead of 12.
        for (int i = 0; i < 3; ++i) addStudent(10 + i, 3 - i);  // roll order: 12, 11, 10
        // 13 x 4 = 52 grants student 12 one raise, and Soc. Sci. with 7 is the one subject below
        // 10 to take it.
        setAllPoints(12, QStringLiteral("4"));
        setSubject(12, 4, {"B2", 7, 40, 40, 66});
        setTopGrades(12, {1, 2, 3, 5});
        setSubject(11, 5, {"C2", 5, 20, 20, 45});  // caught by the 25 % rule
        form = std::make_unique<Form9>();
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    template <class W>
    W* get(const char* name) {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString label(const char* name) { return get<QLabel>(name)->text(); }
    void click(const char* button) {
        QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton);
        // Lets work queued by the click finish before the test looks.
        QCoreApplication::processEvents();
    }
    void go(const QString& cls) {
        get<QComboBox>("Combo1")->setCurrentText(cls);
        click("Command10");
    }
    // The grid's subject column, top to bottom.
    QStringList gridSubjects() {
        QAbstractItemModel* m = get<QTableView>("DataGrid1")->model();
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 1).data().toString();
        return out;
    }
    // Empties the sink as it reads, so each call returns the boxes since the last one; boxes left
    // unread would turn up in the next comparison.
    QStringList shown() {
        QStringList out;
        for (const auto& m : sink.shown()) out << m.title + QStringLiteral(": ") + m.text;
        sink.clear();
        return out;
    }

    std::unique_ptr<Form9> form;
};

// Command7, which starts the run, stays hidden as long as no Go has found a class with students.
TEST_F(Form9Test, GoRefusesAnEmptyBoxAndClassesOutsideNineAndTen) {
    QComboBox* box = get<QComboBox>("Combo1");
    QStringList offered;
    for (int i = 0; i < box->count(); ++i) offered << box->itemText(i);
    EXPECT_EQ(offered, QStringList({"10-A", "10-B", "9-A", "9-B"}));
    EXPECT_FALSE(get<QPushButton>("Command7")->isVisible());

    go(QString());
    EXPECT_EQ(shown(), QStringList({"Select Class: Select the class first."}));
    // With a student in 8-A, the refusal can only come from the class number, not from an empty
    // class.
    addStudent(50, 1, QStringLiteral("8-A"));
    go(QStringLiteral("8-A"));
    EXPECT_EQ(shown(), QStringList({"Select Class: Upscaling is done for the classes 9 and 10 only: choose one from the list."}));
    go(QStringLiteral("9-Z"));
    EXPECT_EQ(shown().size(), 1);
    EXPECT_FALSE(get<QPushButton>("Command7")->isVisible());
    go(QStringLiteral("9-B"));
    EXPECT_EQ(shown(), QStringList({"Information: No student record found for the Class : 9-B"}));
    EXPECT_FALSE(get<QLabel>("Label6")->isVisible());
}

TEST_F(Form9Test, GoAndBrowsingShowTheChoiceAndWriteNothing) {
    const QString before = snapshot();
    go(QStringLiteral("9-A"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(get<QPushButton>("Command7")->isVisible());
    EXPECT_EQ(label("Label6"), "Student 12");
    EXPECT_EQ(label("Label5"), "1");
    // Ascending by grade point: the unused slots with 0, Soc. Sci. with 7, then the four tens,
    // equal in marks, in slot order.
    EXPECT_EQ(gridSubjects(), QStringList({"--", "--", "Soc. Sci.", "Hindi", "English", "Science", "Maths"}));
    quenlo::testing::grabScreen(form.get(), QStringLiteral("Form9"));
    quenlo::testing::expectControlsInside(form.get());

    click("Command4");  // >
    EXPECT_EQ(label("Label6"), "Student 11");
    // 20 + 20 = 40 lies below 50, so the form already shows point 0 while Grades still holds 5:
    // the snapshot at the end proves the rule was applied for display only.
    EXPECT_EQ(gridSubjects().mid(0, 3), QStringList({"Maths", "--", "--"})) << "the caught subject has point 0";
    click("Command5");
    click("Command4");  // stays on the last
    EXPECT_EQ(label("Label6"), "Student 10");
    click("Command3");
    click("Command2");
    EXPECT_EQ(label("Label6"), "Student 12");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Form9Test, TheRunUpscalesTheClassAndShowsTheFirstStudentsDecision) {
    go(QStringLiteral("9-A"));
    // Leaves the first student, so that Label6 below shows the run going back to it.
    click("Command4");
    click("Command7");
    EXPECT_EQ(shown(), QStringList({"Congratulation: Upscaling completed sucessfully."}));
    EXPECT_EQ(label("Label6"), "Student 12");
    // 52 is 13 x 4, and the 1 in Label8 is the number of subjects that total grants.
    EXPECT_EQ(label("Label7"), "52");
    EXPECT_EQ(label("Label8"), "1");
    EXPECT_EQ(label("Label19"), "Soc. Sci.");
    EXPECT_EQ(label("Label20"), "");
    EXPECT_EQ(overallOf("UpscaledGrades", 12, 4), "B1*");
    // The @ marks the catch in UpscaledGrades only; Grades gets the bare E2 in place of C2.
    EXPECT_EQ(overallOf("UpscaledGrades", 11, 5), "E2@");
    EXPECT_EQ(overallOf("Grades", 11, 5), "E2");
    EXPECT_EQ(gridSubjects().at(2), "Soc. Sci.");
}

// The run of a class takes its time: the pointer is the busy one until it has
// ended, refused or not, and the ordinary one over its closing box.
TEST_F(Form9Test, TheBusyPointerShowsWhileTheClassIsUpscaled) {
    go(QStringLiteral("9-A"));
    std::vector<std::optional<Qt::CursorShape>> pointers;
    // The signal comes while the run is still at work, which gives a moment to sample the pointer
    // from within it.
    QObject::connect(form->studentRows(), &data::DataControl::currentChanged, form.get(),
            [&] { pointers.push_back(quenlo::testing::overridePointer()); });
    click("Command7");
    EXPECT_EQ(shown(), QStringList({"Congratulation: Upscaling completed sucessfully."}));
    ASSERT_FALSE(pointers.empty()) << "the rows are read again within the run";
    // Every sample has to be the wait cursor. Two empty lists would compare equal too, hence the
    // check for at least one sample.
    EXPECT_EQ(pointers, std::vector<std::optional<Qt::CursorShape>>(pointers.size(), Qt::WaitCursor));
    EXPECT_EQ(quenlo::testing::overridePointer(), std::nullopt);
    // A Null SA-1 mark makes the next run refuse, to see that this way out restores the pointer as
    // well.
    update("ConvertedMarks", 10, {{QStringLiteral("SA1Sub2"), QVariant()}});
    click("Command7");
    EXPECT_EQ(shown().value(0).left(10), QStringLiteral("Attention:"));
    EXPECT_EQ(quenlo::testing::overridePointer(), std::nullopt);
}

TEST_F(Form9Test, TheRunTakesTheClassOfTheLastGoNotTheTextTypedSince) {
    addStudent(50, 1, QStringLiteral("8-A"));
    addStudent(60, 1, QStringLiteral("10-A"));
    go(QStringLiteral("9-A"));
    // No Go follows the typing, so each round runs 9-A once more. The grade stays B1* over the
    // three runs instead of climbing a step each time.
    for (const char* typed : {"8-A", "10-A", ""}) {
        SCOPED_TRACE(typed);
        get<QComboBox>("Combo1")->setCurrentText(QString::fromLatin1(typed));
        click("Command7");
        EXPECT_EQ(shown(), QStringList({"Congratulation: Upscaling completed sucessfully."}));
        EXPECT_EQ(overallOf("UpscaledGrades", 12, 4), "B1*");
        EXPECT_EQ(stored("FinalGrade", 50, QStringLiteral("Upscale")), QVariant()) << "class 8 untouched";
        EXPECT_EQ(stored("FinalGrade", 60, QStringLiteral("Upscale")), QVariant()) << "another class untouched";
    }
}

TEST_F(Form9Test, ARefusedRunSaysWhyInAnAttentionBoxAndChangesNothing) {
    go(QStringLiteral("9-A"));
    // Student 10 is the last by roll. A run saving students one after another would have changed
    // 12 and 11 before meeting this mark.
    update("ConvertedMarks", 10, {{QStringLiteral("SA1Sub2"), QVariant()}});
    const QString before = snapshot();
    click("Command7");
    EXPECT_EQ(shown(), QStringList({"Attention: The converted SA-1 mark of English of Student 10 (roll 3) is not a number. "
                                    "Run Update Database for the class first. Nothing was upscaled and nothing was changed."}));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Form9Test, TheLimitedUserRunsItFromViewPrint) {
    form.reset();
    app::MDIMain main;
    main.resize(1280, 900);
    main.show();
    main.findChild<QAction*>(QStringLiteral("mnuuser"))->trigger();
    QWidget* login = main.findChild<QWidget*>(QStringLiteral("Form2"));
    ASSERT_NE(login, nullptr);
    login->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromLatin1(quenlo::testing::kTestUserPassword));
    login->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Carries out deletions put off with deleteLater, which otherwise wait for an event loop.
    // login is not to be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QAction* upscaling = main.findChild<QAction*>(QStringLiteral("mnuupscaling"));
    ASSERT_TRUE(upscaling->isEnabled());
    EXPECT_FALSE(main.findChild<QMenu*>(QStringLiteral("mnuentry"))->menuAction()->isEnabled());
    upscaling->trigger();
    auto* opened = main.findChild<Form9*>(QStringLiteral("Form9"));
    ASSERT_NE(opened, nullptr);
    opened->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("9-A"));
    opened->findChild<QPushButton*>(QStringLiteral("Command10"))->click();
    // Drops what Go may have shown, so that the list below holds the run's box alone.
    sink.clear();
    opened->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    EXPECT_EQ(shown(), QStringList({"Congratulation: Upscaling completed sucessfully."}));
    EXPECT_EQ(overallOf("UpscaledGrades", 12, 4), "B1*");
}

}  // namespace
}  // namespace quenlo::upscaling
