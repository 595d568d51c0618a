#pragma once

#include <map>

#include "engine/scene/Layer.h"

namespace engine {

class Director;

// Hands touches and keys to the layers on stage, the one drawn on top first.
class EventDispatcher : public Listener {
public:
    explicit EventDispatcher(const Director& director) : director_(director) { enable(); }

    void touchBegan(int finger, Vec2 location);
    void touchMoved(int finger, Vec2 location);
    void touchEnded(int finger, Vec2 location);
    void cancelTouches();  // each arrives as a release
    void keyReleased(int code);

private:
    struct Finger {
        Vec2 location;
        std::vector<Ref<Layer>> claimants;
    };

    std::vector<Ref<Layer>> layersFromTop() const;
    bool reaches(const Layer& layer, const Listener& listener) const;

    const Director& director_;
    std::map<int, Finger> fingers_;
};

}  // namespace engine
