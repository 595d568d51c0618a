#pragma once

#include "Classes/toolkit/Creatable.h"
#include "engine/scene/Sprite.h"

namespace pellinwick {

// Shows what to do next, with a pointing hand and a pulsing ring. Each shows one hint at a time.
class HintAnimation final : public Layer, public Creatable<HintAnimation> {
public:
    static constexpr int kEndless = -1;

    HintAnimation();

    // The hand slides from one point to the other, again and again. Its picture stands 50 to their right.
    void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int passes = kEndless, float moveSeconds = 1);
    void BlinkHint(Vec2 point);
    void BlinkHint(Vec2 point, float wait);
    void HideHint();

    void RoundHint(Vec2 point, float wait);
    void HideRoundHint();

private:
    Sprite* hand;
    Sprite* roundIndicator;
};

}  // namespace pellinwick
