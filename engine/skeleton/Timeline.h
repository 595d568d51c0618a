#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/skeleton/Curve.h"

namespace engine {

// The keys of one value, in order of time.
template <typename Value>
struct Timeline {
    struct Key {
        float time = 0;
        Value value{};
        Curve curve;  // leads to the next key
    };

    std::vector<Key> keys;

    // Nothing before the first key: until then the value is not this timeline's to set.
    template <typename Blend>
    std::optional<Value> at(float time, Blend blend) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return std::nullopt;
        const Key& key = next[-1];
        if (next == keys.end()) return key.value;
        return blend(key.value, next->value, key.curve.progress((time - key.time) / (next->time - key.time)));
    }
};

}  // namespace engine
