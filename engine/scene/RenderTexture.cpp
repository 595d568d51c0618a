/*
 * Draws nodes into a texture in passes and, when accounts are kept, lists what each pass drew. A
 * Painter opens the target in its constructor and closes it in its destructor, so a pass lasts as
 * long as the painter. Its list reaches the canvas only at the end.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/Services.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

RenderTexture::Painter::Painter(RenderTexture& canvas) : canvas_(canvas), renderer_(renderer()) {
    renderer_.beginTarget(*canvas.texture_);
}

RenderTexture::Painter::~Painter() {
    renderer_.end();
    // A pass that cleared or covered the whole canvas replaces the old account, since nothing
    // earlier shows; another pass adds to it.
    if (isCleared_ || renderer_.coveredAll()) {
        canvas_.drawn_ = std::move(drawn_);
    } else {
        canvas_.drawn_.insert(canvas_.drawn_.end(), std::make_move_iterator(drawn_.begin()),
                              std::make_move_iterator(drawn_.end()));
    }
}

void RenderTexture::Painter::clear(Color color) {
    renderer_.clear(color);
    // What this pass drew before the clear is gone too.
    drawn_.clear();
    isCleared_ = true;
}

void RenderTexture::Painter::draw(const Node& node) {
    node.drawTree(renderer_, {});
    if (isAccounting_) account(node, {});
}

// In the order and by the rules of drawing a tree.
void RenderTexture::Painter::account(const Node& node, const Transform& parentToCopy) {
    // The same test, and below the same split of children at z 0, as in Node::drawTree. The two
    // must change together, or the account no longer matches the pixels.
    if (!node.isVisible() || node.scale().x == 0 || node.scale().y == 0) return;
    const Transform toCopy = parentToCopy * node.toParent();
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) account(**child, toCopy);
    if (const auto* copy = dynamic_cast<const RenderTexture*>(&node)) {
        for (Drawn drawn : copy->drawn_) {
            // The entry's own transform leads into the other copy's pixels, and toCopy leads on
            // from there into this canvas.
            drawn.toCopy = toCopy * drawn.toCopy;
            drawn_.push_back(std::move(drawn));
        }
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        drawn_.push_back(
            {.node = &node,
             .toCopy = toCopy,
             .bounds = node.ownBounds(),
             .tint = node.tint(),
             .image = sprite->image(),
             .isFlippedX = sprite->isFlippedX(),
             .erases = sprite->blend() == Blend::EraseByColor || sprite->blend() == Blend::EraseByAlpha});
    } else {
        drawn_.push_back(
            {.node = &node, .toCopy = toCopy, .bounds = node.ownBounds(), .tint = node.tint(), .image = {}});
    }
    for (; child != children.end(); ++child) account(**child, toCopy);
}

RenderTexture::RenderTexture(Size size)
    : texture_(graphics().createTarget(static_cast<int>(size.width), static_cast<int>(size.height))) {
    // The size comes from the texture, whose sides were cut to whole pixels: a width of 100.7 asks
    // for 100.
    setSize(texture_->size());
}

void RenderTexture::paint(std::initializer_list<const Node*> nodes) {
    Painter painter(*this);
    for (const Node* node : nodes) painter.draw(*node);
}

Image RenderTexture::toImage() const {
    return graphics().read(*texture_);
}

void RenderTexture::draw(Renderer& renderer, const Transform& toTarget) const {
    renderer.draw(*texture_, texture_->bounds(), toTarget, tint());
}

}  // namespace engine
