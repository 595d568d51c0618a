#pragma once

#include <cstddef>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

struct Image;

// A premultiplied picture on the graphics device. It knows which of its pixels are worth drawing.
class Texture : public RefCounted {
public:
    Texture(int width, int height);  // transparent
    explicit Texture(const Image& image);
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Rect bounds() const { return Rect::at({}, size()); }

    // Everything outside is transparent. In pixels from the lower left.
    const Rect& inked() const { return inked_; }
    bool isOpaque() const { return isOpaque_; }

    static std::size_t bytesAlive();

private:
    friend class Renderer;  // keeps the ink of a target up to date

    std::size_t bytes() const;

    int width_;
    int height_;
    Rect inked_;
    bool isOpaque_ = false;
};

}  // namespace engine
