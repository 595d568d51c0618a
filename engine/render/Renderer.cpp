/*
 * Collects the quads of one pass and sends them to the device together when the pass ends. Each
 * draw call only trims its quad and stores it, because what is hidden can be known only once the
 * quads in front have arrived. Ending the pass walks the quads from front to back, turns their
 * visible parts into vertices and batches, and restores the drawing order. It then updates the
 * target's coverage and empties the lists for the next pass, keeping their memory.
 */
#include "engine/render/Renderer.h"

#include <cassert>

namespace engine {
namespace {

constexpr std::size_t kUsualMostQuads = 2048;  // so that the lists do not grow during play

}  // namespace

Renderer::Renderer(GraphicsDevice& device) : device_(device) {
    quads_.reserve(kUsualMostQuads);
    pass_.batches.reserve(kUsualMostQuads);
    pass_.vertices.reserve(4 * kUsualMostQuads);
}

void Renderer::beginWindow(Size size) {
    // The size doubles as the mark of an open pass: it is zero between passes, and `end` sets it
    // back.
    assert(pass_.size == Size{} && "passes do not nest");
    pass_.size = size;
}

void Renderer::beginTarget(Texture& target) {
    beginWindow(target.size());
    pass_.target = &target;
}

void Renderer::clear(Color color) {
    // The clear would wipe whatever the pass has drawn so far, so those quads are dropped.
    quads_.clear();
    pass_.clear = color.premultiplied();
}

void Renderer::draw(const Texture& texture, const Rect& part, const Transform& placement, Color tint,
                    Blend blend) {
    // Moves the part's lower-left corner to (0, 0) before `placement` applies, so the result takes
    // pixels of the whole texture. If it has no inverse, as with a scale of zero, nothing is
    // drawn.
    const Transform toTarget = placement * Transform{.origin = {-part.left, -part.bottom}};
    const auto toTexture = toTarget.inverse();
    const auto boxOf = [&](const Rect& area) {
        return toTarget.boxOf(area).clippedTo(Rect::at({}, pass_.size));
    };
    // Before asking for the coverage, which waits for a picture that is still being decoded.
    if (tint.a == 0 || !toTexture || boxOf(part).isEmpty()) return;

    const Rect source = part.clippedTo(texture.coverage().inked());
    const Rect box = boxOf(source);
    if (source.isEmpty() || box.isEmpty()) return;
    // Without any transparency both modes give the same picture, and replacing spares the
    // blending.
    if (blend == Blend::Normal && tint.a == 255 && texture.coverage().isOpaque()) blend = Blend::Replace;
    quads_.push_back({&texture, source, toTarget, *toTexture, box, tint, blend});
}

void Renderer::end() {
    Occlusion occlusion(pass_.size);
    std::ranges::reverse(quads_);  // front first
    for (const Quad& quad : quads_) addVisible(quad, occlusion.visibleParts(quad));
    // This turns each quad's corners round too. They were added from upper right to lower left,
    // and now run lower left, lower right, upper left, upper right: two opposite edges in the same
    // direction.
    std::ranges::reverse(pass_.vertices);
    std::ranges::reverse(pass_.batches);

    // Reads the clear colour and the quads, so it must run before either is dropped.
    if (pass_.target) updateCoverage(pass_.target->coverage_, occlusion.isAllCovered());
    coveredAll_ = occlusion.isAllCovered();
    // Something solid hides every tile, so the clear would not be seen.
    if (occlusion.isAllCovered()) pass_.clear.reset();
    device_.draw(pass_);
    drawCalls_ += std::ssize(pass_.batches);

    quads_.clear();
    pass_.vertices.clear();
    pass_.batches.clear();
    pass_.target = {};
    pass_.size = {};
    pass_.clear.reset();
}

// Builds the pass backwards, corners and all.
void Renderer::addVisible(const Quad& quad, const std::vector<Rect>& parts) {
    if (parts.empty()) return;
    // Only neighbours in drawing order may share a batch, as merging across another quad would
    // change what lies on top.
    if (pass_.batches.empty() || pass_.batches.back().texture.get() != quad.texture.get() ||
        pass_.batches.back().blend != quad.blend) {
        pass_.batches.push_back({quad.texture, quad.blend, 0});
    }
    const Size size = quad.texture->size();
    const Color tint = quad.tint.premultiplied();
    const auto addCorner = [&](Vec2 position, Vec2 pixel) {
        // Pixels count from the bottom and texels from the top: in a texture 100 high, pixel row
        // 25 becomes 0.75.
        pass_.vertices.push_back({position, {pixel.x / size.width, 1 - pixel.y / size.height}, tint});
    };
    const auto cornersOf = [](const Rect& r) {
        return std::array<Vec2, 4>{
            {{r.right, r.top}, {r.left, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
    };

    // The parts of a turned quad would not be rectangles, so it goes out whole.
    if (quad.toTarget.xAxis.y != 0 || quad.toTarget.yAxis.x != 0) {
        for (const Vec2 corner : cornersOf(quad.source)) addCorner(quad.toTarget.apply(corner), corner);
        ++pass_.batches.back().quads;
        return;
    }
    for (const Rect& part : parts) {
        for (const Vec2 corner : cornersOf(part)) addCorner(corner, quad.toTexture.apply(corner));
        ++pass_.batches.back().quads;
    }
}

void Renderer::updateCoverage(Coverage& target, bool isAllCovered) const {
    // The arguments say whether there is ink and whether there are gaps. A clear with alpha 128
    // sets both, one with 255 only ink, and one with 0 only gaps.
    if (pass_.clear) target.fill(pass_.clear->a > 0, pass_.clear->a < 255);
    if (isAllCovered) target.fill(true, false);
    for (const Quad& quad : quads_) {
        if (quad.blend == Blend::EraseByColor || quad.blend == Blend::EraseByAlpha) {
            target.addGaps(quad.box);
        } else if (!isAllCovered) {
            target.addInk(quad.box);
        }
    }
}

}  // namespace engine
