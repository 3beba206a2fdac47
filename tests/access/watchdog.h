#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace zrtest {

// Ends the test binary with a message when a question to the accessibility takes longer than
// its limit: a lookup that runs on forever fails the test instead of hanging it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit)
        : limit_(limit), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Asks `what` under the watch.
    template <typename Question> auto ask(const std::string& what, Question question) {
        {
            std::lock_guard lock(mutex_);
            asking_ = what;
            ++round_;
        }
        changed_.notify_all();
        auto answer = question();
        {
            std::lock_guard lock(mutex_);
            asking_.clear();
        }
        changed_.notify_all();
        return answer;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (asking_.empty()) {
                changed_.wait(lock);
                continue;
            }
            const long round = round_;
            if (!changed_.wait_for(lock, limit_,
                                   [&] { return done_ || round_ != round || asking_.empty(); })) {
                std::fprintf(stderr, "HANG: no answer within %lld ms to %s\n",
                             static_cast<long long>(limit_.count()), asking_.c_str());
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string asking_;
    long round_ = 0;
    bool done_ = false;
    std::thread thread_;
};

} // namespace zrtest
