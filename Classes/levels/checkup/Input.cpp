/*
 * Routes touches and the back key by what is on show. A new touch goes first to the current tool's
 * close button, then to the open close-up or the checklist, and reaches the level's buttons and
 * tools only if closeUpOpen is false. Moves carry the current tool, and a release ends a pump or a
 * needle step and drops a tool that has not opened its close-up.
 */
#include "Classes/levels/checkup/Phase1.h"

namespace pellinwick {

void Phase1::touchBegan(const Touch& touch) {
    const Vec2 point = pointOf(touch);
    if (currentTool != kNoTool && closeUpClose[currentTool]->contains(point)) {
        tapCloseButton();
        return;
    }

    if (const NeedleTask* task = showingNeedleTask()) {
        tapStep(*task, point);
    } else if (isShowing(kPressure)) {
        pressPump(point);
    } else {
        tapChecklistClose(point);
    }
    if (closeUpOpen) return;

    tapButtons(point);
    pickUpToolAt(point);
}

void Phase1::touchMoved(const Touch& touch) {
    if (currentTool == kNoTool) return;
    if (!closeUpOpen) HideUi();
    carryTool(pointOf(touch));
}

void Phase1::touchEnded(const Touch& /*touch*/) {
    ShowUi();
    // isPumping is needed as well: a touch that ends without having pressed the pump must not turn
    // the gauge.
    if (currentTool == kPressure && isPumping && isShowing(kPressure)) {
        releasePump();
    } else if (const NeedleTask* task = showingNeedleTask()) {
        releaseStep(*task);
    }
    if (closeUpOpen) return;

    // The hint and the short lock are only for a tool that was really being held.
    if (currentTool != kNoTool) {
        hintAfter(1);
        lockTouches(0.2f);
    }
    dropTool();
}

void Phase1::backKey() {
    // On the way to level select touches stay off. In the other case the lockTouches at the end
    // switches them on again.
    DisableTouch();
    lockBackKey();
    audio().stopAllEffects();
    if (!closeUpOpen) {
        LevelRedirect();
        return;
    }

    dismissHints();
    audio().playEffect("pop up close.mp3");
    if (currentTool != kNoTool) {
        abandonTask();
    } else if (checklistPopup->isOpen()) {
        checklistPopup->close();
    }
    // isUp rather than isOpen, because close() clears it at once while the popup is still large. A
    // checklist that is only just opening is not closed above, so the flag then stays true.
    closeUpOpen = checklistPopup->isUp();

    // No new task may begin in the moment before the finale, whose checklist would open underneath it.
    const bool isFinaleDue = checklistPopup->isAllDone() && !levelDone;
    lockTouches(isFinaleDue ? kLockSeconds : kClosingLockSeconds);
}

void Phase1::tapButtons(Vec2 point) {
    if (hitsNextButton(point)) {
        tapNext();
    } else if (hitsMenuButton(point)) {
        tapMenu();
    } else if (checklistThumb->contains(point) && checklistPopup->isIdle() && !isArmShowing()) {
        tapThumb();
    }
}

void Phase1::tapNext() {
    dropTool();  // one in another finger would be left hanging in the picture
    lockTouches(1);
    hintLayer->HideHint();
    goOnToStudio();
}

void Phase1::tapMenu() {
    // The dimmed opacity makes hitsMenuButton refuse a second press, and touches stay off until
    // the level is left half a second later.
    menuButton->setOpacity(Opacity::kDimmed);
    pressButton(menuButton);
    DisableTouch();
    scheduleOnce(&Phase1::LevelRedirect, 0.5f);
}

void Phase1::OpenPaintView() {
    checklistThumb->setZ(-1);  // behind the background
    toolPanel->stopAllActions();
    toolPanel->run(moveTo(0.5f, design(-500, 1)));
    bed->setPosition(design(384, 348));
    patient->setPosition(design(384, 9));
    addStudio();
}

void Phase1::lockBackKey() {
    DisableKeyBack();
    scheduleOnce(&Phase1::EnableKeyBack, kLockSeconds);
}

void Phase1::lockInput() {
    lockTouches(kLockSeconds);
    lockBackKey();
}

}  // namespace pellinwick
