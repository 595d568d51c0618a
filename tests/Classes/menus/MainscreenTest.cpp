/*
 * Drives the home screen by taps, the back key and the passing of time, and checks what it shows,
 * which sounds it plays and what it tells the host. Timed tests count from the moment homeArrives
 * returns and probe both sides of a deadline. Many others begin with settleAtHome, which returns
 * once the title has answered a tap. Sounds and host calls gather in an event list, so where a
 * test clears it decides what its later checks count.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "tests/Classes/menus/MenuTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr std::string_view kSanta = "santa Body Full cutting.json";
constexpr std::string_view kBoy = "boy_2.json";
constexpr std::string_view kPlay = "MainScreen_play.png";
constexpr std::string_view kShare = "MainScreen_share.png";
constexpr std::string_view kRadio = "MainScreen_radio.png";
constexpr std::string_view kSoundOn = "MainScreen_micon.png";
constexpr std::string_view kSoundOff = "MainScreen_micof.png";
constexpr std::string_view kLanguage = "MainScreen_multi.png";
// The pictures in sight while the effects are on. kSoundOff is left out, since it takes the place
// of kSoundOn once they are muted.
constexpr std::array kButtons{kPlay, kShare, kRadio, kSoundOn, kLanguage};

class Home : public MenuTest {
protected:
    // Zero when no such system exists; with several, the last one found decides, as the count is
    // overwritten, not summed.
    static std::size_t notesInTheAir() {
        std::size_t count = 0;
        for (const ParticleSystem* particles : nodesOf<ParticleSystem>()) {
            if (particles->file() == "radiopartical.plist") count = particles->particleCount();
        }
        return count;
    }

    // Effects in x, music in y: {0, 1} means muted effects with the music on.
    Vec2 volumes() const { return {audio().effectsVolume(), audio().musicVolume()}; }

    // Taps a switch until it answers: the switch before leaves the screen deaf for a moment.
    void flip(std::string_view button) {
        const Vec2 before = volumes();
        // Each try taps once and compares, so it ends at the first tap that changes a volume and
        // cannot flip the switch back. The limit of 1 s outlasts the 0.4 s of deafness, and a
        // timeout becomes a failed expectation.
        EXPECT_NO_THROW(waitUntil(
            std::string(button) + " to answer a tap",
            [&] {
                tap(button);
                return volumes() != before;
            },
            1))
            << button << " does not answer";
    }

    // The second flip begins while the first still deafens the screen, which works because flip
    // keeps tapping. The caller names the sound picture that shows now.
    void flipBothSwitches(std::string_view soundButton) {
        flip(soundButton);
        flip(kRadio);
    }
};

// Draws for real, since the share test compares pixels of screenshots.
class GlHome : public MenuTest {
protected:
    GlHome() : MenuTest({.draw = true}) {}
};

TEST_F(Home, TakesNoTouchOrBackKeyForTwoSecondsAfterTheSplash) {
    const double start = homeArrives();
    eitherSideOf(
        start + 2,
        [this] {
            events.clear();
            tap(kLanguage);
            pressBack();
            EXPECT_FALSE(sees(kPopup));
            EXPECT_THAT(hostCalls(), IsEmpty());
            EXPECT_THAT(soundsPlayed(), Not(Contains("Other button.mp3")));
        },
        [this] {
            tap(kLanguage);
            EXPECT_TRUE(sees(kPopup));
            pressBack();
            EXPECT_FALSE(sees(kPopup));
        });
}

TEST_F(Home, AfterOneAndAHalfSecondsTheHostShowsItsHomeButtonsAndTheMusicLoopsAndAfterTwoTheTitleIsSpoken) {
    const double start = homeArrives();
    eitherSideOf(
        start + 1.5,
        [this] {
            // The first three calls may be anything, but length and order are fixed, so a call
            // made too early or twice fails too.
            EXPECT_THAT(hostCalls(), ElementsAre(_, _, _, "sendScreen", "mainScreenFalse", "hideMore"));
            EXPECT_FALSE(audio().music());
        },
        [this] {
            EXPECT_THAT(hostCalls(), ElementsAre(_, _, _, "sendScreen", "mainScreenFalse", "hideMore",
                                                 "mainScreenTrue", "showMore"));
            ASSERT_TRUE(audio().music()) << "no music plays";
            EXPECT_EQ(audio().music()->file, "main music.mp3");
            EXPECT_TRUE(audio().music()->loop);
        });
    expectFrom(
        start + 2, [this] { return timesHeard("pellinwick.mp3") == 1; }, "the title's voice");
}

TEST_F(Home, ThePlayButtonAndSantaArriveAfterThreeSecondsAndTheBoyAfterThreeAndAThird) {
    const double start = homeArrives();
    for (const auto& [moment, names] : {std::pair{3.0, std::vector{kPlay, kSanta}}, {3.3, {kBoy}}}) {
        eitherSideOf(
            start + moment,
            [&] {
                for (const auto name : names) EXPECT_FALSE(sees(name)) << name << " at " << time() << " s";
            },
            [&] {
                for (const auto name : names) EXPECT_TRUE(sees(name)) << name << " at " << time() << " s";
            });
    }
}

TEST_F(Home, OnceEverythingHasArrivedTheButtonsLieInsideTheWindowAndSantaAndTheBoyInTheirPlaces) {
    // The boy comes last, walking in.
    std::optional<float> walked;
    // The first sight of him only stores his x, as there is nothing to compare it with; after
    // that, less than a point of movement between two looks counts as standing.
    waitUntil("the boy to stop walking in", [this, &walked] {
        if (!sees(kBoy)) return false;
        const std::optional<float> before = std::exchange(walked, centreOf(kBoy).x);
        return before && std::abs(*before - *walked) < 1;  // he walks some 5 points a frame
    });
    for (const auto name : kButtons) {
        const Rect box = look(name).box;
        EXPECT_EQ(box, box.clippedTo(Rect::at({}, kDesignSize))) << name;
    }
    EXPECT_NEAR(centreOf(kSanta).x, 509, 50);  // he waves
    EXPECT_NEAR(centreOf(kBoy).x, 706, 15);
}

TEST_F(Home, TheBackKeyWithoutAPopupOnlyCallsTheHost) {
    settleAtHome();
    pressBack();
    wait(0.7);
    EXPECT_THAT(hostCalls(), ElementsAre("getInstance"));
}

TEST_F(Home, TheEnglishTitleIsPutTogetherWhereTheWholePictureWouldStand) {
    const double start = homeArrives();
    expectFrom(
        start + 1.5, [this] { return sees("MainScreen_title_s.png"); }, "the first letter");
    expectFrom(
        start + 2.1, [this] { return sees("MainScreen_title_t.png"); }, "the last letter");
    waitTill(start + 3.65);
    EXPECT_FALSE(sees("title.png"));
    EXPECT_EQ(look("MainScreen_title_rays.png").opacity, 255);
    const Rect board = look(kTitleBoard).box;
    // The distance from the window's middle at 512 shrinks to 0.8: 716 - 512 = 204, 0.8 of that is
    // 163.2, so the lower edge lies at 675.2.
    EXPECT_NEAR(board.bottom, 512 + 0.8 * (716 - 512), 0.1);
    float lastX = board.left;
    for (const char* letter : {"s", "a", "n", "t", "a1"}) {
        const Vec2 centre = centreOf(formatted("MainScreen_title_%s.png", letter));
        EXPECT_TRUE(board.contains(centre)) << letter;
        // exchange returns the previous letter's x while storing this one, so the letters must run
        // from left to right, starting right of the board's left edge.
        EXPECT_GT(centre.x, std::exchange(lastX, centre.x)) << letter;
    }
}

TEST_F(Home, TheTitleTakesNoTapUntilFourSecondsAfterHomeCame) {
    const double start = homeArrives();
    waitToSee(kTitleBoard);
    const auto tapTheTitle = [this] {
        events.clear();
        tap(kTitleBoard);
        return soundsPlayed();
    };
    eitherSideOf(
        start + 4,
        [&] { EXPECT_THAT(tapTheTitle(), IsEmpty()) << "the title answered before its four seconds"; },
        [&] {
            EXPECT_THAT(tapTheTitle(), ElementsAre(kTitleVoice))
                << "the title is still deaf after four seconds";
        });
}

TEST(HomeInAnotherLanguage, OneWithoutATitleOfItsOwnGetsTheWholePictureWhichBouncesToo) {
    Child child({.language = "pt"});
    const float width = tapTheTitleTillItAnswers(child, "title.png");
    EXPECT_FALSE(child.sees(kTitleBoard));
    // A title 500 wide before the answered tap must measure between 585 and 615 at this moment of
    // its bounce.
    child.wait(0.15);
    EXPECT_NEAR(child.look("title.png").box.width() / width, 1.2, 0.03);
}

TEST(HomeInAnotherLanguage, TheTitleAndTwoButtonsPulseOnceEverythingHasArrived) {
    Child child({.language = "de"});
    // Largest width over smallest: 1 means it stood still, 1.1 that it grew by a tenth. Each call
    // moves the clock on, so the next starts where it stopped.
    const auto swellWithin = [&](std::string_view name, double seconds) {
        float least = Child::kDesignSize.width;
        float most = 0;
        for (const double end = child.time() + seconds; child.time() < end; child.wait(0.05)) {
            least = std::min(least, child.look(name).box.width());
            most = std::max(most, child.look(name).box.width());
        }
        return most / least;
    };
    child.wait(3.6);
    // Counted from the start of the wait above, the four windows run from about 3.6 to 4.8 s, to
    // 5.8, to 8.3 and to 24.3, so their order matters: play rests in the first and swells in the
    // second.
    EXPECT_FLOAT_EQ(swellWithin(kPlay, 1.2), 1);
    EXPECT_NEAR(swellWithin(kPlay, 1), 1.1, 0.01);
    EXPECT_NEAR(swellWithin("German.png", 2.5), 1.05, 0.01);
    EXPECT_GT(swellWithin(kLanguage, 16), 1.09);
}

TEST_F(Home, SantaTheBoyAndTheTitleAnswerATapAndThenRest) {
    struct Case {
        std::string_view name;
        std::string sound;
        std::string animation;
        double rest;
    };
    // Each tapped as soon as he comes into sight.
    for (const auto& [arriving, sound] : {std::pair{kSanta, "Santa_Tap.mp3"}, {kBoy, "Boy_Laugh.mp3"}}) {
        waitToSee(arriving);
        events.clear();
        tap(arriving);
        EXPECT_EQ(timesHeard(sound), 0) << arriving << " answers while he is still arriving";
    }

    for (const Case& each : {Case{kSanta, "Santa_Tap.mp3", "Tap", 3}, Case{kBoy, "Boy_Laugh.mp3", "Laugh", 2},
                             Case{kTitleBoard, std::string(kTitleVoice), "", 2.5}}) {
        SCOPED_TRACE(each.name);
        double start = 0;
        Vec2 point;
        events.clear();
        // Tapped until it answers, once it has arrived.
        waitUntil(std::string(each.name) + " to answer a tap", [&] {
            // Start and point are overwritten at each try, so after the wait they belong to the
            // tap that was answered, and the rest counts from it.
            start = time();
            point = centreOf(each.name) + Vec2{25, 0};  // clear of Santa's hat, for the boy
            tap(point);
            return timesHeard(each.sound) == 1;
        });
        EXPECT_THAT(inSight(each.name), Each(Field(&replay::Sight::animation, each.animation)));
        eitherSideOf(
            start + each.rest,
            [&] {
                tap(point);
                // The list is not cleared after the answer: still one sound means this tap was
                // ignored, two that the later one was heard.
                EXPECT_THAT(soundsPlayed(), Contains(each.sound).Times(1));
            },
            [&] {
                tap(point);
                EXPECT_THAT(soundsPlayed(), Contains(each.sound).Times(2));
            });
    }
}

TEST_F(Home, SantaAmusesHimselfWhenLeftAloneForSixToEightSeconds) {
    // Measures from now to the next sound. Without the clear, a sound heard earlier, such as the
    // one for the tap on Santa, would end the wait at once.
    const auto secondsUntilHeStirs = [this] {
        const double start = time();
        events.clear();
        waitUntil("Santa to stir", [this] { return !soundsPlayed().empty(); });
        const std::vector<std::string> sounds = soundsPlayed();
        const bool laughs = !sounds.empty() && sounds.front() == "Santa_laughing.mp3";
        // Two pictures carry Santa's name, and both must play the animation that belongs to the
        // sound.
        EXPECT_THAT(
            inSight(kSanta),
            AllOf(SizeIs(2), Each(Field(&replay::Sight::animation, laughs ? "Laughing" : "Lookaround"))));
        return time() - start;
    };
    wait(5.5);
    tap(kSanta);
    const double interval = secondsUntilHeStirs();
    EXPECT_NEAR(interval, 7, 1 + kMargin);
    wait(4);
    EXPECT_EQ(look(kSanta).animation, "Idle_EB");
    // The second pause must equal the first, counted from one stirring to the next: after a first
    // of 6.5 s, another 2.5 s must follow these four.
    EXPECT_NEAR(4 + secondsUntilHeStirs(), interval, 2 * kMargin);
}

TEST_F(Home, TheSwitchesHoldAcrossTheBackgroundAndLaterVisits) {
    settleAtHome();
    tap(kSoundOn);
    EXPECT_EQ(volumes(), (Vec2{0, 1}));
    background();
    foreground();
    EXPECT_EQ(volumes(), (Vec2{0, 1}));

    flipBothSwitches(kSoundOff);
    background();
    // In the background the effects fall silent although their switch is on; coming back restores
    // them and leaves the music muted.
    EXPECT_EQ(volumes(), (Vec2{0, 0}));
    foreground();
    EXPECT_EQ(volumes(), (Vec2{1, 0}));
    EXPECT_TRUE(audio().music());
    waitUntil(
        "the radio's notes to clear", [this] { return notesInTheAir() == 0; }, 5);

    tap(kSoundOn);
    goToLevelSelect();
    tap("next.png");
    settleAtHome();
    EXPECT_EQ(volumes(), (Vec2{0, 0}));
    EXPECT_EQ(notesInTheAir(), 0);

    flipBothSwitches(kSoundOff);
    EXPECT_EQ(volumes(), (Vec2{1, 1}));
    EXPECT_TRUE(sees(kSoundOn));
    waitUntil(
        "the radio's notes to rise again", [this] { return notesInTheAir() > 0; }, 1);
}

TEST_F(Home, ASwitchLeavesTheWholeScreenDeafForFourTenthsOfASecond) {
    settleAtHome();
    for (const auto button : {kSoundOn, kRadio}) {
        SCOPED_TRACE(button);
        // Kept as a point, because the flip changes the sound button's picture from kSoundOn to
        // kSoundOff.
        const Vec2 point = centreOf(button);
        flip(button);
        const Vec2 flipped = volumes();
        // flip may have tapped several times, so the deafness is counted from the last button
        // sound heard.
        eitherSideOf(
            lastHeard("Other button.mp3") + 0.4,
            [&] {
                events.clear();
                tap(point);
                tap(kLanguage);
                EXPECT_EQ(volumes(), flipped) << "the switch answered before 0.4 s were over";
                EXPECT_FALSE(sees(kPopup));
                EXPECT_THAT(soundsPlayed(), IsEmpty());
            },
            [&] {
                tap(point);
                // This tap undoes the flip, so the next round starts with both switches on again.
                EXPECT_EQ(volumes(), (Vec2{1, 1})) << "the switch is still deaf after 0.4 s";
            });
    }
}

TEST_F(Home, PlayLeadsToLevelSelectAndNothingElseIsHeardOnTheWay) {
    settleAtHome();
    const Rect play = look(kPlay).box;
    // Five points above the lower edge is inside the picture but outside the target. The logged
    // position shows that the touch did reach the screen.
    tap({play.centre().x, play.bottom + 5});
    EXPECT_THAT(soundsPlayed(), IsEmpty()) << "the target is flatter than the picture";
    EXPECT_THAT(logLines(), ElementsAre(MatchesRegex(R"(Vec2\(POSX\*215,POSY\*4..\))")));

    tap(kSanta);
    const double start = time();
    tap(kPlay);
    // Santa was tapped just before, so this also shows that nothing of his sound goes on after
    // play.
    EXPECT_THAT(soundsPlaying(), ElementsAre("particle.mp3"));
    events.clear();
    tap(kLanguage);
    EXPECT_FALSE(sees(kPopup));
    EXPECT_THAT(soundsPlayed(), IsEmpty());
    expectFrom(
        start + 0.5, [this] { return !screensOpened().empty(); }, "level select");
    expectFrom(
        start + 1.1, [this] { return isAtLevelSelect(); }, "the end of the fade");
    EXPECT_THAT(soundsPlayed(), IsEmpty());
}

TEST_F(GlHome, SharesAnRgbPictureWithoutButtonsOrBannerSqueeze) {
    banner("89");
    settleAtHome();
    const Image withButtons = screenshot();
    tap(kShare);
    // Taken right after the tap, while the buttons are hidden; 0.3 s later they are back for
    // centreOf to find.
    const Image withoutButtons = screenshot();
    EXPECT_THAT(hostCalls(), ElementsAre("hideMore", "SaveImageAndroidJNI"));

    const Image shared = sharedPicture(writableFolder() / "Image_Save.png");

    // Counted over a patch, since snow falls in front of everything.
    const auto shareAlike = [&](const Image& screen, Vec2 centre) {
        int alike = 0;
        for (int i = 0; i < 100; ++i) {
            const Vec2 point =
                centre + Vec2{static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 5} * 5;
            // The screen is squeezed towards its top at 1024, the shared picture is not: a screen
            // y of 574 lies 450 below the top, 450 / 0.9 = 500, so the same spot has y 524 in the
            // picture.
            const Vec2 unsqueezed{point.x, 1024 - (1024 - point.y) / 0.9f};
            alike += Value(pixelOf(shared, unsqueezed), IsColor(pixelOf(screen, point), 30));
        }
        return alike;
    };
    for (const auto name : kButtons) EXPECT_FALSE(sees(name)) << name;
    wait(0.3);
    for (const auto name : kButtons) {
        // Of 100 points, more than 70 must match the screen without buttons and fewer than 30 the
        // one with them.
        EXPECT_GT(shareAlike(withoutButtons, centreOf(name)), 70) << name;
        EXPECT_LT(shareAlike(withButtons, centreOf(name)), 30) << name;
    }
}

TEST_F(Home, AShareHoldsTheScreenForAMoment) {
    settleAtHome();
    const double start = time();
    tap(kShare);
    expectFrom(
        start + 0.6, [this] { return Value(hostCalls(), Contains("showMore")); }, "the more button");
    waitTill(start + 2.9);  // in time for the taps to be over before the lock ends
    EXPECT_THAT(hostCalls(), ElementsAre("hideMore", "SaveImageAndroidJNI", "showMore"));
    events.clear();
    // The share button is among them, so a second share must be refused as well.
    for (const auto name : kButtons) tap(name);
    pressBack();
    EXPECT_THAT(hostCalls(), IsEmpty());
    EXPECT_THAT(soundsPlayed(), Not(Contains("Other button.mp3")));
    expectFrom(
        start + 3.2,
        [this] {
            tap(kLanguage);
            return sees(kPopup);
        },
        "the language popup");
}

TEST_F(Home, APictureThatCannotBeSavedIsNotShared) {
    // A folder stands where the picture would be written, and the one inside keeps it from being
    // empty, so a file cannot simply replace it.
    std::filesystem::create_directories(writableFolder() / "Image_Save.png" / "in the way");
    settleAtHome();
    tap(kShare);
    EXPECT_NO_THROW(waitUntil(
        "the buttons to come back",
        [this] { return std::ranges::all_of(kButtons, [this](auto name) { return sees(name); }); }, 1))
        << "the buttons do not come back";
    EXPECT_THAT(hostCalls(), Not(Contains("SaveImageAndroidJNI")));
    EXPECT_THAT(logLines(), Contains(HasSubstr("Image_Save.png")));
}

}  // namespace
