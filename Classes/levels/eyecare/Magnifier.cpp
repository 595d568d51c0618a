/*
 * Runs the magnifier task, in which a lens dragged over the eye uncovers ten spots of dirt. While
 * the glass is in use, clear_texture() repaints the clean cover and draw_taxture() cuts the hole
 * at the eraser's place. moveGlass() moves glass, detector and eraser together and passes live
 * spots under the lens to findDirt(), which fills the bar. The last spot leads to EyeDone() after
 * a short wait, the close button to closeMagnifier(), and both tidy up through putGlassDown().
 */
#include "Classes/levels/eyecare/Phase4.h"

namespace pellinwick {
namespace {

constexpr std::array<Vec2, 4> kGlassRoute{{{550, 340}, {747, 461}, {564, 233}, {758, 251}}};
constexpr Vec2 kLensFromFinger{-280, 160};
constexpr float kPercentPerSpot = 10;
// Nine spots bring the bar to 90, so this is passed when just the tenth is left.
constexpr float kOneSpotLeft = 89;

}  // namespace

// The dirt lies under `revealTexture`, a clean copy of the eye, through which the eraser cuts a hole.
void Phase4::createMagnifier() {
    magnifierCloseUp = addShutLayer();
    magnifierEye = addBigEye(magnifierCloseUp, 2);
    magnifierClose = addCloseButton(magnifierCloseUp, {67, 958}, 4);
    magnifierBar = addBar(magnifierCloseUp, {466, 976}, 4);
    magnifierEyeLens = addPupilAndFace(magnifierCloseUp);
    // Stays hidden and lends only its box, with which moveGlass() tells what lies under the lens.
    lensDetector = createSprite(magnifierCloseUp, magnifierEyeLens->image(), magnifierEyeLens->position());
    lensDetector->setVisible(false);

    magnifierGlass =
        createSprite(magnifierCloseUp, "Phase4_Magnifying-Glass.png", design(kGlassRoute.back()), 4);
    magnifierGlass->setAnchor({0.8f, 0.3f});
    magnifierGlass->setScale(widened());
    magnifierHand = addHand(magnifierGlass, {316, 219});

    eraserSprite = createSprite(magnifierCloseUp, "Phase4_Black-Round-Image.png", design(1132, 612), 1);
    eraserSprite->setBlend(Blend::EraseByAlpha);
    eraserSprite->setAnchor({0.7f, 0.5f});
    eraserSprite->setScale(widened());

    magnifierRedEye = addRedness(magnifierCloseUp);
    dirtSpot = addSpots(magnifierCloseUp);
    setDirtVisible(false);

    revealTexture = magnifierCloseUp->addChild(make<RenderTexture>(kDesignSize), 3);
    revealTexture->setPosition(design(384, 512));
    clear_texture();
    draw_taxture();
}

void Phase4::openMagnifier() {
    pauseInput(0.5f);
    openCloseUp(magnifierCloseUp, magnifierOpen);
    eraserSprite->setVisible(false);
    eraserSprite->setPosition(kParked);
    magnifierBar->setPercentage(0);
    // An earlier round leaves spots at kUsed, and moveGlass() would pass over them.
    for (Sprite* spot : dirtSpot) spot->setOpacity(Opacity::kLive);
    demonstrate(magnifierGlass, magnifierHand, kGlassRoute);
}

void Phase4::touchMagnifier(Vec2 magnifierPoint) {
    if (press(magnifierClose)) {
        closeMagnifier();
    } else if (grab(magnifierGlass, magnifierHand)) {
        eraserSprite->setPosition(magnifierPoint + design(kLensFromFinger));
        eraserSprite->setVisible(true);
        // The cover is painted before the dirt is shown: putGlassDown() empties it, and the dirt
        // would otherwise lie open until the first scheduled painting.
        clear_texture();
        draw_taxture();
        // The order matters: the clean eye painted after the eraser would close the hole again.
        schedule(&Phase4::clear_texture);
        schedule(&Phase4::draw_taxture);
        setDirtVisible(true);
    }
}

void Phase4::moveGlass(Vec2 magnifierPoint) {
    magnifierGlass->setPosition(touchPoint);
    lensDetector->setPosition(touchPoint + design(kLensFromFinger));
    eraserSprite->setPosition(magnifierPoint + design(kLensFromFinger));
    for (Sprite* spot : dirtSpot) {
        if (lensDetector->contains(spot->position()) && spot->opacity() == Opacity::kLive) findDirt(spot);
    }
}

void Phase4::findDirt(Sprite* spot) {
    // The tenth spot does not wait for the bar to be idle: the bar stands at 90, which is above
    // 89, and is set to 100 outright.
    if (magnifierBar->percentage() >= kOneSpotLeft) {
        magnifierBar->setPercentage(100);
        markDone(kMagnifier);
        stopRevealing();
        // Keeps the finger from dragging the glass away from its hole, which is no longer
        // repainted, in the 0.15 seconds before EyeDone().
        Touch_Disable();
        scheduleOnce(&Phase4::EyeDone, 0.15f);
    } else if (magnifierBar->isIdle()) {
        // With three spots under the lens, the first is used up here and the other two stay live
        // for moves after the delay.
        spot->setOpacity(Opacity::kUsed);
        magnifierBar->run(delay(0.2f));  // one spot at a time, however many lie under the lens
        magnifierBar->setPercentage(magnifierBar->percentage() + kPercentPerSpot);
    }
}

void Phase4::setDirtVisible(bool isDirtVisible) {
    magnifierRedEye->setVisible(isDirtVisible);
    for (Sprite* spot : dirtSpot) spot->setVisible(isDirtVisible);
}

void Phase4::clear_texture() {
    RenderTexture::Painter painter(*revealTexture);
    painter.clear();
    painter.draw(*magnifierEye);
    painter.draw(*magnifierEyeLens);
}

void Phase4::draw_taxture() {
    revealTexture->paint({eraserSprite});
}

void Phase4::stopRevealing() {
    unschedule(&Phase4::clear_texture);
    unschedule(&Phase4::draw_taxture);
}

// The finger may still be on the glass, and its release will be lost in the pause that follows.
void Phase4::putGlassDown() {
    magnifierGlass->setOpacity(Opacity::kLive);
    stopRevealing();
    // An empty cover hides nothing, so the dirt has to be hidden along with it.
    revealTexture->clear();
    eraserSprite->setVisible(false);
    eraserSprite->setPosition(kParked);
    setDirtVisible(false);
}

void Phase4::closeMagnifier() {
    putGlassDown();
    cancelCloseUp(magnifierCloseUp, magnifierOpen);
}

void Phase4::EyeDone() {
    putGlassDown();
    shrinkCloseUp(magnifierCloseUp, magnifierOpen, 0.5f);
    particleLayer->ResetParticle(false, design(kFaceBurst), 0, true);
    HappyAnimation();
}

}  // namespace pellinwick
