#pragma once
// A desktop of the test's own, so that no test reaches the user's home: HOME,
// its documents folder and its configuration in a temporary folder, and a PATH
// of one folder of its own, where a test puts the xdg-open it wants (or none).
// Its opener's scripts write their pid beside them; whatever it left running
// is ended with the test. Made before a ScopedTempFolder, so that the home is
// not in the temporary folder the sink writes in.

#include "support/temp_folder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>
#include <vector>

namespace quenlo::testing {

class ScopedDesktop {
public:
    ScopedDesktop() {
        const QString home = folder_.path();
        QDir(home).mkpath(QStringLiteral(".config"));
        QDir(home).mkpath(QStringLiteral("bin"));
        set("HOME", home);
        set("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
        set("XDG_DOCUMENTS_DIR", documents());
        set("PATH", bin());
    }
    ~ScopedDesktop() {
        endOpener();
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second.isNull())
                qunsetenv(it->first);
            else
                qputenv(it->first, it->second);
        }
    }
    ScopedDesktop(const ScopedDesktop&) = delete;
    ScopedDesktop& operator=(const ScopedDesktop&) = delete;

    QString home() const { return folder_.path(); }
    QString documents() const { return home() + QStringLiteral("/Documents"); }
    QString bin() const { return home() + QStringLiteral("/bin"); }
    QString pidFile() const { return home() + QStringLiteral("/opener.pid"); }

    QString givenFile() const { return home() + QStringLiteral("/opener.given"); }

    // An xdg-open on the PATH that runs `script` (sh) with the file as $1,
    // after noting its pid and the file it was given; an empty script takes it off.
    void setOpener(const QByteArray& script) {
        const QString path = bin() + QStringLiteral("/xdg-open");
        QFile::remove(path);
        if (script.isEmpty()) return;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\nPATH=/usr/bin:/bin\necho $$ > '" + QFile::encodeName(pidFile()) +
                   "'\nprintf '%s' \"$1\" > '" + QFile::encodeName(givenFile()) + "'\n" + script + '\n');
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The file the last opener was given.
    QString given() const {
        QFile file(givenFile());
        return file.open(QIODevice::ReadOnly) ? QFile::decodeName(file.readAll()) : QString();
    }

    // The pid of the last opener started, 0 before one wrote it.
    pid_t openerPid() const {
        QFile file(pidFile());
        return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toLong()) : 0;
    }

    // True while the last opener started still runs, leading its session as
    // the sink starts it; false once it ended, a zombie included.
    bool openerRuns() const {
        const pid_t pid = openerPid();
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) return false;
        const QByteArray line = stat.readAll();
        // "pid (name) state parent group session ..."
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 3 && fields[0] != "Z" && fields[3].toLong() == pid;
    }

    // Ends the opener's session where it still runs and waits, within `bound`,
    // for it to be gone: false while something still holds it, as a zombie.
    // The program reaps it from its event loop, which runs meanwhile.
    bool endOpener(std::chrono::milliseconds bound = std::chrono::seconds(5)) const {
        const pid_t pid = openerPid();
        if (pid <= 0) return true;
        if (openerRuns()) ::kill(-pid, SIGKILL);
        const auto until = std::chrono::steady_clock::now() + bound;
        while (::kill(pid, 0) == 0) {
            if (std::chrono::steady_clock::now() > until) return false;
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Every file and folder under the documents folder, by its path below it.
    QStringList documentEntries() const { return entriesUnder(documents()); }

private:
    void set(const char* name, const QString& value) {
        saved_.emplace_back(name, qgetenv(name));
        qputenv(name, QFile::encodeName(value));
    }

    QTemporaryDir folder_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

}  // namespace quenlo::testing
