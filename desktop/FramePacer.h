#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace desktop {

// Keeps frames to their interval whether or not the display does.
class FramePacer {
public:
    explicit FramePacer(double interval) : interval_(interval) {}

    // Sleeps until the next frame is due, and returns the seconds of game time that it covers.
    double waitForFrame() {
        due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(interval_), Clock::now());
        std::this_thread::sleep_until(due_);
        const Seconds passed = due_ - std::exchange(previous_, due_);
        return std::min(passed, kLongestStep).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    // After a stall the game goes on from where it was, so that no animation is skipped.
    static constexpr Seconds kLongestStep{0.05};

    Seconds interval_;
    Clock::time_point due_ = Clock::now();
    Clock::time_point previous_ = due_;
};

}  // namespace desktop
