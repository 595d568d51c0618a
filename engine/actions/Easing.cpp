/*
 * Gives interval actions their easing, the function that bends linear progress before update()
 * sees it. The elastic and exponential curves grow from two shapes, a ringing spring and a falling
 * exponential, and their other forms are made by mirroring.
 */
#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Falls from 1 at t = 0 to 1/1024 at t = 1, so each exponential curve misses one of its ends by
// that much.
float decay(float t) {
    return std::exp2(-10 * t);
}

// Overshoots, then rings down to 1.
float spring(float t, float period) {
    return 1 - decay(t) * std::cos(2 * kPi * t / period);
}

IntervalPtr eased(IntervalPtr action, Easing easing) {
    action->setEasing(std::move(easing));
    return action;
}

}  // namespace

IntervalPtr elasticIn(IntervalPtr action, float period) {
    return eased(std::move(action), [=](float t) { return 1 - spring(1 - t, period); });
}

IntervalPtr elasticOut(IntervalPtr action, float period) {
    return eased(std::move(action), [=](float t) { return spring(t, period); });
}

IntervalPtr elasticInOut(IntervalPtr action, float period) {
    return eased(std::move(action), [=](float t) {
        // Both halves read the same spring outward from the middle: t = 0.25 and t = 0.75 each
        // read it at 0.5, and half the result is subtracted or added.
        const float fromMiddle = spring(std::abs(2 * t - 1), period) / 2;
        return t < 0.5f ? 0.5f - fromMiddle : 0.5f + fromMiddle;
    });
}

IntervalPtr exponentialIn(IntervalPtr action) {
    return eased(std::move(action), [](float t) { return decay(1 - t); });
}

IntervalPtr exponentialOut(IntervalPtr action) {
    return eased(std::move(action), [](float t) { return 1 - decay(t); });
}

IntervalPtr sineOut(IntervalPtr action) {
    return eased(std::move(action), [](float t) { return std::sin(t * kPi / 2); });
}

}  // namespace engine
