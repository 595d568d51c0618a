/*
 * Implements the timed and instant actions that change a node. A tween remembers the node's value
 * when it starts and blends from there to its goal, so running it again begins from wherever the
 * node then is. Moving, blinking and changing images need other state and have classes of their
 * own, while instant actions finish in their first step. Actions for sprites and progress bars
 * cast the target by reference, so another kind of node makes them throw std::bad_cast.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressBar.h"

namespace engine {
namespace {

// Reads a value of the node when it starts, and from then on writes `apply(node, that value, progress)`.
template <class Read, class Apply>
class Tween final : public IntervalAction {
public:
    Tween(float seconds, Read read, Apply apply) : IntervalAction(seconds), read_(read), apply_(apply) {}

private:
    // std::invoke lets read_ be either a member function of Node or a callable that takes one.
    void onStart() override { from_ = std::invoke(read_, target()); }
    void update(float progress) override { apply_(target(), from_, progress); }

    Read read_;
    Apply apply_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
IntervalPtr tween(float seconds, Read read, Apply apply) {
    return std::make_unique<Tween<Read, Apply>>(seconds, read, apply);
}

class Move final : public IntervalAction {
public:
    enum class Goal { Position, Offset };

    Move(float seconds, Goal kind, Vec2 goal) : IntervalAction(seconds), kind_(kind), goal_(goal) {}

private:
    void onStart() override {
        from_ = last_ = target().position();
        // An offset is resolved at each start, so a repeated moveBy goes on from where the last
        // pass ended.
        to_ = kind_ == Goal::Offset ? from_ + goal_ : goal_;
    }

    void update(float progress) override {
        // Whatever the node travelled since the last write came from elsewhere, so both ends shift
        // by it and simultaneous moves add up. If this move last wrote x = 10 and the node is now
        // at 13, from_ and to_ each gain 3.
        const Vec2 movedByOthers = target().position() - last_;
        from_ += movedByOthers;
        to_ += movedByOthers;
        last_ = lerp(from_, to_, progress);
        target().setPosition(last_);
    }

    Goal kind_;
    Vec2 goal_;
    Vec2 from_;
    Vec2 to_;
    Vec2 last_;
};

class Blink final : public IntervalAction {
public:
    Blink(float seconds, int times) : IntervalAction(seconds), times_(static_cast<float>(times)) {}

private:
    void onStart() override { wasVisible_ = target().isVisible(); }
    // Each blink is hidden for its first half and shown for its second. With 2 blinks, progress
    // 0.3 gives 0.6 and shows the node; progress 0.6 gives 1.2, whose fraction 0.2 hides it.
    void update(float progress) override { target().setVisible(std::fmod(progress * times_, 1.0f) > 0.5f); }
    // Needed after a full run too, since progress 1 leaves a fraction of 0 and the node hidden.
    void onStop() override { target().setVisible(wasVisible_); }

    float times_;
    bool wasVisible_ = true;
};

class Animate final : public IntervalAction {
public:
    Animate(std::vector<std::string> images, float secondsEach)
        : IntervalAction(secondsEach * static_cast<float>(images.size())), images_(std::move(images)) {}

private:
    // The list must not be empty: at() then throws std::out_of_range here, before update() could
    // subtract 1 from a size of 0.
    void onStart() override { showImage(0); }

    void update(float progress) override {
        const auto due = static_cast<std::size_t>(progress * static_cast<float>(images_.size()));
        // With 4 images, progress 0.6 gives 2.4 and so index 2, while progress 1 gives 4, which
        // the minimum brings back to 3. An image already shown is not set again.
        if (const auto index = std::min(due, images_.size() - 1); index != shown_) showImage(index);
    }

    void showImage(std::size_t index) {
        shown_ = index;
        dynamic_cast<Sprite&>(target()).setImage(images_.at(index));
    }

    std::vector<std::string> images_;
    std::size_t shown_ = 0;
};

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

private:
    bool step(double& /*seconds*/) override {
        // The time is left untouched, so a sequence passes all of it on to the next step.
        effect_(target());
        return true;
    }

    std::function<void(Node&)> effect_;
};

}  // namespace

IntervalPtr delay(float seconds) {
    return std::make_unique<IntervalAction>(seconds);
}

IntervalPtr moveTo(float seconds, Vec2 position) {
    return std::make_unique<Move>(seconds, Move::Goal::Position, position);
}

IntervalPtr moveBy(float seconds, Vec2 offset) {
    return std::make_unique<Move>(seconds, Move::Goal::Offset, offset);
}

IntervalPtr scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, &Node::scale,
                 [=](Node& node, Vec2 from, float t) { node.setScale(lerp(from, scale, t)); });
}

IntervalPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

IntervalPtr rotateTo(float seconds, float angle) {
    return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
        // The remainder lies between -180 and 180, so the start becomes an equal angle within half
        // a turn of the goal. From 350 to 10 it is -20, and the node turns from -10 up to 10.
        node.setRotation(std::lerp(angle + std::remainder(from - angle, 360.0f), angle, t));
    });
}

IntervalPtr rotateBy(float seconds, float angle) {
    return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
        node.setRotation(std::fmod(from, 360.0f) + angle * t);  // an endless spin must not outgrow a float
    });
}

IntervalPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, &Node::opacity, [=](Node& node, float from, float t) {
        // An overshooting easing can carry the blend past 0 or 255, where converting a float to a
        // byte is undefined, so it is clamped first.
        node.setOpacity(
            static_cast<std::uint8_t>(std::clamp<float>(std::lerp(from, float(opacity), t), 0, 255)));
    });
}

IntervalPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

IntervalPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

IntervalPtr progressTo(float seconds, float percentage) {
    return tween(
        seconds, [](Node& node) { return dynamic_cast<ProgressBar&>(node).percentage(); },
        [=](Node& node, float from, float t) {
            dynamic_cast<ProgressBar&>(node).setPercentage(std::lerp(from, percentage, t));
        });
}

IntervalPtr blink(float seconds, int times) {
    return std::make_unique<Blink>(seconds, times);
}

IntervalPtr animate(std::vector<std::string> images, float secondsEach) {
    return std::make_unique<Animate>(std::move(images), secondsEach);
}

ActionPtr show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr call(std::function<void()> function) {
    // Whatever the function refers to must still exist when the action runs, which may be long
    // after this call.
    return std::make_unique<Instant>([function = std::move(function)](Node&) { function(); });
}

}  // namespace engine
