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

    double timeOf(std::string_view sound) const {
        const auto event = std::ranges::find(events, sound, &replay::Event::subject);
        return event == events.end() ? -1 : event->time;
    }

    std::string mood() { return look("5Santa.json").animation; }

    // How far the face has turned to the right, in the rig's units.
    static float faceTurn() {
        Skeleton* patient = nullptr;  // drawn after his shadow
        director().runningScene()->forEachInDrawingOrder([&](Node& node) {
            if (auto* skeleton = dynamic_cast<Skeleton*>(&node)) patient = skeleton;
        });
        return -patient->findBone("Face_Devloper")->local.position.y;
    }
};

class XrayOfEachBone : public Xray, public WithParamInterface<int> {};

TEST_P(XrayOfEachBone, IsFoundBandagedFromBothPagesAndLeadsToTheStudio) {
    const int bone = GetParam();
    reopenUntilBroken(bone);
    EXPECT_THAT(screensOpened(), Contains("Pellinwick : XrayView"));
    EXPECT_THAT(logLines(), Contains(formatted("random%d", bone)));
    const Vec2 place = placeOfBone(*this, bone);
    const char* hint = bone % 2 == 1 ? "Xray_LegHint.png" : "Xray_HandHint.png";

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
    tap("next.png");
    wait(2.4);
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
    EXPECT_THAT(soundsPlaying(), IsSupersetOf({kGreeting, "X-ray.mp3"}));
    slide(finger, {300, 650});
    EXPECT_THAT(centreOf("XrayGlass.png"), IsNear(Vec2{472, 650}, 1));
    EXPECT_FALSE(sees("menu.png"));
    wait(8);
    EXPECT_THAT(mood(), AnyOf("Idle_EB", "")) << "he keeps still for the picture";

    up({300, 650});
    EXPECT_TRUE(sees("menu.png"));
    down(centreOf("XrayGlass.png"));
    EXPECT_EQ(loopingEffects(), 0);
    wait(1);
    EXPECT_THAT(centreOf("XrayGlass.png"), IsNear(finger, 0.01));
    EXPECT_THAT(mood(), HasSubstr("Sad"));
}

TEST_F(Xray, SoundBonesAreNotFound) {
    grabMachine(*this);
    for (int bone = 1; bone <= 4; ++bone) {
        if (bone == brokenBone(*this)) continue;
        const Vec2 place = placeOfBone(*this, bone);
        for (int moves = 0; moves < 2; ++moves) move(fingerToShow(place));
        EXPECT_TRUE(look("XrayGlass.png").box.contains(place));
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
    for (bool wasRed = false; time() < found + 2; frame()) {
        const bool isRed = sees(red);
        ASSERT_NE(isRed, sees(white));
        flashes += isRed && !wasRed;
        wasRed = isRed;
    }
    EXPECT_EQ(flashes, 7);
    EXPECT_TRUE(sees(white));

    drag(centreOf("XrayGlass.png"), kBesideTheBed);
    wait(found + 6.9 - time());
    EXPECT_TRUE(look("XrayGlass.png").box.contains(centreOf(white))) << "the machine stays on the break";
    EXPECT_EQ(loopingEffects(), 0);
    EXPECT_THAT(std::max(timeOf("That bone looks broken.mp3"), timeOf("That bone is broken.mp3")) - found,
                DoubleNear(0.6, 0.05));
    EXPECT_THAT(timeOf(kChoose) - found, DoubleNear(2.8, 0.05));

    wait(1.4);
    events.clear();
    tap({188, 38});
    tap({692, 156});
    EXPECT_THAT(soundsPlayed(), IsEmpty()) << "the panel is still sliding";
    EXPECT_FALSE(sees("XrayGlass.png") || sees(kHand));
    wait(0.8);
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

TEST_F(Xray, SantaWatchesABandageUntilItIsLetGo) {
    reachTheBandages();
    const Vec2 finger = pickBandage(*this, 6);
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
}

TEST_F(Xray, TheFinalePausesTouchesAndTheSameDesignIsNotPutOnTwice) {
    reachTheBandages();
    tap(kNextButton);
    EXPECT_THAT(soundsPlayed(), IsEmpty());

    putOnBandage(*this, 2);
    const double bandaged = timeOf("Tape apply.mp3");
    wait(3.3);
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
