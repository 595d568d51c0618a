/*
 * Samples the keys of each bone and slot at one time and writes the results into a pose. Where a
 * timeline gives no value, the pose keeps its own.
 */
#include "engine/skeleton/Animation.h"

#include <cmath>

#include "engine/skeleton/Pose.h"

namespace engine {

void Animation::apply(float time, Pose& pose) const {
    const auto numbers = [](float from, float to, float t) { return std::lerp(from, to, t); };
    const auto points = [](Vec2 from, Vec2 to, float t) { return lerp(from, to, t); };
    const auto colors = [](Color from, Color to, float t) { return lerp(from, to, t); };
    // Attachments cannot be blended, so the earlier key's value holds until the next.
    const auto held = [](auto from, auto, float) { return from; };

    for (const BoneKeys& keys : bones) {
        Placement& local = pose.bones()[keys.bone].local;
        local.position = keys.position.at(time, points).value_or(local.position);
        local.rotation = keys.rotation.at(time, numbers).value_or(local.rotation);
        local.scale = keys.scale.at(time, points).value_or(local.scale);
    }
    for (const SlotKeys& keys : slots) {
        Slot& slot = pose.slots()[keys.slot];
        slot.color = keys.color.at(time, colors).value_or(slot.color);
        // Two optionals are nested: an empty outer one means that nothing is keyed, while an empty
        // inner one is a keyed value and goes to show.
        if (const auto attachment = keys.attachment.at(time, held)) slot.show(*attachment);
    }
}

}  // namespace engine
