#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/render/Coverage.h"

namespace engine {

// A premultiplied picture on the graphics device. It knows which of its pixels are worth drawing.
class Texture : public RefCounted {
public:
    Texture(int width, int height);  // transparent
    ~Texture() override;

    // `source` is asked when the texture is first drawn. An empty image leaves it transparent.
    void setPixels(std::function<Image()> source) { source_ = std::move(source); }

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Rect bounds() const { return Rect::at({}, size()); }

    const Coverage& coverage() const;  // fetches the pixels, if they are still to come

    static std::size_t bytesAlive();

private:
    friend class Renderer;  // keeps the coverage of a target up to date

    virtual void upload(const Image& /*image*/) const {}
    std::size_t bytes() const;

    int width_;
    int height_;
    mutable std::function<Image()> source_;
    mutable Coverage coverage_;
};

}  // namespace engine
