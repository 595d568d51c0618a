#include "engine/skeleton/Curve.h"

namespace engine {
namespace {

float cubic(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

}  // namespace

float Curve::progress(float elapsed) const {
    if (kind == Kind::Stepped) return 0;
    if (kind == Kind::Linear || elapsed == 0) return elapsed;

    // x never falls along the curve, so halving finds the point even where the curve stands upright.
    constexpr int kHalvings = 16;
    float t = 0.5f;
    float step = 0.25f;
    for (int i = 0; i < kHalvings; ++i, step /= 2) t += cubic(first.x, second.x, t) < elapsed ? step : -step;
    return cubic(first.y, second.y, t);
}

}  // namespace engine
