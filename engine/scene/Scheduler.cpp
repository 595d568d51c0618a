/*
 * Collects a whole tree's work for one frame, then runs it phase by phase. The lists are filled
 * before the first action moves, so what starts during the frame waits for the next.
 */
#include "engine/scene/Scheduler.h"

namespace engine {

void Scheduler::advance(Node& root, double seconds) {
    nodes_.clear();
    actions_.clear();
    dueTimers_.clear();
    gather(root, seconds);
    // Timers fire in order of arming across the tree: serial 3 of a child goes before serial 7 of
    // the root.
    std::ranges::sort(dueTimers_, {}, &Timers::Due::serial);

    // A node that is removed meanwhile is autoreleased, so these pointers last the frame.
    for (Action* action : actions_) action->advance(seconds);
    for (Node* node : nodes_) {
        // An earlier action or update may have taken the node off stage.
        if (node->isOnStage()) node->update(static_cast<float>(seconds));
    }
    for (const auto& due : dueTimers_) due.node->timers_.fire(due);
}

void Scheduler::gather(Node& node, double seconds) {
    nodes_.push_back(&node);
    std::erase_if(node.actions_, [](const ActionPtr& action) { return !action->isRunning(); });
    for (const auto& action : node.actions_) actions_.push_back(action.get());
    node.timers_.advance(node, seconds, dueTimers_);
    for (const auto& child : node.children_) gather(*child, seconds);
}

}  // namespace engine
