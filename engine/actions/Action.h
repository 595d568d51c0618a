#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

// Something a node does over time. It can be started again once it has stopped.
class Action {
public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    bool isRunning() const { return isRunning_; }
    virtual bool isEndless() const { return false; }  // it or a part of it repeats forever
    // How long one run of it lasts, infinite when it never ends; and the longest round of what it repeats
    // forever, 0 when nothing is.
    virtual double length() const { return 0; }
    virtual double round() const { return 0; }

    void start(Node& target);

    // Spends up to `seconds`. An action that finishes stops itself and returns the time it did not need.
    double advance(double seconds);

    // Harmless when not running, and safe from within the action's own start, step and stop.
    void stop();

protected:
    Node& target() const { return *target_; }
    double elapsed() const { return elapsed_; }  // including the step under way

    virtual void onStart() {}
    virtual void onStop() {}

    // Returns whether the action has finished, and then leaves the unspent time in `seconds`.
    virtual bool step(double& seconds) = 0;

private:
    Node* target_ = nullptr;
    double elapsed_ = 0;
    bool isRunning_ = false;
};

using ActionPtr = std::unique_ptr<Action>;
using Easing = std::function<float(float)>;

// An action of a fixed duration, which may be 0. On its own it only waits.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration > 0 ? duration : 0) {}

    float duration() const { return duration_; }
    double length() const final { return duration_; }
    void setEasing(Easing easing) { easing_ = std::move(easing); }

protected:
    // The last call gets exactly 1, whatever the easing.
    virtual void update(float /*progress*/) {}

private:
    bool step(double& seconds) final;

    float duration_;
    Easing easing_;
};

using IntervalPtr = std::unique_ptr<IntervalAction>;

}  // namespace engine
