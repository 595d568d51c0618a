#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace engine {

// A part of a texture, and where it goes.
struct Quad {
    Ref<const Texture> texture;
    Rect source;         // in the texture's pixels
    Transform toTarget;  // from the texture's pixels
    Transform toTexture;
    Rect box;  // around it, within the target
    Color tint;
    Blend blend;
};

// Finds out what can be seen of each quad of a pass, on a grid of tiles. Without a GPU a frame costs what its
// pixels cost, and most of a large picture is either transparent or behind another.
class Occlusion {
public:
    explicit Occlusion(Size target);

    // Takes the quads from the front to the back. Returns rectangles of the target that do not overlap, and
    // outside which the quad would change nothing. They are valid until the next call.
    const std::vector<Rect>& visibleParts(const Quad& quad);

    bool isAllCovered() const;

private:
    using Row = std::uint32_t;         // one bit a tile
    static constexpr int kTiles = 32;  // each way
    using Tiles = std::array<Row, kTiles>;

    Rect areaOf(int column, int row, int columns, int rows) const;
    void addParts(Tiles tiles, const Rect& box);

    Size tile_;
    Tiles covered_{};
    std::vector<Rect> parts_;
};

}  // namespace engine
