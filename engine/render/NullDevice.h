#pragma once

#include "engine/render/GraphicsDevice.h"

namespace engine {

// Runs the same game without GL: textures have their sizes but no pixels.
class NullDevice final : public GraphicsDevice {
public:
    bool showsPixels() const override { return false; }
    Ref<Texture> createTexture(int width, int height) override { return new Texture(width, height); }
    Ref<Texture> createTarget(int width, int height) override { return new Texture(width, height); }
    void draw(const Pass& /*pass*/) override {}
    Image read(const Texture& target) override { return blankImage(target.width(), target.height()); }
};

}  // namespace engine
