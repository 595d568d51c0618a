#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/storage/Image.h"

namespace engine {

// Roughly where a texture has ink, and where it lets through what is behind. It errs towards having both.
// Areas are in pixels from the lower left, and take in the neighbours that filtering would mix into them.
class Coverage {
public:
    Coverage(int width, int height);  // transparent
    explicit Coverage(const Image& image);

    const Rect& inked() const { return inked_; }  // everything outside is transparent
    bool isOpaque() const { return isOpaque_; }

    bool isClearIn(const Rect& area) const { return !hasAny(kInk, area); }
    bool isSolidIn(const Rect& area) const { return !hasAny(kGap, area); }

    // These follow what is drawn into a target.
    void fill(bool hasInk, bool hasGaps);
    void addInk(const Rect& area);
    void addGaps(const Rect& area);

private:
    using Cell = std::uint8_t;
    static constexpr Cell kInk = 1;
    static constexpr Cell kGap = 2;

    bool hasAny(Cell what, const Rect& area) const;
    void add(Cell what, const Rect& area);

    Rect bounds_;
    Rect inked_;
    bool isOpaque_ = false;
    std::size_t columns_;
    std::vector<Cell> cells_;  // bottom row first
};

}  // namespace engine
