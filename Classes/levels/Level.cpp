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

void Level::setUiVisible(bool isUiVisible) {
    for (Sprite* sprite : {checklistThumb, menuButton, nextButton}) {
        if (sprite) sprite->setVisible(isUiVisible);
    }
}

void Level::LevelRedirect() {
    leaveFor(LevelScreen::createScene, 1);
}

void Level::addStudio() {
    if (!paintLayer && !isLeaving()) paintLayer = addChild(Design_Portrait::create(), 100);
}

void Level::speak(std::string_view line) {
    audio().stopEffect(voiceSoundId);
    voiceSoundId = audio().playEffect(line);
}

}  // namespace pellinwick
