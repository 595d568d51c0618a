#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Moves a tree of nodes through one frame: actions, then per-frame updates, then timers.
// What is started or armed during a frame first runs in the next.
class Scheduler {
public:
    void advance(Node& root, double seconds);

private:
    void gather(Node& node, double seconds);

    // Kept between frames only for their capacity.
    std::vector<Node*> nodes_;
    std::vector<Action*> actions_;
    std::vector<Timers::Due> dueTimers_;
};

}  // namespace engine
