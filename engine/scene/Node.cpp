/*
 * Keeps the tree of nodes and derives transforms, drawing order and stage life from it. Lists of
 * children stay sorted by z, which adopt arranges and both drawing walks rely on. detach changes
 * only the links; enterStage and leaveStage carry hooks, actions and timers down the tree.
 */
#include "engine/scene/Node.h"

#include <cassert>

namespace engine {
namespace {

constexpr Vec2 kNowhere{-1e9f, -1e9f};

int nodesAlive = 0;

}  // namespace

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    stopAllActions();
    // A child may outlive its parent through another reference, so its plain pointer back is
    // cleared.
    for (const auto& child : children_) child->parent_ = nullptr;
    --nodesAlive;
}

int Node::aliveCount() {
    return nodesAlive;
}

bool Node::isShown() const {
    return isVisible_ && (!parent_ || parent_->isShown());
}

Transform Node::toParent() const {
    Transform transform = Transform::placing(position_, -rotation_, scale_);
    // Shifts the origin so that the anchor lands on position_. Unrotated, with scale 2, size 100
    // by 50 and anchor 0.5, 0.5, the origin ends at position_ minus (100, 50).
    transform.origin -= transform.applyToDirection(anchor_ * size_.corner());
    return transform;
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

Vec2 Node::fromWindow(Vec2 point) const {
    const auto inverse = toWindow().inverse();
    return inverse ? inverse->apply(point) : kNowhere;
}

void Node::adopt(Node& child, int z) {
    assert(!child.parent_ && "a node has one parent");
    child.parent_ = this;
    child.z_ = z;
    // upper_bound puts the child behind those of equal z: a 0 joining -1, 0, 2 goes between 0 and
    // 2.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z), &child);
    if (isOnStage_) child.enterStage();
}

void Node::detach() {
    if (!parent_) return;
    // Erasing the parent's reference could drop the last one, so the node is autoreleased first.
    autorelease(this);
    std::erase_if(parent_->children_, [this](const Ref<Node>& child) { return child.get() == this; });
    parent_ = nullptr;
}

void Node::removeFromParent() {
    leaveStage();
    detach();
}

void Node::setZ(int z) {
    Node* parent = parent_;
    if (z == std::exchange(z_, z) || !parent) return;
    // Adopting again restores the sort order. A node already on stage stays there, so enterStage
    // returns at once and no hook runs.
    detach();
    parent->adopt(*this, z);
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visitor) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEachInDrawingOrder(visitor);
    visitor(*this);
    for (; child != children_.end(); ++child) (*child)->forEachInDrawingOrder(visitor);
}

void Node::drawTree(Renderer& renderer, const Transform& parentToTarget) const {
    if (!isVisible_ || scale_.x == 0 || scale_.y == 0) return;
    const Transform toTarget = parentToTarget * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->drawTree(renderer, toTarget);
    draw(renderer, toTarget);
    for (; child != children_.end(); ++child) (*child)->drawTree(renderer, toTarget);
}

void Node::run(ActionPtr action) {
    actions_.emplace_back(std::move(action))->start(*this);
}

void Node::stopAllActions() {
    // By index: an action that stops may run another, and that one is to go on.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = actions_.size(); index < count; ++index) actions_[index]->stop();
}

int Node::runningActions() const {
    return static_cast<int>(std::ranges::count_if(actions_, &Action::isRunning));
}

bool Node::runsEndlessly() const {
    return std::ranges::any_of(
        actions_, [](const ActionPtr& action) { return action->isRunning() && action->isEndless(); });
}

double Node::endlessRound() const {
    double longest = 0;
    for (const ActionPtr& action : actions_) {
        if (action->isRunning()) longest = std::max(longest, action->round());
    }
    return longest;
}

// Both walk a copy of the children, which the hooks may add to or remove.
void Node::enterStage() {
    if (std::exchange(isOnStage_, true)) return;
    for (const auto& child : std::vector(children_)) {
        // An earlier hook may have removed this child or taken the node itself off stage, so both
        // are checked again.
        if (isOnStage_ && child->parent_ == this) child->enterStage();
    }
    if (isOnStage_) onEnter();
}

void Node::leaveStage() {
    // A parent exits before its children, while on entering the children's hooks come first. The
    // steps below run even off stage, since an action may have been started before entering.
    if (std::exchange(isOnStage_, false)) onExit();
    stopAllActions();
    unscheduleAll();
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->leaveStage();
    }
}

}  // namespace engine
