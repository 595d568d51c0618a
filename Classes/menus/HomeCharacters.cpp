/*
 * Brings the boy and Santa onto the home screen and animates them. Track 0 of each rig loops the
 * idle animation, and track 1 plays a gesture over it. Santa's shadow is a second copy of his rig,
 * so his gestures go to both copies. A plain delay run on a character marks him busy, and
 * onTouchBegan ignores taps on him until it ends.
 */
#include "Classes/menus/Mainscreen.h"

namespace pellinwick {
namespace {

constexpr const char* kSantaRig = "santa Body Full cutting";
constexpr std::string_view kIdle = "Idle_EB";
constexpr float kFullSize = 1.2f;

SkeletonNode* addCharacter(Node* parent, const std::string& rig, Vec2 position, int z = 0) {
    auto* character = parent->addChild(make<SkeletonNode>(rig + ".json", rig + ".atlas"), z);
    character->setPosition(position);
    character->setAnimation(0, kIdle, Play::Looping);
    return character;
}

// Idle is queued on track 1 too, so it follows once the gesture has played.
void perform(SkeletonNode* character, std::string_view animation) {
    character->setAnimation(1, animation);
    character->queueAnimation(1, kIdle, Play::Looping);
}

}  // namespace

void Mainscreen::createCharacters() {
    boy = addCharacter(this, "boy_2", design(536, 471));
    boy->setScale(0);
    Sprite* boyShadow = boy->addChild(make<Sprite>("General_shadow.png"), -1);
    boyShadow->setPosition(design(1, 10));

    santa = addCharacter(this, kSantaRig, design(909, 163));
    santa->setScale(0);
    santaShadow = addCharacter(santa, kSantaRig, {0, -5}, -3);
    santaShadow->setSlotsToSetupPose();
}

void Mainscreen::bringInCharacters() {
    santa->run(
        sequence(delay(3), spawn(elasticOut(scaleTo(0.5f, kFullSize)), moveTo(0.5f, design(509, 163)))));
    boy->run(
        sequence(delay(3.3f), spawn(elasticOut(scaleTo(0.1f, kFullSize)), moveBy(0.5f, design(170, 0)))));
}

void Mainscreen::restartIdling() {
    unschedule(&Mainscreen::IdelAnimation);
    // The interval is drawn once, so the timer keeps the same pace, say 7 seconds, until a tap on
    // Santa draws a new one.
    schedule(&Mainscreen::IdelAnimation, randomBetween(6, 8));
}

void Mainscreen::IdelAnimation() {
    // Drawn before the loop, so that body and shadow make the same gesture; one time in three it
    // is the laugh.
    const bool laughs = randomBelow(3) == 0;
    audio().playEffect(laughs ? "Santa_laughing.mp3" : "Santa_Lookaround.mp3");
    for (SkeletonNode* copy : {santa, santaShadow}) perform(copy, laughs ? "Laughing" : "Lookaround");
}

void Mainscreen::tapBoy() {
    audio().playEffect("Boy_Laugh.mp3");
    boy->run(delay(2));
    boy->clearTracks();
    perform(boy, "Laugh");
}

void Mainscreen::tapSanta() {
    audio().playEffect("Santa_Tap.mp3");
    santa->run(delay(3));
    restartIdling();
    for (SkeletonNode* copy : {santa, santaShadow}) {
        copy->clearTracks();
        perform(copy, "Tap");
    }
}

}  // namespace pellinwick
