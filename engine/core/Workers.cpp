/*
 * Runs jobs on a few threads that take them from one queue, oldest first.
 */
#include "engine/core/Workers.h"

namespace engine {
namespace {

constexpr std::size_t kThreads = 3;

}  // namespace

void Workers::add(std::function<void()> job) {
    // The thread list is not under the lock, so add must be called from one thread at a time.
    while (threads_.size() < kThreads)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    hasJobs_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        hasJobs_.wait(lock, stop, [this] { return !jobs_.empty(); });
        if (stop.stop_requested()) return;
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Lets others queue and take jobs while this one runs.
        lock.unlock();
        job();
    }
}

}  // namespace engine
