/*
 * Runs the eye-drop task, in which three squeezes of the bottle clear the redness in steps.
 * createDrops() builds the hidden close-up once, and openDrops() puts bottle, count and redness
 * back to the start at each opening. touchDrops() sends a touch to the close button or to
 * squeezeDrop(), until dropsLeft reaches zero and finishDrops() reports the task done. That one
 * count also names the bottle picture and indexes the redness table.
 */
#include "Classes/levels/eyecare/Phase4.h"
#include "Classes/toolkit/TimedActions.h"

namespace pellinwick {
namespace {

constexpr int kFullBottle = 3;
// Indexed by the drops still in the bottle: 3 left gives 255, then 175, 100 and, with the bottle
// empty, 0.
constexpr std::array<std::uint8_t, kFullBottle + 1> kRednessByDropsLeft{0, 100, 175, 255};
constexpr Vec2 kBottleOffScreen{840, 786};
constexpr Vec2 kBottleTip{533, 544};
constexpr float kEntrance = 1.3f;  // the close-up grows, then the bottle slides in

std::string bottleWith(int drops) {
    return getFormatedString("Phase4_Drop_RubberBody%d.png", drops);
}

}  // namespace

void Phase4::createDrops() {
    dropsCloseUp = addShutLayer();
    addBigEye(dropsCloseUp, 0);
    dropsClose = addCloseButton(dropsCloseUp, {68, 962});
    dropsEyeLens = addPupilAndFace(dropsCloseUp);
    redEye = addRedness(dropsCloseUp);

    dropBottle = createSprite(dropsCloseUp, bottleWith(kFullBottle), design(kBottleOffScreen), 5);
    dropBottle->setVisible(false);
    dropBulb = createSprite(dropBottle, "Phase4_Drop_Rubber1.png", dropBottle->size().centre(), 5);
    eyeDrop = createSprite(dropsCloseUp, "Phase4_Drop_RubberBodyEye-Drop.png", design(kBottleTip), 5);
    eyeDrop->setOpacity(0);
}

void Phase4::openDrops() {
    dropsLeft = kFullBottle;
    redEye->setOpacity(kRednessByDropsLeft.back());
    pauseInput(kEntrance);
    openCloseUp(dropsCloseUp, dropsOpen);

    dropBottle->stopAllActions();
    dropBottle->setImage(bottleWith(dropsLeft));
    dropBottle->setVisible(false);
    // moveBy is relative, so each entrance must start from the same place: 840 - 300 ends at x
    // 540, after 0.3 + 1 seconds, which is kEntrance.
    dropBottle->setPosition(design(kBottleOffScreen));
    dropBottle->run(sequence(delay(0.3f), show(), moveBy(1, design(-300, 0))));
    hintLayer->BlinkHint(design(598, 846), kEntrance);
}

void Phase4::touchDrops() {
    if (press(dropsClose)) {
        closeDrops();
    } else if (dropBottle->contains(touchPoint)) {
        squeezeDrop();
        if (dropsLeft > 0) {
            // Longer than the drop's 0.1 + 0.2 + 0.1 seconds, so one drop has faded before the
            // next squeeze.
            pauseInput(0.5f);
        } else {
            finishDrops();
        }
    }
}

// Needs dropsLeft to be at least 1 on entry, as the lowered count is used as an index.
void Phase4::squeezeDrop() {
    audio().playEffect("Eye drop.mp3");
    hintLayer->HideHint();
    --dropsLeft;
    dropBulb->run(sequence(ImageChange::create("Phase4_Drop_Rubber2.png", 0),
                           ImageChange::create("Phase4_Drop_Rubber1.png", 0.2f)));
    dropBottle->run(sequence(delay(0.1f), ImageChange::create(bottleWith(dropsLeft), 0)));
    // The last fall left the drop 50 lower, so it goes back to the tip first.
    eyeDrop->setPosition(design(kBottleTip));
    eyeDrop->run(sequence(delay(0.1f), fadeIn(0), moveBy(0.2f, design(0, -50)), fadeOut(0.1f)));
    redEye->run(fadeTo(0.2f, kRednessByDropsLeft.at(static_cast<std::size_t>(dropsLeft))));
}

void Phase4::finishDrops() {
    particleLayer->ResetParticle(false, dropsEyeLens->position(), 0.2f, true);
    scheduleOnce(&Phase4::HappyAnimation, 0.3f);
    shrinkCloseUp(dropsCloseUp, dropsOpen, 1);
    markDone(kEyeDrops);
}

void Phase4::closeDrops() {
    hintLayer->HideHint();
    cancelCloseUp(dropsCloseUp, dropsOpen);
}

}  // namespace pellinwick
