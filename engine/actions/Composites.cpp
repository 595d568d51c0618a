/*
 * Builds sequences, parallel groups and repeats out of other actions, which each composite owns. A
 * composite starts its parts on its own target and hands them time through advance(), whose result
 * carries the unused time on to the next part or back to the caller. Stopping a composite also
 * stops what it has running below it. Lengths and rounds are worked out from the parts, so a
 * nested composite answers for its whole tree.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Actions.h"

// Any step of a part may call back into the game and stop the whole, so each checks isRunning() afterwards.
namespace engine {
namespace {

double longest(const std::vector<ActionPtr>& actions, double (Action::*measure)() const) {
    double most = 0;
    for (const auto& action : actions) most = std::max(most, (*action.*measure)());
    return most;
}

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    bool isEndless() const override { return std::ranges::any_of(steps_, &Action::isEndless); }
    double length() const override {
        double sum = 0;
        for (const auto& step : steps_) sum += step->length();
        return sum;
    }
    double round() const override { return longest(steps_, &Action::round); }

private:
    void onStart() override { current_ = 0; }

    bool step(double& seconds) override {
        // One call can pass through several steps: with 0.5 seconds to spend and steps of 0.2 and
        // 1, the first hands back 0.3 and the second starts with that.
        for (; current_ < steps_.size() && isRunning(); ++current_) {
            Action& action = *steps_[current_];
            if (!action.isRunning()) action.start(target());
            seconds = action.advance(seconds);
            if (action.isRunning()) return false;
        }
        return true;
    }

    void onStop() override {
        // Once the last step has finished, current_ equals the size and nothing is left to stop.
        if (current_ < steps_.size()) steps_[current_]->stop();
    }

    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

    bool isEndless() const override { return std::ranges::any_of(parts_, &Action::isEndless); }
    double length() const override { return longest(parts_, &Action::length); }
    double round() const override { return longest(parts_, &Action::round); }

private:
    void onStart() override {
        for (const auto& part : parts_) {
            // A part started after the whole was stopped would be missed by onStop() and stay
            // running.
            if (isRunning()) part->start(target());
        }
    }

    bool step(double& seconds) override {
        const double available = seconds;
        // Each part gets the full time, not what the one before it left. A part that finished
        // earlier returns it whole, so the minimum is what the last to finish did not need: with
        // 0.5 available, parts needing 0.2 and 0.4 leave 0.1.
        for (const auto& part : parts_) seconds = std::min(seconds, part->advance(available));
        return std::ranges::none_of(parts_, &Action::isRunning);
    }

    void onStop() override {
        for (const auto& part : parts_) part->stop();
    }

    std::vector<ActionPtr> parts_;
};

class Repeat final : public Action {
public:
    static constexpr std::uint64_t kForever = std::numeric_limits<std::uint64_t>::max();

    Repeat(ActionPtr action, std::uint64_t times) : action_(std::move(action)), times_(times) {}

    // The largest count of 32 bits stands for without end too, as it does where the game asks for -1 passes.
    bool isEndless() const override {
        return times_ >= std::numeric_limits<std::uint32_t>::max() || action_->isEndless();
    }
    double length() const override {
        return isEndless() ? std::numeric_limits<double>::infinity() : action_->length() * double(times_);
    }
    double round() const override {
        const double once = action_->length();
        // An inner action that never ends has an infinite length, so only its own round counts.
        // One of 2 seconds without a round of its own, repeated forever, gives 2.
        return isEndless() && std::isfinite(once) ? std::max(once, action_->round()) : action_->round();
    }

private:
    void onStart() override { passes_ = 0; }

    bool step(double& seconds) override {
        while (passes_ < times_ && isRunning()) {
            // A pass carried over from an earlier frame is not fresh: even if it finishes here
            // without using time, the next pass may still start in this frame.
            const bool isFresh = !action_->isRunning();
            if (isFresh) action_->start(target());
            const double available = seconds;
            seconds = action_->advance(available);
            if (action_->isRunning()) return false;
            ++passes_;
            // A pass that takes no time runs once a frame, or an endless one would never return.
            if (isFresh && seconds >= available) return passes_ == times_;
        }
        return true;
    }

    void onStop() override { action_->stop(); }

    ActionPtr action_;
    std::uint64_t times_;
    std::uint64_t passes_ = 0;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, std::uint32_t times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), Repeat::kForever);
}

}  // namespace engine
