/*
 * Keeps a coarse grid over a texture, in which a cell records whether it may hold ink, gaps or
 * both. An image is scanned once for its alpha, while a render target has marks added as it is
 * drawn to. Questions about an area look at the cells it touches and can stop at the first mark
 * found.
 */
#include "engine/render/Coverage.h"

namespace engine {
namespace {

constexpr int kCellSide = 8;
constexpr float kFilterReach = 1;

std::size_t cellOf(int pixel) {
    return static_cast<std::size_t>(pixel / kCellSide);
}

// The cells that filtering may read for an area. The last ones are included.
struct CellRange {
    // An area from 8 to 16 widens to 7 to 17 and so takes in cells 0 to 2. Clamping keeps the
    // indices inside the grid, so an area wholly outside still yields the nearest border cells.
    CellRange(const Rect& area, const Rect& bounds) {
        const auto cellAt = [](float pixel, float side) {
            return cellOf(static_cast<int>(std::clamp(pixel, 0.0f, side - 1)));
        };
        left = cellAt(area.left - kFilterReach, bounds.right);
        right = cellAt(area.right + kFilterReach, bounds.right);
        bottom = cellAt(area.bottom - kFilterReach, bounds.top);
        top = cellAt(area.top + kFilterReach, bounds.top);
    }

    std::size_t left, right, bottom, top;
};

Rect rectOf(int left, int bottom, int right, int top) {
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right),
            static_cast<float>(top)};
}

}  // namespace

// Rounds up to whole cells: a width of 20 needs 3, the last only partly used.
Coverage::Coverage(int width, int height)
    : bounds_(rectOf(0, 0, width, height)),
      columns_(cellOf(width - 1) + 1),
      cells_(columns_ * (cellOf(height - 1) + 1), kGap) {}

Coverage::Coverage(const Image& image) : Coverage(image.width, image.height) {
    // Drops the gaps set by the other constructor, so that the marks come from the pixels alone.
    std::ranges::fill(cells_, Cell{});
    const Color* row = image.pixels.data();
    // The pixels start with the top row and the cells with the bottom one, so y runs down while
    // the row pointer moves on.
    for (int y = image.height - 1; y >= 0; --y, row += image.width) {
        Cell* cell = &cells_[cellOf(y) * columns_];
        for (int x = 0; x < image.width; ++cell) {
            // `any` ends above 0 if one alpha is, and `all` stays 255 only if they all are. An
            // alpha of 128 thus marks its cell as both ink and gap.
            int any = 0;
            int all = 255;
            for (const int end = std::min(x + kCellSide, image.width); x < end; ++x) {
                any |= row[x].a;
                all &= row[x].a;
            }
            if (any != 0) *cell |= kInk;
            if (all != 255) *cell |= kGap;
        }

        int left = 0;
        int right = image.width;
        while (left < right && row[left].a == 0) ++left;
        while (left < right && row[right - 1].a == 0) --right;
        // Filtering spreads ink into the neighbouring pixels, so the box grows by its reach and is
        // clipped to the texture afterwards.
        if (left < right) inked_ = inked_.united(rectOf(left, y, right, y + 1).grown(kFilterReach));
    }
    inked_ = inked_.clippedTo(bounds_);
    // Needs the finished cells, so it comes after the scan.
    isOpaque_ = isSolidIn(bounds_);
}

void Coverage::fill(bool hasInk, bool hasGaps) {
    std::ranges::fill(cells_, static_cast<Cell>((hasInk ? kInk : 0) | (hasGaps ? kGap : 0)));
    inked_ = hasInk ? bounds_ : Rect{};
    isOpaque_ = !hasGaps;
}

// Leaves the gap marks alone, even under solid ink; only fill() takes marks away.
void Coverage::addInk(const Rect& area) {
    add(kInk, area);
    inked_ = inked_.united(area.grown(kFilterReach).clippedTo(bounds_));
}

void Coverage::addGaps(const Rect& area) {
    add(kGap, area);
    isOpaque_ = false;
}

bool Coverage::hasAny(Cell what, const Rect& area) const {
    const CellRange range(area, bounds_);
    for (std::size_t row = range.bottom; row <= range.top; ++row) {
        for (std::size_t column = range.left; column <= range.right; ++column) {
            if (cells_[row * columns_ + column] & what) return true;
        }
    }
    return false;
}

void Coverage::add(Cell what, const Rect& area) {
    const CellRange range(area, bounds_);
    for (std::size_t row = range.bottom; row <= range.top; ++row) {
        for (std::size_t column = range.left; column <= range.right; ++column)
            cells_[row * columns_ + column] |= what;
    }
}

}  // namespace engine
