/*
 * Makes picture threads wait for memory and a core: a Decoding takes its share from one
 * process-wide Budget when constructed and gives it back when destroyed.
 */
#include "documents/decode_budget.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace quenlo::documents {
namespace {

class Budget {
public:
    void take(qint64 bytes) {
        std::unique_lock lock(mutex_);
        // With nothing running, a decoding always starts. Otherwise, with 400 MB in use, one of
        // 100 MB waits, since 500 exceeds the 448 allowed.
        freed_.wait(lock, [&] { return running_ == 0 || (running_ < cores_ && used_ + bytes <= kMostDecodingBytes); });
        ++running_;
        used_ += bytes;
    }
    void give(qint64 bytes) {
        {
            const std::lock_guard lock(mutex_);
            --running_;
            used_ -= bytes;
        }
        // Waiters need different amounts, so all are woken to test again.
        freed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    const int cores_ = std::max(1, QThread::idealThreadCount());
    int running_ = 0;
    qint64 used_ = 0;
};

Budget& budget() {
    static Budget b;
    return b;
}

}  // namespace

Decoding::Decoding(qint64 bytes) : bytes_(std::min(bytes, kMostDecodingBytes)) { budget().take(bytes_); }

Decoding::~Decoding() { budget().give(bytes_); }

}  // namespace quenlo::documents
