/*
 * Lays out the level map with its cards, trees, back button and language button, and leads from it
 * to a level, the language popup or the home screen. The constructor builds everything and keeps
 * input off during the entrance. After that onTouchBegan passes taps to the tap methods. Those
 * that leave the screen turn input off first, and a card tap hands its number to RedirectMethod
 * through the global WhichLevel.
 */
#include "Classes/menus/LevelScreen.h"

#include "Classes/levels/checkup/Phase1.h"
#include "Classes/levels/eyecare/Phase4.h"
#include "Classes/levels/woundcare/Phase2.h"
#include "Classes/levels/xray/XrayView.h"
#include "Classes/menus/LanguageSelection.h"
#include "Classes/menus/Mainscreen.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/HostBridge.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"

namespace pellinwick {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kEntrySeconds = 3;
constexpr int kParticlesZ = 100;
constexpr int kPopupZ = 500;

struct CardLayout {
    Vec2 picture;
    Vec2 number;
    Scene* (*createLevel)();
};

// Indexed from 1 by card number. The numbers do not follow the class names: card 1 opens Phase2,
// card 2 opens Phase1 and card 3 opens Phase4.
constexpr auto kCardLayouts = numbered<CardLayout>({
    {{625, 203}, {521, 63}, Phase2::createScene},
    {{154, 414}, {368, 393}, Phase1::createScene},
    {{631, 767}, {710, 629}, Phase4::createScene},
    {{245, 858}, {465, 863}, XrayView::createScene},
});

constexpr auto kTrees = std::to_array<Vec2>({{25, 26},
                                             {394, 108},
                                             {767, -55},
                                             {14, 363},
                                             {599, 365},
                                             {769, 279},
                                             {131, 912},
                                             {570, 854},
                                             {317, 515}});

// Both ends of the sway lie between 7 and 15 degrees, so a tree keeps leaning to the same side. It
// might swing between 12 and 8, and does not come back to upright.
ActionPtr randomLean() {
    const float seconds = randomBetween(0.8f, 1);
    return rotateTo(seconds, randomBetween(7, 15));
}

// The whole loop counts as a single running action, which the test in onTouchBegan relies on. The
// pause is drawn once and repeats unchanged.
void wobble(Node* button, float firstAngle) {
    button->run(repeatForever(sequence(rotateTo(1, firstAngle), rotateTo(1, -firstAngle), rotateTo(1, 0),
                                       delay(randomBetween(1, 2)))));
}

}  // namespace

LevelScreen::LevelScreen() {
    isPaintPopupOpen = false;
    // LanguageSelection::close reads this to decide whether to bring back the home screen's popup.
    isMainScreen = false;
    announce("Pellinwick : LevelScreen");
    audio().stopAllEffects();
    audio().playMusic("level music.mp3");

    particleLayer = addChild(ParticleSetup::create(), kParticlesZ);
    Sprite* background = createSprite(this, "Levelbg.png", windowSize().centre());
    createSprite(this, "Levelbg1.png", windowSize().centre());
    addChild(make<ParticleSystem>("New_Snow_Falling.plist"));
    createCards();
    plantTrees();
    createButtons();
    scheduleOnce(&LevelScreen::ShowFullAd, 0.6f);

    if (isIphone5) {
        // Squeezes the whole screen. The background is stretched to make up for it, as 0.8 times
        // 1.27 is about 1.02, so it keeps its full height.
        setScaleY(0.8f);
        background->setScaleY(1.27f);
    }

    scheduleOnce(&LevelScreen::EnableKeyBack, kEntrySeconds);
    touchListener.enable();
    // Must come before EnableTouch is scheduled, because DisableTouch cancels that timer.
    DisableTouch();
    scheduleOnce(&LevelScreen::EnableTouch, kEntrySeconds);  // the end of the fade gets there first
}

void LevelScreen::createCards() {
    for (int number = 1; number <= kCards; ++number) {
        const CardLayout& layout = kCardLayouts[number];
        card[number] = createSprite(this, getFormatedString("Level%d.png", number), design(layout.picture));
        cardNumber[number] =
            createSprite(this, getFormatedString("Levelnumber%d.png", number), design(layout.number));
        // The pause is drawn once for each card, so each keeps its own rhythm, such as 7.4 seconds
        // for a pause of 7.
        card[number]->run(repeatForever(sequence(
            delay(randomBetween(5, 10)), scaleTo(0.2f, designScale() * 1.1f), scaleTo(0.2f, designScale()))));
    }
}

void LevelScreen::plantTrees() {
    for (const Vec2 foot : kTrees) {
        Sprite* tree = createSprite(this, "tree.png", design(foot));
        tree->setAnchor({0.5f, 0});
        ActionPtr firstLean = randomLean();  // drawn apart, so that a seed gives one order on every compiler
        tree->run(repeatForever(sequence(std::move(firstLean), randomLean())));
    }
}

void LevelScreen::createButtons() {
    const Vec2 lift{0, tallOffset(2.5f)};
    languageButton = createSprite(this, "multi.png", design(140, 973) + lift);
    backButton = createSprite(this, "next.png", design(43, 973) + lift);
    // Mirrored, next.png serves as the back arrow.
    backButton->setFlippedX(true);
    wobble(backButton, -10);
    wobble(languageButton, 10);
}

void LevelScreen::ShowFullAd() {
    demoClass::ZUBPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

// The set-up's timer must not bring input back while the screen is on its way out.
void LevelScreen::DisableTouch() {
    unschedule(&LevelScreen::EnableTouch);
    Touch_Disable();
}

bool LevelScreen::onTouchBegan(const Touch& touch) {
    trackTouch(touch);
    if (isMultiLanguagePopupOpen) return true;

    // An effect still running on top of the wobble makes the count 2, and the popup is not opened.
    const bool isLanguageButtonAtRest = languageButton->runningActions() == 1;  // only its wobble
    if (backButton->contains(touchPoint)) {
        tapBack();
    } else if (languageButton->contains(touchPoint) && isLanguageButtonAtRest) {
        tapLanguage();
    } else {
        for (int number = 1; number <= kCards; ++number) {
            if (card[number]->contains(touchPoint) || cardNumber[number]->contains(touchPoint))
                tapCard(number);
        }
    }
    return true;
}

void LevelScreen::onTouchEnded(const Touch& touch) {
    trackTouch(touch);
    logTouchPoint();
}

void LevelScreen::onKeyReleased(int code) {
    if (code != kBackKey) return;
    if (Node* languagePopup = childWithTag(POPUP_TAG_LEVEL)) {
        logDebug("Main Keyback 2");
        // Taking the popup off runs its onExit, which clears isMultiLanguagePopupOpen, so the map
        // takes taps again.
        languagePopup->removeFromParent();
        demoClass::ZUBPromotion_ShowMoreButton();
        return;
    }
    logDebug("Main Keyback called");
    DisableTouch();
    DisableKeyBack();
    audio().stopAllEffects();
    leaveFor(Mainscreen::createScene, kFadeSeconds);
}

void LevelScreen::tapBack() {
    demoClass::ZUBPromotion_HideMoreButton();
    DisableTouch();
    ScaleInOutEffectOnce1(backButton);
    TapSound();
    leaveFor(Mainscreen::createScene, kFadeSeconds);
}

void LevelScreen::tapLanguage() {
    ScaleInOutEffectOnce1(languageButton);
    TapSound();
    addChild(LanguageSelection::create(), kPopupZ)->setTag(POPUP_TAG_LEVEL);
}

void LevelScreen::tapCard(int number) {
    // RedirectMethod reads this half a second later as an index into kCardLayouts, so it must be
    // from 1 to 4.
    WhichLevel = number;
    DisableTouch();
    demoClass::ZUBPromotion_HideMoreButton();
    ScaleInOutEffectOnce(card[number]);
    particleLayer->ResetParticle(false, card[number]->position(), 0.1f, true);
    scheduleOnce(&LevelScreen::RedirectMethod, 0.5f);
}

void LevelScreen::RedirectMethod() {
    leaveFor(kCardLayouts[WhichLevel].createLevel, kFadeSeconds);
}

}  // namespace pellinwick
