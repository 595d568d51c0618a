/*
 * Handles the corner buttons and the back key, the ways to finish, share or leave the picture. A
 * touch reaches pressCornerButton from onTouchBegan, and the buttons' own opacity and running
 * actions decide whether it counts. The next button ends the painting: it parks the bar and brings
 * the share button into view. Input is switched off around these steps, and timers switch it on
 * again unless the screen is being left.
 */
#include "Classes/menus/LevelScreen.h"
#include "Classes/shell/Globals.h"
#include "Classes/studio/Design_Portrait.h"
#include "Classes/toolkit/SharePicture.h"

namespace pellinwick {

void Design_Portrait::createCornerButtons() {
    const auto addButton = [this](std::string_view image, float x, float y) {
        Sprite* button = createSprite(this, image, design(x, y));
        button->setScaleY(POSY() * BtnScaleY);
        return button;
    };
    nextButton = addButton("next.png", 693, 968);
    menuButton = addButton("menu.png", 75, 962);
    shareButton = addButton("share.png", 206, 962);
    // Not at kLive, so isReady turns taps away until finishPainting shows the button.
    shareButton->setOpacity(0);
}

void Design_Portrait::setCornerButtonsVisible(bool areVisible) {
    for (Sprite* button : {menuButton, shareButton, nextButton}) button->setVisible(areVisible);
}

void Design_Portrait::pressCornerButton() {
    // While one finger paints they are hidden, and another finger must not end the picture by accident.
    const auto isTouched = [this](const Sprite* button) {
        return button->isVisible() && button->contains(touchPoint);
    };
    const auto isReady = [](const Sprite* button) {
        return button->opacity() == Opacity::kLive && button->isIdle();
    };

    if (isTouched(nextButton) && nextButton->opacity() > Opacity::kDimmed) {
        finishPainting();
    } else if (isTouched(menuButton) && isReady(menuButton) && shareButton->isIdle()) {
        pressMenu();
    } else if (isTouched(shareButton) && isReady(shareButton)) {
        share();
    }
}

void Design_Portrait::finishPainting() {
    Touch_Disable();
    scheduleOnce(&Design_Portrait::Touch_Enable, 1);
    // A tap counts here even while the button is moving, so its old action is stopped first.
    nextButton->stopAllActions();
    pressButton(nextButton);
    shareButton->setOpacity(Opacity::kLive);
    nextButton->setOpacity(140);
    // Touch stays off for 1 second and the button is at 0 after half of that, too low for
    // pressCornerButton to finish the picture again.
    nextButton->run(sequence(delay(0.5f), fadeOut(0)));
    uiLayer->setPosition(kParked);
}

void Design_Portrait::pressMenu() {
    menuButton->setOpacity(Opacity::kDimmed);
    pressButton(menuButton);
    Touch_Disable();
    DisableKeyBack();
    scheduleOnce(&Design_Portrait::LevelRedirect, 0.35f);
}

void Design_Portrait::LevelRedirect() {
    leaveFor(LevelScreen::createScene, 1);
}

void Design_Portrait::share() {
    lockInput(3);
    pressButton(shareButton);
    // Hidden just for the call, so that they do not show in the picture made from the parent.
    setCornerButtonsVisible(false);
    sharePicture(*parent());
    setCornerButtonsVisible(true);
}

void Design_Portrait::lockInput(float seconds) {
    Touch_Disable();
    DisableKeyBack();
    scheduleOnce(&Design_Portrait::EnabledKeyBack, seconds);
    scheduleOnce(&Design_Portrait::Touch_Enable, seconds);
}

// One step a press: close the popup, leave the paint view, leave the studio.
void Design_Portrait::onKeyReleased(int code) {
    if (code != kBackKey || backKeyBusy) return;
    stopAllActions();
    // Has to come before lockInput and dismissPopup, whose new timers it would otherwise cancel.
    // It also drops a pending Touch_Enable, which lockInput sets up again.
    unscheduleOneShots();
    Vocal_Reset();  // its timer has gone with the others
    audio().stopAllEffects();

    if (!isPaintView) {
        backKeyBusy = true;
        DisableKeyBack();
        leaveFor(LevelScreen::createScene, 0.6f);
        return;
    }
    lockInput(3);
    if (Layer* popup = visiblePopup()) {
        backKeyBusy = true;
        scheduleOnce(&Design_Portrait::Reset_Temp, 1.5f);
        dismissPopup(popup);
    } else {
        isPaintView = false;
        setBarVisible(false);
    }
}

}  // namespace pellinwick
