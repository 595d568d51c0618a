#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// "World" is the skeleton's own space. A change to `local` shows there after the skeleton's next update.
class Bone {
public:
    explicit Bone(const BoneData& data) : local(data.setup), data_(&data) {}

    const Placement& setup() const { return data_->setup; }
    const Transform& world() const { return world_; }
    Vec2 worldPosition() const { return world_.origin; }
    Vec2 worldScale() const { return {world_.xAxis.length(), world_.yAxis.length()}; }

    Placement local;

private:
    friend class Pose;

    const BoneData* data_;
    Transform world_;
};

class Slot {
public:
    explicit Slot(const SlotData& data) : color(data.color), data_(&data), choice_(data.setupChoice) {}

    std::size_t bone() const { return data_->bone; }

    // Null while the slot shows nothing.
    const Attachment* attachment() const;

    void show(std::optional<std::size_t> choice);

    // Shows a whole texture at its pixel size where the slot's own picture sits, turned like it and moved by
    // `shift` along its axes, until an animation keys the slot's attachment. False, and no change, if
    // the texture is null or the slot shows nothing.
    bool showTexture(Texture* texture, Vec2 shift);

    Color color;

private:
    const SlotData* data_;
    std::optional<std::size_t> choice_;
    std::optional<Attachment> standIn_;
};

// The bones and slots of one copy of a character. The data must outlive it.
class Pose {
public:
    explicit Pose(const SkeletonData& data);

    std::span<Bone> bones() { return bones_; }
    std::span<Slot> slots() { return slots_; }

    void resetBones();
    void updateWorld();

    // In drawing order: visit(attachment, where it lies in the skeleton's space, colour).
    template <typename Visit>
    void forEachPicture(Visit visit) const {
        for (const Slot& slot : slots_) {
            const Attachment* picture = slot.attachment();
            if (!picture || slot.color.a == 0) continue;
            visit(*picture, bones_[slot.bone()].world() * picture->placement.transform(), slot.color);
        }
    }

private:
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine
