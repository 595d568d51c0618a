#pragma once

#include <string>
#include <string_view>

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Node.h"

namespace engine {

// A whole picture, one pixel a point. One that cannot be loaded has no size and shows nothing.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view image) { setImage(image); }

    const std::string& image() const { return image_; }
    void setImage(std::string_view image);  // takes that image's size

    // Mirrors the picture within its box; children stay as they are.
    void setFlippedX(bool isFlipped) { isFlippedX_ = isFlipped; }
    bool isFlippedX() const { return isFlippedX_; }
    void setBlend(Blend blend) { blend_ = blend; }
    Blend blend() const { return blend_; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) const override;
    void drawPart(Renderer& renderer, const Transform& toTarget, const Rect& part) const;

private:
    std::string image_;
    Ref<Texture> texture_;
    Blend blend_ = Blend::Normal;
    bool isFlippedX_ = false;
};

}  // namespace engine
