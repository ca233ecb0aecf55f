#include "pictures/decode_budget.h"

#include "pictures/jpeg_decoder.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <malloc.h>
#include <mutex>

namespace quenlo::pictures {
namespace {

// A heavy decoding (a progressive photo's coefficients, a BMP's whole image)
// waits for a core, so that those do not pile up in memory. A light one (a
// baseline phone photo: a few megabytes) waits part of its time for Qt's own
// threads to scale it, so counted as a core it left cores idle on a machine
// of two or four: there, twice the cores keep them busy, and four more than
// the cores is at least that. On eight, more than that only hold memory.
constexpr int kLightBeyondCores = 4;
// Well above a baseline phone photo's, below a progressive one's coefficients.
constexpr qint64 kHeavyBytes = qint64(28) << 20;
bool isHeavy(qint64 bytes) { return bytes > kHeavyBytes; }

class Budget {
public:
    void take(qint64 bytes) {
        const bool heavy = isHeavy(bytes);
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] {
            return running_ == 0 || (used_ + bytes <= kMostDecodingBytes &&
                                     (heavy ? heavy_ < cores_ : running_ - heavy_ < cores_ + kLightBeyondCores));
        });
        ++running_;
        heavy_ += heavy;
        used_ += bytes;
    }
    void give(qint64 bytes) {
        {
            const std::lock_guard lock(mutex_);
            --running_;
            heavy_ -= isHeavy(bytes);
            used_ -= bytes;
        }
        freed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    const int cores_ = std::max(1, QThread::idealThreadCount());
    int running_ = 0, heavy_ = 0;
    qint64 used_ = 0;
};

Budget& budget() {
    static Budget b;
    return b;
}

}  // namespace

Decoding::Decoding(qint64 bytes) : bytes_(std::min(bytes, kMostDecodingBytes)) { budget().take(bytes_); }

Decoding::~Decoding() { budget().give(bytes_); }

void giveBackFreedMemory() {
    // The slabs kept for the coefficients of the next photo, and, with one
    // malloc arena, freed pages, stay with the process until they are given
    // back. A trim costs its pages' faults when the next printout takes
    // them again, so a class of phone photos, which leaves little free, keeps them.
    constexpr size_t kWorthGivingBack = size_t(64) << 20;
    jpeg::giveBackFreeCoefficients();
    if (mallinfo2().fordblks > kWorthGivingBack) malloc_trim(0);
}

}  // namespace quenlo::pictures
