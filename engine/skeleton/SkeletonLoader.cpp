/*
 * Turns an atlas file and a JSON file into skeleton data that many nodes can share. The atlas and
 * its page come first, since the attachments in the JSON are resolved against the atlas regions. A
 * FormatError from either stage is reported and becomes a fault in the result instead of reaching
 * the caller.
 */
#include "engine/skeleton/SkeletonLoader.h"

#include <utility>

#include "engine/Services.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonReader.h"
#include "engine/storage/FormatError.h"
#include "engine/storage/ResourceFolder.h"

namespace engine {
namespace {

std::string contentsOf(std::string_view file) {
    auto text = resources().read(file);
    if (!text) throw FormatError("the file cannot be read");
    return *std::move(text);
}

}  // namespace

LoadedSkeleton loadSkeleton(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    using enum LoadedSkeleton::Fault;
    // Tells the handler below which file to blame; it has to change before the JSON is touched.
    auto suspect = Atlas;
    try {
        const auto atlas = readAtlas(contentsOf(atlasFile));
        Texture* page = textures().load(atlas.page);
        if (!page) return {nullptr, Atlas, "its page cannot be loaded"};  // the page has had its own report
        // Regions are given in page pixels, so on a page of another size they would cut out the
        // wrong parts.
        if (page->size() != atlas.pageSize) throw FormatError("its page has another size");

        suspect = Json;
        SkeletonData data = readSkeleton(contentsOf(jsonFile), atlas, page, scale);
        data.name = jsonFile;
        return {std::make_shared<const SkeletonData>(std::move(data)), None, {}};
    } catch (const FormatError& error) {
        resources().reportBad(suspect == Atlas ? atlasFile : jsonFile, error.what());
        return {nullptr, suspect, error.what()};
    }
}

}  // namespace engine
