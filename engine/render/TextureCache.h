#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Workers.h"
#include "engine/render/Texture.h"

namespace engine {

class GraphicsDevice;
class ResourceFolder;

// Pictures by file name, each read once for as long as it is kept. They are decoded in the background, so a
// new scene waits only for those that it shows, and not before it shows them.
class TextureCache {
public:
    TextureCache(GraphicsDevice& device, ResourceFolder& resources)
        : device_(device), resources_(resources) {}

    // Null for a picture that cannot be loaded; the resource folder has then been told why.
    Texture* load(std::string_view file);

    // What is in use lives on with its users.
    void clear() { textures_.clear(); }

    // Forgets the pictures that nothing else holds.
    void dropUnused();

private:
    Ref<Texture> read(std::string_view file);

    GraphicsDevice& device_;
    ResourceFolder& resources_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    Workers decoders_;
};

}  // namespace engine
