#pragma once

#include "Classes/toolkit/SkeletonNode.h"
#include "engine/scene/Sprite.h"

namespace pellinwick {

// A picture glued to a bone: a wound, a bandage.
class SkeletonSprite final : public Sprite {
public:
    // Returns it as a child of the skeleton, following nothing yet.
    static SkeletonSprite* create(std::string_view image, SkeletonNode* skeleton);

    SkeletonSprite(std::string_view file, SkeletonNode& parent) : Sprite(file), skeleton(parent) {}

    void AttachBone(std::string_view boneName, float x, float y);
    void SetOffsetPosition(float x, float y) { offset = {x, y}; }
    void CanUpdateScaling(bool follows) { followScale = follows; }
    void CanUpdateRotation(bool follows) { followRotation = follows; }
    const Bone* GetBone() const { return bone; }

private:
    void update(float seconds) override;

    SkeletonNode& skeleton;
    const Bone* bone = nullptr;
    Vec2 offset;
    bool followScale = true;
    bool followRotation = true;
};

}  // namespace pellinwick
