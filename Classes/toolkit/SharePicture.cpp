/*
 * Paints the node into a texture of the window's size, writes that as a PNG into the writable
 * folder, and opens the share sheet only once the file is there.
 */
#include "Classes/toolkit/SharePicture.h"

#include "Classes/shell/HostBridge.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"

namespace pellinwick {

void sharePicture(const Node& node) {
    textures().clear();  // makes room for the picture
    auto* picture = make<RenderTexture>(windowSize());
    picture->paint({&node});
    if (saveRgbPng(picture->toImage(), writableFolder() / kSharedPictureFile)) demoClass::Open_Share_Sheet();
}

}  // namespace pellinwick
