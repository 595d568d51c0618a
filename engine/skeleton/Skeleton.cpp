/*
 * Ties shared skeleton data to one node's pose and tracks. Names are resolved to indices in the
 * data, and the pose holds its bones and slots in the same order, so one index serves both. An
 * update lets the tracks write into the pose and then recomputes the world transforms; bounds and
 * drawing walk the resulting pictures.
 */
#include "engine/skeleton/Skeleton.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

// The pose keeps pointers into the data, so data_ has to be declared, and thus initialised, before
// pose_.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()), pose_(*data_) {}

void Skeleton::setAnimation(int track, std::string_view name, Play play) {
    if (const Animation* animation = animationToPlay(name)) tracks_.set(track, *animation, play);
}

void Skeleton::queueAnimation(int track, std::string_view name, Play play) {
    if (const Animation* animation = animationToPlay(name)) tracks_.queue(track, *animation, play);
}

const Animation* Skeleton::animationToPlay(std::string_view name) const {
    if (const auto index = indexOfName(data_->animations, name)) return &data_->animations[*index];
    logDebug("The skeleton \"" + data_->name + "\" has no animation \"" + std::string(name) + '"');
    return nullptr;
}

std::string_view Skeleton::topAnimation() const {
    const Animation* animation = tracks_.topmost();
    return animation ? animation->name : std::string_view{};
}

float Skeleton::durationOf(std::string_view animation) const {
    const auto index = indexOfName(data_->animations, animation);
    return index ? data_->animations[*index].duration : 0;
}

Bone* Skeleton::findBone(std::string_view name) {
    const auto index = indexOfName(data_->bones, name);
    return index ? &pose_.bones()[*index] : nullptr;
}

Slot* Skeleton::findSlot(std::string_view name) {
    const auto index = indexOfName(data_->slots, name);
    return index ? &pose_.slots()[*index] : nullptr;
}

Rect Skeleton::ownBounds() const {
    std::optional<Rect> bounds;
    pose_.forEachPicture([&](const Attachment& picture, const Transform& place, Color) {
        const Rect box = place.boxOf(picture.box());
        // Starts from the first picture's box, not from an empty rectangle, which would drag the
        // origin into the bounds.
        bounds = bounds.value_or(box).including({box.left, box.bottom}).including({box.right, box.top});
    });
    return bounds.value_or(Rect{});
}

void Skeleton::update(float seconds) {
    // The tracks change local placements, so the world transforms must be worked out afterwards or
    // they would lag a frame behind.
    tracks_.advance(seconds, pose_);
    pose_.updateWorld();
}

void Skeleton::draw(Renderer& renderer, const Transform& toTarget) const {
    pose_.forEachPicture([&](const Attachment& picture, const Transform& place, Color color) {
        const Rect box = picture.box();
        // Maps region pixels onto the box: a region 64 pixels wide in a box 32 wide is scaled by
        // 0.5, and its lower left pixel corner lands on the box's lower left corner.
        const Transform pixelsToBox{{box.width() / picture.region.width(), 0},
                                    {0, box.height() / picture.region.height()},
                                    {box.left, box.bottom}};
        renderer.draw(*picture.texture, picture.region, toTarget * place * pixelsToBox, color * tint());
    });
}

}  // namespace engine
