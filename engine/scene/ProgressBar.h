#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A picture that is uncovered from its left edge. It starts empty.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp<float>(percentage, 0, 100); }

private:
    void draw(Renderer& renderer, const Transform& toTarget) const override {
        drawPart(renderer, toTarget, {0, 0, size().width * percentage_ / 100, size().height});
    }

    float percentage_ = 0;
};

}  // namespace engine
