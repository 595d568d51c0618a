#pragma once

#include <cstdint>

// The one source of chance. The same seed gives the same draws on every machine.
namespace engine {

void seedRandom(std::uint32_t seed);
std::uint32_t randomBits();
int randomBelow(int count);
float randomBetween(float low, float high);

template <class Container>
const auto& randomChoice(const Container& choices) {
    return choices[randomBits() % choices.size()];
}

}  // namespace engine
