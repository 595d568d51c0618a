#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Animation.h"

namespace engine {

// Where a bone sits on its parent, or a picture on its bone.
struct Placement {
    Vec2 position;
    float rotation = 0;  // degrees counter-clockwise, unlike a node's
    Vec2 scale{1, 1};

    Transform transform() const { return Transform::placing(position, rotation, scale); }
};

struct Attachment {
    Ref<Texture> texture;
    Rect region;          // in pixels from the lower left
    Placement placement;  // of the centre
    Size size;
    Vec2 shift;  // along the picture's own axes

    Rect box() const { return Rect::at(shift - size.centre(), size); }
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;  // comes earlier in the list
    Placement setup;
};

struct SlotData {
    struct Choice {
        std::string name;
        Attachment attachment;
    };

    std::string name;
    std::size_t bone = 0;
    Color color;
    std::vector<Choice> choices;
    std::optional<std::size_t> setupChoice;
};

// What all copies of a character share.
struct SkeletonData {
    std::string name;  // of the JSON file
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in drawing order
    std::vector<Animation> animations;
};

template <typename Named>
std::optional<std::size_t> indexOfName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) return std::nullopt;
    return static_cast<std::size_t>(found - items.begin());
}

}  // namespace engine
