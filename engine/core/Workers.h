#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads that work ahead of the main one. They start with the first job; jobs not begun by the end are
// dropped. A job must leave the rest of the engine alone, and must not throw.
class Workers {
public:
    void add(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any hasJobs_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;  // last, so that they end first
};

}  // namespace engine
