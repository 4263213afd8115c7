#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <ctime>

// What a window costs while the seller does nothing: the CPU the process spends while the event
// loop runs.
namespace bench_support {

inline double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Lets the event loop run for `seconds` of wall time; returns the CPU time the process spent.
inline double cpuWhileIdle(double seconds) {
    const double before = processCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    return processCpuSeconds() - before;
}

// Waits until no background work is left (at most a minute), so that one measurement does not
// pay for the last one.
inline void settle() {
    QElapsedTimer waited;
    waited.start();
    while (cpuWhileIdle(0.2) > 0.01 && waited.elapsed() < 60'000) {
    }
}

}  // namespace bench_support
