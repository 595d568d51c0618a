#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "engine/particles/ParticleEffect.h"

namespace engine {

// The live particles of one style. A particle's look follows from its age alone, so the frame rate does not
// change its path, and one that is not drawn costs next to nothing.
class Emitter {
public:
    struct Particle {
        float age = 0;
        float lifetime = 0;
        int frame = 0;
        Vec2 start;
        Vec2 velocity;
        float sway = 0;
        float swayRate = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float flutter = 0;
        float phase = 0;  // in turns; keeps neighbours from swaying in step
        Color tint;
    };

    // The style must outlive the emitter.
    Emitter(const EmitterStyle& style, std::uint32_t seed);

    // Particles already in the air live on through both.
    void restart();
    void stop() { emitting_ = false; }

    void advance(float seconds);
    bool isFinished() const { return !emitting_ && particles_.empty(); }

    std::span<const Particle> particles() const { return particles_; }
    // Of a unit square centred on the origin.
    Transform placeOf(const Particle& particle) const;
    Color colorOf(const Particle& particle) const;

private:
    void emit(double age);
    float draw(Range range);
    float spread(Range range, double stride) const;

    const EmitterStyle* style_;
    std::minstd_rand random_;
    std::uint32_t serial_;  // counts the particles, from a random start
    std::vector<Particle> particles_;
    double clock_ = 0;  // since the end of the delay
    bool burstDue_ = true;
    bool emitting_ = true;
};

}  // namespace engine
