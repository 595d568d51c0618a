/*
 * Plays queues of animations and writes their values into a pose. The front entry of each queue is
 * the one that plays, and the rest wait behind it. The queues are walked in rising track order, so
 * where two tracks set the same value, the higher one writes last and wins.
 */
#include "engine/skeleton/Tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/skeleton/Animation.h"

namespace engine {

void Tracks::set(int track, const Animation& animation, Play play) {
    tracks_[track].clear();
    queue(track, animation, play);
}

void Tracks::queue(int track, const Animation& animation, Play play) {
    tracks_[track].push_back({&animation, play});
}

std::size_t Tracks::waiting(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() || found->second.empty() ? 0 : found->second.size() - 1;
}

const Animation* Tracks::topmost() const {
    const Animation* result = nullptr;
    for (const auto& [track, entries] : tracks_) {
        // The map is sorted by track, so the last queue that is not empty is the highest.
        if (!entries.empty()) result = entries.front().animation;
    }
    return result;
}

void Tracks::advance(float seconds, Pose& pose) {
    for (auto& [track, entries] : tracks_) advance(entries, seconds, pose);
}

void Tracks::advance(Queue& entries, double seconds, Pose& pose) {
    for (; !entries.empty(); entries.pop_front()) {
        Entry& entry = entries.front();
        const float duration = entry.animation->duration;
        // A looping entry loops only while nothing waits behind it.
        const bool loops = entry.play == Play::Looping && entries.size() == 1;
        // Once it has looped, an entry owes no more time and gives way as soon as another is
        // queued.
        const double left = entry.hasLooped ? 0 : duration - entry.time;
        const bool playedThrough = hasElapsed(seconds, left);
        if (loops || !playedThrough) {
            entry.hasLooped = playedThrough;
            entry.time += seconds;
            // With a duration of 2, a time of 5.5 wraps to 1.5. A duration of 0 is kept out
            // because fmod would give NaN.
            if (loops) entry.time = duration > 0 ? std::fmod(entry.time, duration) : 0;
            entry.animation->apply(static_cast<float>(entry.time), pose);
            return;
        }
        // However long the frame, the last keys count: a blink must not end with the lids half shut.
        entry.animation->apply(duration, pose);
        // The next entry gets what remains: a frame of 0.25 with 0.1 left passes on 0.15.
        seconds = std::max(seconds - left, 0.0);
    }
}

}  // namespace engine
