// How many pictures the decode budget lets decode at once.
#include "pictures/decode_budget.h"

#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace quenlo::pictures;

namespace {

constexpr qint64 mib(double m) { return qint64(m * (1 << 20)); }

// The most decodings of `bytes` each that held their shares at once, of `count` started together.
int mostAtOnce(qint64 bytes, int count, int hopedFor) {
    std::mutex mutex;
    std::condition_variable changed;
    int inside = 0, most = 0;
    std::vector<std::thread> decodings;
    for (int i = 0; i < count; ++i)
        decodings.emplace_back([&] {
            const Decoding share(bytes);
            std::unique_lock lock(mutex);
            most = std::max(most, ++inside);
            changed.notify_all();
            // Held until as many as hoped for are in, or long enough to tell that no more come.
            changed.wait_for(lock, std::chrono::seconds(5), [&] { return most >= hopedFor; });
            --inside;
        });
    for (std::thread& d : decodings) d.join();
    return most;
}

}  // namespace

// Measured through the windows, decodings of a progressive 3000 x 4000 photo in
// full colour resolution estimated at 71.1 and 74.2 MB (at two sizes shown)
// took the program 72.6 and 75.2 MB, alone and several at once; six at once
// took it to 502-504 MB. Five decode at once on eight cores, and a sixth
// waits for the memory, not for a core.
TEST(DecodeBudget, FiveProgressiveFullColourPhotosDecodeAtOnceAndASixthWaits) {
    const struct {
        const char* what;
        double estimated, held;
    } photos[] = {{"estimated at 71.1 MB", 71.1, 72.6}, {"estimated at 74.2 MB", 74.2, 75.2}};
    for (const auto& photo : photos) {
        SCOPED_TRACE(photo.what);
        EXPECT_LE(5 * mib(photo.estimated), kMostDecodingBytes);
        EXPECT_GT(6 * mib(photo.estimated), kMostDecodingBytes);
        // What five hold, beside what the program holds and the document with its package.
        EXPECT_LE(kHeldBesidesDecodings + mib(40) + 5 * mib(photo.held), kMostProgramBytes);
        if (QThread::idealThreadCount() < 6) continue;  // else the sixth waits for a core
        EXPECT_EQ(mostAtOnce(mib(photo.estimated), 6, 5), 5);
    }
    if (QThread::idealThreadCount() < 6) GTEST_SKIP() << "fewer than six cores: the cores bound the decodings";
}
