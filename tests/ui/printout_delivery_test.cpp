// A printout through a real window and the desktop's sink, with an xdg-open of
// the test's own: what the clerk does meanwhile, the window while the opener
// runs, and an opener that answers only after the window stopped waiting.
#include "support/box_answerer.h"
#include "support/scoped_desktop.h"
#include "support/temp_folder.h"
#include "documents/word_report_writer.h"
#include "students/student_profile_printouts.h"
#include "ui/printout_delivery.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

namespace qt = quenlo::testing;

namespace quenlo::ui {
namespace {

using namespace std::chrono_literals;

const QString kName = QStringLiteral("Report Card - Asha Rani");

void writeCard(documents::WordReportWriter& w) {
    w.startDocument();
    w.typeText(QStringLiteral("Asha Rani"));
}

// A press of the button as the display hands one over: queued, delivered
// once an event loop runs.
void queueClick(QPushButton* button) {
    const QPointF at = QRectF(button->rect()).center(), global = button->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(button, new QMouseEvent(type, at, global, Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                             : Qt::NoButton,
                                                            Qt::NoModifier));
}

void queueSpace(QPushButton* button) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(button, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
}

// The window manager's close (Alt+F4, the title bar's cross).
void closeFromTheDesktop(QWidget* window) {
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(window, &close);
}

// A window with a Print button, as every screen that prints has one.
struct PrintWindow {
    PrintWindow() : print(new QPushButton(QStringLiteral("Print"), &window)) {
        window.resize(400, 200);
        print->setGeometry(20, 20, 100, 30);
        QObject::connect(print, &QPushButton::clicked, print, [this] {
            ++printouts;
            deliverPrintout(&window, kName, [this](documents::WordReportWriter& w) {
                if (during) during();
                writeCard(w);
            });
        });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    QPushButton* print;
    int printouts = 0;
    std::function<void()> during;  // in the first printout's build
};

// Presses of Print and of Space, and the desktop's close, while the document
// is built and while the opener is waited for, are the clerk's under the busy
// pointer: none of them acts, then or once the printout has ended.
TEST(PrintoutInput, NothingDoneUnderTheBusyPointerActsThenOrLater) {
    qt::ScopedDesktop desktop;
    qt::ScopedTempFolder temp;
    desktop.setOpener("echo started >> \"$HOME/openers\"\nsleep 1.5");
    const documents::ScopedDocumentSink scope(std::make_shared<documents::DesktopDocumentSink>());
    PrintWindow w;
    w.during = [&w] {
        w.during = nullptr;
        for (int press = 0; press < 3; ++press) queueClick(w.print);
        queueSpace(w.print);
        // Started now, due while the opener is waited for.
        QTimer::singleShot(500ms, w.print, [&w] { queueClick(w.print); });
        QTimer::singleShot(700ms, w.print, [&w] { queueSpace(w.print); });
        QTimer::singleShot(900ms, &w.window, [&w] { closeFromTheDesktop(&w.window); });
    };
    QTest::mouseClick(w.print, Qt::LeftButton);
    QTest::qWait(2500);  // whatever was queued has its chance to act
    EXPECT_EQ(w.printouts, 1);
    EXPECT_TRUE(w.window.isVisible()) << "the window was not closed";
    EXPECT_EQ(temp.entries().size(), 2) << qPrintable(temp.entries().join(u' '));  // the folder and the document
    QFile openers(desktop.home() + QStringLiteral("/openers"));
    ASSERT_TRUE(openers.open(QIODevice::ReadOnly));
    EXPECT_EQ(openers.readAll().count('\n'), 1) << "the opener was started once";

    // Once the printout has ended, the window takes the clerk's presses again.
    queueClick(w.print);
    QTest::qWait(200);
    EXPECT_EQ(w.printouts, 2);
}

// An assistive tool's action on a control, as the accessibility bridge calls it.
void actAccessibly(QWidget* control, const QString& action) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(action)) << qPrintable(action);
    face->actionInterface()->doAction(action);
}

// A screen reader's or an automation tool's presses on the window while the
// document is built, or while the opener is waited for, are the clerk's under
// the busy pointer: none acts, then or after the work (a press clicks 0.1 s
// later), while the windows can still be read. One printout, every check as it
// was; what the work itself shows in the window (another row, as a form's
// build may move to its first) stays, and is heard.
TEST(PrintoutInput, AnAssistiveToolsActionsDuringTheWorkActNeitherThenNorLater) {
    enum class When { Build, Wait };
    const struct {
        const char* what;
        When when;
        bool opener;  // the desktop's sink and an opener that takes 1.5 s; else handed on at once
    } cases[] = {
        {"in the build, the opener waited for", When::Build, true},
        {"while the opener is waited for", When::Wait, true},
        {"in the build, handed on at once", When::Build, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qt::ScopedDesktop desktop;
        qt::ScopedTempFolder temp;
        desktop.setOpener("echo started >> \"$HOME/openers\"\nsleep 1.5");
        const auto recording = std::make_shared<documents::RecordingDocumentSink>();
        const documents::ScopedDocumentSink scope(
            c.opener ? std::shared_ptr<documents::DocumentSink>(std::make_shared<documents::DesktopDocumentSink>())
                     : recording);
        PrintWindow w;
        auto* onRoll = new QCheckBox(QStringLiteral("On roll"), &w.window);
        auto* name = new QLineEdit(QStringLiteral("Asha Rani"), &w.window);
        onRoll->setGeometry(20, 60, 100, 20);
        name->setGeometry(20, 90, 150, 24);
        for (QWidget* control : std::initializer_list<QWidget*>{onRoll, name}) control->show();
        int changes = 0;
        QObject::connect(onRoll, &QCheckBox::toggled, onRoll, [&changes] { ++changes; });
        QObject::connect(onRoll, &QCheckBox::clicked, onRoll, [&changes] { ++changes; });
        auto* menu = new QMenu(&w.window);
        QAction* printItem = menu->addAction(QStringLiteral("Print"));
        int chosen = 0;
        QObject::connect(printItem, &QAction::triggered, printItem, [&chosen] { ++chosen; });
        int shown = 0;
        QObject::connect(name, &QLineEdit::textChanged, name, [&shown] { ++shown; });
        QString readName, readValue;
        const auto act = [&] {
            readName = QAccessible::queryAccessibleInterface(w.print)->text(QAccessible::Name);
            readValue = QAccessible::queryAccessibleInterface(name)->text(QAccessible::Value);
            actAccessibly(w.print, QAccessibleActionInterface::pressAction());
            actAccessibly(onRoll, QAccessibleActionInterface::toggleAction());
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu)->child(0);
            ASSERT_NE(item, nullptr);
            ASSERT_NE(item->actionInterface(), nullptr);
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        bool started = false;
        w.during = [&] {
            if (std::exchange(started, true)) return;
            name->setText(QStringLiteral("Ravi Kumar"));
            if (c.when == When::Build)
                act();
            else
                QTimer::singleShot(500ms, w.print, act);
        };
        QTest::mouseClick(w.print, Qt::LeftButton);
        QTest::qWait(2500);  // whatever was started has its chance to act
        EXPECT_EQ(w.printouts, 1);
        EXPECT_EQ(readName.toStdString(), "Print") << "the windows are read meanwhile";
        EXPECT_EQ(readValue.toStdString(), "Ravi Kumar");
        EXPECT_FALSE(onRoll->isChecked());
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(chosen, 0) << "the menu's Print";
        EXPECT_EQ(name->text().toStdString(), "Ravi Kumar");
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(w.print->isDown());
        if (c.opener) {
            QFile openers(desktop.home() + QStringLiteral("/openers"));
            ASSERT_TRUE(openers.open(QIODevice::ReadOnly));
            EXPECT_EQ(openers.readAll().count('\n'), 1) << "the opener was started once";
        } else {
            EXPECT_EQ(recording->documents.size(), 1u);
        }

        // Once the work has ended, the tool's press prints again.
        actAccessibly(w.print, QAccessibleActionInterface::pressAction());
        QTest::qWait(c.opener ? 2500 : 300);
        EXPECT_EQ(w.printouts, 2);
    }
}

// A printout asked for while another is made, whichever way it came, is
// refused: one document, and the first still handed on.
TEST(PrintoutInput, APrintoutAskedForWhileAnotherIsMadeIsRefused) {
    const auto recording = std::make_shared<documents::RecordingDocumentSink>();
    const documents::ScopedDocumentSink scope(recording);
    QWidget window;
    bool nested = true;
    EXPECT_TRUE(deliverPrintout(&window, kName, [&](documents::WordReportWriter& w) {
        nested = deliverPrintout(&window, QStringLiteral("Second"), writeCard);
        writeCard(w);
    }));
    EXPECT_FALSE(nested);
    ASSERT_EQ(recording->documents.size(), 1u);
    EXPECT_EQ(recording->documents[0].fileName.toStdString(), kName.toStdString() + ".docx");
}

// While the opener is waited for, the window's event loop runs: it paints and
// answers, and a document of a whole class shows how far it has come while it is built.
TEST(PrintoutInput, TheWindowPaintsWhileTheOpenerIsWaitedForAndShowsHowFarAClassHasCome) {
    qt::ScopedDesktop desktop;
    qt::ScopedTempFolder temp;
    desktop.setOpener("exec sleep 30");  // it waits for the word processor
    const documents::ScopedDocumentSink scope(std::make_shared<documents::DesktopDocumentSink>());
    PrintWindow w;
    // The texts the bar showed as it was painted, whenever it was.
    QStringList shown;
    struct PaintWatch : QObject {
        explicit PaintWatch(QStringList& shown) : shown_(shown) {}
        bool eventFilter(QObject* target, QEvent* event) override {
            if (event->type() == QEvent::Paint && target->objectName() == QLatin1String(kPrintProgressName))
                shown_ << static_cast<QProgressBar*>(target)->text();
            return false;
        }
        QStringList& shown_;
    } paints(shown);
    qApp->installEventFilter(&paints);

    QElapsedTimer clock;
    std::chrono::milliseconds longestStill{0};
    int ticks = 0;
    QTimer tick;
    tick.setInterval(20);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        if (clock.isValid()) longestStill = std::max(longestStill, std::chrono::milliseconds(clock.restart()));
        ++ticks;
    });
    tick.start();
    clock.start();
    const auto start = std::chrono::steady_clock::now();
    QVector<documents::StudentValues> students(3);
    for (int i = 0; i < 3; ++i) students[i].name = QStringLiteral("Student %1").arg(i + 1);
    const bool opened = deliverPrintout(&w.window, QStringLiteral("Student Profiles - 7-A"),
                                        [&students](documents::WordReportWriter& w) {
                                            students::writeClassProfiles(w, students, documents::SchoolInfo{});
                                        });
    const auto waited = std::chrono::steady_clock::now() - start;
    if (clock.isValid()) longestStill = std::max(longestStill, std::chrono::milliseconds(clock.restart()));
    qApp->removeEventFilter(&paints);
    EXPECT_TRUE(opened);
    EXPECT_GE(waited, documents::kOpenerPatience) << "the opener was waited for";
    EXPECT_LT(longestStill, 500ms) << "the event loop stood still";
    EXPECT_GT(ticks, 50);
    EXPECT_EQ(shown.value(0).toStdString(), "Student 1 of 3");
    EXPECT_EQ(shown.value(shown.size() - 1).toStdString(), "Student 3 of 3");
    EXPECT_EQ(w.window.findChild<QProgressBar*>(QLatin1String(kPrintProgressName)), nullptr)
        << "the bar goes once the document is handed on";
    EXPECT_TRUE(desktop.openerRuns()) << "it is left to run";
}

// An opener that answers only after the window stopped waiting is watched to
// its end: one that fails leaves the document whole in the documents folder,
// and the clerk gets the box an opener that failed at once brings; one that
// opened brings none. One killed then (with its session) says nothing.
TEST(PrintoutInput, AnOpenerThatFailsAfterTheWaitBringsTheBoxOfOneThatFailedAtOnce) {
    const struct {
        const char* what;
        QByteArray script;
        bool box;
    } cases[] = {
        {"it finds no program after 5 s", "sleep 5\nexit 3", true},
        {"it opens after 4 s", "sleep 4\nexit 0", false},
        {"it is killed after 4 s", "sleep 4\nkill -9 $$", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qt::ScopedDesktop desktop;
        qt::ScopedTempFolder temp;
        desktop.setOpener(c.script);
        const documents::ScopedDocumentSink scope(std::make_shared<documents::DesktopDocumentSink>());
        PrintWindow w;
        qt::BoxAnswerer answerer(QMessageBox::Ok);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(deliverPrintout(&w.window, kName, writeCard)) << "it was still running at the wait's end";
        EXPECT_FALSE(answerer.seen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answerer.seen || !desktop.openerRuns(); }, 10000));
        // A box comes from the event loop once the opener's end is seen; none may come a moment later.
        EXPECT_EQ(QTest::qWaitFor([&] { return answerer.seen; }, c.box ? 5000 : 500), c.box);
        const auto boxAt = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(answerer.seen, c.box);
        const QString path = desktop.documents() + QStringLiteral("/Quenlo/") + kName + QStringLiteral(".docx");
        if (!c.box) {
            EXPECT_EQ(desktop.documentEntries(), QStringList()) << "nothing is saved again";
            continue;
        }
        EXPECT_LT(boxAt, 8s) << "the box comes within moments of the answer";
        EXPECT_FALSE(answerer.modal) << "it comes unasked: the window takes the clerk's keys meanwhile";
        EXPECT_FALSE(answerer.active) << "nor does it take the keyboard";
        EXPECT_TRUE(QTest::qWaitFor([] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(window)) return false;
            return true;
        })) << "answered, it goes";
        EXPECT_EQ(answerer.title.toStdString(), "Attention");
        EXPECT_EQ(answerer.text.toStdString(), "The document was saved as\n" + path.toStdString() +
                                                   "\nbut no program on this computer could open it.");
        const QStringList written = temp.entries();
        ASSERT_EQ(written.size(), 2) << qPrintable(written.join(u' '));
        QFile first(temp.path() + u'/' + written.back()), kept(path);
        ASSERT_TRUE(first.open(QIODevice::ReadOnly));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        const QByteArray bytes = kept.readAll();
        EXPECT_GT(bytes.size(), 1000);
        EXPECT_TRUE(bytes == first.readAll()) << "the document is there whole";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

}  // namespace
}  // namespace quenlo::ui
