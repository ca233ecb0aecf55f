// Presses made on a real X display while a printout is built: the display
// queues them while no event loop runs, and Qt would deliver them after. And
// keys typed on into a form while a box comes unasked.
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <sched.h>

namespace {

// A display of its own, on a number the server chooses, for the test's length.
class VirtualDisplay {
public:
    VirtualDisplay() {
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        if (server_.waitForReadyRead(15000)) name_ = u':' + QString::fromLatin1(server_.readLine().trimmed());
    }
    ~VirtualDisplay() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    const QString& name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

// xdotool's command on the display, run to its end.
bool xdotool(const QString& display, const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(10000) && tool.exitCode() == 0;
}

// A window program of ours, to be started on the display as the desktop starts it.
void onDisplay(QProcess& window, const QString& display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    window.setProcessEnvironment(env);
}

// Print pressed with the display's mouse, then three clicks and a Space while
// its 1.5 s build runs: one printout, then and later.
TEST(PrintoutInputOnX, PressesOfTheDisplayDuringTheBuildStartNoSecondPrintout) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) << "scripts/packages.sh installs xvfb";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "and xdotool";
    const VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb gave no display";

    QProcess window;
    onDisplay(window, display.name());
    window.start(QStringLiteral(QUENLO_X_PRINT_WINDOW), QStringList());
    ASSERT_TRUE(window.waitForReadyRead(15000));
    const QList<QByteArray> ready = window.readLine().trimmed().split(' ');
    ASSERT_EQ(ready.size(), 3);
    ASSERT_EQ(ready[0], "ready");
    const QString x = QString::fromLatin1(ready[1]), y = QString::fromLatin1(ready[2]);

    ASSERT_TRUE(xdotool(display.name(), {QStringLiteral("mousemove"), x, y, QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(window.waitForReadyRead(5000));
    EXPECT_EQ(window.readLine().trimmed(), "build");
    QThread::msleep(300);  // well inside the build
    EXPECT_TRUE(xdotool(display.name(), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"),
                                         QStringLiteral("--delay"), QStringLiteral("100"), QStringLiteral("1")}));
    EXPECT_TRUE(xdotool(display.name(), {QStringLiteral("key"), QStringLiteral("space")}));
    QThread::msleep(3500);  // the build ends, and whatever was queued has its chance to act

    window.closeWriteChannel();
    ASSERT_TRUE(window.waitForFinished(15000));
    const QByteArray said = window.readAll();
    EXPECT_EQ(said.count("build"), 0) << said.constData();
    EXPECT_TRUE(said.contains("printouts 1")) << said.constData();
}

// A window manager on the display, for the length of a test: it, not the
// program, decides which window takes the keyboard.
class WindowManager {
public:
    explicit WindowManager(const QString& display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        manager_.setProcessEnvironment(env);
        manager_.start(QStringLiteral("openbox"), QStringList());
        started_ = manager_.waitForStarted(5000);
        QThread::msleep(1000);  // it takes the display over
    }
    ~WindowManager() {
        manager_.terminate();
        manager_.waitForFinished(5000);
    }
    bool runs() const { return started_ && manager_.state() == QProcess::Running; }

private:
    QProcess manager_;
    bool started_ = false;
};

// The clerk printed a class's profiles and types on: a roll number and Return
// into "Enter Roll No.", again and again. The opener fails 1 s after the window
// stopped waiting for it, in the middle of the typing. Every key typed reaches
// the form, and the box that names the saved document is still on screen
// after the typing, whole path and all; with a window manager or without, and
// where the desktop gives the box the keyboard all the same.
TEST(PrintoutInputOnX, TheBoxOfALateFailedOpenerTakesNoKeyTypedIntoTheForm) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) << "scripts/packages.sh installs xvfb";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "and xdotool";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) << "and openbox";
    const struct {
        const char* what;
        bool managed;
        bool focused;  // the box given the keyboard as soon as it is there
    } cases[] = {
        {"without a window manager", false, false},
        {"under openbox", true, false},
        {"under openbox, the box given the keyboard", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool managed = c.managed;
        const VirtualDisplay display;
        ASSERT_FALSE(display.name().isEmpty()) << "Xvfb gave no display";
        std::unique_ptr<WindowManager> manager;
        if (managed) {
            manager = std::make_unique<WindowManager>(display.name());
            ASSERT_TRUE(manager->runs());
        }
        QTemporaryDir pictures;
        pictures.setAutoRemove(!qEnvironmentVariableIsSet("QUENLO_KEEP_LATE_BOX"));
        const QString grab = pictures.filePath(QStringLiteral("box.png"));
        QProcess window;
        onDisplay(window, display.name());
        window.start(QStringLiteral(QUENLO_X_FORM_WINDOW), {grab});
        ASSERT_TRUE(window.waitForReadyRead(30000));
        const QList<QByteArray> ready = window.readLine().trimmed().split(' ');
        ASSERT_EQ(ready.size(), 5);
        ASSERT_EQ(ready[0], "ready");
        const QString printX = QString::fromLatin1(ready[1]), printY = QString::fromLatin1(ready[2]);
        const QString rollX = QString::fromLatin1(ready[3]), rollY = QString::fromLatin1(ready[4]);

        ASSERT_TRUE(xdotool(display.name(), {QStringLiteral("mousemove"), printX, printY, QStringLiteral("click"), QStringLiteral("1")}));
        ASSERT_TRUE(window.waitForReadyRead(5000));
        EXPECT_EQ(window.readLine().trimmed(), "build");
        ASSERT_TRUE(window.waitForReadyRead(30000));
        ASSERT_EQ(window.readLine().trimmed(), "delivered") << "the opener was still running at the wait's end";
        ASSERT_TRUE(xdotool(display.name(), {QStringLiteral("mousemove"), rollX, rollY, QStringLiteral("click"), QStringLiteral("1")}));
        // 3 s of roll numbers, the box coming after about one.
        QStringList typed;
        bool focused = false;
        for (int entry = 0; entry < 10; ++entry) {
            if (c.focused && !focused)
                focused = xdotool(display.name(), {QStringLiteral("search"), QStringLiteral("--name"),
                                                   QStringLiteral("^Attention$"), QStringLiteral("windowfocus")});
            typed << QString::number(101 + entry);
            EXPECT_TRUE(xdotool(display.name(), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                                                 typed.back()}));
            EXPECT_TRUE(xdotool(display.name(), {QStringLiteral("key"), QStringLiteral("Return")}));
        }
        EXPECT_TRUE(xdotool(display.name(), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                                             QStringLiteral("11")}));  // the next, not ended yet
        QThread::msleep(500);
        EXPECT_EQ(focused, c.focused);

        window.closeWriteChannel();
        ASSERT_TRUE(window.waitForFinished(15000));
        const QString said = QString::fromUtf8(window.readAll());
        const QStringList lines = said.split(u'\n');
        const auto line = [&lines](const char* start) {
            for (const QString& l : lines)
                if (l.startsWith(QLatin1String(start))) return l.mid(int(qstrlen(start)));
            return QString();
        };
        EXPECT_EQ(line("entered ").toStdString(), typed.join(u' ').toStdString()) << "every key reached the form";
        EXPECT_EQ(line("typing ").toStdString(), "11");
        const QString box = line("box after ");
        EXPECT_FALSE(box.isEmpty()) << "the box is gone: " << qPrintable(said);
        if (box.isEmpty()) continue;
        const int before = box.section(u' ', 0, 0).toInt();
        EXPECT_GT(before, 0) << "it came while the clerk typed";
        EXPECT_LT(before, typed.size()) << "and the clerk typed on after it came";
        EXPECT_TRUE(box.endsWith(QLatin1String("shown 1"))) << "it is still on screen";
        EXPECT_GT(QImage(grab).width(), 200) << "and paints";
        const QString kept = line("kept ");
        EXPECT_FALSE(kept.isEmpty()) << qPrintable(said);
        if (kept.isEmpty()) continue;
        const QString path = kept.section(u' ', 1);
        EXPECT_GT(kept.section(u' ', 0, 0).toLongLong(), 20000) << "the document with its photos";
        EXPECT_TRUE(path.endsWith(QLatin1String("/Quenlo/Student Profiles - 7-A.docx"))) << qPrintable(path);
        EXPECT_EQ(line("box text ").toStdString(),
                  ("The document was saved as|" + path + "|but no program on this computer could open it.").toStdString());
    }
}

// Print All of a class of 100 phone photos pressed with the display's mouse,
// the window on one core as on a school PC: its event loop runs through the
// build and the photos, so that it paints and answers the desktop, and its bar
// moves through the first three quarters of the work and is never full there.
TEST(PrintoutInputOnX, AClassOfPhonePhotosPrintedOnOneCoreKeepsTheWindowAliveAndTheBarTrue) {
    const VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb gave no display";
    QProcess window;
    onDisplay(window, display.name());
    window.start(QStringLiteral("taskset"), {QStringLiteral("-c"), QString::number(sched_getcpu()),
                                             QStringLiteral(QUENLO_X_CLASS_WINDOW), QStringLiteral("100")});
    ASSERT_TRUE(window.waitForReadyRead(60000)) << "the photos are made first";
    const QList<QByteArray> ready = window.readLine().trimmed().split(' ');
    ASSERT_EQ(ready.size(), 3);
    ASSERT_EQ(ready[0], "ready");
    ASSERT_TRUE(xdotool(display.name(), {QStringLiteral("mousemove"), QString::fromLatin1(ready[1]),
                                         QString::fromLatin1(ready[2]), QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(window.waitForReadyRead(120000));
    const QList<QByteArray> said = window.readLine().trimmed().split(' ');
    window.kill();
    window.waitForFinished(5000);
    ASSERT_EQ(said.size(), 12) << said.join(' ').constData();
    const qint64 took = said[1].toLongLong(), still = said[3].toLongLong();
    std::printf("%s\n", said.join(' ').constData());
    EXPECT_GT(took, 1000) << "a class of phone photos on one core";
    // Far below the 5 s after which a desktop offers to end the program; the
    // other processes a loaded machine runs on that core take their share too.
    EXPECT_LT(still, 1000) << "the event loop stood still, of " << took << " ms";
    EXPECT_EQ(said[5], "0") << "the bar was full before the last quarter of the work";
    const int first = said[7].toInt(), second = said[8].toInt(), third = said[9].toInt();
    EXPECT_GE(first, 0) << "the bar was not seen in the first quarter";
    EXPECT_LT(first, second) << "it stood still";
    EXPECT_LT(second, third) << "it stood still";
}

}  // namespace
