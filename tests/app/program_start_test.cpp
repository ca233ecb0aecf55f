// The program as a launcher starts it: a real process of the built program.
#include "support/scoped_desktop.h"

#include <QFile>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qt = quenlo::testing;

namespace quenlo::app {
namespace {

// The signals the process ignores, as the kernel has them.
quint64 ignoredSignals(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:")) return line.mid(7).trimmed().toULongLong(nullptr, 16);
    return 0;
}

bool runs(pid_t pid, const QString& program) {
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == program;
}

// A launcher's `trap '' CHLD` holds across exec: the kernel would then reap
// the desktop's opener itself, and its answer could not be read. The program
// sets SIGCHLD back as it starts.
TEST(ProgramStart, SigchldIgnoredByTheLauncherIsSetBack) {
    const qt::ScopedDesktop desktop;  // the program's home, settings and documents are the test's
    const QString program = QFile::decodeName(QUENLO_PROGRAM);
    const QByteArray path = QFile::encodeName(program);
    const quint64 sigchld = quint64(1) << (SIGCHLD - 1);
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGCHLD, SIG_IGN);
        ::execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    const bool started = QTest::qWaitFor([&] { return runs(pid, program); }, 10000);
    const bool setBack = started && QTest::qWaitFor([&] { return (ignoredSignals(pid) & sigchld) == 0; }, 5000);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(started);
    EXPECT_TRUE(setBack) << "SIGCHLD is still ignored";
}

}  // namespace
}  // namespace quenlo::app
