/*
 * Delivers touches and keys to the layers of the running scene, topmost first. The layers that
 * accept a finger when it lands become its claimants, and its later moves and its end go to them
 * alone. Keys have no claimants and are offered to every layer that can be reached.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Director.h"

namespace engine {

void EventDispatcher::touchBegan(int finger, Vec2 location) {
    Finger state{location, {}};
    for (const auto& layer : layersFromTop()) {
        if (!reaches(*layer, layer->touchListener) || !layer->onTouchBegan({finger, location, location}))
            continue;
        state.claimants.push_back(layer);
        // Layers further down never hear of this finger, though those above that claimed it keep
        // it.
        if (layer->swallowsTouches()) break;
    }
    fingers_[finger] = std::move(state);
}

// A handler may cancel the touches, so neither of these two holds on to an entry of the map.
void EventDispatcher::touchMoved(int finger, Vec2 location) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    // Stores the new location and hands the old one to the handlers as the previous.
    const Touch touch{finger, location, std::exchange(found->second.location, location)};
    for (const auto& layer : std::vector(found->second.claimants)) {
        // Once a handler has cancelled the touches, the remaining claimants have had their end and
        // must get no more moves.
        if (fingers_.contains(finger) && reaches(*layer, layer->touchListener)) layer->onTouchMoved(touch);
    }
}

void EventDispatcher::touchEnded(int finger, Vec2 location) {
    // Taken out before any handler runs, so cancelling from inside one cannot end this finger
    // twice.
    const auto lifted = fingers_.extract(finger);
    if (!lifted) return;
    const Touch touch{finger, location, lifted.mapped().location};
    for (const auto& layer : lifted.mapped().claimants) {
        if (reaches(*layer, layer->touchListener)) layer->onTouchEnded(touch);
    }
}

// Each finger ends where it was last seen, and layers get an ordinary onTouchEnded.
void EventDispatcher::cancelTouches() {
    while (!fingers_.empty()) touchEnded(fingers_.begin()->first, fingers_.begin()->second.location);
}

void EventDispatcher::keyReleased(int code) {
    for (const auto& layer : layersFromTop()) {
        if (reaches(*layer, layer->keyListener)) layer->onKeyReleased(code);
    }
}

std::vector<Ref<Layer>> EventDispatcher::layersFromTop() const {
    // Owning references keep a layer alive if a handler removes it during delivery.
    std::vector<Ref<Layer>> layers;
    if (Scene* scene = director_.runningScene()) {
        scene->forEachInDrawingOrder([&](Node& node) {
            if (auto* layer = dynamic_cast<Layer*>(&node)) layers.emplace_back(layer);
        });
    }
    // What is drawn last lies on top, so it comes first here.
    std::ranges::reverse(layers);
    return layers;
}

// Asked anew for every delivery: the handler before may have switched input off or removed the layer.
bool EventDispatcher::reaches(const Layer& layer, const Listener& listener) const {
    return isEnabled() && !director_.isPaused() && listener.isEnabled() && layer.isOnStage();
}

}  // namespace engine
