#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// A scene that shows the outgoing and the incoming scene as its children, both running, with input off.
class Transition : public Scene {
public:
    Transition(float duration, Scene* incoming);

protected:
    float duration() const { return duration_; }
    Scene& incoming() const { return *incoming_; }

    void hideOutgoingShowIncoming();
    void finish();

    void onEnter() override;
    void onExit() override;

private:
    friend class Director;

    void takeOverFrom(Scene& outgoing);

    // Gives up the scene that the player sees, still running, to whatever follows.
    Scene& handOver();

    float duration_;
    Scene* incoming_;
    Scene* outgoing_ = nullptr;
};

}  // namespace engine
