#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// In a file, either one number or an array of two. Each particle draws its own value from it.
struct Range {
    float least = 0;
    float most = 0;
};

// One kind of particle. The members are the keys of its dictionary, all optional; the units are points,
// seconds and degrees counter-clockwise, and colours are strings "rrggbbaa".
struct EmitterStyle {
    float delay = 0;
    float burst = 0;  // particles at once, when the delay is over
    float rate = 0;   // and so many a second after that
    float duration = std::numeric_limits<float>::infinity();

    Range lifetime{1, 1};
    Range frame;  // of the picture, from 0
    Range x;
    Range y;
    Range speed;
    Range angle{0, 360};
    float gravity = 0;  // downwards
    float drag = 0;     // each second leaves e^-drag of the speed
    Range sway;         // to each side
    Range swayRate;     // swings a second

    Range size{32, 32};
    Range rotation;
    Range spin;
    Range flutter;                     // tumbles a second, as of falling paper
    std::vector<Color> tints{kWhite};  // the particles take them in turn

    // Evenly spaced over a particle's life; they multiply its size and its tint.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{kWhite};

    float mostAlive() const { return burst + rate * std::min(duration, lifetime.most); }
};

// A particle file: a property list with these keys.
//
//   picture    data: a PNG, a row of square frames
//   emitters   array of EmitterStyle, back to front
//   position   optional [x, y]: where the node stands unless it is moved
//   prewarm    optional boolean: start as if it had been running for long
struct ParticleEffect {
    Ref<Texture> picture;
    std::vector<EmitterStyle> emitters;
    Vec2 position;
    bool prewarm = false;
};

}  // namespace engine
