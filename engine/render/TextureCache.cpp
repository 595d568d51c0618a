#include "engine/render/TextureCache.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/storage/ResourceFolder.h"

namespace engine {

Texture* TextureCache::load(std::string_view file) {
    auto found = textures_.find(file);
    if (found == textures_.end()) found = textures_.emplace(file, read(file)).first;
    return found->second.get();
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second && !entry.second->isShared(); });
}

Ref<Texture> TextureCache::read(std::string_view file) {
    const auto bytes = resources_.read(file);
    if (!bytes) return {};
    std::string error;
    if (const auto image = decodePng(*bytes, error)) return device_.createTexture(*image);
    resources_.reportBad(file, error);
    return {};
}

}  // namespace engine
