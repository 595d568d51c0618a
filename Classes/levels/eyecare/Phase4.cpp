/*
 * Builds the level and governs when it takes input. The constructor makes room, tools and buttons,
 * then starts the hint, the first spoken line and the idle timer. Timed pauses go through
 * pauseInput(), or through restartInputPause() where an earlier pause must not cut the new one
 * short. pressNext() leads on to the studio, leaveByMenu() out of the level.
 */
#include "Classes/levels/eyecare/Phase4.h"

namespace pellinwick {

Phase4::Phase4() : Level("Pellinwick : Phase4") {
    hintLayer = addChild(HintAnimation::create(), 100);
    particleLayer = addChild(ParticleSetup::create(), 100);
    createRoom();
    CreateTool();
    createButtons();

    // Has to follow CreateTool(), which fills panelTool.
    hintLayer->OneWayHintAnimation(0, panelTool[kMagnifier]->position() + Vec2{50, -50},
                                   eyeTarget + Vec2{40, -50});
    scheduleOnce(&Phase4::Start_Vocal, 1);
    startIdling();
}

void Phase4::createRoom() {
    background = createSprite(this, "Phase4_BG-Ipad.png", windowSize().centre());
    createSprite(this, "Phase4_moon.png", design(71, 942))->setScale(squeezed());
    createSprite(this, "Phase4_tree.png", design(710, 559))->setAnchor({0.5f, 0});

    patient = addChild(make<Patient>());
    patient->setPosition(design(384, -30));
    patient->setScale({1.15f, BtnScaleY * 1.25f});
    patient->setAnimation(0, "Idle_EB", Play::Looping);
    // The shadow has an animation of its own, so it is set to the same loop.
    patient->shadow().setAnimation(0, "Idle_EB", Play::Looping);
    faceTurn.bias = -10;
}

void Phase4::CreateTool() {
    createToolPanel();
    createMagnifier();
    createLensPopup();
    createDrops();
    createLaser();
    createVisionTest();
    // isPatientWell() goes through checklistPopup, so nothing may call it before this.
    createChecklist();
}

void Phase4::createButtons() {
    nextButton = createSprite(this, "next.png", design(693, 968), 1);
    nextButton->setScale(squeezed());
    // Fully transparent until celebrate() sets it to kLive.
    nextButton->setOpacity(0);
    ScaleInOutEffect(nextButton);

    menuButton = createSprite(this, "menu.png", design(75, 962), 4);
    menuButton->setScaleY(BtnScaleY);
}

void Phase4::Start_Vocal() {
    speak("There'r seems to be something with my eyes,Can you do a thorough examination.mp3");
}

void Phase4::pauseInput(float seconds) {
    Touch_Disable();
    scheduleOnce(&Phase4::Touch_Enable, seconds);
}

void Phase4::restartInputPause(float seconds) {
    // With 0.2 seconds of an earlier pause left, pauseInput(3) alone would let input back after
    // 0.2.
    unschedule(&Phase4::Touch_Enable);
    pauseInput(seconds);
}

// Clears the room for the studio, which paints over whatever is left showing.
void Phase4::pressNext() {
    pauseInput(1);
    hintLayer->HideHint();
    toolPanel->setVisible(false);
    // Being -1, this is not kNoTool, so no tool can be picked, and not above it, so no drag is
    // followed.
    currentTool = kPanelGone;
    checklistPopup->stopAllActions();  // it may be about to open
    parkChecklistThumb();
    goOnToStudio();
}

void Phase4::OpenPaintView() {
    audio().playEffect("Panel Exit.mp3");
    addStudio();
}

void Phase4::leaveByMenu() {
    menuButton->setOpacity(Opacity::kUsed);
    ScaleInOutEffectOnce(menuButton);
    // Unlike pauseInput(), this schedules no Touch_Enable: the level is about to be left.
    Touch_Disable();
    scheduleOnce(&Phase4::LevelRedirect, 0.5f);
}

}  // namespace pellinwick
