/*
 * Loads a picture by name, takes over its size and draws all or part of it.
 */
#include "engine/scene/Sprite.h"

#include "engine/Services.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

void Sprite::setImage(std::string_view image) {
    texture_ = textures().load(image);
    image_ = image;
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) const {
    drawPart(renderer, toTarget, ownBounds());
}

void Sprite::drawPart(Renderer& renderer, const Transform& toTarget, const Rect& part) const {
    if (!texture_) return;
    // Maps x to width minus x, so at width 100 a point at 20 goes to 80 and the box stays in
    // place.
    const Transform mirror{{-1, 0}, {0, 1}, {size().width, 0}};
    renderer.draw(*texture_, part, isFlippedX_ ? toTarget * mirror : toTarget, tint(), blend_);
}

}  // namespace engine
