#pragma once

#include "engine/core/Geometry.h"

namespace engine {

inline constexpr int kBackKey = 6;

struct Touch {
    int finger = 0;
    Vec2 location;  // in window points, from the lower left
    Vec2 previous;  // at this finger's last event
};

}  // namespace engine
