#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace testing_support {

// Ends the test program when a step outlives its deadline: a step that blocks takes the event loop
// (and the test) with it, so only another thread can turn the freeze into a failure instead of a hang.
class Watchdog {
  public:
    Watchdog(std::chrono::seconds deadline, const char* what)
        : thread_([this, deadline, what] {
              std::unique_lock lock(mutex_);
              if (!woken_.wait_for(lock, deadline, [this] { return done_; })) {
                  std::fprintf(stderr, "%s stopped responding\n", what);
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        woken_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace testing_support
