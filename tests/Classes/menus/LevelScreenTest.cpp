/*
 * Checks level select against the clock: when it takes taps and the back key, when a chosen card
 * bursts and fades, and what the host and the audio are told. Times count from the moment a screen
 * was reported or from just before a tap, and checks on both sides of a limit pin it down. Most
 * tests share the MenuTest fixture; the last one starts a new Child for each wait, so that no
 * timer carries over.
 */
#include "tests/Classes/menus/MenuTest.h"

using namespace testing;

namespace {

constexpr std::string_view kBack = "next.png";
constexpr std::string_view kLanguage = "multi.png";

using LevelSelect = MenuTest;

TEST_F(LevelSelect, EachCardLeadsToItsLevelAndBack) {
    // The list takes its element type from the first entry, so whichever entry comes first must
    // spell out std::pair.
    for (const auto& [card, level] : {std::pair{Card::WoundCare, "Pellinwick : Phase2"},
                                      {Card::Checkup, "Pellinwick : Phase1"},
                                      {Card::EyeCare, "Pellinwick : Phase4"},
                                      {Card::Xray, "Pellinwick : XrayView"}}) {
        goToLevelSelect();
        events.clear();
        openLevel(card);
        // A level takes no tap for a while after it has come.
        waitUntil("level select at a tap on the level's menu button", [this] {
            if (sees("menu.png") && !sees(kFade)) tap("menu.png");
            return isAtLevelSelect();
        });
        EXPECT_THAT(screensOpened(), ElementsAre(level, kLevelSelect));
    }
    tap(kBack);
    waitToSee("MainScreen_play.png");
}

TEST_F(LevelSelect, StartsItsMusicAndAsksForAnAdvertisement) {
    settleAtHome();
    tap("MainScreen_play.png");
    // Clearing after the tap keeps anything recorded during the tap itself out of the exact list
    // of host calls below.
    events.clear();
    waitUntil("level select to be reported", [this] { return !screensOpened().empty(); });
    expectFrom(
        lastHeard(kLevelSelect) + 0.6, [this] { return Value(hostCalls(), Contains("showInterstitialAd")); },
        "the advertisement");
    EXPECT_THAT(hostCalls(),
                ElementsAre("sendScreen", "mainScreenFalse", "hideMore", "showMore", "showInterstitialAd"));
    // Stops the test when no music plays, as the next lines dereference it.
    ASSERT_TRUE(audio().music());
    EXPECT_EQ(audio().music()->file, "level music.mp3");
    EXPECT_TRUE(audio().music()->loop);
    EXPECT_THAT(soundsPlaying(), IsEmpty());
}

class ACardOrItsNumber : public MenuTest, public WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(LevelSelect, ACardOrItsNumber, Values("Level2.png", "Levelnumber2.png"),
                         [](const auto& tapped) {
                             // Test names may not hold a dot, so "Level2.png" becomes "Level2".
                             const std::string_view picture = tapped.param;
                             return std::string(picture.substr(0, picture.find('.')));
                         });

TEST_P(ACardOrItsNumber, BurstsAfterATenthOfASecondAndFadesIntoItsLevelFromHalfASecondForOneSecond) {
    goToLevelSelect();
    const double start = time();
    tap(GetParam());
    expectFrom(
        start + 0.1, [this] { return timesHeard("particle 1.mp3") == 1; }, "the burst");
    expectFrom(
        start + 0.5, [this] { return sees(kFade); }, "the fade");
    expectFrom(
        start + 1.5, [this] { return !sees(kFade); }, "the end of the fade");
    // back() on an empty list is undefined, so this has to end the test rather than just report.
    ASSERT_THAT(screensOpened(), Not(IsEmpty()));
    EXPECT_EQ(screensOpened().back(), "Pellinwick : Phase1");
}

TEST_F(LevelSelect, TakesTapsOnceTheFadeHasEndedAndTheBackKeyAfterThreeSeconds) {
    settleAtHome();
    tap("MainScreen_play.png");
    waitToSee(kBack);
    // This tap falls in the fade and must do nothing: the list checked just before the three
    // seconds are up still holds level select alone.
    tap(kBack);
    goToLevelSelect();
    eitherSideOf(
        lastHeard(kLevelSelect) + 3,
        [this] {
            pressBack();
            EXPECT_THAT(screensOpened(), ElementsAre(kLevelSelect));
        },
        [this] {
            pressBack();
            EXPECT_THAT(logLines(), Contains("Main Keyback called"));
        });
    goToLevelSelect();
    tap(kBack);
    // The first return home comes from the back key after three seconds, the second from the
    // button tapped as soon as level select is ready again.
    EXPECT_THAT(screensOpened(), ElementsAre(kLevelSelect, kHome, kLevelSelect, kHome));

    // After a fade, home does not keep the child waiting for its own two seconds.
    waitUntil("the fade into home to end", [this] { return sees("MainScreen_bg.png") && !sees(kFade); });
    tap("MainScreen_multi.png");
    EXPECT_TRUE(sees(kPopup));
}

TEST_F(LevelSelect, TheLanguageButtonRestsWhileItPulses) {
    goToLevelSelect();
    const double pressed = time();
    tap(kLanguage);
    tap("PopUp_Close.png");
    eitherSideOf(
        pressed + 0.4,
        [this] {
            tap(kLanguage);
            EXPECT_FALSE(sees(kPopup)) << "the language button answered before it was back at rest";
        },
        [this] {
            tap(kLanguage);
            // Exactly one popup also shows that the early tap was dropped, not kept for later.
            EXPECT_THAT(inSight(kPopup), SizeIs(1)) << "the language button is still deaf after its press";
        });
}

// The set-up's own timer would switch input on at 3 s: before the fade in one case, inside it in the other.
TEST(LevelSelectOnItsWayOut, HearsNothingMore) {
    // With the half second between tap and fade timed above, the fade starts 2.6 s after this wait
    // begins in the first case and 2.3 s in the second; that shift moves the 3 s mark across its
    // start.
    for (const double sinceFade : {2.1, 1.8}) {
        SCOPED_TRACE(sinceFade);
        Child child;
        child.goToLevelSelect();
        child.wait(sinceFade);
        // Taken while the button is surely in sight, so the loop can go on tapping the same spot
        // throughout the way out.
        const engine::Vec2 language = child.centreOf(kLanguage);
        child.tap("Level4.png");
        child.events.clear();
        child.waitUntil("level select to give way to the level", [&] {
            if (!child.sees("Levelbg.png")) return true;
            child.tap(language);
            child.pressBack();
            return false;
        });
        // The sound would betray an answered language button, and a home screen an answered back
        // key.
        EXPECT_THAT(child.soundsPlayed(), Not(Contains("Tap Button.mp3")));
        EXPECT_THAT(child.screensOpened(), Not(Contains(kHome)));
    }
}

}  // namespace
