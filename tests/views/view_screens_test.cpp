/*
 * Drives the three mark windows as a user would, choosing a class, moving between students,
 * searching and printing, and checks the labels, boxes, messages and documents that result. The
 * windows share their behaviour but not their control names, so each test loops over kCases and
 * builds a fresh window per entry through makeForm(). Messages and printed documents collect in
 * fixture members that outlive a window, which is why the loops clear them before they rely on
 * them.
 */
#include "views/screens/marks_view_screen.h"

#include "data/data_control.h"
#include "documents/docx_probe.h"
#include "marks/marks_fixture.h"
#include "support/layout_check.h"

#include <QLabel>
#include <QToolButton>

namespace quenlo::views {
namespace {

using quenlo::testing::cellOf;
using quenlo::testing::children;
using quenlo::testing::textOf;

class ViewScreensTest : public marks::testing::MarksTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(db.db().exec("UPDATE Settings SET SchoolName = 'Green Valley School', SessionY = '2024-25', "
                                 "ExamIncharge = 'K. Roy', Principal = 'R. Sen'"));
        // Rolls run against the order of insertion: Asha is added first with roll 2, Bela second
        // with roll 1. A window that starts on Bela must therefore be ordering by roll.
        addStudent(QStringLiteral("Asha"), QStringLiteral("6-A"), 601, 2);
        addStudent(QStringLiteral("Bela"), QStringLiteral("6-A"), 602, 1);
        addStudent(QStringLiteral("Chand"), QStringLiteral("6-A"), 603, 3);
        // Dev is the only student of 9-A. He shows whether moving past the end of 6-A leaves the
        // class, and what a second Go replaces.
        addStudent(QStringLiteral("Dev"), QStringLiteral("9-A"), 901, 1);
        setClassDetail("6-A", "Subject3", "--");  // an unused slot in the middle
        setClassDetail("9-A", "Subject1", "Bengali");
        setClassDetail("9-A", "Subject6", "Computer");
        setClassDetail("9-A", "FA1MM", 50);
        // The marks belong to Bela alone, so a box still showing them for another student has not
        // been refreshed.
        ASSERT_TRUE(db.db().exec("UPDATE OriginalMarks SET FA1Sub1Total = 32.5, SA2GTotal = 250 WHERE AdmNo = 602"));
        ASSERT_TRUE(db.db().exec("UPDATE ConvertedMarks SET FA1Sub1 = 72.5, Sub4Overall = 85, OverallGTotal = 61.25 "
                                 "WHERE AdmNo = 602"));
        ASSERT_TRUE(db.db().exec("UPDATE Grades SET FA1Sub1 = 'B1', Sub4Overall = '--', OverallGTotal = 'C1' "
                                 "WHERE AdmNo = 602"));
    }
    template <class F>
    std::unique_ptr<F> open() {
        auto f = std::make_unique<F>();
        showActive(f.get());
        return f;
    }
    // Binds the window to a class; navigation, search and printing in the tests come after this.
    void go(QWidget* f, const QString& cls) {
        typeInto(f, "Combo1", cls);
        click(f, "Command9");
    }
    QString label(QWidget* f, const char* name) { return get<QLabel>(f, name)->text(); }
    QString box(QWidget* f, const char* name) { return get<QLineEdit>(f, name)->text(); }
    void press(QWidget* f, const char* button) { QTest::mouseClick(get<QToolButton>(f, button), Qt::LeftButton); }
    // Reads back the newest printout. The emptiness check comes first because back() on an empty
    // list is undefined, and it uses EXPECT since the function returns a value.
    quenlo::testing::Docx lastDocument() {
        EXPECT_FALSE(documents->documents.empty());
        if (documents->documents.empty()) return {};
        const QByteArray bytes = documents->documents.back().bytes;
        quenlo::testing::expectValid(bytes);
        return *quenlo::testing::readDocx(bytes);
    }
    // Reads the first table only, which is the marks table of the first printed student, with the
    // header at index 0.
    QStringList firstColumn(const quenlo::testing::Docx& d) {
        const QDomElement table = children(d.body(), QStringLiteral("w:tbl")).value(0);
        QStringList out;
        const int rows = int(children(table, QStringLiteral("w:tr")).size());
        for (int r = 1; r <= rows; ++r) out << textOf(cellOf(table, r, 1));
        return out;
    }
};

// The same behaviour on all three windows, with each window's own names.
struct ViewCase {
    const char* form;
    const char* admNo;     // the label bound to AdmNo
    const char* firstBox;  // slot 1 of the first column
    const char* firstValue;
    const char* lastTotal;  // the total box of the last column
    const char* lastTotalValue;
    const char* firstCaption;  // after Go for 6-A
    const char* printCurrent;
    const char* printAll;
    const char* title;
};
const ViewCase kCases[] = {
    {"Form38", "Label1(23)", "Text1(1)", "32.5", "Text1(48)", "250", "FA - 1\n[40]", "Command4", "Command8",
     "CONSOLIDATED ORIGINAL MARKS"},
    {"Form39", "Label1(27)", "Text1(1)", "72.5", "Text1(88)", "61.25", "FA-1\n[100]", "Command4", "Command1",
     "CONSOLIDATED CONVERTED MARKS"},
    {"Form40", "Label1(27)", "Text1(1)", "B1", "Text1(88)", "C1", "FA 1", "Command4", "Command1",
     "SCHOLASTIC GRADES"},
};

// Any name other than the first two gives Form40, so a new entry in kCases needs its own branch
// here.
std::unique_ptr<QWidget> makeForm(const QString& name) {
    if (name == QLatin1String("Form38")) return std::make_unique<Form38>();
    if (name == QLatin1String("Form39")) return std::make_unique<Form39>();
    return std::make_unique<Form40>();
}

TEST_F(ViewScreensTest, GoBindsTheFirstStudentAndNavigationStaysInsideTheClass) {
    for (const ViewCase& c : kCases) {
        SCOPED_TRACE(c.form);
        // The sink is shared by the three windows, and the later check expects exactly one
        // message.
        sink.clear();
        auto f = makeForm(QString::fromLatin1(c.form));
        showActive(f.get());
        // Boxes and print buttons stay hidden until Go has found a class.
        EXPECT_FALSE(get<QLineEdit>(f.get(), c.firstBox)->isVisible());
        EXPECT_FALSE(get<QPushButton>(f.get(), c.printAll)->isVisible());
        // The list starts with 10-A, which comes before 6-A when compared as text.
        EXPECT_EQ(get<QComboBox>(f.get(), "Combo1")->itemText(0), "10-A");
        go(f.get(), "6-A");
        EXPECT_TRUE(sink.shown().isEmpty());
        EXPECT_EQ(label(f.get(), "Label1(12)"), "Bela") << "roll 1 first";
        EXPECT_EQ(label(f.get(), c.admNo), "602");
        EXPECT_EQ(label(f.get(), "Label1(10)"), "1");
        EXPECT_EQ(label(f.get(), "Label1(1)"), "Hindi");
        // On screen the unused slot keeps its label and shows "--", whereas the printed table
        // drops the row.
        EXPECT_EQ(label(f.get(), "Label1(3)"), "--");
        EXPECT_EQ(label(f.get(), "Label1(13)"), c.firstCaption);
        EXPECT_EQ(box(f.get(), c.firstBox), c.firstValue) << "as stored";
        EXPECT_EQ(box(f.get(), c.lastTotal), c.lastTotalValue);
        EXPECT_TRUE(get<QLineEdit>(f.get(), c.firstBox)->isReadOnly());
        EXPECT_TRUE(get<QPushButton>(f.get(), c.printCurrent)->isVisible());
        if (QString::fromLatin1(c.form) != QLatin1String("Form38")) {
            EXPECT_FALSE(get<QLineEdit>(f.get(), "Text1(0)")->isVisible()) << "Overall is never shown";
        }

        // Bela is already the first student, so Previous must leave her in place.
        press(f.get(), "Previous");
        EXPECT_EQ(label(f.get(), "Label1(12)"), "Bela");
        press(f.get(), "Last");
        // Next after Last must stay on Chand and not run on to Dev in 9-A.
        press(f.get(), "Next");
        EXPECT_EQ(label(f.get(), "Label1(12)"), "Chand");
        EXPECT_NE(box(f.get(), c.firstBox), c.firstValue);

        // The search goes by roll number and covers the whole class: roll 2 is Asha, who lies
        // before the current student Chand.
        typeKeys(f.get(), "Text3", "2");
        click(f.get(), "Command2");
        EXPECT_EQ(label(f.get(), "Label1(12)"), "Asha");
        EXPECT_TRUE(sink.shown().isEmpty());
        typeKeys(f.get(), "Text3", "9");
        click(f.get(), "Command2");
        EXPECT_EQ(texts(), QStringList({"Record not found."}));
        // A failed search does not stay on Asha but returns to the first student.
        EXPECT_EQ(label(f.get(), "Label1(12)"), "Bela");
        quenlo::testing::grabScreen(f.get(), QString::fromLatin1(c.form));
        quenlo::testing::expectControlsInside(f.get());
    }
}

TEST_F(ViewScreensTest, ASecondGoLeavesNothingOfTheFirstClass) {
    for (const ViewCase& c : kCases) {
        SCOPED_TRACE(c.form);
        sink.clear();
        auto f = makeForm(QString::fromLatin1(c.form));
        showActive(f.get());
        go(f.get(), "6-A");
        go(f.get(), "9-A");
        EXPECT_EQ(label(f.get(), "Label1(12)"), "Dev");
        EXPECT_EQ(label(f.get(), "Label1(1)"), "Bengali");
        // Slot 3 was "--" for 6-A and has a subject in 9-A, so this label shows that the old
        // caption was replaced.
        EXPECT_EQ(label(f.get(), "Label1(3)"), "Science");
        EXPECT_EQ(label(f.get(), "Label1(6)"), "Computer");
        EXPECT_NE(box(f.get(), c.firstBox), c.firstValue);
        // Only Form38 takes the maxima in its captions from the class, so FA1MM = 50 is visible
        // there alone.
        if (QString::fromLatin1(c.form) == QLatin1String("Form38")) {
            EXPECT_EQ(label(f.get(), "Label1(13)"), "FA - 1\n[50]");
        }
        // A class without students must report itself and also clear the window. Text and
        // visibility are checked apart, because a hidden label could still hold the caption of
        // 9-A.
        go(f.get(), "7-A");
        EXPECT_EQ(texts(), QStringList({"No student record found for the Class : 7-A"}));
        EXPECT_FALSE(get<QLabel>(f.get(), "Label1(1)")->isVisible());
        EXPECT_EQ(label(f.get(), "Label1(1)"), "") << "no caption of the previous class";
        EXPECT_FALSE(get<QPushButton>(f.get(), c.printAll)->isVisible());
    }
}

TEST_F(ViewScreensTest, PrintingWritesNothingAndLeavesTheWindowAsEachPrintoutSays) {
    // Read before any window opens and compared after all three have printed, so a write by any of
    // them would show.
    const QVariant before = stored("ConvertedMarks", 602, QStringLiteral("FA1Sub1"));
    for (const ViewCase& c : kCases) {
        SCOPED_TRACE(c.form);
        // Without this, a print that produced nothing would go unnoticed, as lastDocument() would
        // return the previous window's printout.
        documents->documents.clear();
        auto f = makeForm(QString::fromLatin1(c.form));
        showActive(f.get());
        go(f.get(), "6-A");
        // Moving off the first student makes the two printouts distinguishable: printing the
        // current one stays on Chand, printing all ends on Bela.
        press(f.get(), "Last");
        click(f.get(), c.printCurrent);
        quenlo::testing::Docx current = lastDocument();
        EXPECT_EQ(label(f.get(), "Label1(12)"), "Chand") << "the current student stays";
        EXPECT_EQ(children(current.body(), QStringLiteral("w:tbl")).size(), 2);
        EXPECT_TRUE(quenlo::testing::paragraphTexts(current.body()).join(u'|').contains(QString::fromLatin1(c.title)));
        // Skips the header and takes the four subjects before the total; slot 3 is missing as it
        // is "--".
        EXPECT_EQ(firstColumn(current).mid(1, 4), QStringList({"Hindi", "English", "Soc. Sci.", "Maths"}));

        click(f.get(), c.printAll);
        quenlo::testing::Docx all = lastDocument();
        // Two tables per student, marks and signatures, make 6 for the class.
        EXPECT_EQ(children(all.body(), QStringLiteral("w:tbl")).size(), 6) << "three students";
        EXPECT_EQ(label(f.get(), "Label1(12)"), "Bela") << "back on the first student";
    }
    EXPECT_EQ(stored("ConvertedMarks", 602, QStringLiteral("FA1Sub1")), before);
    EXPECT_TRUE(sink.shown().isEmpty());
}

}  // namespace
}  // namespace quenlo::views
