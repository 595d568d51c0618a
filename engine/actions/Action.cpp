/*
 * Drives an action's life: start() resets it, each advance() runs one step, and an interval turns
 * the elapsed time into eased progress.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

void Action::start(Node& target) {
    target_ = &target;
    elapsed_ = 0;
    isRunning_ = true;
    onStart();
}

double Action::advance(double seconds) {
    if (!isRunning()) return seconds;
    elapsed_ += seconds;
    if (!step(seconds)) return 0;
    stop();
    return seconds;
}

void Action::stop() {
    // Clearing the flag before onStop() makes a second stop from within it do nothing.
    if (std::exchange(isRunning_, false)) onStop();
}

bool IntervalAction::step(double& seconds) {
    if (hasElapsed(elapsed(), duration_)) {
        // With a duration of 0.5 and 0.6 elapsed, 0.1 is left over.
        seconds = std::max(0.0, elapsed() - duration_);
        update(1);
        return true;
    }
    const auto progress = static_cast<float>(elapsed() / duration_);
    update(easing_ ? easing_(progress) : progress);
    return false;
}

}  // namespace engine
