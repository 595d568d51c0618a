#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// What the game is shown in. The design size is stretched over it, each axis by its own factor.
struct View {
    std::string name;
    Size designSize;
    double frameInterval = 1.0 / 60;
};

// Runs one scene at a time and changes it between frames.
class Director {
public:
    // Called after a scene has been asked for; `running` may be null.
    using SceneHook = std::function<void(Scene* running, Scene& next)>;

    View view;
    SceneHook onFirstScene;
    SceneHook onReplaceScene;

    Size windowSize() const { return view.designSize; }
    Scene* runningScene() const { return running_.get(); }
    bool isChangingScene() const { return static_cast<bool>(next_); }

    // With no scene running yet, `scene` becomes the first.
    void replaceScene(Scene* scene);
    void endScene();

    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }

    void advance(double seconds);
    void draw(Renderer& renderer) const;

private:
    void changeScene();

    Scheduler scheduler_;
    Ref<Scene> running_;
    Ref<Scene> next_;
    bool isPaused_ = false;
};

}  // namespace engine
