#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Timers.h"

namespace engine {

class Renderer;

// One thing in the scene graph. A parent owns its children; everyone else keeps plain pointers.
// y is up, and a node's own space has its origin at the lower left of its size.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    static int aliveCount();

    // Where the anchor stands in the parent's space.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    float rotation() const { return rotation_; }  // degrees, clockwise
    void setRotation(float angle) { rotation_ = angle; }
    Vec2 anchor() const { return anchor_; }  // as a share of the size
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }

    // Visibility passes to children; opacity and colour do not.
    bool isVisible() const { return isVisible_; }
    void setVisible(bool isVisible) { isVisible_ = isVisible; }
    bool isShown() const;  // this node and all its ancestors are visible
    std::uint8_t opacity() const { return tint_.a; }
    void setOpacity(std::uint8_t opacity) { tint_.a = opacity; }
    void setColor(Color color) { tint_ = {color.r, color.g, color.b, tint_.a}; }
    Color tint() const { return tint_; }  // colour and opacity

    virtual Transform toParent() const;
    Transform toWindow() const;
    Vec2 fromWindow(Vec2 point) const;  // far away from everything when the node is scaled to 0

    virtual Rect ownBounds() const { return Rect::at({}, size_); }
    Rect boundingBox() const { return toParent().boxOf(ownBounds()); }  // whether visible or not
    bool contains(Vec2 pointInParent) const { return boundingBox().contains(pointInParent); }

    // Children draw by z, then by order of adding; those of negative z draw before their parent.
    template <std::derived_from<Node> T>
    T* addChild(T* child, int z = 0) {
        adopt(*child, z);
        return child;
    }
    void removeFromParent();  // the node lives until the end of the frame
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    int z() const { return z_; }
    void setZ(int z);  // a changed z counts as a new adding
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* childWithTag(int tag) const;

    // Calls `visitor` for this node and all below it, hidden ones too, in drawing order.
    void forEachInDrawingOrder(const std::function<void(Node&)>& visitor);
    void drawTree(Renderer& renderer, const Transform& parentToTarget) const;

    // Actions and timers wait until the node is on stage, and end when it leaves.
    bool isOnStage() const { return isOnStage_; }
    void run(ActionPtr action);
    void stopAllActions();
    int runningActions() const;
    bool isIdle() const { return runningActions() == 0; }
    bool runsEndlessly() const;   // one of its running actions repeats forever
    double endlessRound() const;  // the longest round that its running actions repeat forever; 0 if none

    template <std::derived_from<Node> T>
    void scheduleOnce(void (T::*method)(), float delay) {
        timers_.arm(static_cast<Timers::Callback>(method), delay, false);
    }
    template <std::derived_from<Node> T>
    void schedule(void (T::*method)(), float interval = 0) {  // 0: every frame
        timers_.arm(static_cast<Timers::Callback>(method), interval, true);
    }
    template <std::derived_from<Node> T>
    void unschedule(void (T::*method)()) {
        timers_.cancel(static_cast<Timers::Callback>(method));
    }
    void unscheduleOneShots() { timers_.cancelOneShots(); }
    void unscheduleAll() { timers_.cancelAll(); }

protected:
    void setSize(Size size) { size_ = size; }

    virtual void onEnter() {}
    virtual void onExit() {}

    // Every frame on stage, hidden or not: after the actions, before the timers, a parent before its
    // children.
    virtual void update(float /*seconds*/) {}

    // Must change nothing: a frame may be drawn twice, or not at all.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) const {}

private:
    friend class Director;
    friend class Scheduler;
    friend class Transition;

    void adopt(Node& child, int z);
    void detach();  // from the parent, but not from the stage
    void enterStage();
    void leaveStage();

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    float rotation_ = 0;
    Color tint_;
    int z_ = 0;
    int tag_ = kNoTag;
    bool isVisible_ = true;
    bool isOnStage_ = false;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<ActionPtr> actions_;  // a stopped one stays until the next frame: it may still be in its step
    Timers timers_;
};

}  // namespace engine
