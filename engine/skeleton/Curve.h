#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// How a value travels from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    // The control points of a Bézier curve from (0, 0) to (1, 1). Their x lies in 0..1; y may overshoot.
    Vec2 first;
    Vec2 second;

    // The share of the way covered when `elapsed` (0..1) of the time has passed.
    float progress(float elapsed) const;
};

}  // namespace engine
