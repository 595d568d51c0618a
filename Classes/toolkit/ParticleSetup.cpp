/*
 * Keeps the values of one pending burst in the members and fires it from a one-shot timer. The
 * timer reads them only when it fires, which is why a later request can still change a waiting
 * burst.
 */
#include "Classes/toolkit/ParticleSetup.h"

#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"

namespace pellinwick {

void ParticleSetup::ResetParticle(bool isPhase, Vec2 position, float wait, bool withSound) {
    isPhaseComplete = isPhase;
    burstPosition = position;
    playToolSound = withSound;
    scheduleOnce(&ParticleSetup::ResetTimer, wait);
}

void ParticleSetup::ResetTimer() {
    if (isPhaseComplete) {
        audio().playEffect("particle.mp3");
        // A phase burst ignores the stored position and sound flag: it sounds every time and sits
        // at the middle of the top edge.
        burst("PhaseCompleteParticle.plist", {windowSize().width / 2, windowSize().height}, 9990);
    } else {
        if (playToolSound) audio().playEffect("particle 1.mp3");
        burst("ToolCompleteParticle.plist", burstPosition, 10000);
    }
}

void ParticleSetup::burst(std::string_view file, Vec2 position, int z) {
    auto* particles = addChild(make<ParticleSystem>(file), z);
    particles->setScale(designScale());
    particles->setPosition(position);
}

}  // namespace pellinwick
