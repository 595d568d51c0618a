/*
 * Keeps the changing state of one character: where its bones are and which picture each slot
 * shows. Local placements reach the world transforms through updateWorld, which the constructor
 * runs once so that the setup pose can be drawn straight away.
 */
#include "engine/skeleton/Pose.h"

namespace engine {

const Attachment* Slot::attachment() const {
    if (standIn_) return &*standIn_;
    return choice_ ? &data_->choices[*choice_].attachment : nullptr;
}

void Slot::show(std::optional<std::size_t> choice) {
    choice_ = choice;
    standIn_.reset();
}

bool Slot::showTexture(Texture* texture, Vec2 shift) {
    if (!texture || !choice_) return false;
    Placement placement = data_->choices[*choice_].attachment.placement;
    placement.scale = {1, 1};
    standIn_ = Attachment{texture, texture->bounds(), placement, texture->size(), shift};
    return true;
}

Pose::Pose(const SkeletonData& data)
    : bones_(data.bones.begin(), data.bones.end()), slots_(data.slots.begin(), data.slots.end()) {
    updateWorld();
}

void Pose::resetBones() {
    for (Bone& bone : bones_) bone.local = bone.setup();
}

void Pose::updateWorld() {
    // One pass is enough: a parent precedes its children, so its world transform is already fresh.
    for (Bone& bone : bones_) {
        const auto parent = bone.data_->parent;
        bone.world_ = parent ? bones_[*parent].world_ * bone.local.transform() : bone.local.transform();
    }
}

}  // namespace engine
