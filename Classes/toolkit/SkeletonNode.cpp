/*
 * A skeleton loaded through the application's shared store, whose slots can be recoloured or given
 * another picture.
 */
#include "Classes/toolkit/SkeletonNode.h"

#include "Classes/shell/AppShell.h"
#include "engine/render/TextureCache.h"

namespace pellinwick {

SkeletonNode::SkeletonNode(const std::string& jsonFile, const std::string& atlasFile, float skeletonScale)
    : Skeleton(AppShell::instance().skeletons.load(jsonFile, atlasFile, skeletonScale)) {}

void SkeletonNode::setDropShadow(bool isShadow) {
    if (!isShadow) return;
    // Overwrites the colour of each slot, so earlier tints are lost.
    for (Slot& slot : slots()) slot.color = Color::fromUnit(0.1f, 0.1f, 0.1f, 0.25f);
}

bool SkeletonNode::EyeRotation_setTexture(std::string_view image, std::string_view slotName, float dx,
                                          float dy) {
    Slot* slot = findSlot(slotName);
    // The fraction is cut towards zero: 3.7 becomes 3 and -3.7 becomes -3. With an unknown slot
    // the image is not even loaded.
    return slot && slot->showTexture(textures().load(image), {std::trunc(dx), std::trunc(dy)});
}

}  // namespace pellinwick
