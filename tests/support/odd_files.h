#pragma once
// What a school may find in the place of a picture file: a FIFO (opening it
// waits for a writer), a link to /dev/zero (reading it never ends), a
// directory and a file that may not be read. A test over them is guarded, so
// that a read that would wait for ever fails the test instead of the run.

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace quenlo::testing {

enum class OddFile { Fifo, LinkToDevZero, Directory, Unreadable };

struct OddFileKind {
    OddFile kind;
    const char* name;
};

// Every kind this user can make: a file that may not be read is left out for
// root, whom no file mode stops.
std::vector<OddFileKind> oddFiles();

// Puts that kind of file at `path`, in place of whatever stood there.
bool putOddFile(const QString& path, OddFile kind);

// Ends the test program, failed, when it is still alive `seconds` after this
// was made and before it was destroyed.
class HangGuard {
public:
    explicit HangGuard(QString what, int seconds = 60);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watch_;
};

}  // namespace quenlo::testing
