/*
 * Stores each touch point and passes the touch to the level's own handlers, holding back new
 * touches and the back key while isPaintPopupOpen is set. Around that it keeps what the levels
 * share: a timed touch lock, the visibility of the corner buttons and the thumb, and the step to
 * the studio or to level select. The pointers to the buttons and the thumb are filled in by the
 * level, and apart from setUiVisible the methods here use them unchecked.
 */
#include "Classes/levels/Level.h"

#include "Classes/menus/LevelScreen.h"
#include "Classes/shell/Globals.h"
#include "Classes/studio/Design_Portrait.h"

namespace pellinwick {

Level::Level(const std::string& screenName) {
    announce(screenName);
    EnableTouch();
    scheduleOnce(&Level::EnableKeyBack, 1);
}

bool Level::onTouchBegan(const Touch& touch) {
    if (isPaintPopupOpen) return false;
    trackTouch(touch);
    touchBegan(touch);
    return true;
}

void Level::onTouchMoved(const Touch& touch) {
    trackTouch(touch);
    touchMoved(touch);
}

void Level::onTouchEnded(const Touch& touch) {
    trackTouch(touch);
    logRelease(touch);
    touchEnded(touch);
}

void Level::onKeyReleased(int code) {
    if (code == kBackKey && !isPaintPopupOpen) backKey();
}

void Level::lockTouches(float seconds) {
    unschedule(&Level::EnableTouch);
    DisableTouch();
    scheduleOnce(&Level::EnableTouch, seconds);
}

void Level::HideUi() {
    setUiVisible(false);
}

void Level::ShowUi() {
    setUiVisible(true);
}

// Skips a pointer that is still null, since a level need not have a thumb.
void Level::setUiVisible(bool isUiVisible) {
    for (Sprite* sprite : {checklistThumb, menuButton, nextButton}) {
        if (sprite) sprite->setVisible(isUiVisible);
    }
}

bool Level::hitsNextButton(Vec2 point) const {
    return nextButton->contains(point) && nextButton->opacity() > Opacity::kDimmed;
}

// A button that is still animating, or at any opacity but kLive, does not answer, so one press is
// not taken twice.
bool Level::hitsMenuButton(Vec2 point) const {
    return menuButton->contains(point) && menuButton->isIdle() && menuButton->opacity() == Opacity::kLive;
}

void Level::LevelRedirect() {
    leaveFor(LevelScreen::createScene, 1);
}

// OpenPaintView comes at 0.5 s, while both buttons are still in the picture. They begin to fade at
// 1.85 s and are gone at 2.35 s.
void Level::goOnToStudio() {
    nextButton->stopAllActions();
    pressButton(nextButton);
    for (Sprite* button : {nextButton, menuButton}) {
        button->setOpacity(Opacity::kUsed);
        button->run(sequence(delay(1.85f), fadeOut(0.5f)));
    }
    scheduleOnce(&Level::OpenPaintView, 0.5f);
}

void Level::addStudio() {
    if (!paintLayer && !isLeaving()) paintLayer = addChild(Design_Portrait::create(), 100);
}

void Level::parkChecklistThumb() {
    checklistThumb->setPosition(kParked);
    checklistThumb->setVisible(false);
    checklistThumb->setZ(-1);
}

// Only the effect with the stored id is stopped, so other sounds play on.
void Level::speak(std::string_view line) {
    audio().stopEffect(voiceSoundId);
    voiceSoundId = audio().playEffect(line);
}

}  // namespace pellinwick
