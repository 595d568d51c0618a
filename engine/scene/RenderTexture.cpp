#include "engine/scene/RenderTexture.h"

#include "engine/Services.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::Painter::Painter(RenderTexture& canvas) : renderer_(renderer()) {
    renderer_.beginTarget(*canvas.texture_);
}

RenderTexture::Painter::~Painter() {
    renderer_.end();
}

void RenderTexture::Painter::clear(Color color) {
    renderer_.clear(color);
}

void RenderTexture::Painter::draw(const Node& node) {
    node.drawTree(renderer_, {});
}

RenderTexture::RenderTexture(Size size)
    : texture_(graphics().createTarget(static_cast<int>(size.width), static_cast<int>(size.height))) {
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
