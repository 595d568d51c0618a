#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

// The vocabulary of animation:  node->run(sequence(delay(0.2f), elasticOut(scaleTo(0.5f, 1))));
namespace engine {

// Changes over time (Tweens.cpp). Moves that run at once add up; otherwise the later action wins.
IntervalPtr delay(float seconds);
IntervalPtr moveTo(float seconds, Vec2 position);
IntervalPtr moveBy(float seconds, Vec2 offset);
IntervalPtr scaleTo(float seconds, Vec2 scale);
IntervalPtr scaleTo(float seconds, float scale);
IntervalPtr rotateTo(float seconds, float angle);  // the short way round
IntervalPtr rotateBy(float seconds, float angle);
IntervalPtr fadeTo(float seconds, std::uint8_t opacity);
IntervalPtr fadeIn(float seconds);
IntervalPtr fadeOut(float seconds);
IntervalPtr progressTo(float seconds, float percentage);  // for progress bars
IntervalPtr blink(float seconds, int times);              // ends as visible as it began
IntervalPtr animate(std::vector<std::string> images,
                    float secondsEach);  // for sprites; leaves the last image

// Instant steps (Tweens.cpp).
ActionPtr show();
ActionPtr hide();
ActionPtr call(std::function<void()> function);

template <class Object>
ActionPtr call(Object* object, void (Object::*method)()) {
    return call([=] { (object->*method)(); });
}

// Easings (Easing.cpp).
inline constexpr float kElasticPeriod = 0.3f;
IntervalPtr elasticIn(IntervalPtr action, float period = kElasticPeriod);
IntervalPtr elasticOut(IntervalPtr action, float period = kElasticPeriod);
IntervalPtr elasticInOut(IntervalPtr action, float period = kElasticPeriod);
IntervalPtr exponentialIn(IntervalPtr action);
IntervalPtr exponentialOut(IntervalPtr action);
IntervalPtr sineOut(IntervalPtr action);

// Actions made of actions (Composites.cpp).
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);  // all at once, until the longest has finished
ActionPtr repeat(ActionPtr action, std::uint32_t times);
ActionPtr repeatForever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> actionList(std::unique_ptr<Actions>... actions) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Actions>
ActionPtr sequence(std::unique_ptr<Actions>... steps) {
    return sequence(actionList(std::move(steps)...));
}

template <class... Actions>
ActionPtr spawn(std::unique_ptr<Actions>... parts) {
    return spawn(actionList(std::move(parts)...));
}

}  // namespace engine
