/*
 * Starts the game under different conditions and checks the splash, the calls to the host, the
 * layout globals, the saved settings, the volumes and the log. Two fixtures serve the plain launch
 * and the background tests, while the others build a Child themselves to give it a window size, a
 * data folder or a set of absent host methods. Bare moments such as 0.2 are counted from the
 * launch, so waits and presses made before a check use up part of that time.
 */
#include "Classes/shell/AppShell.h"
#include "Classes/shell/Globals.h"
#include "tests/play/EmptyStageTest.h"

using namespace pellinwick;
using namespace testing;

namespace {

using Launch = GameTest;
using Background = EmptyStageTest;

TEST_F(Launch, TellsTheHostItsLanguageAndShowsTheSplashForAMoment) {
    EXPECT_THAT(hostCalls(), ElementsAre("call_multilang", "setTrackerWithTrackingId", "hideMore"));
    EXPECT_EQ(look("Default.png").box, Rect::at({}, kDesignSize));
    // Both presses land while the splash is up. The exact list of opened screens below would
    // differ if either had led anywhere.
    tap({384, 512});
    pressBack();
    expectFrom(
        0.2, [this] { return !sees("Default.png"); }, "the splash has gone");
    EXPECT_FALSE(sees(kFade));
    EXPECT_THAT(screensOpened(), ElementsAre("Lumbergrin : Mainscreen"));
}

TEST_F(Launch, TheSplashWaitsWhileTheGameIsInTheBackground) {
    // This uses 0.1 s of the splash's 0.2 s, so 0.1 s must remain after the return; the 5 s in the
    // background count for nothing.
    wait(0.1);
    background();
    wait(5);
    foreground();
    expectFrom(
        time() + 0.1, [this] { return !sees("Default.png"); }, "the splash has waited out the rest");
}

TEST(TallLayout, IsOnEvenOnATabletLyingOnItsSide) {
    const Child child({.width = 2048, .height = 1536});
    EXPECT_EQ(designScale(), (Vec2{1, 1}));
    EXPECT_EQ(std::tuple(isIphone5, I5_Height, I5_Width, BtnScaleY), std::tuple(true, 44, 44, 0.8f));
}

TEST(Restart, ClearsTheLoggedSkeletonFlagsAndTheBannerOnDiskAndKeepsTheRest) {
    const TemporaryFolder data;
    {
        Settings earlier(data.path() / "settings.json");
        int entry = 1000;
        for (const std::string atlas : {"a", "b", "c", "beyond the log"}) {
            // The four atlases are logged under 1000 to 1003. With SpineResetData at 1003 the
            // entries 1000 to 1002 are cleared, and the one at the end number itself is kept.
            earlier.setString(std::to_string(entry++), atlas);
            earlier.setBool("SpineDataFlag_" + atlas, true);
        }
        earlier.setInt("SpineResetData", 1003);
        earlier.setInt("SpineIndex", 4);
        earlier.setFloat("Scale_Ratio", 0.9f);
        earlier.setFloat("AdScaleRatio", 0.7f);
        for (const auto* key : {"IsAppOpenFirsTime_Spine", "AdView", "isAdLoaded"})
            earlier.setBool(key, true);
        ASSERT_TRUE(earlier.flush());
    }
    Child child({.data = data.path()});
    EXPECT_EQ(child.look("Default.png").box, Rect::at({}, kDesignSize));

    // The child is still alive here, so the launch itself must have written these values, not a
    // shutdown.
    const Settings saved(data.path() / "settings.json");
    for (const auto* key :
         {"SpineDataFlag_a", "SpineDataFlag_b", "SpineDataFlag_c", "IsAppOpenFirsTime_Spine"})
        EXPECT_FALSE(saved.getBool(key)) << key;
    for (const auto* key : {"SpineDataFlag_beyond the log", "Ad_Gravity_Bottom", "AdView"})
        EXPECT_TRUE(saved.getBool(key)) << key;
    EXPECT_EQ(saved.getInt("SpineIndex"), 1);
    EXPECT_EQ(saved.getInt("SpineResetData"), 1000);
    EXPECT_EQ(saved.getFloat("Scale_Ratio"), 1);
    EXPECT_EQ(saved.getFloat("AdScaleRatio"), 1);
}

TEST_F(Background, SilencesEverythingAndComingBackRestoresOnlyTheSwitchesThatAreOn) {
    engine::audio().playMusic("main music.mp3");
    for (const auto& switches : {std::pair{1, 1}, {0, 1}, {1, 0}}) {
        std::tie(music, effects) = switches;
        engine::audio().playEffect("Tap Button.mp3");
        background();
        wait(2);
        EXPECT_EQ(std::pair(audio().musicVolume(), audio().effectsVolume()), std::pair(0.0f, 0.0f));
        ASSERT_TRUE(audio().music()) << "the music has stopped";
        EXPECT_FALSE(audio().music()->paused);
        // The effect is still unfinished after 2 s in the background but over 2 s after the
        // return, so the silence comes from the volumes and not from stopping sounds.
        EXPECT_THAT(soundsPlaying(), ElementsAre("Tap Button.mp3"));

        foreground();
        wait(2);
        // A switch of 0 or 1 doubles as the volume expected after the return.
        EXPECT_EQ(audio().musicVolume(), static_cast<float>(music));
        EXPECT_EQ(audio().effectsVolume(), static_cast<float>(effects));
        EXPECT_THAT(soundsPlaying(), IsEmpty());
    }
}

TEST(HostWithoutMethods, TheGameGoesOnAndOnlyAnalyticsSaysSo) {
    Child child({.absentHostMethods = {"call_multilang", "setTrackerWithTrackingId", "sendScreen", "hideMore",
                                       "showMore", "mainScreenFalse", "mainScreenTrue"}});
    EXPECT_NO_THROW(child.waitToSee("MainScreen_bg.png", 1)) << "home does not come";
    child.wait(2);
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    auto lines = child.logLines();
    // Other log lines are dropped first, so the exact list below also proves that the remaining
    // absent methods log no failure.
    std::erase_if(lines, [](const auto& line) { return line != "called" && !line.starts_with("Failed"); });
    EXPECT_THAT(lines, ElementsAre("Failed to find static method of setTrackerWithTrackingId", "called",
                                   "Failed to find static method of sendScreen"));
}

}  // namespace
