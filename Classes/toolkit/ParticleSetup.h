#pragma once

#include "Classes/toolkit/Creatable.h"

namespace pellinwick {

// The layer of celebration bursts.
class ParticleSetup final : public Layer, public Creatable<ParticleSetup> {
public:
    // A second request while one waits gives one burst: at the first one's time, with the second one's
    // values.
    void ResetParticle(bool isPhase, Vec2 position, float wait, bool withSound);

private:
    void ResetTimer();
    void burst(std::string_view file, Vec2 position, int z);

    bool isPhaseComplete = false;
    Vec2 burstPosition;
    bool playToolSound = false;
};

}  // namespace pellinwick
