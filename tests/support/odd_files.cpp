/*
 * Makes the odd files on disk and runs the watchdog thread that ends a test program stuck on one
 * of them.
 */
#include "support/odd_files.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace quenlo::testing {

std::vector<OddFileKind> oddFiles() {
    std::vector<OddFileKind> kinds{{OddFile::Fifo, "a FIFO"},
                                   {OddFile::LinkToDevZero, "a link to /dev/zero"},
                                   {OddFile::Directory, "a directory"}};
    if (::geteuid() != 0) kinds.push_back({OddFile::Unreadable, "a file that may not be read"});
    return kinds;
}

bool putOddFile(const QString& path, OddFile kind) {
    // A link is unlinked here without touching its target, so the recursive removal below meets
    // only a real directory.
    QFile::remove(path);
    QDir(path).removeRecursively();
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case OddFile::Fifo: return ::mkfifo(name.constData(), 0600) == 0;
    case OddFile::LinkToDevZero: return ::symlink("/dev/zero", name.constData()) == 0;
    case OddFile::Directory: return QDir().mkpath(path);
    case OddFile::Unreadable: {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(QByteArray(4096, '\xFF'));
        f.close();
        // The mode goes last, as the file must be open to writing until its bytes are in.
        return ::chmod(name.constData(), 0) == 0;
    }
    }
    return false;
}

HangGuard::HangGuard(QString what, int seconds) {
    watch_ = std::thread([this, what = std::move(what), seconds] {
        std::unique_lock lock(mutex_);
        // The predicate is tested before the wait, so a guard destroyed before this thread starts
        // is still noticed.
        if (done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) return;
        std::fprintf(stderr, "FAILED: %s did not end within %d s\n", qPrintable(what), seconds);
        std::fflush(stderr);
        // Skips destructors and exit handlers, which could wait on the stuck thread.
        std::_Exit(1);
    });
}

HangGuard::~HangGuard() {
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    // The thread uses the members, so it is woken and joined before they go.
    done_.notify_one();
    watch_.join();
}

}  // namespace quenlo::testing
