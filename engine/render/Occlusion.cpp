/*
 * Works out, tile by tile, what still shows of a quad behind those given before it. A grid of 32
 * by 32 bits remembers the tiles that something solid already hides. It fills up from call to
 * call, so one object serves one pass, and quads must come front first. The tiles where a quad has
 * something to show are then merged into larger rectangles.
 */
#include "engine/render/Occlusion.h"

#include <bit>

namespace engine {
namespace {

constexpr int kFewTiles = 24;        // cutting up a quad this small costs more than it saves
constexpr float kRounding = 0.001f;  // of a pixel

}  // namespace

Occlusion::Occlusion(Size target) : tile_{target.width / kTiles, target.height / kTiles} {}

const std::vector<Rect>& Occlusion::visibleParts(const Quad& quad) {
    // An edge exactly on the target's far side would give tile 32, so it is held to 31.
    const auto tileAt = [](float at, float side) {
        return std::min(static_cast<int>(at / side), kTiles - 1);
    };
    const int left = tileAt(quad.box.left, tile_.width);
    const int right = tileAt(quad.box.right, tile_.width);
    const int bottom = tileAt(quad.box.bottom, tile_.height);
    const int top = tileAt(quad.box.top, tile_.height);
    const bool isSmall = (right - left + 1) * (top - bottom + 1) <= kFewTiles;
    const bool canHide = quad.tint.a == 255 && (quad.blend == Blend::Normal || quad.blend == Blend::Replace);
    const Coverage& coverage = quad.texture->coverage();
    // The slack keeps rounding in the transform from making a tile at the very edge of the source
    // look cut off.
    const Rect source = quad.source.grown(kRounding);

    parts_.clear();
    Tiles seen{};
    for (int row = bottom; row <= top; ++row) {
        Row& covered = covered_[static_cast<std::size_t>(row)];
        for (int column = left; column <= right; ++column) {
            const Row tile = Row{1} << column;
            if (covered & tile) continue;
            // A small quad goes out whole as soon as one of its tiles is uncovered, and it hides
            // nothing itself.
            if (isSmall) return parts_ = {quad.box};

            const Rect under = quad.toTexture.boxOf(areaOf(column, row, 1, 1));
            const Rect shown = under.clippedTo(source);
            if (shown.isEmpty() || coverage.isClearIn(shown)) continue;
            seen[static_cast<std::size_t>(row)] |= tile;
            // A tile hides what is behind it only if it lies wholly within the source and is solid
            // there. A tile that the quad's edge crosses is shown but stays uncovered.
            if (canHide && shown == under && coverage.isSolidIn(under)) covered |= tile;
        }
    }
    addParts(seen, quad.box);
    return parts_;
}

bool Occlusion::isAllCovered() const {
    return std::ranges::count(covered_, ~Row{}) == kTiles;
}

Rect Occlusion::areaOf(int column, int row, int columns, int rows) const {
    const auto times = [](int tiles, float side) { return static_cast<float>(tiles) * side; };
    return {times(column, tile_.width), times(row, tile_.height), times(column + columns, tile_.width),
            times(row + rows, tile_.height)};
}

// Each run of tiles in a row becomes a rectangle, with as many rows above as hold all of that run.
void Occlusion::addParts(Tiles tiles, const Rect& box) {
    for (auto row = tiles.begin(); row != tiles.end(); ++row) {
        while (*row != 0) {
            const int column = std::countr_zero(*row);
            const int columns = std::countr_one(*row >> column);
            // For a row of binary 1100, `column` and `columns` are both 2 and the mask is 1100
            // again. `columns` is at least 1 here, so the shift stays below 32.
            const Row run = ~Row{} >> (kTiles - columns) << column;
            int rows = 0;
            // The first step clears the run in the row itself, which is what lets the loop around
            // it end.
            for (auto above = row; above != tiles.end() && (*above & run) == run; ++above, ++rows)
                *above &= ~run;
            const Rect part =
                areaOf(column, static_cast<int>(row - tiles.begin()), columns, rows).clippedTo(box);
            if (!part.isEmpty()) parts_.push_back(part);
        }
    }
}

}  // namespace engine
