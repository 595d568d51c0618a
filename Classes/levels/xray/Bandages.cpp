/*
 * Lets the player pick a bandage design from a panel of two pages and drag it onto the broken
 * bone. pickBandage sets selectedBandage, dragBandage moves the picture until it covers the
 * target, and applyBandage shows it on the patient and schedules the end of the level.
 * selectedBandage is 0 while the hand is empty, and appliedBandage remembers the design last put
 * on.
 */
#include "Classes/levels/xray/XrayView.h"
#include "engine/core/Log.h"

namespace pellinwick {
namespace {

constexpr float kHeldAboveFinger = 50;
constexpr float kAbovePanel = 206;  // Santa's eyes follow a bandage once the finger is this high

}  // namespace

void XrayView::NextPreviousMethod() {
    stillThumbs();
    // With six designs a page, design 7 gives 6 / 6 = 1, the second page.
    for (int number = 1; number <= kDesigns; ++number)
        bandageThumb[number]->setVisible((number - 1) / kDesignsPerPage == panelPage);
    // isPressed accepts only live sprites, so the dimmed arrow also keeps panelPage within 0 and
    // 1.
    prevArrow->setOpacity(panelPage == 1 ? Opacity::kLive : Opacity::kDimmed);
    nextArrow->setOpacity(panelPage == 0 ? Opacity::kLive : Opacity::kDimmed);
}

// Only then is the panel's space the one that `touchPoint` is in.
bool XrayView::isPanelUp() const {
    return bandagePanel->position().y == 0;
}

void XrayView::turnPage(Sprite* arrow, int pages) {
    panelPage += pages;
    pressButton(arrow);
    NextPreviousMethod();
}

void XrayView::stillThumbs() {
    for (Sprite* thumb : bandageThumb) {
        thumb->stopAllActions();
        thumb->setRotation(0);
    }
}

void XrayView::pickBandage() {
    if (!isPanelUp()) return;
    for (int number = 1; number <= kDesigns; ++number) {
        Sprite* thumb = bandageThumb[number];
        // Thumbs of the hidden page lie at the same spots and must not answer.
        if (!thumb->isVisible() || !thumb->contains(touchPoint)) continue;
        hintLayer->HideHint();
        TapSound();
        stillThumbs();
        selectedBandage = number;
        thumb->run(repeatForever(sequence(rotateTo(0.5f, 10), rotateTo(0.5f, -10))));
        dragTool->setImage(getFormatedString(brokenLimb().bandage, number));
    }
}

void XrayView::dragBandage() {
    HideUi();
    dragTool->setPosition(touchPoint + design(0, kHeldAboveFinger));
    if (eyeTimerNode->isIdle() && touchPoint.y > kAbovePanel * POSY()) {
        Eye_Rotation_Began();
        // Repeats until releaseBandage stops it, so later moves do not start the eye movement
        // again.
        eyeTimerNode->run(repeatForever(delay(4)));
    }
    if (!dragTool->contains(bandageTarget->position())) return;

    if (happyTimerNode->isIdle()) {
        happyTimerNode->run(delay(randomBetween(2, 4)));
        HappyAnimation();
    }
    ShowUi();
    if (appliedBandage != selectedBandage) applyBandage();
    logDebug("done");
    // Ends the drag while the finger is still down; further moves find no design selected.
    emptyHand();
}

void XrayView::applyBandage() {
    Eye_Rotation_End();
    audio().playEffect("Tape apply.mp3");
    appliedBandage = selectedBandage;
    boneHint->setVisible(false);
    boneBandage->setImage(dragTool->image());
    boneBandage->setVisible(true);
    particleLayer->ResetParticle(false, bandageTarget->position(), 0.1f, true);
    scheduleOnce(&XrayView::LevelComplete, 0.5f);
}

void XrayView::releaseBandage() {
    if (selectedBandage == 0) return;
    eyeTimerNode->stopAllActions();
    Eye_Rotation_End();
    emptyHand();
}

void XrayView::emptyHand() {
    selectedBandage = 0;
    dragTool->setPosition(kParked);
}

}  // namespace pellinwick
