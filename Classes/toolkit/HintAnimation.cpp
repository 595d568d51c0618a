/*
 * Two sprites are made once, fully transparent, and reused for every hint. Starting a hint stops
 * whatever its sprite was running, places it and runs new actions, so a later hint replaces the
 * earlier one. Hiding stops the actions too, but only moves the sprite far away at opacity 0,
 * ready for the next hint.
 */
#include "Classes/toolkit/HintAnimation.h"

#include "Classes/toolkit/Toolkit.h"

namespace pellinwick {
namespace {

Sprite* addUnseen(Node& layer, std::string_view image) {
    Sprite* sprite = createSprite(&layer, image, {1000000, 1000000});
    sprite->setScale(meanScale());
    sprite->setOpacity(0);
    return sprite;
}

void restartAt(Sprite& sprite, Vec2 point) {
    sprite.stopAllActions();
    sprite.setRotation(0);
    sprite.setPosition(point);
}

void park(Sprite& sprite) {
    restartAt(sprite, {10000, 100000});
    sprite.setOpacity(0);
}

}  // namespace

HintAnimation::HintAnimation()
    : hand(addUnseen(*this, "Indication_Hand.png")),
      roundIndicator(addUnseen(*this, "RoundIndication.png")) {}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int passes, float moveSeconds) {
    const Vec2 shift = design(50, 0);
    restartAt(*hand, from + shift);
    hand->setScale(meanScale());  // a delayed blink that is cut short leaves it at 0
    // With moveSeconds 1, a pass takes 1.2 s: the slide, then an unseen jump back and a pause of
    // 0.2 s.
    auto pass =
        sequence(moveTo(moveSeconds, to + shift), hide(), moveTo(0, from + shift), delay(0.2f), show());
    // Endless as such, not a count of passes that merely never runs out.
    auto passesOn = passes < 0 ? repeatForever(std::move(pass))
                               : repeat(std::move(pass), static_cast<std::uint32_t>(passes));
    hand->run(sequence(delay(wait), show(), fadeIn(0), std::move(passesOn)));
}

void HintAnimation::BlinkHint(Vec2 point) {
    restartAt(*hand, point);
    hand->setScale(meanScale());
    // A slide stopped between its hide and show leaves the hand invisible, which restartAt does
    // not undo.
    hand->run(show());
    hand->run(repeatForever(sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.3f), delay(0.2f))));
}

void HintAnimation::BlinkHint(Vec2 point, float wait) {
    BlinkHint(point);
    // Must follow the plain blink, which stops all actions and sets the scale. The blink's 1.5 s
    // cycle already runs during the wait, so after a wait of 2 the hand appears 0.5 s into the
    // second cycle.
    hand->setScale(0);
    hand->run(sequence(delay(wait), scaleTo(0, designScale())));
}

void HintAnimation::HideHint() {
    park(*hand);
    hand->setScale(meanScale());
}

void HintAnimation::RoundHint(Vec2 point, float wait) {
    const float large = 0.8f * meanScale();
    const float small = 0.3f * meanScale();
    restartAt(*roundIndicator, point);
    roundIndicator->setScale(0);
    roundIndicator->setZ(100000);
    roundIndicator->run(sequence(delay(wait), fadeIn(0.01f), scaleTo(0, large)));
    roundIndicator->run(show());
    // The pulse runs alongside the wait, not after it; a parked ring stays unseen through its
    // opacity.
    roundIndicator->run(
        repeatForever(sequence(scaleTo(0.5f, small), delay(0.01f), scaleTo(0.5f, large), delay(0.01f))));
}

void HintAnimation::HideRoundHint() {
    park(*roundIndicator);
}

}  // namespace pellinwick
