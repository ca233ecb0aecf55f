// Presses made on a real X display while a printout is built: the display
// queues them while no event loop runs, and Qt would deliver them after.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>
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

// Print pressed with the display's mouse, then three clicks and a Space while
// its 1.5 s build runs: one printout, then and later.
TEST(PrintoutInputOnX, PressesOfTheDisplayDuringTheBuildStartNoSecondPrintout) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) << "scripts/packages.sh installs xvfb";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "and xdotool";
    const VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb gave no display";

    QProcess window;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    window.setProcessEnvironment(env);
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

// Print All of a class of 100 phone photos pressed with the display's mouse,
// the window on one core as on a school PC: its event loop runs through the
// build and the photos, so that it paints and answers the desktop, and its bar
// moves through the first three quarters of the work and is never full there.
TEST(PrintoutInputOnX, AClassOfPhonePhotosPrintedOnOneCoreKeepsTheWindowAliveAndTheBarTrue) {
    const VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb gave no display";
    QProcess window;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    window.setProcessEnvironment(env);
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
    EXPECT_LT(still, 500) << "the event loop stood still, of " << took << " ms";
    EXPECT_EQ(said[5], "0") << "the bar was full before the last quarter of the work";
    const int first = said[7].toInt(), second = said[8].toInt(), third = said[9].toInt();
    EXPECT_GE(first, 0) << "the bar was not seen in the first quarter";
    EXPECT_LT(first, second) << "it stood still";
    EXPECT_LT(second, third) << "it stood still";
}

}  // namespace
