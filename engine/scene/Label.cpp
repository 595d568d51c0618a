/*
 * Draws text from a texture that is made anew when the text or style changes. The text is rendered
 * at twice its size in points and drawn at half scale.
 */
#include "engine/scene/Label.h"

#include "engine/Services.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kPixelsPerPoint = 2;  // keeps letters sharp when the design is stretched

}  // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    rasterize();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    rasterize();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    rasterize();
}

// A text 101 pixels wide gives a node 50.5 points wide. Wrapping is doubled along with the
// letters, so lines break where the style asks.
void Label::rasterize() {
    TextStyle inPixels = style_;
    inPixels.size *= kPixelsPerPoint;
    inPixels.wrapWidth *= kPixelsPerPoint;
    const Image image = textRasterizer().render(text_, inPixels);
    // Text without pixels has no texture, and `draw` then does nothing.
    texture_ = image.pixels.empty() ? nullptr : graphics().textureOf(image);
    setSize({static_cast<float>(image.width) / kPixelsPerPoint,
             static_cast<float>(image.height) / kPixelsPerPoint});
}

void Label::draw(Renderer& renderer, const Transform& toTarget) const {
    if (!texture_) return;
    const Transform toPoints = Transform::placing({}, 0, Vec2{1, 1} / kPixelsPerPoint);
    renderer.draw(*texture_, texture_->bounds(), toTarget * toPoints, tint());
}

}  // namespace engine
