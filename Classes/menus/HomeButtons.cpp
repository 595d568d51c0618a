/*
 * Builds the home screen's play button, corner buttons and radio, and carries out what a tap on
 * each of them does. Mainscreen's onTouchBegan picks the tapped button and calls a tap method, or
 * flipSwitch followed by the matching apply method. The globals effects and music hold the two
 * switches, 1 meaning on. Actions run on a button animate it and, on the share button, also lock
 * the screen.
 */
#include "Classes/menus/LanguageSelection.h"
#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/Mainscreen.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/toolkit/SharePicture.h"

namespace pellinwick {
namespace {

constexpr int kButtonZ = 20;
constexpr int kPopupZ = 10000;
constexpr std::string_view kButtonSound = "Other button.mp3";
constexpr std::string_view kSoundOn = "MainScreen_micon.png";
constexpr std::string_view kSoundOff = "MainScreen_micof.png";

Sprite* addCornerButton(Node* screen, std::string_view image, float y) {
    const Vec2 lift{0, 2 * static_cast<float>(I5_Width)};
    Sprite* button = createSprite(screen, image, design(60, y) + lift, kButtonZ);
    button->setScale(0);
    // Two actions, not one spawn: a single action on the share button would lock the screen.
    button->run(sequence(delay(0.8f), elasticOut(scaleTo(1, designScale()), 1)));
    button->run(sequence(delay(0.8f), elasticOut(rotateBy(1, 360))));
    return button;
}

// Both scales are absolute, so a press ends at the design scale whatever size the button had when
// it began.
ActionPtr press(float secondsEachWay) {
    return sequence(scaleTo(secondsEachWay, designScale() * 0.9f), scaleTo(secondsEachWay, designScale()));
}

ActionPtr danceToTheMusic() {
    constexpr float kBeat = 0.3f;
    constexpr float kStretch = 1.05f;
    const Vec2 tall = designScale() * Vec2{1, kStretch};
    const Vec2 wide = designScale() * Vec2{kStretch, 1};
    return repeatForever(sequence(delay(0.1f), scaleTo(kBeat, kStretch * meanScale()), scaleTo(kBeat, tall),
                                  scaleTo(kBeat, wide), scaleTo(kBeat, tall), scaleTo(kBeat, designScale())));
}

}  // namespace

void Mainscreen::createPlayButton() {
    playButton = createSprite(this, "MainScreen_play.png", design(215, 536), 2);
    playButton->setScale(0);
    playButton->run(sequence(delay(3), elasticOut(scaleTo(0.2f, 1))));
}

void Mainscreen::createCornerButtons() {
    languageButton = addCornerButton(this, "MainScreen_multi.png", 965);
    shareButton = addCornerButton(this, "MainScreen_share.png", 765);
    soundButton = addCornerButton(this, kSoundOn, 865);
}

void Mainscreen::createRadio() {
    musicButton = createSprite(this, "MainScreen_radio.png", design(114, 205), kButtonZ);
    musicButton->run(sequence(delay(1.15f), elasticOut(scaleTo(1, 1))));
    musicButton->run(danceToTheMusic());
    radioParticles = addParticles("radiopartical.plist", design(103, 215));
}

void Mainscreen::applySoundSwitch() {
    soundButton->setImage(effects == 1 ? kSoundOn : kSoundOff);
    audio().setEffectsVolume(effects == 1 ? 1 : 0);
}

void Mainscreen::applyMusicSwitch() {
    if (music == 1) {
        radioParticles->restart();
    } else {
        radioParticles->stop();
    }
    audio().setMusicVolume(music == 1 ? 1 : 0);
}

// Flips the caller's own setting through the reference but leaves picture and volume alone, so an
// apply method must follow. Taps stay off for 0.4 seconds, longer than the 0.2 of the press, so
// one press is over before the next can start.
void Mainscreen::flipSwitch(Sprite* button, int& setting) {
    Touch_Disable();
    scheduleOnce(&Mainscreen::Touch_Enable, 0.4f);
    button->run(press(0.1f));
    audio().playEffect(kButtonSound);
    setting = setting == 1 ? 0 : 1;
}

void Mainscreen::tapLanguage() {
    demoClass::ZUBPromotion_HideMoreButton();
    audio().playEffect(kButtonSound);
    languageButton->run(press(0.2f));
    addChild(LanguageSelection::create(), kPopupZ)->setTag(POPUP_TAG_HOME);
}

void Mainscreen::tapShare() {
    demoClass::ZUBPromotion_HideMoreButton();
    scheduleOnce(&Mainscreen::ShowMoreButton, 0.6f);
    // This single action is the lock that isSharing looks for; it lasts 0.1 + 0.1 + 3 = 3.2
    // seconds.
    shareButton->run(sequence(press(0.1f), delay(3)));
    audio().playEffect(kButtonSound);
    setButtonsVisible(false);
    sharePicture(*this);
    scheduleOnce(&Mainscreen::showUI, 0.3f);
}

// While the host's share sheet comes up, the screen takes no taps and no keys.
bool Mainscreen::isSharing() const {
    // The entrance runs two actions of 1.8 seconds each that end together, so the count goes from
    // 2 to 0 without resting at 1.
    return shareButton->runningActions() == 1;
}

void Mainscreen::setButtonsVisible(bool areVisible) {
    for (Sprite* button : {languageButton, playButton, soundButton, musicButton, shareButton})
        button->setVisible(areVisible);
    radioParticles->setVisible(areVisible);
}

void Mainscreen::ShowMoreButton() {
    demoClass::ZUBPromotion_ShowMoreButton();
}

void Mainscreen::tapPlay() {
    // Comes before the new sound is played, or it would cut that off too.
    audio().stopAllEffects();
    isMainScreen = false;
    Touch_Disable();
    demoClass::ZUBPromotion_HideMoreButton();
    playButton->run(press(0.2f));
    audio().playEffect("particle.mp3");
    addParticles("ToolCompleteParticle.plist", playButton->position());
    // Half a second lets the 0.4 seconds of the press finish; taps are not turned back on here.
    scheduleOnce(&Mainscreen::CallLevel, 0.5f);
}

void Mainscreen::CallLevel() {
    leaveFor(LevelScreen::createScene, 0.6f);
}

}  // namespace pellinwick
