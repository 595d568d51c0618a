/*
 * Sets up the home screen and hands touches and the back key to the methods that answer them. The
 * constructor builds the scene at once and leaves the rest to timers: keys at 1 second, music at
 * 1.5, touches and the vocal at 2, the swelling title at 4.7. Running actions double as locks, so
 * onTouchBegan asks whether a character, the share button or the background is idle before it
 * acts.
 */
#include "Classes/menus/Mainscreen.h"

#include "Classes/menus/LanguageSelection.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/HostBridge.h"

namespace pellinwick {
namespace {

constexpr auto kSnowPiles = std::to_array<Vec2>({{53, 40}, {750, 16}, {113, 373}, {184, 162}, {760, 300}});
// In front of the characters at 0 and the corner buttons at 20.
constexpr int kSnowPileZ = 30;
constexpr int kParticlesZ = 100;

}  // namespace

Mainscreen::Mainscreen() {
    announce("Lumbergrin : Mainscreen");
    isMainScreen = true;
    Touch_Disable();
    scheduleOnce(&Mainscreen::Touch_Enable, 2);

    CreateBg();
    Create_PlayArea();
    background->run(delay(4));  // the title takes no taps until it has risen
    scheduleOnce(&Mainscreen::Start_Vocal, 2);
    scheduleOnce(&Mainscreen::ShowPopup, 1.5f);
    restartIdling();
    scheduleOnce(&Mainscreen::EnabledKeyBack, 1);
    touchListener.enable();

    if (isIphone5) {
        // 0.8 times 1.26 is about 1.01, so the background keeps its height while the rest is
        // squeezed.
        background->setScaleY(1.26f);
        setScaleY(0.8f);
    }
}

void Mainscreen::CreateBg() {
    background = createSprite(this, "MainScreen_bg.png", windowSize().centre());
    addParticles("Z_snowFalling.plist", design(384, 1024));
    Sprite* floor = createSprite(this, "MainScreen_wood.png", design(385, 11));
    floor->setAnchor({0.5f, 0});
    createCharacters();
    for (const Vec2 snowPile : kSnowPiles)
        createSprite(this, "MainScreen_snow.png", design(snowPile), kSnowPileZ);
}

void Mainscreen::Create_PlayArea() {
    const Vec2 lift{0, 3 * static_cast<float>(I5_Width)};
    Sprite* tree = createSprite(this, "MainScreen_tree.png", design(775, 1035) + lift, 4);
    tree->setAnchor({1, 1});
    tree->run(repeatForever(sequence(rotateTo(1, -2), rotateTo(1, 0))));

    createPlayButton();
    bringInCharacters();
    createTitle();
    scheduleOnce(&Mainscreen::Title_Effect, 4.7f);
    createCornerButtons();
    createRadio();
    // Applies the settings as they stand, so a switch turned off earlier stays off on a new home
    // screen. Both calls need the sprites and particles made just above.
    applySoundSwitch();
    applyMusicSwitch();
}

ParticleSystem* Mainscreen::addParticles(std::string_view file, Vec2 position) {
    auto* particles = addChild(make<ParticleSystem>(file), kParticlesZ);
    particles->setScale(designScale());
    particles->setPosition(position);
    return particles;
}

void Mainscreen::ShowPopup() {
    demoClass::ZUBPromotion_ShowHomeScreenPopup(true);
    demoClass::ZUBPromotion_ShowMoreButton();
    audio().playMusic("main music.mp3");
    // With the music switched off, the volume is left at the 0 that applyMusicSwitch set.
    if (music == 1) audio().setMusicVolume(1);
}

bool Mainscreen::onTouchBegan(const Touch& touch) {
    trackTouch(touch);
    if (isMultiLanguagePopupOpen || isSharing()) return true;

    // A character reacts even where a button lies over him.
    if (boy->contains(touchPoint) && boy->isIdle()) tapBoy();
    if (santa->contains(touchPoint) && santa->isIdle()) tapSanta();

    // Only the first match in this chain acts, so its order settles which button wins where two
    // overlap.
    if (languageButton->contains(touchPoint)) {
        tapLanguage();
    } else if (shareButton->contains(touchPoint) && shareButton->isIdle()) {
        tapShare();
    } else if (soundButton->contains(touchPoint)) {
        flipSwitch(soundButton, effects);
        applySoundSwitch();
    } else if (musicButton->contains(touchPoint)) {
        flipSwitch(musicButton, music);
        applyMusicSwitch();
    } else if (playButton->contains(fromWindow(touchPoint))) {  // converted twice: a flatter target
        tapPlay();
    } else if (isOnTitle(touchPoint) && background->isIdle()) {
        tapTitle();
    }
    return true;
}

void Mainscreen::onTouchEnded(const Touch& touch) {
    trackTouch(touch);
    logTouchPoint();
}

void Mainscreen::onKeyReleased(int code) {
    if (isSharing() || code != kBackKey) return;
    if (Node* languagePopup = childWithTag(POPUP_TAG_HOME)) {
        // Does what the popup's own close does on this screen, apart from the tap sound; its
        // onExit clears the flag that holds taps back.
        languagePopup->removeFromParent();
        demoClass::ZUBPromotion_ShowMoreButton();
        demoClass::ZUBPromotion_ShowHomeScreenPopup(true);
    } else {
        demoClass::getInstance();
    }
}

}  // namespace pellinwick
