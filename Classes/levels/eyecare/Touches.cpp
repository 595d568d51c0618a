/*
 * Routes touches and the back key to the part of the level they concern. A new touch goes to the
 * open checklist first, then to an open task, and to the room only when neither is there. Moves
 * and releases go instead by what is held: a tool, the glass, the gun or a test lens. touchPoint
 * serves most handlers, while those working inside a scaled layer get the touch converted with
 * fromWindow().
 */
#include "Classes/levels/eyecare/Phase4.h"

namespace pellinwick {
namespace {

// A button that is hidden while a tool is dragged must not answer a second finger.
bool isTouched(const Sprite* button, Vec2 point) {
    return button->isVisible() && button->contains(point);
}

}  // namespace

bool Phase4::isTaskOpen() const {
    return visionOpen || laserOpen || dropsOpen || magnifierOpen || lensPopupOpen;
}

void Phase4::touchBegan(const Touch& touch) {
    if (checklistPopup->isOpen()) {
        Sprite* checklistClose = checklistPopup->checklistClose;
        // While the checklist is open, a touch beside its close button is swallowed, so nothing
        // behind it reacts.
        if (!checklistClose->contains(checklistPopup->fromWindow(touch.location))) return;
        TapSound();
        // A squash begun during another would leave the button smaller for good.
        if (checklistClose->isIdle()) ScaleInOutEffectOnce(checklistClose);
        checklistPopup->close();
    } else if (visionOpen) {
        touchVisionTest();
    } else if (laserOpen) {
        touchLaser();
    } else if (dropsOpen) {
        touchDrops();
    } else if (magnifierOpen) {
        touchMagnifier(magnifierCloseUp->fromWindow(touch.location));
    } else if (lensPopupOpen) {
        touchLensPopup();
    } else {
        touchRoom(touch);
    }
}

void Phase4::touchRoom(const Touch& touch) {
    // celebrate() opens the checklist, so the button answers only once that has shrunk to nothing.
    if (nextButton->isVisible() && hitsNextButton(touchPoint) && checklistPopup->scale().x == 0) {
        pressNext();
        return;
    }
    // Tried with an empty hand only: a second finger cannot pick another tool during a drag.
    if (currentTool == kNoTool && pickTool(toolPanel->fromWindow(touch.location))) return;

    // A checklist still opening or closing is not idle, so a quick second touch does not open it
    // again.
    if (isTouched(checklistThumb, touchPoint) && checklistPopup->isIdle()) {
        hintLayer->HideHint();
        pressButton(checklistThumb);
        checklistPopup->open();
    } else if (menuButton->isVisible() && hitsMenuButton(touchPoint)) {
        TapSound();
        leaveByMenu();
    }
}

void Phase4::touchMoved(const Touch& touch) {
    // Strictly above kNoTool, which leaves out kPanelGone as well; dragHeldTool() needs a real
    // tool number.
    if (currentTool > kNoTool) {
        dragHeldTool();
    } else if (isHeld(magnifierGlass)) {
        moveGlass(magnifierCloseUp->fromWindow(touch.location));
    } else if (isHeld(laserGun)) {
        moveGun();
    } else if (heldLens > 0) {
        moveLens();
    }
}

void Phase4::touchEnded(const Touch& /*touch*/) {
    if (currentTool > kNoTool) {
        ToolEnd();
    } else if (isHeld(magnifierGlass)) {
        magnifierGlass->setOpacity(Opacity::kLive);  // the hole stays under it
    } else if (isHeld(laserGun)) {
        putGunDown();
    } else if (heldLens > 0) {
        // As long as the lens takes to fly home, so no other can be grabbed meanwhile.
        pauseInput(0.3f);
        sendLensHome(0.3f);
    }
}

void Phase4::backKey() {
    // Steps back one level at a time: an open task or checklist is closed first, and only from the
    // bare room does the key leave the level.
    if (visionOpen) {
        closeVisionTest();
    } else if (laserOpen) {
        closeLaser();
    } else if (dropsOpen) {
        closeDrops();
    } else if (magnifierOpen) {
        closeMagnifier();
    } else if (lensPopupOpen) {
        cancelCloseUp(lensPopup, lensPopupOpen);
    } else if (checklistPopup->isOpen()) {
        checklistPopup->close();
    } else {
        // Switched off first, so that a second press cannot start leaving again in the half second
        // before LevelRedirect().
        DisableKeyBack();
        audio().stopAllEffects();
        leaveByMenu();
    }
}

}  // namespace pellinwick
