/*
 * Helpers for making sprites, for button feedback and for scale pulses. The pulses are pairs of
 * scale actions run on the node, and they differ in where they take their resting scale from.
 */
#include "Classes/toolkit/Toolkit.h"

#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/Skeleton.h"

namespace pellinwick {
namespace {

constexpr Vec2 kPulse{0.1f, 0.1f};

ActionPtr scaleThereAndBack(float secondsEach, Vec2 there, Vec2 back) {
    return sequence(scaleTo(secondsEach, there), scaleTo(secondsEach, back));
}

}  // namespace

Sprite* createSprite(Node* parent, std::string_view image, Vec2 position, int z) {
    auto* sprite = make<Sprite>(image);
    sprite->setPosition(position);
    // Under any other node the parent's own scale already carries over, and would count twice.
    if (dynamic_cast<Layer*>(parent)) sprite->setScale(designScale());
    return parent->addChild(sprite, z);
}

void TapSound() {
    audio().playEffect("Tap Button.mp3");
}

void ScaleInOutEffect(Node* node) {
    // The resting scale is read at the call, so the node should be at rest: called at 1.05, it
    // swings between 1.05 and 1.15.
    node->run(repeatForever(scaleThereAndBack(0.5f, node->scale() + kPulse, node->scale())));
}

void ScaleInOutEffectOnce(Node* node) {
    node->run(scaleThereAndBack(0.2f, node->scale() - kPulse, node->scale()));
}

void ScaleInOutEffectOnce1(Node* node) {
    // Takes no scale from the node, so a call in mid-pulse still ends at the design scale.
    node->run(scaleThereAndBack(0.2f, designScale() * 1.1f, designScale()));
}

void pressButton(Node* button) {
    TapSound();
    ScaleInOutEffectOnce(button);
}

float GetAnimationDuration(const Skeleton* skeleton, std::string_view animation) {
    return skeleton->durationOf(animation);
}

std::string getFormatedString(const char* format, int number) {
    return formatted(format, number);
}

}  // namespace pellinwick
