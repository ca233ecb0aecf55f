// A whole class of phone photos printed from a window on one core, as a
// school PC prints it: the window's event loop runs through the build and the
// photos' decoding, and the bar says how far the work truly is, to a screen
// reader too, where it hides nothing of the window.
#include "support/class_of_photos.h"
#include "documents/document_sink.h"
#include "ui/printout_delivery.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sched.h>

namespace quenlo::ui {
namespace {

constexpr int kStudents = 100;

// The processor this process runs on alone, for the length of a scope, as
// on a PC of one core: the picture threads are made then and take that one.
class OneCore {
public:
    OneCore() {
        sched_getaffinity(0, sizeof(all_), &all_);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    ~OneCore() { sched_setaffinity(0, sizeof(all_), &all_); }

private:
    cpu_set_t all_;
};

struct Seen {
    qint64 at;  // ms from the press
    int value, maximum;
    QString text;
};

// The window's thread, watched while the class is printed: the longest the
// event loop stood still, and the bar as it was painted and as ticks of the
// loop found it, with what an assistive tool reads of it.
struct PrintoutWatch : QObject {
    explicit PrintoutWatch(QWidget* window) : window_(window) {
        qApp->installEventFilter(this);
        tick_.setInterval(10);
        QObject::connect(&tick_, &QTimer::timeout, this, [this] {
            longestStill = std::max(longestStill, clock_.elapsed() - last_);
            last_ = clock_.elapsed();
            if (QProgressBar* bar = this->bar()) look(bar);
        });
        clock_.start();
        tick_.start();
    }
    ~PrintoutWatch() override { qApp->removeEventFilter(this); }

    // What was seen of the bar, what a screen reader reads of it, and what it covers.
    void look(QProgressBar* bar) {
        seen.push_back({clock_.elapsed(), bar->value(), bar->maximum(), bar->text()});
        if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(bar)) {
            readName = read->text(QAccessible::Name);
            QAccessibleValueInterface* value = read->valueInterface();
            readAtValue &= value && value->currentValue().toInt() == bar->value() &&
                           value->maximumValue().toInt() == bar->maximum();
            readValue = read->text(QAccessible::Value) + u' ' + read->text(QAccessible::Description);
        }
        // Covered by it, or cut off by what it took of the window.
        for (auto [control, area] : shownBefore_)
            if (control && control->visibleRegion().boundingRect() != area) hidden << control->objectName();
        const QRect at(bar->mapToGlobal(QPoint()), bar->size());
        for (QWidget* control : window_->findChildren<QWidget*>()) {
            if (!control->isVisible() || control == bar || control->isAncestorOf(bar) || bar->isAncestorOf(control) ||
                control->visibleRegion().isEmpty())
                continue;
            const QRect shown = control->visibleRegion().boundingRect();
            if (QRect(control->mapToGlobal(shown.topLeft()), shown.size()).intersects(at)) hidden << control->objectName();
        }
        hidden.removeDuplicates();
    }

    QProgressBar* bar() const { return window_->findChild<QProgressBar*>(QLatin1String(kPrintProgressName)); }
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint && target->objectName() == QLatin1String(kPrintProgressName))
            look(static_cast<QProgressBar*>(target));
        return false;
    }
    void restart() {
        shownBefore_.clear();
        for (QWidget* control : window_->findChildren<QWidget*>())
            if (control->isVisible()) shownBefore_.push_back({control, control->visibleRegion().boundingRect()});
        clock_.restart();
        last_ = 0;
        longestStill = 0;
        seen.clear();
    }
    qint64 elapsed() const { return clock_.elapsed(); }

    qint64 longestStill = 0;
    std::vector<Seen> seen;
    QString readName, readValue;
    bool readAtValue = true;
    QStringList hidden;

private:
    QWidget* window_;
    std::vector<std::pair<QPointer<QWidget>, QRect>> shownBefore_;
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
};

// The class's photos, made once for every printout of the program.
const QStringList& classPhotos() {
    static QTemporaryDir folder;
    static const QStringList photos = testing::writePhonePhotos(folder.path(), kStudents);
    return photos;
}

// A class of phone photos printed from a window whose Print All stands at its
// foot, on one core; the watch follows it from the press to the end.
struct ClassPrintout {
    enum class Owner { Alone, MainWindow, MainWindowWithMenus };
    explicit ClassPrintout(Owner kind) {
        const bool inMainWindow = kind != Owner::Alone;
        classPhotos();  // before the printout, not in it
        QWidget* form = new QWidget;
        form->setObjectName(QStringLiteral("Form4"));
        form->setFixedSize(480, 320);
        auto* printAll = new QPushButton(QStringLiteral("Print All [Table]"), form);
        printAll->setObjectName(QStringLiteral("Command6"));
        printAll->setGeometry(10, 320 - 34, 200, 30);  // at the foot, where the bar once stood
        if (inMainWindow) {
            main.setCentralWidget(form);
            if (kind == Owner::MainWindowWithMenus)
                for (const char* menu : {"Login", "Entry", "View-Print", "Setting"})
                    main.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
            main.resize(480, 320);  // the form fills it: a status bar would cut off its foot
            window = &main;
        } else {
            alone.reset(form);
            window = form;
        }
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        owner = form;
    }

    void print(PrintoutWatch& watch) {
        const documents::ScopedDocumentSink scope(sink);
        const OneCore core;
        watch.restart();
        EXPECT_TRUE(deliverPrintout(owner, QStringLiteral("Student Profiles - 9-A"),
                                    [](documents::WordReportWriter& w) { testing::writeClassOfPhotos(w, classPhotos()); }));
        took = watch.elapsed();
        ASSERT_EQ(sink->documents.size(), 1u);
    }

    QMainWindow main;
    std::unique_ptr<QWidget> alone;
    QWidget* window = nullptr;
    QWidget* owner = nullptr;
    std::shared_ptr<documents::RecordingDocumentSink> sink = std::make_shared<documents::RecordingDocumentSink>();
    qint64 took = 0;
};

// From the press to the document, the event loop never stands still for more
// than a moment: the window paints and answers the desktop throughout.
TEST(ClassPrintout, TheEventLoopRunsThroughTheBuildAndThePhotosDecoding) {
    ClassPrintout printout(ClassPrintout::Owner::Alone);
    PrintoutWatch watch(printout.window);
    printout.print(watch);
    std::printf("printout %lld ms, the event loop still for %lld ms at most\n", printout.took, watch.longestStill);
    EXPECT_LT(watch.longestStill, 500) << "of " << printout.took << " ms";
    EXPECT_FALSE(watch.seen.empty());
}

// The bar moves through the first three quarters of the work and is never
// full there, a screen reader reads its name and how far it is, and it covers
// no control of the window, a window of its own or a main window alike.
TEST(ClassPrintout, TheBarFollowsTheWorkIsReadAndHidesNoControl) {
    const std::pair<ClassPrintout::Owner, const char*> owners[] = {
        {ClassPrintout::Owner::Alone, "a window of its own"},
        {ClassPrintout::Owner::MainWindow, "a main window"},
        {ClassPrintout::Owner::MainWindowWithMenus, "a main window with menus"},
    };
    for (const auto& [kind, what] : owners) {
        SCOPED_TRACE(what);
        ClassPrintout printout(kind);
        PrintoutWatch watch(printout.window);
        printout.print(watch);
        ASSERT_FALSE(watch.seen.empty()) << "the bar was never seen";
        int lastQuarterValue[3] = {-1, -1, -1};
        for (const Seen& s : watch.seen) {
            const qint64 quarter = s.at * 4 / printout.took;
            if (quarter >= 3) continue;
            EXPECT_LT(s.value, s.maximum) << "full at " << s.at << " ms of " << printout.took << " ms: "
                                          << s.text.toStdString();
            lastQuarterValue[quarter] = std::max(lastQuarterValue[quarter], s.value);
        }
        for (int q = 0; q < 3; ++q) EXPECT_GE(lastQuarterValue[q], 0) << "not seen in quarter " << q + 1;
        EXPECT_LT(lastQuarterValue[0], lastQuarterValue[1]) << "it stood still";
        EXPECT_LT(lastQuarterValue[1], lastQuarterValue[2]) << "it stood still";
        EXPECT_EQ(watch.readName.toStdString(), "Printing");
        EXPECT_TRUE(watch.readAtValue) << "its value is read as it is";
        EXPECT_TRUE(watch.readValue.contains(QLatin1String(" of "))) << watch.readValue.toStdString();
        EXPECT_EQ(watch.hidden.join(u' ').toStdString(), "") << "controls under the bar";
        EXPECT_EQ(printout.window->findChild<QProgressBar*>(QLatin1String(kPrintProgressName)), nullptr);
        std::printf("%s: printout %lld ms, the bar seen %zu times;", what,
                    printout.took, watch.seen.size());
        // How full it was at each tenth of the work.
        for (size_t i = 0, tenth = 0; i < watch.seen.size(); ++i)
            if (watch.seen[i].at * 10 >= qint64(tenth) * printout.took) {
                std::printf(" %zu0%%: %d (%s)", tenth++, watch.seen[i].value * 100 / std::max(watch.seen[i].maximum, 1),
                            qPrintable(watch.seen[i].text));
            }
        std::printf("\n");
    }
}

}  // namespace
}  // namespace quenlo::ui
