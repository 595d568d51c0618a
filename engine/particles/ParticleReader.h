#pragma once

#include "engine/particles/ParticleEffect.h"

namespace engine {

class PropertyValue;

// Everything but the texture, which the caller makes from the key "picture": it holds `frames` frames.
// Throws FormatError.
ParticleEffect readParticleEffect(const PropertyValue& file, int frames);

}  // namespace engine
