#pragma once

#include "Classes/shell/Design.h"
#include "engine/scene/Transition.h"

namespace pellinwick {

// A picture with a round hole closes in on the old scene and opens on the new one.
class TransitionRoundFade final : public Transition {
public:
    using Transition::Transition;

    static TransitionRoundFade* create(float seconds, Scene* scene) {
        return make<TransitionRoundFade>(seconds, scene);
    }

private:
    void onEnter() override;
};

}  // namespace pellinwick
