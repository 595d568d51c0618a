#include "engine/skeleton/Skeleton.h"
#include "tests/play/GameTest.h"
#include "tools/player/XrayMoves.h"

using namespace engine;
using namespace testing;

namespace {

constexpr auto kGreeting = "Ohhh i fell down badly and i got bruised,Can you help me.mp3";
constexpr auto kChoose = "I like colorful bandages,Choose one.mp3";
constexpr auto kThanks = "I am feeling great,Thank you for your help.Ho Ho Ho.mp3";
constexpr auto kHand = "Indication_Hand.png";
constexpr auto kStudio = "paint_bottombackBtn.png";
constexpr Vec2 kNextButton{693, 968};
constexpr Vec2 kBesideTheBed{740, 800};

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return (arg - point).length() <= static_cast<float>(tolerance);
}

class Xray : public GameTest {
protected:
    Xray() { openLevel(Card::Xray); }

    void reachTheBandages() {
        findBrokenBone(*this);
        waitForBandages(*this);
        events.clear();
    }

    void waitForLevelSelect() {
        waitUntil([&] { return isAtLevelSelect(); }, 3);
    }

    void reopenUntilBroken(int bone) {
        for (int visits = 1; brokenBone(*this) != bone; ++visits) {
            if (visits == 40) throw std::runtime_error("that bone never breaks");
            wait(1);
            pressBack();
            waitForLevelSelect();
            events.clear();
            openLevel(Card::Xray);
        }
    }

    // Watches one pass of the hint hand, then drags the way its fingertip went.
    void followTheHand() {
        constexpr Vec2 kFingertip{-50, 50};
        waitToSee(kHand);
        waitUntil([&] { return !sees(kHand); });
        waitToSee(kHand);
        std::vector<Vec2> path;
        for (; sees(kHand); frame()) path.push_back(look(kHand).box.centre() + kFingertip);
        drag(path.front(), path.back());
    }

    double timeOf(std::string_view sound, double since = 0) const {
        const auto event = std::ranges::find_if(events, [&](const replay::Event& heard) {
            return heard.subject == sound && heard.time >= since;
        });
        return event == events.end() ? -1 : event->time;
    }

    std::string boneHint() { return brokenBone(*this) % 2 == 1 ? "Xray_LegHint.png" : "Xray_HandHint.png"; }

    std::string mood() { return look("5Santa.json").animation; }

    // How far the face has turned to the right, in the rig's units.
    static float faceTurn() { return -patient().findBone("Face_Devloper")->local.position.y; }
};

class XrayOfEachBone : public Xray, public WithParamInterface<int> {};

TEST_P(XrayOfEachBone, IsFoundBandagedFromBothPagesAndLeadsToTheStudio) {
    const int bone = GetParam();
    reopenUntilBroken(bone);
    EXPECT_THAT(screensOpened(), Contains("Pellinwick : XrayView"));
    EXPECT_THAT(logLines(), Contains(formatted("random%d", bone)));
    const Vec2 place = placeOfBone(*this, bone);
    const std::string hint = boneHint();

    reachTheBandages();
    EXPECT_THAT(centreOf(hint), IsNear(place, 40));
    followTheHand();
    EXPECT_FALSE(sees(hint));
    EXPECT_THAT(centreOf(bandageOf(*this, 1)), IsNear(place, 40));

    wait(3.6);
    putOnBandage(*this, bone + 8);
    EXPECT_FALSE(sees(bandageOf(*this, 1)));
    EXPECT_THAT(centreOf(bandageOf(*this, bone + 8)), IsNear(place, 40));

    wait(0.6);  // a second finale would have locked the screen by now
    const double tapped = time();
    tap("next.png");
    wait(2.4);
    EXPECT_THAT(timeOf("Panel Exit.mp3") - tapped, DoubleNear(0.5, 0.05));
    EXPECT_TRUE(sees(kStudio));
    EXPECT_FALSE(sees("Xray_Panel.png"));
    for (const char* button : {"next.png", "menu.png"})
        EXPECT_THAT(inSight(button), SizeIs(1)) << "only the studio's " << button;
    EXPECT_THAT(soundsPlayed(), AllOf(Contains("Tape apply.mp3").Times(2), Contains(kThanks).Times(1),
                                      Contains("Panel Exit.mp3").Times(1)));
}

INSTANTIATE_TEST_SUITE_P(, XrayOfEachBone, Values(1, 2, 3, 4));

TEST_F(Xray, MachineHumsAndFollowsWhileHeldAndCannotBeCaughtOnTheMove) {
    tap("XrayGlass.png");  // still sliding in
    EXPECT_THAT(soundsPlayed(), Not(Contains("X-ray.mp3")));

    const Vec2 finger = grabMachine(*this);
    EXPECT_THAT(soundsPlaying(), IsSupersetOf({kGreeting, "Tap Button.mp3", "X-ray.mp3"}));
    const auto opened = std::ranges::find(events, std::optional<std::string>("Pellinwick : XrayView"),
                                          &replay::Event::argument);
    EXPECT_THAT(timeOf(kGreeting) - opened->time, DoubleNear(1, 0.05)) << "as the fade ends";
    slide(finger, {300, 650});
    EXPECT_THAT(centreOf("XrayGlass.png"), IsNear(Vec2{472, 650}, 1));
    EXPECT_FALSE(sees("menu.png"));
    wait(8);
    EXPECT_THAT(mood(), AnyOf("Idle_EB", "")) << "he keeps still for the picture";

    up({300, 650});
    EXPECT_TRUE(sees("menu.png"));
    down(centreOf("XrayGlass.png"));
    EXPECT_EQ(loopingEffects(), 0);
    wait(0.35);
    EXPECT_THAT(centreOf("XrayGlass.png"), IsNear(finger, 0.01));
    wait(0.65);
    EXPECT_THAT(mood(), HasSubstr("Sad"));
}

TEST_F(Xray, SoundBonesAreNotFound) {
    grabMachine(*this);
    for (int bone = 1; bone <= 4; ++bone) {
        if (bone == brokenBone(*this)) continue;
        const Vec2 place = placeOfBone(*this, bone);
        for (int moves = 0; moves < 2; ++moves) move(fingerToShow(place));
        EXPECT_TRUE(look("XrayGlass.png").box.contains(place));
        EXPECT_TRUE(sees(formatted("XrayBrokenPartJoin%d.png", bone))) << "on the film";
    }
    EXPECT_THAT(soundsPlayed(), Not(Contains("X-ray finding.mp3")));
}

// The window hangs to the right of the finger, so this is the hardest bone to get to.
TEST_F(Xray, TheLeftmostBreakShowsItsAcheOnTheWayDownAndIsFoundShortOfTheEdge) {
    reopenUntilBroken(4);
    const Vec2 grip = grabMachine(*this);
    const Vec2 below{grip.x, placeOfBone(*this, 4).y};
    slide(grip, below);
    EXPECT_TRUE(look("XraySimpleBroken4.png").box.contains(centreOf("XrayGlass.png")));
    EXPECT_THAT(soundsPlayed(), Not(Contains("X-ray finding.mp3")));

    for (int moves = 0; moves < 2; ++moves) move({65, below.y});
    EXPECT_THAT(soundsPlayed(), Contains("X-ray finding.mp3"));
}

TEST_F(Xray, TheFindFlashesTheBreakThenSwapsTheMachineForTheBandages) {
    findBrokenBone(*this);
    const double found = timeOf("X-ray finding.mp3");
    const std::string red = formatted("XraySimpleBroken%d.png", brokenBone(*this));
    const std::string white = formatted("XrayBrokenPart%d.png", brokenBone(*this));
    EXPECT_EQ(mood(), "Happy");

    int flashes = 0;
    double lastRed = 0;
    for (bool wasRed = false; time() < found + 2; frame()) {
        const bool isRed = sees(red);
        ASSERT_NE(isRed, sees(white));
        flashes += isRed && !wasRed;
        if (isRed) lastRed = time();
        wasRed = isRed;
    }
    EXPECT_EQ(flashes, 7);
    EXPECT_THAT(lastRed - found, DoubleNear(1.3, 0.05));
    EXPECT_TRUE(sees(white));
    EXPECT_THAT(timeOf("particle 1.mp3", found) - found, DoubleNear(0.1, 0.05));

    drag(centreOf("XrayGlass.png"), kBesideTheBed);
    wait(found + 6.9 - time());
    EXPECT_TRUE(look("XrayGlass.png").box.contains(centreOf(white))) << "the machine stays on the break";
    EXPECT_EQ(loopingEffects(), 0);
    EXPECT_THAT(std::max(timeOf("That bone looks broken.mp3"), timeOf("That bone is broken.mp3")) - found,
                DoubleNear(0.6, 0.05));
    EXPECT_THAT(timeOf(kChoose) - found, DoubleNear(2.8, 0.05));
    EXPECT_FALSE(sees(boneHint()));
    const float onTheBreak = centreOf("XrayGlass.png").y;
    wait(0.3);
    EXPECT_GT(centreOf("XrayGlass.png").y, onTheBreak + 100) << "the machine is leaving";

    wait(0.9);
    EXPECT_THAT(timeOf("Panel Entry.mp3", found) - found, DoubleNear(7, 0.05));
    events.clear();
    tap({188, 38});
    tap({692, 156});
    EXPECT_THAT(soundsPlayed(), IsEmpty()) << "the panel is still sliding";
    EXPECT_FALSE(sees("XrayGlass.png") || sees(kHand));
    EXPECT_TRUE(sees(boneHint()));
    wait(0.7);
    EXPECT_FALSE(sees(kHand));
    wait(0.25);
    EXPECT_TRUE(sees(kHand));
    tap({188, 38});
    EXPECT_FALSE(sees(kHand));
    EXPECT_EQ(loopingEffects(), 0);
}

TEST_F(Xray, OnlyTheLitArrowTurnsThePage) {
    reachTheBandages();
    constexpr Vec2 kBack{71, 156};
    constexpr Vec2 kOn{692, 156};
    for (const auto& [arrow, page] : {std::pair{kBack, 0}, {kOn, 1}, {kOn, 1}, {kBack, 0}}) {
        tap(arrow);
        wait(0.5);
        for (int design = 1; design <= 12; ++design)
            EXPECT_EQ(sees(thumbOf(*this, design)), (design > 6) == (page == 1)) << design;
    }
    EXPECT_THAT(soundsPlayed(), SizeIs(2));
}

TEST_F(Xray, SantaWatchesABandageHeldHighUntilItIsLetGoOrPutOn) {
    reachTheBandages();
    const float stillWidth = look(thumbOf(*this, 6)).box.width();
    const Vec2 finger = pickBandage(*this, 6);
    wait(0.5);
    EXPECT_GT(look(thumbOf(*this, 6)).box.width(), stillWidth) << "the picked design wiggles";
    move(finger + Vec2{0, 100});
    EXPECT_THAT(look(bandageOf(*this, 6)).box.centre(), IsNear(finger + Vec2{0, 150}, 0.01));
    EXPECT_EQ(faceTurn(), 0) << "not while it is over the panel";

    move(kBesideTheBed);
    wait(5);
    EXPECT_EQ(mood(), "Idle");
    EXPECT_NEAR(faceTurn(), 0.64, 0.05);

    up(kBesideTheBed);
    EXPECT_FALSE(sees(bandageOf(*this, 6)));
    EXPECT_EQ(faceTurn(), 0);
    waitUntil([&] { return mood() == "Sad"; }, 5);
    EXPECT_THAT(soundsPlayed(), ElementsAre("Tap Button.mp3"));

    const Vec2 again = pickBandage(*this, 5);
    for (const auto& [height, follows] : {std::pair{200.0f, false}, {212.0f, true}}) {
        move({again.x, height});
        wait(0.5);
        EXPECT_EQ(faceTurn() > 0, follows) << "with the finger at " << height;
    }
    slide({again.x, 212}, placeOfBone(*this, brokenBone(*this)) - Vec2{0, 40});
    EXPECT_TRUE(sees(bandageOf(*this, 5)));
    EXPECT_EQ(faceTurn(), 0) << "the bandage is on";
}

TEST_F(Xray, SantaLaughsAtABandageButNotAtEachOne) {
    reachTheBandages();
    putOnBandage(*this, 1);
    EXPECT_THAT(soundsPlayed(), Contains("Santa_Happy.mp3"));
    wait(4.1);  // beyond the finale's pause and the longest rest between laughs
    events.clear();
    putOnBandage(*this, 2);
    putOnBandage(*this, 3);
    EXPECT_THAT(soundsPlayed(),
                AllOf(Contains("Tape apply.mp3").Times(2), Contains("Santa_Happy.mp3").Times(1)));
}

TEST_F(Xray, TheFinalePausesTouchesAndTheSameDesignIsNotPutOnTwice) {
    reachTheBandages();
    tap(kNextButton);
    EXPECT_THAT(soundsPlayed(), IsEmpty());

    putOnBandage(*this, 2);
    const double bandaged = timeOf("Tape apply.mp3");
    wait(3.3);
    EXPECT_THAT(timeOf("particle 1.mp3") - bandaged, DoubleNear(0.1, 0.05));
    EXPECT_THAT(timeOf("particle.mp3") - bandaged, DoubleNear(1.5, 0.05));
    EXPECT_THAT(timeOf(kThanks) - bandaged, DoubleNear(2, 0.05));
    events.clear();
    tap(kNextButton);
    wait(0.2);
    EXPECT_THAT(soundsPlayed(), IsEmpty());

    putOnBandage(*this, 2);
    EXPECT_THAT(soundsPlayed(), Not(Contains("Tape apply.mp3")));
    ASSERT_THAT(soundsPlaying(), Contains(kThanks));
    tap(kNextButton);
    EXPECT_THAT(soundsPlaying(), Not(Contains(kThanks)));
    waitUntil([&] { return mood() == "Left" || mood() == "Right" || mood() == "Lookaround"; }, 60);
}

TEST_F(Xray, IdlePairsDoNotPileUp) {
    wait(30);
    director().runningScene()->forEachInDrawingOrder([](Node& node) {
        if (const auto* skeleton = dynamic_cast<Skeleton*>(&node)) {
            EXPECT_LE(skeleton->waitingOn(1), 2u);
        }
    });
    EXPECT_THAT(mood(), HasSubstr("Sad"));
}

TEST_F(Xray, ASecondFingerOnTheMachineLeavesNoHum) {
    const Vec2 finger = grabMachine(*this);
    down(finger, 1);
    EXPECT_EQ(loopingEffects(), 1);
    up(finger, 0);
    up(finger, 1);
    EXPECT_EQ(loopingEffects(), 0);
}

TEST_F(Xray, ABandageInHandWhenTheFinaleStartsIsPutAway) {
    reachTheBandages();
    putOnBandage(*this, 1);
    pickBandage(*this, 6);
    move(kBesideTheBed);
    wait(1);
    up(kBesideTheBed);
    EXPECT_FALSE(sees(bandageOf(*this, 6)));
    EXPECT_TRUE(sees("next.png"));
}

TEST_F(Xray, ABandageInHandDoesNotFollowIntoTheStudio) {
    finishXray(*this);
    pickBandage(*this, 6, 1);
    move(kBesideTheBed, 1);
    tap(kNextButton);
    up(kBesideTheBed, 1);
    waitToSee(kStudio);
    EXPECT_FALSE(sees(bandageOf(*this, 6)));
}

TEST_F(Xray, TouchesDoNotComeBackAfterTheBackKey) {
    reachTheBandages();
    putOnBandage(*this, 1);
    wait(3.3);  // the finale's pause is about to end
    pressBack();
    EXPECT_THAT(soundsPlaying(), IsEmpty());
    wait(0.3);
    tap(kNextButton);
    EXPECT_THAT(soundsPlaying(), IsEmpty());

    waitForLevelSelect();
    openLevel(Card::Xray);
    grabMachine(*this);
    EXPECT_EQ(loopingEffects(), 1);
}

TEST_F(Xray, MenuAndBackKeyTogetherLeaveOnce) {
    for (const double gap : {0.0, 0.45, 0.6}) {
        wait(1);
        events.clear();
        tap("menu.png");
        EXPECT_THAT(soundsPlaying(), ElementsAre("Tap Button.mp3"));
        wait(gap);
        pressBack();
        waitForLevelSelect();
        wait(1);
        EXPECT_THAT(screensOpened(), SizeIs(1)) << gap;
        openLevel(Card::Xray);
    }
}

TEST_F(Xray, SantaDoesNotSpeakOverLevelSelect) {
    findBrokenBone(*this);
    wait(2);
    pressBack();
    waitForLevelSelect();
    EXPECT_THAT(soundsPlayed(), Not(Contains(kChoose)));
}

using XrayWindow = GlGameTest;

TEST_F(XrayWindow, ShowsTheFilmInsideAndTheRoomOutsideEvenAboveABanner) {
    const auto isFilm = [](Color color) { return color.r < 60 && color.g < 120 && color.b > color.g + 30; };
    openLevel(Card::Xray);
    grabMachine(*this);

    for (const float squeeze : {1.0f, 0.8f}) {
        if (squeeze < 1) banner("79");
        wait(0.55);
        const auto onScreen = [&](Vec2 point) { return Vec2{point.x, 1024 - (1024 - point.y) * squeeze}; };
        const auto pictureWithWindowAt = [&](Vec2 centre) {
            move(onScreen(fingerToShow(centre)));
            return screenshot();
        };

        // Over the wall beside his head, where nothing moves.
        constexpr Vec2 kCentre{660, 860};
        const Image room = pictureWithWindowAt({200, 600});
        const Image scan = pictureWithWindowAt(kCentre);
        const Image roomAgain = pictureWithWindowAt({200, 600});
        for (const Vec2 edge : {Vec2{76, 0}, {-76, 0}, {0, 60}, {0, -60}}) {
            const Vec2 inside = onScreen(kCentre + edge);
            EXPECT_TRUE(isFilm(pixelOf(scan, inside))) << squeeze << ": " << edge.x << ", " << edge.y;
            EXPECT_NE(pixelOf(scan, inside), pixelOf(room, inside));
            EXPECT_EQ(pixelOf(roomAgain, inside), pixelOf(room, inside)) << "the window leaves no trail";
        }
        for (const Vec2 beyondFrame : {Vec2{0, 105}, {0, -105}}) {
            const Vec2 outside = onScreen(kCentre + beyondFrame);
            EXPECT_EQ(pixelOf(scan, outside), pixelOf(room, outside));
        }
        const Color belly = pixelOf(scan, onScreen({386, 420}));
        EXPECT_GT(belly.r, belly.b + 40) << "skin, not film or bone";
    }
}

}  // namespace
