/*
 * Turns a particle file into a shared effect: property list, then picture, then emitters, then
 * texture.
 */
#include "engine/particles/ParticleEffectCache.h"

#include "engine/particles/ParticleReader.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/storage/FormatError.h"
#include "engine/storage/Image.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/ResourceFolder.h"

namespace engine {

std::shared_ptr<const ParticleEffect> ParticleEffectCache::load(std::string_view file) {
    // The reference points into the map, so filling it stores the result. The empty effect of a
    // bad file is kept as well, and later loads neither read nor report it again.
    auto& effect = effects_[std::string(file)];
    if (!effect) effect = std::make_shared<const ParticleEffect>(read(file));
    return effect;
}

ParticleEffect ParticleEffectCache::read(std::string_view file) {
    const auto list = loadPropertyList(resources_, file);
    if (!list) return {};
    try {
        std::string reason;
        const auto image = decodePng((*list)["picture"].asData(), reason);
        if (!image) throw FormatError("\"picture\" is no PNG: " + reason);
        // A picture of 128 by 32 pixels passes and holds 4 frames.
        if (image->width % image->height != 0) throw FormatError("\"picture\" is no row of square frames");
        ParticleEffect effect = readParticleEffect(*list, image->width / image->height);
        // Comes last, so a file with bad emitters makes no texture.
        effect.picture = device_.textureOf(*image);
        return effect;
    } catch (const FormatError& error) {
        resources_.reportBad(file, error.what());
        return {};
    }
}

}  // namespace engine
