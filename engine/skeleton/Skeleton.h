#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Tracks.h"

namespace engine {

// An animated character, whose origin is the node's position. Each update applies the animations and
// works out where the bones are; drawing and the bounding box use that result. A value that no playing
// animation keys keeps what was last written to it.
class Skeleton : public Node {
public:
    // Null data gives a skeleton without bones, slots or animations.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // Setting drops all that the track held. A queued animation starts when the one before it has played
    // through once, looping or not. An unknown name is logged and changes nothing.
    void setAnimation(int track, std::string_view name, Play play = Play::Once);
    void queueAnimation(int track, std::string_view name, Play play = Play::Once);
    void clearTracks() { tracks_.clear(); }

    std::size_t waitingOn(int track) const { return tracks_.waiting(track); }  // behind the one that plays
    std::string_view topAnimation() const;                                     // empty when none plays
    float durationOf(std::string_view animation) const;                        // 0 for an unknown name

    // Null for an unknown name. Both stay valid as long as the node.
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);
    std::span<Slot> slots() { return pose_.slots(); }
    void resetBones() { pose_.resetBones(); }

    Rect ownBounds() const override;

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toTarget) const override;

private:
    const Animation* animationToPlay(std::string_view name) const;

    std::shared_ptr<const SkeletonData> data_;
    Pose pose_;
    Tracks tracks_;
};

}  // namespace engine
