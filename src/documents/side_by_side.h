#pragma once
// Work of many independent items spread over the machine's cores. Each item
// writes only its own result, so what comes out never depends on the threads.

#include <QtGlobal>
#include <functional>

namespace quenlo::documents {

// Runs work(i) for every i below count on at most `mostThreads` threads, this
// one among them, and returns when all are done. Without a thread to spare,
// everything runs here.
void sideBySide(qsizetype count, int mostThreads, const std::function<void(qsizetype)>& work);

// At most `threads` threads for every later run (0: as many as the machine
// has cores), so that a test can compare one thread with many.
void limitThreads(int threads);

}  // namespace quenlo::documents
