#pragma once

#include <cstddef>
#include <deque>
#include <map>

namespace engine {

struct Animation;
class Pose;

enum class Play { Once, Looping };

// What a skeleton plays: numbered queues of animations, of which the higher override the lower.
// An animation played once leaves its track when it ends; its last pose stays.
class Tracks {
public:
    void set(int track, const Animation& animation, Play play);
    void queue(int track, const Animation& animation, Play play);
    void clear() { tracks_.clear(); }

    std::size_t waiting(int track) const;
    const Animation* topmost() const;

    void advance(float seconds, Pose& pose);

private:
    struct Entry {
        const Animation* animation = nullptr;
        Play play = Play::Once;
        double time = 0;
        bool hasLooped = false;
    };
    using Queue = std::deque<Entry>;

    static void advance(Queue& entries, double seconds, Pose& pose);

    std::map<int, Queue> tracks_;
};

}  // namespace engine
