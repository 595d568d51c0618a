#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

// Text, white until it is given a colour. It is as large as its lines.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }  // in points
    void setStyle(TextStyle style);

private:
    void rasterize();
    void draw(Renderer& renderer, const Transform& toTarget) const override;

    std::string text_;
    TextStyle style_;
    Ref<Texture> texture_;
};

}  // namespace engine
