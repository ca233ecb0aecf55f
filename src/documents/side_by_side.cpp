#include "documents/side_by_side.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace quenlo::documents {
namespace {

std::atomic<int> threadLimit{0};

}  // namespace

void limitThreads(int threads) { threadLimit.store(std::max(0, threads)); }

void sideBySide(qsizetype count, int mostThreads, const std::function<void(qsizetype)>& work) {
    if (count <= 0) return;
    std::atomic<qsizetype> next{0};
    auto drain = [&] {
        for (qsizetype i; (i = next++) < count;) work(i);
    };
    const int limit = threadLimit.load();
    // The cores this process may run on, which a container or `taskset` may make fewer than the machine's.
    const qsizetype cores = std::max<qsizetype>(1, qsizetype(limit > 0 ? limit : QThread::idealThreadCount()));
    const qsizetype spare = std::min<qsizetype>({count, cores, qsizetype(std::max(1, mostThreads))}) - 1;
    std::vector<std::thread> threads;
    try {
        for (qsizetype t = 0; t < spare; ++t) threads.emplace_back(drain);
    } catch (const std::system_error&) {
        // No thread to spare: what is left runs here.
    }
    drain();
    for (std::thread& t : threads) t.join();
}

}  // namespace quenlo::documents
