/*
 * Holds the running scene and the one asked for, and swaps them after the scheduler's step, so
 * that a scene is not replaced in the middle of its own update. A later request before the swap
 * overrides the earlier one.
 */
#include "engine/scene/Director.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Transition.h"

namespace engine {

void Director::replaceScene(Scene* scene) {
    if (scene == next_.get() || scene == running_.get()) return;
    next_ = scene;
    if (const SceneHook& hook = running_ ? onReplaceScene : onFirstScene) hook(running_.get(), *scene);
}

void Director::endScene() {
    if (running_) running_->leaveStage();
    autorelease(std::exchange(running_, {}));  // its frame may be under way
    next_ = {};
}

void Director::advance(double seconds) {
    if (running_ && !isPaused_) scheduler_.advance(*running_, seconds);
    if (next_) changeScene();
}

void Director::changeScene() {
    // `old` keeps the previous scene alive until the change is complete.
    const Ref<Scene> old = std::exchange(running_, std::exchange(next_, {}));
    Scene* outgoing = old.get();
    if (auto* ended = dynamic_cast<Transition*>(outgoing)) {
        outgoing = &ended->handOver();
        old->leaveStage();
    }
    // After a transition, the scene it hands over is often the new one itself, which must then
    // stay on stage.
    if (outgoing && outgoing != running_.get()) {
        if (auto* transition = dynamic_cast<Transition*>(running_.get())) {
            transition->takeOverFrom(*outgoing);
        } else {
            outgoing->leaveStage();
        }
    }
    running_->enterStage();
}

void Director::draw(Renderer& renderer) const {
    renderer.beginWindow(windowSize());
    renderer.clear(kBlack);
    if (running_) running_->drawTree(renderer, {});
    renderer.end();
}

}  // namespace engine
