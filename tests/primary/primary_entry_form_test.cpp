// The seven primary entry screens through their windows: a class of 3-A with
// three students whose rows of the three evaluation tables differ.
#include "primary/screens/primary_entry_form.h"

#include "data/app_settings.h"
#include "data/school_schema.h"
#include "primary/primary_documents.h"
#include "data/student_table_set.h"
#include "support/layout_check.h"
#include "support/test_database.h"
#include "ui/child_windows.h"
#include "ui/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quenlo::primary {
namespace {

struct ScreenCase {
    const char* name;
    std::function<PrimaryEntryForm*()> make;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

const ScreenCase kScreens[] = {
    {"Form14", [] { return new Form14; }}, {"Form15", [] { return new Form15; }},
    {"Form16", [] { return new Form16; }}, {"Form17", [] { return new Form17; }},
    {"Form18", [] { return new Form18; }}, {"Form19", [] { return new Form19; }},
    {"Form20", [] { return new Form20; }},
};

class PrimaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Bela has the lowest roll, so she is the first student of 3-A.
        addStudent(QStringLiteral("Asha"), 101, 4);
        addStudent(QStringLiteral("Bela"), 102, 1);
        addStudent(QStringLiteral("Chand"), 103, 7);
    }
    void addStudent(const QString& name, int admNo, int roll) {
        data::StudentTableSet set;
        ASSERT_TRUE(set.openSchool());
        ASSERT_EQ(set.add(name, QStringLiteral("3-A"), QString::number(admNo), QString::number(roll)),
                  data::AddOutcome::Added);
    }
    void open(PrimaryEntryForm* f) {
        form.reset(f);
        form->show();
        QApplication::setActiveWindow(form.get());
        QCoreApplication::processEvents();
    }
    template <class W>
    W* get(const QString& name) {
        W* w = form->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void click(const char* button) {
        QTest::mouseClick(get<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void go(const QString& cls) {
        get<QComboBox>(QStringLiteral("Combo1(0)"))->setCurrentText(cls);
        click("Command1");
    }
    QString boxName(const BoxSpec& b) const {
        return QStringLiteral("%1(%2)").arg(form->layout().textBoxes ? QStringLiteral("Text5") : QStringLiteral("Combo1")).arg(b.index);
    }
    QLineEdit* editOf(const BoxSpec& b) {
        if (form->layout().textBoxes) return get<QLineEdit>(boxName(b));
        return get<QComboBox>(boxName(b))->lineEdit();
    }
    QString shown(const BoxSpec& b) { return editOf(b)->text(); }
    void type(const BoxSpec& b, const QString& text) {
        QLineEdit* e = editOf(b);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    void typeInto(const char* box, const QString& text) {
        auto* e = get<QLineEdit>(QString::fromLatin1(box));
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    QVariant stored(int evaluation, int admNo, const QString& column) {
        const auto r = db.db().select(QStringLiteral("SELECT %1 FROM %2 WHERE AdmNo = ?")
                                          .arg(data::quoteIdentifier(column), schema::primaryEvaluationTable(evaluation)),
                                      {admNo});
        return r && !r->isEmpty() ? r->first().value(0) : QVariant();
    }
    void store(int evaluation, int admNo, const QString& column, const QString& value) {
        ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE AdmNo = ?")
                                     .arg(schema::primaryEvaluationTable(evaluation), data::quoteIdentifier(column)),
                                 {value, admNo}));
    }
    // The layout's boxes that take typing (the percentages are worked out).
    QVector<BoxSpec> typedBoxes() const {
        QVector<BoxSpec> out;
        for (const BoxSpec& b : form->layout().boxes)
            if (b.column != schema::primaryPercentColumn()) out << b;
        return out;
    }
    QString name() { return get<QLineEdit>(QStringLiteral("Text1"))->text(); }

    quenlo::testing::TestDatabase db;
    ui::MessageSink sink;
    std::unique_ptr<PrimaryEntryForm> form;
};

class EveryScreenTest : public PrimaryTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EveryScreenTest, GoShowsTheClassesFirstStudentWithHisThreeEvaluations) {
    open(GetParam().make());
    EXPECT_FALSE(get<QLineEdit>(QStringLiteral("Text1"))->isVisible());
    EXPECT_TRUE(get<QComboBox>(QStringLiteral("Combo1(0)"))->isVisible());
    const QStringList classes = [&] {
        QStringList out;
        auto* box = get<QComboBox>(QStringLiteral("Combo1(0)"));
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }();
    EXPECT_EQ(classes, QStringList({"1-A", "1-B", "2-A", "2-B", "3-A", "3-B", "4-A", "4-B", "5-A", "5-B"}));

    go(QStringLiteral("2-A"));
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().text, QStringLiteral("No student record found for the Class : 2-A"));
    EXPECT_EQ(sink.last().title, QStringLiteral("Information"));
    EXPECT_FALSE(get<QPushButton>(QStringLiteral("Command8"))->isVisible());

    // Each box shows its own evaluation's row of the student.
    const BoxSpec first = form->layout().boxes.first();
    for (int e = 1; e <= 3; ++e) store(e, 102, first.column, QStringLiteral("E%1").arg(e));
    sink.clear();
    go(QStringLiteral("3-A"));
    EXPECT_EQ(sink.count(), 0);
    EXPECT_EQ(name(), QStringLiteral("Bela"));
    EXPECT_EQ(get<QLineEdit>(QStringLiteral("Text2"))->text(), QStringLiteral("1"));
    EXPECT_EQ(get<QLineEdit>(QStringLiteral("Text3"))->text(), QStringLiteral("102"));
    for (const BoxSpec& b : form->layout().boxes) {
        EXPECT_TRUE(form->findChild<QWidget*>(boxName(b))->isVisible()) << boxName(b).toStdString();
        if (b.column == first.column) {
            EXPECT_EQ(shown(b), QStringLiteral("E%1").arg(b.evaluation));
        }
    }
    quenlo::testing::grabScreen(form.get(), QString::fromLatin1(GetParam().name));
    quenlo::testing::expectControlsInside(form.get());
    quenlo::testing::expectInsideFrame(form.get(), QStringLiteral("Shape3"), {"Label1(0)", "Combo1(0)", "Command1"});
    quenlo::testing::expectInsideFrame(form.get(), QStringLiteral("Shape2"),
                                       {"Label1(27)", "Command2", "Command5", "Label1(26)", "Text4", "Command6"});
    quenlo::testing::expectInsideFrame(form.get(), QStringLiteral("Shape1"), {"Command2", "Command3", "Command4", "Command5"});

    go(QStringLiteral("2-A"));
    EXPECT_FALSE(get<QPushButton>(QStringLiteral("Command8"))->isVisible()) << "a class without students hides them again";
}

TEST_P(EveryScreenTest, NavigationAndFindMoveTheThreeEvaluationsTogether) {
    open(GetParam().make());
    const BoxSpec first = form->layout().boxes.first();
    for (int e = 1; e <= 3; ++e)
        for (int adm : {101, 102, 103}) store(e, adm, first.column, QStringLiteral("%1-%2").arg(adm).arg(e));
    go(QStringLiteral("3-A"));
    const auto expectStudent = [&](const char* who, int adm) {
        EXPECT_EQ(name(), QString::fromLatin1(who));
        for (const BoxSpec& b : form->layout().boxes)
            if (b.column == first.column) {
                EXPECT_EQ(shown(b), QStringLiteral("%1-%2").arg(adm).arg(b.evaluation));
            }
        for (int e = 2; e <= 3; ++e)
            EXPECT_EQ(form->evaluationRows(e)->value(QStringLiteral("AdmNo")).toInt(), adm);
    };
    expectStudent("Bela", 102);
    click("Command4");
    expectStudent("Asha", 101);
    click("Command5");
    expectStudent("Chand", 103);
    click("Command4");
    expectStudent("Chand", 103);
    click("Command2");
    click("Command3");
    expectStudent("Bela", 102);

    typeInto("Text4", QStringLiteral(" 7b"));
    click("Command6");
    EXPECT_EQ(sink.count(), 0);
    expectStudent("Chand", 103);
    typeInto("Text4", QStringLiteral("9"));
    click("Command6");
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().text, QStringLiteral("Record not found."));
    EXPECT_EQ(sink.last().title, QStringLiteral("Information"));
    expectStudent("Bela", 102);
}

TEST_P(EveryScreenTest, SaveWritesExactlyTheScreensColumnsOfTheThreeRows) {
    open(GetParam().make());
    // A column of another screen, which this one never touches.
    const QString other = form->layout().area == schema::PrimaryArea::English ? QStringLiteral("HinActProj")
                                                                             : QStringLiteral("EngActProj");
    for (int e = 1; e <= 3; ++e) store(e, 102, other, QStringLiteral("keep"));
    go(QStringLiteral("3-A"));
    for (const BoxSpec& b : typedBoxes()) type(b, QStringLiteral("%1%2").arg(b.evaluation).arg(b.index));
    click("Command8");
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().text, QStringLiteral("Current record saved successfully."));
    EXPECT_EQ(sink.last().title, QStringLiteral("Record Saved"));
    for (const BoxSpec& b : typedBoxes())
        EXPECT_EQ(stored(b.evaluation, 102, b.column).toString(), QStringLiteral("%1%2").arg(b.evaluation).arg(b.index))
            << b.column.toStdString() << " of evaluation " << b.evaluation;
    for (int e = 1; e <= 3; ++e) {
        EXPECT_EQ(stored(e, 102, other).toString(), QStringLiteral("keep"));
        EXPECT_EQ(stored(e, 102, QStringLiteral("StudentName")).toString(), QStringLiteral("Bela"));
        EXPECT_TRUE(stored(e, 101, typedBoxes().first().column).isNull()) << "only the student shown";
    }
}

TEST_P(EveryScreenTest, AFailingWriteSavesNothingNamesTheEvaluationAndKeepsTheEdits) {
    open(GetParam().make());
    go(QStringLiteral("3-A"));
    ASSERT_TRUE(db.db().exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON PrimaryEva2 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QVector<BoxSpec> edited;
    for (const BoxSpec& b : typedBoxes())
        if (b.column == typedBoxes().first().column) edited << b;
    for (const BoxSpec& b : edited) type(b, QStringLiteral("B+"));
    click("Command8");
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().title, QStringLiteral("Attention"));
    EXPECT_EQ(sink.last().text, QStringLiteral("The current record was not saved: Evaluation-2 could not be written. "
                                               "Nothing of this student was saved."));
    for (const BoxSpec& b : edited) {
        EXPECT_TRUE(stored(b.evaluation, 102, b.column).isNull()) << "all or nothing";
        EXPECT_EQ(shown(b), QStringLiteral("B+")) << "the edit stays";
    }

    // A move that cannot write keeps the student shown.
    sink.clear();
    click("Command4");
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().title, QStringLiteral("Attention"));
    EXPECT_EQ(name(), QStringLiteral("Bela"));

    ASSERT_TRUE(db.db().exec(QStringLiteral("DROP TRIGGER refuse")));
    sink.clear();
    click("Command8");
    EXPECT_EQ(sink.last().text, QStringLiteral("Current record saved successfully."));
    for (const BoxSpec& b : edited) EXPECT_EQ(stored(b.evaluation, 102, b.column).toString(), QStringLiteral("B+"));
}

// RAISE(ROLLBACK) ends the transaction inside the engine, as an I/O error or a full disk does:
// the rows after it would be written on their own.
TEST_P(EveryScreenTest, ASaveTheEngineEndsLeavesAllThreeRowsAsTheyWere) {
    open(GetParam().make());
    go(QStringLiteral("3-A"));
    auto rowsOf = [this](int admNo) {
        QStringList out;
        for (int e = 1; e <= 3; ++e)
            for (const QVariant& v : db.db().select(QStringLiteral("SELECT * FROM %1 WHERE AdmNo = ?")
                                                        .arg(schema::primaryEvaluationTable(e)),
                                                    {admNo})->value(0))
                out << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        return out;
    };
    const QStringList before = rowsOf(102);
    ASSERT_TRUE(db.db().exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON PrimaryEva2 BEGIN SELECT RAISE(ROLLBACK, 'refused'); END")));
    for (const BoxSpec& b : typedBoxes()) type(b, QStringLiteral("%1%2").arg(b.evaluation).arg(b.index));
    click("Command8");
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().title, QStringLiteral("Attention"));
    EXPECT_EQ(sink.last().text, QStringLiteral("The current record was not saved: Evaluation-2 could not be written. "
                                               "Nothing of this student was saved."));
    EXPECT_EQ(rowsOf(102), before);
    for (const BoxSpec& b : typedBoxes())
        EXPECT_EQ(shown(b), QStringLiteral("%1%2").arg(b.evaluation).arg(b.index)) << "the edit stays";

    // What the screen holds is what the file holds besides the edits: the next Save writes them all.
    ASSERT_TRUE(db.db().exec(QStringLiteral("DROP TRIGGER refuse")));
    sink.clear();
    click("Command8");
    EXPECT_EQ(sink.last().text, QStringLiteral("Current record saved successfully."));
    for (const BoxSpec& b : typedBoxes())
        EXPECT_EQ(stored(b.evaluation, 102, b.column).toString(), QStringLiteral("%1%2").arg(b.evaluation).arg(b.index));
}

TEST_P(EveryScreenTest, AnEditIsWrittenByAMoveAGoAndAClose) {
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    open(GetParam().make());
    QMdiSubWindow* window =
        ui::addChildWindow(&area, form.get(), ui::ChildWindowStyle::inMenu(QStringLiteral("mnuentry")));
    window->show();
    QPointer<PrimaryEntryForm> watched = form.get();
    const BoxSpec b = typedBoxes().back();
    go(QStringLiteral("3-A"));
    type(b, QStringLiteral("moved"));
    click("Command4");
    EXPECT_EQ(stored(b.evaluation, 102, b.column).toString(), QStringLiteral("moved"));
    type(b, QStringLiteral("reloaded"));
    go(QStringLiteral("3-A"));
    EXPECT_EQ(stored(b.evaluation, 101, b.column).toString(), QStringLiteral("reloaded"));
    type(b, QStringLiteral("closed"));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.release();  // the window owned it
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(stored(b.evaluation, 102, b.column).toString(), QStringLiteral("closed"));
    EXPECT_EQ(sink.count(), 0);
}

TEST_P(EveryScreenTest, RowsOfTwoStudentsAreNeverShownTogether) {
    open(GetParam().make());
    ASSERT_TRUE(db.db().exec(QStringLiteral("DELETE FROM PrimaryEva3 WHERE AdmNo = 101")));
    go(QStringLiteral("3-A"));
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.last().text, QStringLiteral("The rows of the tables do not belong to the same students."));
    EXPECT_EQ(sink.last().title, QStringLiteral("Attention"));
    EXPECT_FALSE(get<QPushButton>(QStringLiteral("Command8"))->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrimaryTest, TheGradeListsOfferTheUsedPrimaryGradesAndTakeAnyText) {
    ASSERT_TRUE(db.db().exec(QStringLiteral("UPDATE Settings1 SET PG3Grade = '', PG6Grade = 'E'")));
    open(new Form16);
    int boxes = 0;
    for (QComboBox* c : form->findChildren<QComboBox*>()) {
        if (c->objectName() == QStringLiteral("Combo1(0)")) continue;
        ++boxes;
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        EXPECT_EQ(items, QStringList({"A*", "A", "C", "D", "E"})) << c->objectName().toStdString();
    }
    EXPECT_EQ(boxes, 15);
    for (int i : {1, 5, 14, 18, 27, 31}) EXPECT_NE(form->findChild<QComboBox*>(QStringLiteral("Combo1(%1)").arg(i)), nullptr);
    for (int i : {6, 13, 19, 26, 32, 39}) EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("Combo1(%1)").arg(i)), nullptr);

    go(QStringLiteral("3-A"));
    auto* tables3 = get<QComboBox>(QStringLiteral("Combo1(29)"));
    tables3->setCurrentIndex(tables3->findText(QStringLiteral("E")));
    emit tables3->textActivated(QStringLiteral("E"));
    const BoxSpec concept2 = form->layout().boxes[5];
    ASSERT_EQ(concept2.index, 14);
    type(concept2, QStringLiteral("B+"));
    click("Command8");
    EXPECT_EQ(stored(3, 102, QStringLiteral("MathASTables")).toString(), QStringLiteral("E"));
    EXPECT_EQ(stored(2, 102, QStringLiteral("MathASConcept")).toString(), QStringLiteral("B+"));
}

// As a clerk types: into the box that has the focus, leaving it by Tab.
void typeAndTab(QWidget* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused == box || box->isAncestorOf(focused)) << box->objectName().toStdString();
    QTest::keyClicks(focused, text);
    QTest::keyClick(focused, Qt::Key_Tab);
}

TEST_F(PrimaryTest, EveryItemBoxStoresTheGradeExactlyAsTyped) {
    for (const ScreenCase& screen : kScreens) {
        open(screen.make());
        if (form->layout().textBoxes) continue;
        go(QStringLiteral("3-A"));
        // "A" is the beginning of "A*", the first grade of the list; "c" that of "C".
        for (const QString& typed : {QStringLiteral("A"), QStringLiteral("c")}) {
            for (const BoxSpec& b : form->layout().boxes) typeAndTab(get<QComboBox>(boxName(b)), typed);
            sink.clear();
            click("Command8");
            EXPECT_EQ(sink.last().text, QStringLiteral("Current record saved successfully.")) << screen.name;
            for (const BoxSpec& b : form->layout().boxes) {
                EXPECT_EQ(shown(b), typed) << screen.name << " " << boxName(b).toStdString();
                EXPECT_EQ(stored(b.evaluation, 102, b.column).toString(), typed)
                    << screen.name << " " << b.column.toStdString() << " of evaluation " << b.evaluation;
            }
        }
    }
}

TEST_F(PrimaryTest, TheFocusWalksTheItemsColumnByColumn) {
    for (bool personality : {false, true}) {
        open(personality ? static_cast<PrimaryEntryForm*>(new Form19) : new Form17);
        go(QStringLiteral("3-A"));
        const QString last = personality ? QStringLiteral("Combo1(35)") : QStringLiteral("Combo1(34)");
        QWidget* w = get<QComboBox>(QStringLiteral("Combo1(0)"));
        w = w->nextInFocusChain();
        while (w && !w->objectName().startsWith(QStringLiteral("Combo1")) && w->objectName() != QStringLiteral("Command1"))
            w = w->nextInFocusChain();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), personality ? QStringLiteral("Combo1(1)") : QStringLiteral("Command1"));
        QStringList order;
        QWidget* start = get<QComboBox>(QStringLiteral("Combo1(0)"));
        for (QWidget* x = start->nextInFocusChain(); x && x != start; x = x->nextInFocusChain())
            if (!x->objectName().isEmpty() && x->focusPolicy() & Qt::TabFocus) order << x->objectName();
        const qsizetype goAt = order.indexOf(QStringLiteral("Command1"));
        EXPECT_LT(order.indexOf(QStringLiteral("Combo1(8)")), order.indexOf(QStringLiteral("Combo1(14)")));
        if (personality)
            EXPECT_EQ(goAt, order.indexOf(last) + 1) << order.join(u' ').toStdString();
        else
            EXPECT_EQ(order.indexOf(QStringLiteral("Combo1(1)")), goAt + 1) << order.join(u' ').toStdString();
    }
}

TEST_F(PrimaryTest, HealthSaveWorksOutEachEvaluationsAttendancePercentage) {
    open(new Form20);
    go(QStringLiteral("3-A"));
    const struct {
        const char *meetings, *attendance, *percent;
    } cases[] = {{"24", "20", "83.3%"}, {"24", "24", "100%"}, {"24", "", "0%"},       {"24", "0", "0%"},
                 {"24", "30", "125%"},  {"16", "1", "6.2%"},  {"16", "3", "18.8%"},   {"24", "18 days", "75%"},
                 {"", "5", ""},          {"0", "5", ""},       {"abc", "5", ""}};
    for (const auto& c : cases) {
        // The same counts in all three evaluations, boxes 3/4/5, 8/9/10 and 13/14/15.
        for (int e = 0; e < 3; ++e) {
            typeInto(qPrintable(QStringLiteral("Text5(%1)").arg(3 + 5 * e)), QString::fromLatin1(c.meetings));
            typeInto(qPrintable(QStringLiteral("Text5(%1)").arg(4 + 5 * e)), QString::fromLatin1(c.attendance));
        }
        sink.clear();
        click("Command8");
        EXPECT_EQ(sink.last().text, QStringLiteral("Current record saved successfully.")) << c.meetings << "/" << c.attendance;
        for (int e = 1; e <= 3; ++e) {
            EXPECT_EQ(get<QLineEdit>(QStringLiteral("Text5(%1)").arg(5 * e))->text(), QString::fromLatin1(c.percent))
                << c.meetings << "/" << c.attendance;
            EXPECT_EQ(stored(e, 102, QStringLiteral("AttendancePercent")).toString(), QString::fromLatin1(c.percent));
        }
    }
    EXPECT_TRUE(get<QLineEdit>(QStringLiteral("Text5(10)"))->isReadOnly()) << "the percentage is never typed";
}

// Wide letters and words, as long as asked.
QString wideRemark(int length) {
    QString text;
    while (text.size() < length) text += QStringLiteral("WMW Mummy MWM Wow WWMM ");
    return text.left(length);
}

TEST_F(PrimaryTest, TheRemarkBoxesTakeNoMoreThanTheCardHoldsAndShowALongerStoredRemarkWhole) {
    const QString older = wideRemark(kRemarkLength + 40);
    store(2, 101, QStringLiteral("GeneralRemarks"), older);
    open(new Form20);
    go(QStringLiteral("3-A"));
    // Specific participation of evaluations 1-3, then general remarks.
    const int boxes[] = {19, 20, 21, 18, 17, 16};
    for (int index : boxes) {
        const QString name = QStringLiteral("Text5(%1)").arg(index);
        typeInto(qPrintable(name), wideRemark(kRemarkLength + 1));
        EXPECT_EQ(get<QLineEdit>(name)->text(), wideRemark(kRemarkLength)) << index << ": the letter past the limit refused";
    }
    click("Command8");
    for (int e = 1; e <= 3; ++e)
        for (const char* column : {"SpecificParticipation", "GeneralRemarks"})
            EXPECT_EQ(stored(e, 102, QString::fromLatin1(column)).toString(), wideRemark(kRemarkLength)) << e << column;

    click("Command4");  // Asha, whose remark an older file stored
    EXPECT_EQ(get<QLineEdit>(QStringLiteral("Text5(17)"))->text(), older);
    click("Command4");  // Chand: the limit again
    typeInto("Text5(17)", wideRemark(kRemarkLength + 1));
    EXPECT_EQ(get<QLineEdit>(QStringLiteral("Text5(17)"))->text(), wideRemark(kRemarkLength));
    click("Command8");
    EXPECT_EQ(stored(2, 101, QStringLiteral("GeneralRemarks")).toString(), older) << "the older remark kept whole";
}

TEST_F(PrimaryTest, AStoredPercentageNeverContradictsItsCounts) {
    store(1, 102, QStringLiteral("AttendancePercent"), QStringLiteral("50%"));
    store(2, 102, QStringLiteral("AttendancePercent"), QStringLiteral("50%"));
    open(new Form20);
    go(QStringLiteral("3-A"));
    typeInto("Text5(3)", QStringLiteral("24"));
    typeInto("Text5(4)", QStringLiteral("20"));
    typeInto("Text5(16)", QStringLiteral("Kind"));  // a remark of evaluation 3 alone leaves its percentage
    click("Command4");  // a move writes what Save would write, the percentage with it
    EXPECT_EQ(stored(1, 102, QStringLiteral("TotalMeetings")).toString(), QStringLiteral("24"));
    EXPECT_EQ(stored(1, 102, QStringLiteral("AttendancePercent")).toString(), QStringLiteral("83.3%"));
    EXPECT_EQ(stored(2, 102, QStringLiteral("AttendancePercent")).toString(), QStringLiteral("50%"));
    EXPECT_EQ(stored(3, 102, QStringLiteral("GeneralRemarks")).toString(), QStringLiteral("Kind"));
    EXPECT_TRUE(stored(3, 102, QStringLiteral("AttendancePercent")).isNull());
    EXPECT_EQ(get<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("Asha"));
}

// Another copy of the program on the same file saves the student shown
// after this window read its rows: what this window's Save did not touch
// stays as the other copy wrote it.
TEST_F(PrimaryTest, TwoCopiesOnOneStudentKeepEachOthersEvaluations) {
    open(new Form20);
    go(QStringLiteral("3-A"));
    ASSERT_EQ(name(), QStringLiteral("Bela"));
    data::Database other;
    ASSERT_EQ(other.open(db.file(), QString::fromLatin1(settings::kDeliveredDatabasePassword)), data::OpenStatus::Ok);
    ASSERT_TRUE(other.exec(QStringLiteral("UPDATE PrimaryEva1 SET TotalMeetings = '24', TotalAttendance = '11', "
                                          "AttendancePercent = '45.8%' WHERE AdmNo = 102")));
    ASSERT_TRUE(other.exec(QStringLiteral("UPDATE PrimaryEva3 SET TotalMeetings = '20', TotalAttendance = '10', "
                                          "AttendancePercent = '50%' WHERE AdmNo = 102")));

    typeInto("Text5(8)", QStringLiteral("16"));  // evaluation 2's meetings and attendance
    typeInto("Text5(9)", QStringLiteral("12"));
    typeInto("Text5(16)", QStringLiteral("Kind"));  // evaluation 3's remark alone
    click("Command8");
    EXPECT_EQ(sink.last().text, QStringLiteral("Current record saved successfully."));
    EXPECT_EQ(stored(1, 102, QStringLiteral("TotalMeetings")).toString(), QStringLiteral("24"));
    EXPECT_EQ(stored(1, 102, QStringLiteral("TotalAttendance")).toString(), QStringLiteral("11"));
    EXPECT_EQ(stored(1, 102, QStringLiteral("AttendancePercent")).toString(), QStringLiteral("45.8%"));
    EXPECT_EQ(stored(2, 102, QStringLiteral("AttendancePercent")).toString(), QStringLiteral("75%"));
    EXPECT_EQ(stored(3, 102, QStringLiteral("GeneralRemarks")).toString(), QStringLiteral("Kind"));
    EXPECT_EQ(stored(3, 102, QStringLiteral("AttendancePercent")).toString(), QStringLiteral("50%"));
    EXPECT_EQ(stored(3, 102, QStringLiteral("TotalMeetings")).toString(), QStringLiteral("20"));

    // Save again with nothing typed: nothing of the other copy's is undone.
    ASSERT_TRUE(other.exec(QStringLiteral("UPDATE PrimaryEva2 SET TotalAttendance = '8', AttendancePercent = '50%' "
                                          "WHERE AdmNo = 102")));
    sink.clear();
    click("Command8");
    EXPECT_EQ(sink.last().text, QStringLiteral("Current record saved successfully."));
    EXPECT_EQ(stored(2, 102, QStringLiteral("TotalAttendance")).toString(), QStringLiteral("8"));
    EXPECT_EQ(stored(2, 102, QStringLiteral("AttendancePercent")).toString(), QStringLiteral("50%"));
    EXPECT_EQ(stored(1, 102, QStringLiteral("AttendancePercent")).toString(), QStringLiteral("45.8%"));
}

}  // namespace
}  // namespace quenlo::primary
