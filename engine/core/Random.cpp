/*
 * One shared Mersenne Twister feeds every draw, seeded from the system until seedRandom replaces
 * its state.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

std::uint32_t randomBits() {
    return static_cast<std::uint32_t>(generator()());
}

int randomBelow(int count) {
    // `count` must be above 0.
    return static_cast<int>(randomBits() % static_cast<std::uint32_t>(count));
}

float randomBetween(float low, float high) {
    // The largest draws round to 1 as floats, so `high` can come out.
    return std::lerp(low, high, static_cast<float>(randomBits()) * 0x1p-32f);
}

}  // namespace engine
