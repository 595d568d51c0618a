#include "engine/render/Renderer.h"

#include <cassert>

namespace engine {

void Renderer::beginWindow(Size size) {
    assert(pass_.size == Size{} && "passes do not nest");
    pass_.size = size;
}

void Renderer::beginTarget(Texture& target) {
    beginWindow(target.size());
    pass_.target = &target;
    inked_ = target.inked();
}

void Renderer::clear(Color color) {
    forgetQuads();
    pass_.clear = color.premultiplied();
    inked_ = color.a == 0 ? Rect{} : Rect::at({}, pass_.size);
}

void Renderer::draw(const Texture& texture, const Rect& part, const Transform& placement, Color tint,
                    Blend blend) {
    const Rect source = part.clippedTo(texture.inked());
    if (tint.a == 0 || source.isEmpty() || placement.determinant() == 0) return;

    const Vec2 lowerLeft = placement.apply({source.left - part.left, source.bottom - part.bottom});
    const Vec2 across = placement.xAxis * source.width();
    const Vec2 up = placement.yAxis * source.height();
    const Rect target = Rect::at({}, pass_.size);
    const Rect touched = Rect::around(lowerLeft)
                             .including(lowerLeft + across)
                             .including(lowerLeft + up)
                             .including(lowerLeft + across + up)
                             .clippedTo(target);
    if (touched.isEmpty()) return;

    if (blend == Blend::Normal) {
        if (pass_.target) inked_ = inked_.united(touched.grown(1).clippedTo(target));
        if (texture.isOpaque() && tint.a == 255) blend = Blend::Replace;
    }
    const bool isUpright = across.y == 0 && up.x == 0;
    if (blend == Blend::Replace && isUpright && touched == target) {
        forgetQuads();
        pass_.clear.reset();
    }

    if (pass_.batches.empty() || pass_.batches.back().texture.get() != &texture ||
        pass_.batches.back().blend != blend) {
        pass_.batches.push_back({&texture, blend, 0});
    }
    ++pass_.batches.back().quads;

    const Size size = texture.size();
    const float left = source.left / size.width;
    const float right = source.right / size.width;
    const float bottom = 1 - source.bottom / size.height;
    const float top = 1 - source.top / size.height;
    const Color color = tint.premultiplied();
    pass_.vertices.insert(pass_.vertices.end(), {{lowerLeft, {left, bottom}, color},
                                                 {lowerLeft + across, {right, bottom}, color},
                                                 {lowerLeft + up, {left, top}, color},
                                                 {lowerLeft + across + up, {right, top}, color}});
}

void Renderer::end() {
    device_.draw(pass_);
    drawCalls_ += std::ssize(pass_.batches);
    if (pass_.target) pass_.target->inked_ = inked_;
    forgetQuads();
    pass_.target = {};
    pass_.size = {};
    pass_.clear.reset();
}

void Renderer::forgetQuads() {
    pass_.vertices.clear();
    pass_.batches.clear();
}

}  // namespace engine
