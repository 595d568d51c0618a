/*
 * Loads pictures by name and hands out textures whose size is known at once and whose pixels
 * follow later. The file is read and its header checked right away, while the decoding becomes a
 * job that a worker and the texture share.
 */
#include "engine/render/TextureCache.h"

#include <future>

#include "engine/render/GraphicsDevice.h"
#include "engine/storage/ResourceFolder.h"

namespace engine {
namespace {

struct Decoded {
    std::optional<Image> image;
    std::string error;
};

// Runs once, on whichever thread first waits for it.
std::shared_future<std::unique_ptr<Decoded>> decoding(std::string png) {
    return std::async(std::launch::deferred, [bytes = std::move(png)] {
        auto decoded = std::make_unique<Decoded>();
        decoded->image = decodePng(bytes, decoded->error);
        return decoded;
    });
}

}  // namespace

Texture* TextureCache::load(std::string_view file) {
    auto found = textures_.find(file);
    // A failed load is stored as null, so the file is not tried again until the cache is cleared.
    if (found == textures_.end()) found = textures_.emplace(file, read(file)).first;
    return found->second.get();
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second && !entry.second->isShared(); });
}

Ref<Texture> TextureCache::read(std::string_view file) {
    auto bytes = resources_.read(file);
    if (!bytes) return {};
    std::string error;
    const auto header = checkPng(*bytes, error);
    if (!header) {
        resources_.reportBad(file, error);
        return {};
    }

    const auto job = decoding(*std::move(bytes));
    if (device_.showsPixels()) decoders_.add([job] { job.wait(); });
    Ref<Texture> texture = device_.createTexture(header->width, header->height);
    texture->setPixels([job, &resources = resources_, name = std::string(file)] {
        // Waits for the worker, or decodes here if none has started. Moving the image out is fine
        // because the texture asks its source only once.
        Decoded& decoded = *job.get();
        if (!decoded.image) resources.reportBad(name, decoded.error);
        return std::move(decoded.image).value_or(Image{});
    });
    return texture;
}

}  // namespace engine
