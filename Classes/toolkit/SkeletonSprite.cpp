/*
 * Makes a sprite a child of its skeleton and, on each update, copies the scale, rotation and
 * position of the attached bone to it.
 */
#include "Classes/toolkit/SkeletonSprite.h"

#include "engine/core/Log.h"

namespace pellinwick {

SkeletonSprite* SkeletonSprite::create(std::string_view image, SkeletonNode* skeleton) {
    return skeleton->addChild(make<SkeletonSprite>(image, *skeleton));
}

void SkeletonSprite::AttachBone(std::string_view boneName, float x, float y) {
    const Bone* found = skeleton.findBone(boneName);
    // An unknown name leaves the earlier bone and offset in force.
    if (!found) {
        logDebug("Argument must be non-NULL, Can not find Bone");
        return;
    }
    bone = found;
    SetOffsetPosition(x, y);
}

void SkeletonSprite::update(float /*seconds*/) {
    if (!bone) return;
    // The axes are crossed: a bone runs along its limb, across the picture.
    if (followScale) setScale({bone->worldScale().y, bone->worldScale().x});
    if (followRotation) setRotation(-bone->local.rotation);
    // The offset is added unturned and unscaled: a bone at (100, 50) with offset (5, 0) puts the
    // picture at (105, 50) at any angle.
    setPosition(bone->worldPosition() + offset);
}

}  // namespace pellinwick
