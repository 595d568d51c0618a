/*
 * Routes the level's touches and its back key, and handles the ways out. With nothing open a touch
 * goes to touchWard, for tools and buttons, and otherwise to touchOverlay, for the popup or
 * close-up in front. A move continues a rubbing stroke if there is one, or else drags the tool in
 * hand. Points are first turned into those of gameLayer, which is squeezed in height.
 */
#include "Classes/levels/woundcare/Phase2.h"

namespace pellinwick {

Phase2::Phase2() : Level("Pellinwick : Phase2") {
    gameLayer = addChild(make<Layer>());
    particleLayer = gameLayer->addChild(ParticleSetup::create(), 100);
    // The reference is needed to fill the array itself and not a copy of each pointer.
    for (HintAnimation*& layer : hintLayer) layer = gameLayer->addChild(HintAnimation::create(), 100);
    // Needs gameLayer, to which the close-ups and popups are added, and must precede the hint,
    // which looks up wounds and tools.
    createAll();

    say(kGreeting, 1);
    scheduleOnce(&Phase2::IdleAnimationCall, 0);
    gameLayer->setScaleY(0.8f);
    background->setScaleY(1.3f);
    ShowOneWayHint();
    Touch_Enable();
}

void Phase2::touchBegan(const Touch& touch) {
    const Vec2 point = gameLayer->fromWindow(touch.location);
    if (isAnythingOpen()) {
        touchOverlay(point);
    } else {
        touchWard(point);
    }
}

void Phase2::touchMoved(const Touch& touch) {
    if (rubMode != Rub::None) {
        rub(touch);
    } else if (currentTool != kNoTool && !isAnythingOpen()) {
        dragTool(gameLayer->fromWindow(touch.location));
    }
}

void Phase2::touchEnded(const Touch& /*touch*/) {
    ShowUi();
    releaseTool();
    // The stroke may be over before the finger lifts, since rubIce ends it when the bar is full.
    if (rubMode != Rub::None) endStroke();
}

// Closes one thing per press and leaves the level only when nothing is open. Keys stay off for 3
// seconds, so a second press cannot pile up on the first.
void Phase2::backKey() {
    DisableTouch();
    DisableKeyBack();
    scheduleOnce(&Phase2::EnableKeyBack, 3);
    scheduleOnce(&Phase2::EnableTouch, 3);
    audio().stopAllEffects();

    if (openCloseUp()) {
        CloseAction();
    } else if (checklistPopup->isOpen()) {
        checklistPopup->close();
        // The finger that holds a tool will not be heard lifting.
        ShowUi();
        releaseTool();
    } else if (isOnBodyPopupOpen()) {
        // Replaces the timer that a press in the popup may have started, so the popup is closed
        // once.
        scheduleOnce(&Phase2::Tool5closeAction, 0);
    } else {
        LevelRedirect();
    }
}

void Phase2::touchWard(Vec2 point) {
    for (int tool = 1; tool <= kTools; ++tool) {
        // The panel must be fully in, at x 0. OpenPaintView sends it away, which also ends the
        // picking of tools.
        if (panelTool[tool]->contains(point) && panelTool[tool]->isIdle() && toolPanel->position().x == 0)
            pickTool(tool);
    }

    if (checklistThumb->contains(point) && checklistPopup->isIdle() && checklistThumb->isVisible()) {
        HideHint();
        pressButton(checklistThumb);
        checklistPopup->open();
    } else if (hitsNextButton(point)) {
        pressNext();
    } else if (hitsMenuButton(point)) {
        pressMenu();
    }
}

void Phase2::touchOverlay(Vec2 point) {
    if (isOnBodyPopupOpen()) touchOnBodyPopup(point);

    if (checklistPopup->isOpen() && checklistPopup->checklistClose->contains(point)) {
        if (!checklistPopup->isIdle()) return;  // a press on top of a press would shrink the button for good
        HideHint();
        pressButton(checklistPopup->checklistClose);
        checklistPopup->close();
    } else if (closeUpClose->isVisible() && closeUpClose->contains(point)) {
        HideHint();
        pressButton(closeUpClose);
        closeAfter(kPressSeconds);
    }

    // Null while no close-up is fully down, and then none of the three cases applies.
    const Layer* closeUp = openCloseUp();
    if (closeUp == spikeCloseUp && tapButton->contains(point) && tapButton->isIdle()) tugThorn();
    if (closeUp == sharedCloseUp && closeUpTool->contains(point)) grabRubbingTool();
    if (closeUp == bandageThumbPopup) touchBandages(point);
}

void Phase2::pressNext() {
    lockTouches(1);
    // Neither a tool in another finger nor a checklist on its way may end up in the studio's picture.
    releaseTool();
    // Stopped before the scale is set, or a running action would go on to overwrite the 0.
    checklistPopup->stopAllActions();
    checklistPopup->setScale(0);

    HideHint();
    parkChecklistThumb();
    goOnToStudio();
}

void Phase2::pressMenu() {
    menuButton->setOpacity(Opacity::kUsed);
    pressButton(menuButton);
    // Nothing here turns touches on again, as the level is left half a second later.
    DisableTouch();
    scheduleOnce(&Phase2::LevelRedirect, 0.5f);
}

void Phase2::OpenPaintView() {
    audio().playEffect("Panel Exit.mp3");
    toolPanel->stopAllActions();
    toolPanel->run(moveTo(0.5f, design(-500, 1)));
    addStudio();
    checklistThumb->setVisible(false);
    bed->setPosition(design(384, 380));
    patient->setPosition(design(384, 2));
}

}  // namespace pellinwick
