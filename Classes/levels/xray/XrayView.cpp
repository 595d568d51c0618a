/*
 * Runs the X-ray level: it sets the scene up, hands touches to the machine, the panel or the
 * buttons, and times the spoken lines. A touch's later moves go by state, first machineHeld and
 * then selectedBandage, so clearing these ends a drag even with the finger down. Speech goes
 * through a single voiceStep, which sayAfter sets and Start_Vocal reads when its time comes.
 */
#include "Classes/levels/xray/XrayView.h"

namespace pellinwick {

XrayView::XrayView() : Level("Pellinwick : XrayView") {
    particleLayer = addChild(ParticleSetup::create(), 100);
    hintLayer = addChild(HintAnimation::create(), 100);
    faceTurn.rate = 0.002f;
    CreateAll();
    NextPreviousMethod();

    sayAfter(1, VoiceStep::Greeting);
    scheduleOnce(&XrayView::IdleAnimationCall, 0);
    // The room has to be painted before draw_taxture cuts the hole, or it would cover the hole
    // again.
    schedule(&XrayView::clear_texture);
    schedule(&XrayView::draw_taxture);
    Touch_Enable();
}

void XrayView::touchBegan(const Touch& /*touch*/) {
    if (isPressed(xrayMachine)) {
        grabMachine();
    } else if (isPanelUp() && isPressed(nextArrow)) {
        turnPage(nextArrow, 1);
    } else if (isPanelUp() && isPressed(prevArrow)) {
        turnPage(prevArrow, -1);
    } else if (hitsNextButton(touchPoint)) {
        pressNext();
    } else if (hitsMenuButton(touchPoint)) {
        leaveSoon();
        pressButton(menuButton);
    }
    pickBandage();
}

void XrayView::touchMoved(const Touch& /*touch*/) {
    if (machineHeld) {
        dragMachine();
    } else if (selectedBandage != 0) {
        dragBandage();
    }
}

void XrayView::touchEnded(const Touch& /*touch*/) {
    ShowUi();
    if (machineHeld) {
        releaseMachine();
    } else {
        releaseBandage();
    }
}

void XrayView::backKey() {
    leaveSoon();
    DisableKeyBack();
}

bool XrayView::isPressed(const Sprite* sprite) const {
    // The machine is out of reach while it moves in, and again once celebrateFind has made it
    // kUsed.
    return sprite->contains(touchPoint) && sprite->isIdle() && sprite->opacity() == Opacity::kLive;
}

void XrayView::leaveSoon() {
    bandagePanel->stopAllActions();
    audio().stopAllEffects();
    menuButton->setOpacity(Opacity::kUsed);
    // A pending EnableTouch would otherwise turn touches back on before the redirect.
    unschedule(&XrayView::EnableTouch);
    DisableTouch();
    scheduleOnce(&XrayView::LevelRedirect, 0.5f);
}

void XrayView::sayAfter(float wait, VoiceStep step) {
    voiceStep = step;
    scheduleOnce(&XrayView::Start_Vocal, wait);
}

void XrayView::Start_Vocal() {
    switch (voiceStep) {
        case VoiceStep::Greeting:
            speak("Ohhh i fell down badly and i got bruised,Can you help me.mp3");
            break;
        case VoiceStep::LooksBroken:
        case VoiceStep::IsBroken:
            speak(voiceStep == VoiceStep::IsBroken ? "That bone is broken.mp3"
                                                   : "That bone looks broken.mp3");
            // The find waited 0.6 s, so this comes 2.8 s after it, well before the panel starts in
            // at 7 s.
            sayAfter(2.2f, VoiceStep::ChooseBandage);
            break;
        case VoiceStep::ChooseBandage: speak("I like colorful bandages,Choose one.mp3"); break;
        case VoiceStep::Thanks: speak("I am feeling great,Thank you for your help.Ho Ho Ho.mp3"); break;
    }
}

void XrayView::IdleAnimation() {
    // An idle animation would replace the pose that dragMachine set.
    if (!isScanning) Level::IdleAnimation();
}

void XrayView::poseAfterEyeFollow() {
    patient->resetBones();
    patient->shadow().resetBones();
    Level::poseAfterEyeFollow();
}

}  // namespace pellinwick
