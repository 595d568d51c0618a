#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/particles/ParticleEffect.h"

namespace engine {

class GraphicsDevice;
class ResourceFolder;

// Particle files by name, each read once.
class ParticleEffectCache {
public:
    ParticleEffectCache(GraphicsDevice& device, ResourceFolder& resources)
        : device_(device), resources_(resources) {}

    // An effect without emitters for a file that cannot be loaded; the resource folder has then been told
    // why.
    std::shared_ptr<const ParticleEffect> load(std::string_view file);

private:
    ParticleEffect read(std::string_view file);

    GraphicsDevice& device_;
    ResourceFolder& resources_;
    std::map<std::string, std::shared_ptr<const ParticleEffect>, std::less<>> effects_;
};

}  // namespace engine
