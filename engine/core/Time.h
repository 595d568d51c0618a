#pragma once

namespace engine {

// Twelve sixtieths of a second must count as 0.2f, although the float is a shade more.
constexpr bool hasElapsed(double elapsed, double duration) {
    return elapsed >= duration - 1e-5;
}

}  // namespace engine
