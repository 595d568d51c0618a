#pragma once

#include "engine/render/Occlusion.h"

namespace engine {

// Gathers quads into as few draws as it can, and leaves out what is transparent or covered.
class Renderer {
public:
    explicit Renderer(GraphicsDevice& device);

    void beginWindow(Size size);
    void beginTarget(Texture& target);
    void clear(Color color);

    // Draws `part` of the texture (in pixels from its lower left). `placement` takes the part's own pixels,
    // with (0, 0) at its lower left, to the target.
    void draw(const Texture& texture, const Rect& part, const Transform& placement, Color tint = kWhite,
              Blend blend = Blend::Normal);

    // Sends the pass to the device.
    void end();

    long drawCalls() const { return drawCalls_; }
    bool coveredAll() const { return coveredAll_; }  // the last pass left nothing of what was there before

private:
    void addVisible(const Quad& quad, const std::vector<Rect>& parts);
    void updateCoverage(Coverage& target, bool isAllCovered) const;

    GraphicsDevice& device_;
    Pass pass_;
    std::vector<Quad> quads_;
    long drawCalls_ = 0;
    bool coveredAll_ = false;
};

}  // namespace engine
