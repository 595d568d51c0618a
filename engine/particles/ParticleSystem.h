#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/Emitter.h"
#include "engine/scene/Node.h"

namespace engine {

// Plays a particle file, whose keys ParticleEffect.h describes, from the moment it is on stage. The particles
// live in the node's own space. A file that cannot be loaded gives a system that is finished from the start.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    const std::string& file() const { return file_; }
    const ParticleEffect& effect() const { return *effect_; }

    // Particles already in the air live on through both.
    void stop();
    void restart();

    bool isFinished() const;
    std::size_t particleCount() const;

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toTarget) const override;

private:
    std::string file_;
    std::shared_ptr<const ParticleEffect> effect_;
    std::vector<Emitter> emitters_;
};

}  // namespace engine
