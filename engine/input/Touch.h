#pragma once

#include "engine/core/Geometry.h"

namespace engine {

inline constexpr int kBackKey = 6;

struct Touch {
    int finger = 0;
    Vec2 location;  // in window points, from the lower left
    Vec2 previous;  // at this finger's last event
};

// The on-off switch of one kind of input. While off, its owner hears nothing, not even a release.
class Listener {
public:
    void enable() { isEnabled_ = true; }
    void disable() { isEnabled_ = false; }
    void setEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    bool isEnabled() const { return isEnabled_; }

private:
    bool isEnabled_ = false;
};

}  // namespace engine
