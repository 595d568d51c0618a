/*
 * Runs the laser task, in which the gun is dragged over ten spots to burn them away. touchLaser()
 * takes hold of the gun, moveGun() follows the finger and hands live spots under the spark to
 * burn(), and the tenth hit calls finishLaser(). A spot's opacity tells whether it is still to be
 * burnt, while laserHits decides when the warning and the end come. Finishing and closing both go
 * through putGunDown(), so beam and sound stop either way.
 */
#include "Classes/levels/eyecare/Phase4.h"

namespace pellinwick {
namespace {

constexpr std::array<Vec2, 4> kGunRoute{{{389, 544}, {646, 545}, {399, 389}, {652, 355}}};
constexpr Vec2 kSparkFromFinger{-160, 100};
constexpr float kHighestFinger = 626;
constexpr float kPercentPerSpot = 10;
constexpr int kHitsBeforeWarning = 5;

}  // namespace

void Phase4::createLaser() {
    laserCloseUp = addShutLayer();
    addBigEye(laserCloseUp, 0);
    laserClose = addCloseButton(laserCloseUp, {68, 962});
    addPupilAndFace(laserCloseUp);
    laserBar = addBar(laserCloseUp, {466, 975}, 2);
    laserSpot = addSpots(laserCloseUp);

    laserGun = createSprite(laserCloseUp, "Phase4_Laset_use.png", design(kGunRoute.back()), 4);
    laserGun->setAnchor({0.5f, 0.85f});
    laserHand = addHand(laserGun, {60, 840});
    laserBeam = createSprite(laserGun, "Phase4_Laset_useLaser-01.png", design(-30, 976), -1);
    laserBeam->setVisible(false);
    // Runs from the start, even unseen; taking and releasing the gun merely switch the beam's
    // visibility.
    laserBeam->run(
        repeatForever(animate({"Phase4_Laset_useLaser-01.png", "Phase4_Laset_useLaser-02.png"}, 0.1f)));

    laserTipDetector = createSprite(this, "Phase4_Drop_RubberBodyEye-Drop.png", laserGun->position(), 50);
    laserTipDetector->setVisible(false);
}

void Phase4::openLaser() {
    pauseInput(1.3f);
    openCloseUp(laserCloseUp, laserOpen);
    laserBar->setPercentage(0);
    laserHits = 0;
    for (Sprite* spot : laserSpot) spot->setOpacity(Opacity::kLive);
    laserHand->setVisible(true);
    demonstrate(laserGun, laserHand, kGunRoute);
}

void Phase4::touchLaser() {
    if (press(laserClose)) {
        closeLaser();
    } else if (grab(laserGun, laserHand)) {
        laserBeam->setVisible(true);
        laserHand->setVisible(false);
    }
}

void Phase4::moveGun() {
    touchPoint.y = std::min(touchPoint.y, kHighestFinger * POSY());
    laserGun->setPosition(touchPoint);
    laserTipDetector->setPosition(touchPoint + design(kSparkFromFinger));
    // The background serves as a timer: it is not idle while its delay runs, so a steady drag
    // starts the sound at most once a second.
    if (background->isIdle()) {
        background->run(delay(1));  // as long as the sound
        laserSoundId = audio().playEffect("Laser Gun.mp3");
    }
    for (Sprite* spot : laserSpot) {
        if (laserTipDetector->contains(spot->position()) && spot->opacity() == Opacity::kLive) burn(spot);
    }
}

void Phase4::burn(Sprite* spot) {
    // Must change at once: moveGun() takes spots at kLive only, so its next call cannot count this
    // one again.
    spot->setOpacity(Opacity::kUsed);
    spot->run(fadeOut(0.2f));
    laserBar->setPercentage(laserBar->percentage() + kPercentPerSpot);
    ++laserHits;
    // The exchange is reached at the fifth hit only, and openLaser() does not reset laserWarned,
    // so the warning is spoken once however often the task is played.
    if (laserHits == kHitsBeforeWarning && !std::exchange(laserWarned, true))
        audio().playEffect("Be very careful.mp3");
    if (laserHits == kSpotCount) finishLaser();
}

void Phase4::putGunDown() {
    laserGun->setOpacity(Opacity::kLive);
    laserBeam->setVisible(false);
    audio().stopEffect(laserSoundId);
}

void Phase4::finishLaser() {
    // Releases the gun first, so that isHeld() no longer sends moves to it.
    putGunDown();
    HappyAnimation();
    particleLayer->ResetParticle(false, design(kFaceBurst), 0, true);
    shrinkCloseUp(laserCloseUp, laserOpen, 0.8f, 0.2f);
    markDone(kLaser);
}

void Phase4::closeLaser() {
    putGunDown();  // a finger may still be on it
    hintLayer->HideHint();
    cancelCloseUp(laserCloseUp, laserOpen);
}

}  // namespace pellinwick
