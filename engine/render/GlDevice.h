#pragma once

#include <cstdint>

#include "engine/render/GraphicsDevice.h"

namespace engine {

// The part of the window that shows the game, in pixels from its lower left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Draws with OpenGL ES 2 in the current context, which must outlive it and its textures.
class GlDevice final : public GraphicsDevice {
public:
    explicit GlDevice(Viewport viewport);
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice() override;

    void setViewport(Viewport viewport) { viewport_ = viewport; }
    Image readWindow();

    bool showsPixels() const override { return true; }
    Ref<Texture> createTexture(int width, int height) override;
    Ref<Texture> createTarget(int width, int height) override;
    void draw(const Pass& pass) override;
    Image read(const Texture& target) override;

private:
    Viewport viewport_;
    unsigned program_;
    int projection_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace engine
