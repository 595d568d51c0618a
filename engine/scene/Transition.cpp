/*
 * Holds the outgoing scene below the incoming one and keeps input off while on stage. finish shows
 * the incoming scene before it asks for the replacement, so that handOver picks that one.
 */
#include "engine/scene/Transition.h"

#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Transition::Transition(float duration, Scene* incoming)
    : duration_(duration), incoming_(addChild(incoming, 1)) {}

void Transition::hideOutgoingShowIncoming() {
    if (outgoing_) outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

void Transition::finish() {
    hideOutgoingShowIncoming();
    // A replacement that was asked for meanwhile goes first.
    if (!director().isChangingScene()) director().replaceScene(incoming_);
}

void Transition::onEnter() {
    dispatcher().disable();
}

void Transition::onExit() {
    dispatcher().enable();
}

void Transition::takeOverFrom(Scene& outgoing) {
    outgoing_ = addChild(&outgoing, 0);
}

Scene& Transition::handOver() {
    Scene& seen = outgoing_ && !incoming_->isVisible() ? *outgoing_ : *incoming_;
    // Detaching does not leave the stage, so the scene's actions and timers go on; the autorelease
    // in detach keeps the returned reference alive for now.
    seen.detach();
    return seen;
}

}  // namespace engine
