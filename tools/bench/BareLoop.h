#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace bench {

engine::Image loadPicture(std::string_view file);  // a resource; throws if it cannot

// The yardstick: blended, textured, tinted quads in one draw, straight through GL with no engine between.
class BareLoop {
public:
    explicit BareLoop(const engine::Image& picture);  // premultiplied
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;
    ~BareLoop();

    // `across` and `up` reach from the centre to the edges.
    void add(engine::Vec2 centre, engine::Vec2 across, engine::Vec2 up, engine::Color tint = engine::kWhite);

    // Each draws the quads added since the last draw.
    void drawToWindow();  // 768 x 1280 pixels of 768 x 1024 points, cleared first
    void drawToCanvas(int width,
                      int height);  // a texture of its own, made at the first call and never cleared

private:
    void draw(engine::Size points);

    unsigned program_;
    unsigned picture_;
    unsigned canvas_ = 0;
    unsigned framebuffer_ = 0;
    std::vector<engine::Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace bench
