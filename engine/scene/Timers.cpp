/*
 * Counts one node's timers and fires them in two steps: advance reports those due, and fire runs
 * one later in the frame. The serial ties the steps together, so a timer cancelled and armed again
 * in between does not fire on its old report.
 */
#include "engine/scene/Timers.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

void Timers::arm(Callback callback, float seconds, bool repeats) {
    static std::uint64_t armings = 0;
    const auto armed = std::ranges::find(timers_, callback, &Timer::callback);
    if (armed == timers_.end()) {
        timers_.push_back({callback, ++armings, seconds, repeats, 0});
    } else if (armed->repeats) {
        armed->interval = seconds;
    }
}

void Timers::cancel(Callback callback) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.callback == callback; });
}

void Timers::cancelOneShots() {
    std::erase_if(timers_, [](const Timer& timer) { return !timer.repeats; });
}

void Timers::advance(Node& node, double seconds, std::vector<Due>& due) {
    for (Timer& timer : timers_) {
        timer.elapsed += seconds;
        // With interval 1, 0.9 elapsed and a step of 0.25, a repeating timer comes due and goes on
        // from 0.15.
        if (!hasElapsed(timer.elapsed, timer.interval)) continue;
        // The overshoot keeps a repeating timer on its beat; missed beats are not made up.
        timer.elapsed = std::min(timer.elapsed - timer.interval, seconds);
        due.push_back({&node, timer.callback, timer.serial});
    }
}

void Timers::fire(const Due& due) {
    const auto timer = std::ranges::find(timers_, due.serial, &Timer::serial);
    if (timer == timers_.end()) return;
    // A one-shot goes before its call, so that the callback can arm itself again; arm would
    // otherwise find it pending and do nothing.
    if (!timer->repeats) timers_.erase(timer);
    (due.node->*due.callback)();
}

}  // namespace engine
