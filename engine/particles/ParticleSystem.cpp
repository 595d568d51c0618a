/*
 * Runs one Emitter per style of a loaded effect and draws their particles as frames of the shared
 * picture. The emitters point at styles inside the effect, so the system holds on to it for as
 * long as they live.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <random>

#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleEffectCache.h"
#include "engine/render/Renderer.h"

namespace engine {

ParticleSystem::ParticleSystem(std::string_view file) : file_(file), effect_(particleEffects().load(file)) {
    setPosition(effect_->position);

    // Just one draw from the shared source, so that the game's choices do not depend on what the file holds.
    std::mt19937 seeds(randomBits());
    for (const EmitterStyle& style : effect_->emitters) {
        emitters_.emplace_back(style, static_cast<std::uint32_t>(seeds()));
        // Leads the clock past the delay to one longest lifetime, when the stream has reached its
        // full number. A delay of 2 and a lifetime of 3 advance it by 5.
        if (effect_->prewarm) emitters_.back().advance(style.delay + style.lifetime.most);
    }
}

void ParticleSystem::stop() {
    for (Emitter& emitter : emitters_) emitter.stop();
}

void ParticleSystem::restart() {
    for (Emitter& emitter : emitters_) emitter.restart();
}

bool ParticleSystem::isFinished() const {
    // True when there are no emitters, which spares draw() the null picture of a failed load.
    return std::ranges::all_of(emitters_, &Emitter::isFinished);
}

std::size_t ParticleSystem::particleCount() const {
    std::size_t count = 0;
    for (const Emitter& emitter : emitters_) count += emitter.particles().size();
    return count;
}

void ParticleSystem::update(float seconds) {
    for (Emitter& emitter : emitters_) emitter.advance(seconds);
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toTarget) const {
    if (isFinished()) return;
    const Texture& picture = *effect_->picture;
    const float side = picture.size().height;
    // Maps a frame's pixels to the unit square placeOf() expects: with a side of 32, pixel 0 goes
    // to -0.5 and 32 to 0.5.
    const Transform pixelsToUnit{{1 / side, 0}, {0, 1 / side}, {-0.5f, -0.5f}};
    for (const Emitter& emitter : emitters_) {
        for (const Emitter::Particle& particle : emitter.particles()) {
            // Frames lie side by side, so frame 2 of side 32 starts at x = 64.
            const Rect frame = Rect::at({static_cast<float>(particle.frame) * side, 0}, {side, side});
            renderer.draw(picture, frame, toTarget * emitter.placeOf(particle) * pixelsToUnit,
                          emitter.colorOf(particle) * tint());
        }
    }
}

}  // namespace engine
