#include "engine/input/EventDispatcher.h"

#include "engine/scene/Director.h"

namespace engine {

void EventDispatcher::touchBegan(int finger, Vec2 location) {
    Finger state{location, {}};
    for (const auto& layer : layersFromTop()) {
        if (!reaches(*layer, layer->touchListener) || !layer->onTouchBegan({finger, location, location}))
            continue;
        state.claimants.push_back(layer);
        if (layer->swallowsTouches()) break;
    }
    fingers_[finger] = std::move(state);
}

void EventDispatcher::touchMoved(int finger, Vec2 location) {
    tellClaimants(finger, location, &Layer::onTouchMoved);
}

void EventDispatcher::touchEnded(int finger, Vec2 location) {
    tellClaimants(finger, location, &Layer::onTouchEnded);
    fingers_.erase(finger);
}

void EventDispatcher::cancelTouches() {
    while (!fingers_.empty()) touchEnded(fingers_.begin()->first, fingers_.begin()->second.location);
}

void EventDispatcher::keyReleased(int code) {
    for (const auto& layer : layersFromTop()) {
        if (reaches(*layer, layer->keyListener)) layer->onKeyReleased(code);
    }
}

std::vector<Ref<Layer>> EventDispatcher::layersFromTop() const {
    std::vector<Ref<Layer>> layers;
    if (Scene* scene = director_.runningScene()) {
        scene->forEachInDrawingOrder([&](Node& node) {
            if (auto* layer = dynamic_cast<Layer*>(&node)) layers.emplace_back(layer);
        });
    }
    std::ranges::reverse(layers);
    return layers;
}

// Asked anew for every delivery: the handler before may have switched input off or removed the layer.
bool EventDispatcher::reaches(const Layer& layer, const Listener& listener) const {
    return isEnabled() && !director_.isPaused() && listener.isEnabled() && layer.isOnStage();
}

void EventDispatcher::tellClaimants(int finger, Vec2 location, void (Layer::*handler)(const Touch&)) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    const Touch touch{finger, location, std::exchange(found->second.location, location)};
    for (const auto& layer : found->second.claimants) {
        if (reaches(*layer, layer->touchListener)) ((*layer).*handler)(touch);
    }
}

}  // namespace engine
