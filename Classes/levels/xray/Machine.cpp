#include "Classes/levels/xray/XrayView.h"
#include "Classes/toolkit/TimedActions.h"

// The X-ray picture lies over the whole patient all the time. A copy of the ordinary room, painted anew each
// frame, hides it everywhere but in a hole under the machine's screen.
namespace pellinwick {
namespace {

// How far the centre of the long machine is left of the finger, and of the bone once that is found.
constexpr float kReachToFinger = 350;
constexpr float kReachToBone = 480;

constexpr int kFlashes = 7;
constexpr float kFlashSeconds = 0.1f;
constexpr float kTimeToLook = 7;  // at the break, before the machine leaves

ActionPtr flash(ActionPtr first, ActionPtr second) {
    return repeat(sequence(std::move(first), delay(kFlashSeconds), std::move(second), delay(kFlashSeconds)),
                  kFlashes);
}

}  // namespace

void XrayView::createMachine() {
    revealTexture = addChild(make<RenderTexture>(kDesignSize), 5);
    revealTexture->setPosition(design(384, 512));

    eraserSprite = createSprite(this, "XrayGlass1.png", design(684, 786), -40);
    eraserSprite->setAnchor({0.1f, 0.1f});
    eraserSprite->setBlend(Blend::EraseByAlpha);
    eraserSprite->setScaleY(BtnScaleY);

    xrayMachine = createSprite(this, "Xray-Machine.png", design(300, 786), 5);
    xrayMachine->setScaleY(BtnScaleY);
    xrayMachine->run(sequence(delay(0.5f), moveTo(1, design(kMachineRest))));
    createSprite(xrayMachine, "XrayArrow.png", {1150, 121});
    createSprite(xrayMachine, "XrayGlass.png", {1163, 122});
}

// The background is opaque, so it also covers the last frame's hole.
void XrayView::clear_texture() {
    revealTexture->paint({background, bed, patient});
}

void XrayView::draw_taxture() {
    eraserSprite->setPosition(xrayMachine->position() + Vec2{450, tallOffset(0.5f) - 80 * POSY()});
    revealTexture->paint({eraserSprite});
}

void XrayView::grabMachine() {
    machineHeld = true;
    xrayBody->setVisible(true);
    for (Sprite* bone : boneSprite) bone->setVisible(true);
    TapSound();
    audio().stopEffect(machineSoundId);  // another finger may be holding it already
    machineSoundId = audio().playEffect("X-ray.mp3", true);
}

void XrayView::dragMachine() {
    HideUi();
    if (!std::exchange(isScanning, true)) patient->play("Idle_EB");
    xrayMachine->setPosition(touchPoint - design(kReachToFinger, 0));

    // The eraser has not followed yet, so this is the window as the child last saw it.
    const Sprite* bone = boneSprite[brokenBone];
    if (bone->opacity() == kUnfound && eraserSprite->contains(bone->position())) {
        celebrateFind();
        swapMachineForBandages();
    }
}

void XrayView::releaseMachine() {
    machineHeld = isScanning = false;
    xrayMachine->run(moveTo(0.3f, design(kMachineRest)));
    audio().stopEffect(machineSoundId);
}

void XrayView::celebrateFind() {
    Sprite* bone = boneSprite[brokenBone];
    machineHeld = isScanning = false;
    sayAfter(0.6f, randomBelow(2) == 0 ? VoiceStep::LooksBroken : VoiceStep::IsBroken);
    audio().stopEffect(machineSoundId);
    audio().playEffect("X-ray finding.mp3");
    particleLayer->ResetParticle(false, bone->position(), 0.1f, true);
    HappyAnimation();

    xrayMachine->setPosition(bone->position() - design(kReachToBone, 0));
    xrayMachine->setOpacity(Opacity::kUsed);
    bone->setOpacity(Opacity::kLive);
    bone->run(flash(hide(), show()));
    brokenOverlay->run(flash(show(), hide()));
}

void XrayView::swapMachineForBandages() {
    xrayMachine->run(sequence(delay(kTimeToLook), moveBy(1, design(0, 1300))));
    bandagePanel->run(
        sequence(delay(kTimeToLook), SoundAction::create("Panel Entry.mp3", 0.42f, true), moveTo(1, {0, 0})));
    boneHint->run(sequence(delay(kTimeToLook), show()));
    hintLayer->OneWayHintAnimation(9, design(87, 20), bandageTarget->position() + design(30, -50));
}

}  // namespace pellinwick
