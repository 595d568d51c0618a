#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

class Pose;

// The keys hold final values: the reader has already folded the setup pose into them.
struct Animation {
    struct BoneKeys {
        std::size_t bone = 0;
        Timeline<Vec2> position;
        Timeline<float> rotation;
        Timeline<Vec2> scale;
    };
    struct SlotKeys {
        std::size_t slot = 0;
        Timeline<std::optional<std::size_t>> attachment;  // among those of the slot
        Timeline<Color> color;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;

    // Writes what is keyed at `time` and leaves the rest of the pose alone.
    void apply(float time, Pose& pose) const;
};

}  // namespace engine
