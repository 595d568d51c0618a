/*
 * Plays the X-ray level by touch and back key, and checks what is seen, heard and logged. The
 * fixture opens the level, and its helpers carry the game from the find through the panel of
 * designs to the finale, the later ones calling the earlier. The broken bone is drawn at random,
 * so a test either asks which it is or reopens the level until the right one comes. Times are
 * counted from a sound, a touch or the opening of the screen, and `eitherSideOf` looks just before
 * and just after a moment. The tests share the record in `events`, and clearing it makes later
 * checks see what follows alone.
 */
#include "engine/scene/Sprite.h"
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
// A place and not a picture's name, because some tests tap here while the button is not to be
// seen.
constexpr Vec2 kNextButton{693, 968};
constexpr Vec2 kBesideTheBed{740, 800};
constexpr Vec2 kBesideSanta{300, 650};

// The constructor opens the level, so a room is already there when a derived fixture's `SetUp`
// asks which bone is broken.
class Xray : public GameTest {
protected:
    Xray() { openLevel(Card::Xray); }

    // Ends with an empty record. Without that, the sparkle and the laugh of the find would pass
    // for those of a bandage, and a check for silence would fail.
    void reachTheBandages() {
        findBrokenBone(*this);
        waitForBandages(*this);
        events.clear();
    }

    void waitForLevelSelect() {
        waitUntil(
            "level select", [&] { return isAtLevelSelect(); }, 3);
    }

    // The back key is deaf for a moment after the level opens, so the child presses until the fade comes.
    void leaveByTheBackKey() {
        // Each try presses first and looks for the fade afterwards, so a press lost in the deaf
        // moment is simply followed by another.
        waitUntil("the fade to level select at a back key", [&] {
            pressBack();
            return sees(kFade);
        });
        waitForLevelSelect();
    }

    void reopenUntilBroken(int bone) {
        // The room already open counts as the first visit, so the fortieth room with another bone
        // ends the search. Were the four bones equally likely, that would happen about once in
        // 100,000 searches.
        for (int visits = 1; brokenBone(*this) != bone; ++visits) {
            if (visits == 40) throw std::runtime_error("that bone never breaks");
            leaveByTheBackKey();
            // Cleared before the level opens and not after, so that the record keeps the new
            // room's opening but nothing of the rooms before it.
            events.clear();
            openLevel(Card::Xray);
        }
    }

    // Of the hint hand, near the top left of its picture.
    Vec2 fingertip() { return look(kHand).box.centre() + Vec2{-50, 50}; }

    // Watches one pass of the hint hand, then drags the way its fingertip went.
    void followTheHand() {
        // The hand may be halfway along when it is first seen. Waiting for it to go and come back
        // gives a pass watched from its start.
        waitToSee(kHand);
        waitUntil("the hand to go", [&] { return !sees(kHand); });
        waitToSee(kHand);
        std::vector<Vec2> path;
        for (; sees(kHand); frame()) path.push_back(fingertip());
        if (path.empty()) throw std::runtime_error("the hand never slid");
        drag(path.front(), path.back());
    }

    // The break just found, with the finger lifted. Returns when.
    double findTheBreak() {
        // The find comes before the finger is lifted, so the time of its sound is returned and not
        // the time now.
        findBrokenBone(*this);
        return firstHeard("X-ray finding.mp3");
    }

    // Returns where the machine was caught.
    Vec2 holdTheMachineBesideSanta() {
        // The finger stays down, and the caller has to lift it. The place returned is also where
        // the centre of the glass comes to rest once the machine is home.
        const Vec2 finger = grabMachine(*this);
        slide(finger, kBesideSanta);
        return finger;
    }

    // A design picked from the panel and held by his face long enough for him to settle. Returns where.
    Vec2 holdADesignBesideSanta() {
        // The finger is still down at the end, so the caller decides what becomes of the design.
        reachTheBandages();
        const Vec2 beside = besideSantasFace();
        pickBandage(*this, 6);
        move(beside);
        wait(5);
        return beside;
    }

    // A design on, and the finale that it brings. Returns when the tape was heard.
    double startTheFinale() {
        // The record is emptied on the way to the bandages, so the first tape heard is that of
        // this design.
        reachTheBandages();
        putOnBandage(*this, 2);
        return firstHeard("Tape apply.mp3");
    }

    bool hasHeard(std::string_view sound) const { return timesHeard(sound) > 0; }

    // Odd bones, 1 and 3, have the leg's hint, and even ones, 2 and 4, the hand's.
    std::string boneHint() { return brokenBone(*this) % 2 == 1 ? "Xray_LegHint.png" : "Xray_HandHint.png"; }

    // How far the face has turned to the right, in the rig's units.
    static float faceTurn() { return -gaze().face.y; }
};

// Runs each of its tests once for each bone. The base has opened a room with some bone by then,
// and `SetUp` leaves it for another if the bone is wrong.
class XrayOfEachBone : public Xray, public WithParamInterface<int> {
protected:
    void SetUp() override { reopenUntilBroken(bone()); }

    int bone() const { return GetParam(); }

    // Puts on the first design by copying the hint hand, so a hand that pointed to the wrong place
    // would leave the bone bare.
    void bandageAlongTheHand() {
        reachTheBandages();
        followTheHand();
    }

    // The second design is 9 for bone 1 and 12 for bone 4, so it comes from the second page, which
    // holds 7 to 12. The finale has to be waited out first, as touches are paused during it.
    void replaceTheFirstDesign() {
        bandageAlongTheHand();
        waitOutTheFinale(*this, 1);
        putOnBandage(*this, bone() + 8);
    }
};

// The draw is checked against the log, where bone 3 must stand as "random3", and against the place
// of the hint. The 40 points allow for hands that move as Santa idles.
TEST_P(XrayOfEachBone, IsBrokenAtRandomAndHintedWhereItLies) {
    EXPECT_THAT(screensOpened(), Contains("Pellinwick : XrayView"));
    EXPECT_THAT(logLines(), Contains(formatted("random%d", bone())));
    const Vec2 place = placeOfBone(*this, bone());
    reachTheBandages();
    EXPECT_THAT(centreOf(boneHint()), IsNear(place, 40));
}

TEST_P(XrayOfEachBone, TakesTheDesignTheHandDrawsThereAndLosesItsHint) {
    const Vec2 place = placeOfBone(*this, bone());
    const std::string hint = boneHint();
    bandageAlongTheHand();
    EXPECT_FALSE(sees(hint));
    EXPECT_THAT(centreOf(bandageOf(*this, 1)), IsNear(place, 40));
}

// The first design must be gone as well as the second be there, as a bandage laid over another
// would also be near the place.
TEST_P(XrayOfEachBone, TakesADesignFromThePageBeyondInPlaceOfTheFirst) {
    const Vec2 place = placeOfBone(*this, bone());
    replaceTheFirstDesign();
    EXPECT_FALSE(sees(bandageOf(*this, 1)));
    EXPECT_THAT(centreOf(bandageOf(*this, bone() + 8)), IsNear(place, 40));
}

TEST_P(XrayOfEachBone, HasOneFinaleForTwoDesignsAndLeadsToTheStudio) {
    replaceTheFirstDesign();
    wait(0.6);  // a second finale would have locked the screen by now
    tap("next.png");
    waitToSee(kStudioBar);
    // The record was last cleared before the first design went on, so it holds the tape of both.
    EXPECT_THAT(soundsPlayed(), AllOf(Contains("Tape apply.mp3").Times(2), Contains(kThanks).Times(1)));
}

TEST_P(XrayOfEachBone, TheHandSlidesFromTheFirstDesignOntoTheHintOnTheBone) {
    reachTheBandages();
    waitToSee(kHand);
    // The first slide may have begun before it was seen, so the start is taken from the second.
    waitUntil("the hand's first slide to end", [&] { return !sees(kHand); });
    waitToSee(kHand);
    const Vec2 start = fingertip();
    Vec2 end = start;
    // Overwritten at each frame, so that it holds the last fingertip seen once the hand has gone.
    for (; sees(kHand); frame()) end = fingertip();
    EXPECT_TRUE(look(thumbOf(*this, 1)).box.contains(start)) << "it starts at " << start.x << ", " << start.y;
    EXPECT_TRUE(look(boneHint()).box.contains(end)) << "it ends at " << end.x << ", " << end.y;
}

// The bandage hangs on a bone of Santa's, narrowed and turned to lie along the limb on the film. His legs lie
// still, while his hands move as he idles.
TEST_P(XrayOfEachBone, PutsTheBandageOnTheBrokenBoneTurnedAndNarrowedWhileSantaMoves) {
    // How far the bandage's centre may stray from the bone's place, then the rotation and the
    // horizontal scale that its sprite must have.
    struct Lie {
        float reach, turn, narrowing;
    };
    // In the order of the bones, so bone 2 is found at index 1. The hands, 2 and 4, are given 26
    // points to move in, and the legs 8.
    constexpr std::array kLies{Lie{8, 10, 0.9f}, Lie{26, -15, 0.85f}, Lie{8, 5, 0.9f}, Lie{26, 0, 0.85f}};
    const Lie& lie = kLies.at(static_cast<std::size_t>(bone() - 1));
    const Vec2 place = placeOfBone(*this, bone());
    reachTheBandages();
    putOnBandage(*this, 1);
    const std::string bandage = bandageOf(*this, 1);
    // Ten seconds of looking ten times a second give his idling time to carry the hand about. The
    // first stray look ends the test, instead of up to a hundred failures being reported.
    for (const double end = time() + 10; time() < end; wait(0.1))
        ASSERT_THAT(centreOf(bandage), IsNear(place, lie.reach)) << "at " << time() << " s";
    // The picture alone does not tell the bandage on his body from another sprite that shows the
    // same design, so the parent has to be a skeleton.
    const auto onSanta = [&] {
        for (Sprite* sprite : nodesOf<Sprite>()) {
            if (sprite->image() == bandage && dynamic_cast<Skeleton*>(sprite->parent())) return sprite;
        }
        throw std::runtime_error("no bandage hangs on Santa");
    }();
    EXPECT_EQ(onSanta->rotation(), lie.turn);
    EXPECT_EQ(onSanta->scale(), (Vec2{lie.narrowing, 1}));
}

// With no name before the comma the tests get no prefix, and end in "Bone1" to "Bone4".
INSTANTIATE_TEST_SUITE_P(, XrayOfEachBone, Values(1, 2, 3, 4),
                         [](const auto& bone) { return "Bone" + std::to_string(bone.param); });

// Follows one tap through three moments: at 0.5 s the studio comes and the panel starts to leave,
// at 1.85 s the level's buttons start to fade, and at 2.35 s they are gone. Since the studio has a
// next and a menu button of the same pictures, the buttons are told apart by how many are in
// sight.
TEST_F(Xray, NextOpensTheStudioAfterHalfASecondAsThePanelSlidesAwayAndFadesBothButtonsTogether) {
    finishXray(*this);
    events.clear();
    const double tapped = time();
    tap("next.png");
    // Read straight after the tap, while the panel still has half a second to stand.
    const float panelAtRest = centreOf("Xray_Panel.png").y;
    eitherSideOf(
        tapped + 0.5,
        [&] {
            EXPECT_THAT(soundsPlayed(), Not(Contains("Panel Exit.mp3")));
            EXPECT_THAT(inSight("next.png"), SizeIs(1)) << "no studio yet";
            EXPECT_EQ(centreOf("Xray_Panel.png").y, panelAtRest);
        },
        [&] {
            EXPECT_THAT(soundsPlayed(), Contains("Panel Exit.mp3"));
            EXPECT_THAT(inSight("next.png"), SizeIs(2)) << "the studio has brought its own";
            EXPECT_LT(centreOf("Xray_Panel.png").y, panelAtRest) << "the panel is leaving";
        });
    // With one sight left, the front one would be the studio's button, and its opacity would be
    // taken for the level's. Hence the throw.
    const auto opacityOfTheLevels = [&](const char* button) {
        const auto sights = inSight(button);  // the studio's own is drawn last
        if (sights.size() < 2) throw std::runtime_error(formatted("the level's %s is gone", button));
        return sights.front().opacity;
    };
    // Both buttons are compared in the same frame, so a fade that began later for one of them
    // would show as a difference.
    eitherSideOf(
        tapped + 1.85,
        [&] {
            EXPECT_EQ(opacityOfTheLevels("next.png"), 254);
            EXPECT_EQ(opacityOfTheLevels("menu.png"), 254);
        },
        [&] {
            EXPECT_LT(opacityOfTheLevels("next.png"), 254);
            EXPECT_EQ(opacityOfTheLevels("menu.png"), opacityOfTheLevels("next.png"));
        });
    eitherSideOf(
        tapped + 2.35,
        [&] {
            for (const char* button : {"next.png", "menu.png"})
                EXPECT_THAT(inSight(button), SizeIs(2)) << "the level's " << button << " is still fading";
        },
        [&] {
            EXPECT_FALSE(sees("Xray_Panel.png"));
            for (const char* button : {"next.png", "menu.png"})
                EXPECT_THAT(inSight(button), SizeIs(1)) << "only the studio's " << button;
        });
    waitToSee(kStudioBar);
    EXPECT_THAT(soundsPlayed(), Contains("Panel Exit.mp3").Times(1));
}

// The level opens as the fade from level select begins, so the greeting comes as the fade ends.
using XrayOpening = GameTest;

// Taps the level's button itself and waits for the screen's name in the record, because the second
// is counted from that very moment.
TEST_F(XrayOpening, SantaGreetsASecondAfterTheLevelOpens) {
    goToLevelSelect();
    tap(formatted("Level%d.png", static_cast<int>(Card::Xray)));
    waitUntil("the level to open",
              [&] { return std::ranges::count(screensOpened(), "Pellinwick : XrayView") > 0; });
    expectFrom(
        lastHeard("Pellinwick : XrayView") + 1, [&] { return timesHeard(kGreeting) > 0; }, "Santa greets");
}

TEST_F(XrayOpening, TheBackKeyIsHeardOnceTheLevelHasBeenOpenASecond) {
    goToLevelSelect();
    tap(formatted("Level%d.png", static_cast<int>(Card::Xray)));
    waitUntil("the level to open",
              [&] { return std::ranges::count(screensOpened(), "Pellinwick : XrayView") > 0; });
    // The first press falls within the deaf second and should do nothing. The time is taken at the
    // second press, and the fade is measured from there.
    double heard = 0;
    eitherSideOf(
        lastHeard("Pellinwick : XrayView") + 1, [&] { pressBack(); },
        [&] {
            pressBack();
            heard = time();
        });
    waitUntil("the fade to level select", [&] { return sees(kFade); });
    EXPECT_NEAR(time(), heard + 0.5, kMargin)
        << "the level leaves half a second after the key that was heard";
}

// The level opens under the fade, and its machine waits there half a second before it slides in.
TEST_F(XrayOpening, TheMachineSlidesLeftAsItComesIntoSightAndRestsASecondAndAHalfAfterTheLevelOpens) {
    constexpr auto kMachine = "Xray-Machine.png";
    goToLevelSelect();
    tap(formatted("Level%d.png", static_cast<int>(Card::Xray)));
    waitUntil("the level to open",
              [&] { return std::ranges::count(screensOpened(), "Pellinwick : XrayView") > 0; });
    const double opened = lastHeard("Pellinwick : XrayView");
    // Asking takes a frame, because the machine's place is compared before and after it. Each call
    // therefore moves the game on.
    const auto isSliding = [&] {
        const Vec2 before = look(kMachine).box.centre();
        frame();
        return look(kMachine).box.centre() != before;
    };
    waitToSee(kMachine);
    // Kept for the last check, which tells a slide to the left from one to the right by comparing
    // x.
    const Vec2 cameIn = look(kMachine).box.centre();
    EXPECT_TRUE(isSliding()) << "the machine stands where it came into sight";
    expectFrom(
        opened + 1.5, [&] { return !isSliding(); }, "the machine rests");
    EXPECT_LT(look(kMachine).box.centre().x, cameIn.x) << "it slides in from the right, its glass last";
}

// The fixture hands over the level while the machine is still on its way, so the tap comes at
// once. The hum would give a catch away.
TEST_F(Xray, TheMachineCannotBeCaughtWhileItSlidesIn) {
    tap("XrayGlass.png");
    EXPECT_THAT(soundsPlayed(), Not(Contains("X-ray.mp3")));
}

TEST_F(Xray, TheHeldMachineHumsFollowsTheFingerAndHidesTheMenu) {
    const Vec2 finger = grabMachine(*this);
    EXPECT_THAT(soundsPlaying(), IsSupersetOf({kGreeting, "Tap Button.mp3", "X-ray.mp3"}));
    slide(finger, kBesideSanta);
    // The finger is at 300, 650, so the window hangs 172 points to its right and at the same
    // height.
    EXPECT_THAT(centreOf("XrayGlass.png"), IsNear(Vec2{472, 650}, 1));
    EXPECT_FALSE(sees("menu.png"));
}

TEST_F(Xray, SantaKeepsStillOnlyWhileTheMachineIsHeld) {
    holdTheMachineBesideSanta();
    EXPECT_EQ(santasAnimation(), "Idle_EB") << "he keeps still for the picture";
    // Starts with the pose he has now and adds a name only when it changes. A pose begun a second
    // time, or a mood in between, would lengthen the list. The empty name at its end is no
    // animation at all.
    std::vector<std::string> poses{santasAnimation()};
    for (const double end = time() + 8; time() < end; frame()) {
        if (santasAnimation() != poses.back()) poses.push_back(santasAnimation());
    }
    EXPECT_THAT(poses, ElementsAre("Idle_EB", ""))
        << "his still pose plays once and no other mood comes while he is held";
    up(kBesideSanta);
    const double released = time();
    waitTill(released + 1);
    // Three of his idles have "Sad" in their names, and whichever comes first will do.
    EXPECT_THAT(santasAnimation(), HasSubstr("Sad"));
}

// The second touch lands on the glass while the machine is going home. It must neither start the
// hum again nor keep the machine from being home 0.3 s after it was let go.
TEST_F(Xray, ALetGoMachineBringsTheMenuBackAndCannotBeCaughtGoingHome) {
    const Vec2 finger = holdTheMachineBesideSanta();
    up(kBesideSanta);
    const double released = time();
    EXPECT_TRUE(isOnTop("menu.png"));
    down(centreOf("XrayGlass.png"));
    EXPECT_EQ(loopingEffects(), 0);
    expectFrom(
        released + 0.3, [&] { return (centreOf("XrayGlass.png") - finger).length() <= 0.01f; },
        "the machine is home");
}

TEST_F(Xray, SoundBonesAreNotFound) {
    grabMachine(*this);
    for (int bone = 1; bone <= 4; ++bone) {
        // The broken bone would be found, and its sound would spoil the check at the end.
        if (bone == brokenBone(*this)) continue;
        const Vec2 place = placeOfBone(*this, bone);
        for (int moves = 0; moves < 2; ++moves) move(fingerToShow(place));
        // Shows that the window really was over the bone, so that the silence cannot come from
        // having missed it.
        EXPECT_TRUE(look("XrayGlass.png").box.contains(place));
        EXPECT_TRUE(sees(formatted("XrayBrokenPartJoin%d.png", bone))) << "on the film";
    }
    EXPECT_THAT(soundsPlayed(), Not(Contains("X-ray finding.mp3")));
}

// The window hangs to the right of the finger, so this is the hardest bone to get to.
TEST_F(Xray, TheLeftmostBreakShowsItsAcheOnTheWayDownAndIsFoundShortOfTheEdge) {
    reopenUntilBroken(4);
    const Vec2 grip = grabMachine(*this);
    // The finger goes straight down first, to the height of the bone, which leaves the window to
    // the right of where it must end.
    const Vec2 below{grip.x, placeOfBone(*this, 4).y};
    slide(grip, below);
    // The window's centre is already within the picture of the break, and that must not count as
    // the find.
    EXPECT_TRUE(look("XraySimpleBroken4.png").box.contains(centreOf("XrayGlass.png")));
    EXPECT_THAT(soundsPlayed(), Not(Contains("X-ray finding.mp3")));

    // With the window 172 points to the right of the finger, a finger at 65 brings its centre to
    // about 237.
    for (int moves = 0; moves < 2; ++moves) move({65, below.y});
    EXPECT_THAT(soundsPlayed(), Contains("X-ray finding.mp3"));
}

TEST_F(Xray, TheFindMakesSantaLaughAndFlashesTheBreakWithASparkle) {
    const double found = findTheBreak();
    events.clear();  // level select has sparkled too
    const std::string red = formatted("XraySimpleBroken%d.png", brokenBone(*this));
    const std::string white = formatted("XrayBrokenPart%d.png", brokenBone(*this));
    EXPECT_EQ(santasAnimation(), "Happy");

    int flashes = 0;
    // Counts the frames in which the two pictures are seen together or not at all. Either would
    // make the break flicker wrongly between red and white.
    int framesWithBothOrNeither = 0;
    bool wasRed = false;
    afterFrame = [&] {
        const bool isRed = sees(red);
        framesWithBothOrNeither += isRed == sees(white);
        // Counts the change to red and not the red frames, so a flash that lasts several frames is
        // one flash.
        flashes += isRed && !wasRed;
        wasRed = isRed;
    };
    // Called once by hand for the frame already shown, since the first flash may be in it.
    afterFrame();
    expectFrom(
        found + 0.1, [&] { return hasHeard("particle 1.mp3"); }, "the sparkle is heard");
    eitherSideOf(
        found + 1.3, [&] { EXPECT_TRUE(sees(red)) << "the last flash"; },
        [&] { EXPECT_TRUE(sees(white)) << "the flashing is over"; });
    // The hook refers to this test's own variables, so it is taken away once the flashes have been
    // counted.
    afterFrame = nullptr;
    EXPECT_EQ(flashes, 7);
    EXPECT_EQ(framesWithBothOrNeither, 0) << "the break is either red or white";
    for (; time() < found + 2; frame()) ASSERT_FALSE(sees(red)) << "no flash after the seventh";
    EXPECT_TRUE(sees(white));
}

TEST_F(Xray, TheMachineStaysOnTheBreakWhileSantaSpeaksThenMakesWayForPanelAndHint) {
    const double found = findTheBreak();
    const std::string white = formatted("XrayBrokenPart%d.png", brokenBone(*this));
    expectFrom(
        found + 0.6,
        [&] { return hasHeard("That bone looks broken.mp3") || hasHeard("That bone is broken.mp3"); },
        "Santa says the bone is broken");
    // Tries to pull the machine off the break while Santa speaks. The check just before 7 s shows
    // that it did not come along.
    drag(centreOf("XrayGlass.png"), kBesideTheBed);
    expectFrom(
        found + 2.8, [&] { return hasHeard(kChoose); }, "Santa asks for a bandage");
    float onTheBreak = 0;
    // Set just before the seventh second and read after it, so the two halves below depend on
    // running in this order.
    eitherSideOf(
        found + 7,
        [&] {
            EXPECT_TRUE(look("XrayGlass.png").box.contains(centreOf(white)))
                << "the machine stays on the break";
            EXPECT_EQ(loopingEffects(), 0);
            EXPECT_THAT(soundsPlayed(), Not(Contains("Panel Entry.mp3")));
            EXPECT_FALSE(sees(boneHint()));
            onTheBreak = centreOf("XrayGlass.png").y;
        },
        [&] {
            EXPECT_GT(centreOf("XrayGlass.png").y, onTheBreak + 10) << "the machine is leaving";
            EXPECT_THAT(soundsPlayed(), Contains("Panel Entry.mp3"));
            EXPECT_TRUE(sees(boneHint()));
        });
    // Leaving starts slowly enough that 10 points are asked for at first, and 100 only here, 0.2 s
    // after the start.
    waitTill(found + 7.2);
    EXPECT_GT(centreOf("XrayGlass.png").y, onTheBreak + 100) << "the machine is well on its way";
}

TEST_F(Xray, ThePanelAnswersTouchesOnlyOnceItHasSlidIntoPlace) {
    const double found = findTheBreak();
    // The panel slides up from 7.42 s to 8.42 s after the find.
    constexpr Vec2 kFirstDesign{188, 38};
    constexpr Vec2 kNextPage{692, 156};
    // The places are written out because the designs are not yet there to be looked up. Before
    // 8.42 s the taps must be silent, and just after it the same arrow must work.
    eitherSideOf(
        found + 8.42,
        [&] {
            events.clear();
            tap(kFirstDesign);
            tap(kNextPage);
            EXPECT_THAT(soundsPlayed(), IsEmpty()) << "the panel is still sliding";
            EXPECT_FALSE(sees("XrayGlass.png") || sees(kHand));
        },
        [&] {
            tap(kNextPage);
            EXPECT_THAT(soundsPlayed(), ElementsAre("Tap Button.mp3"));
            EXPECT_TRUE(isOnTop(thumbOf(*this, 7))) << "the page has turned";
        });
}

TEST_F(Xray, TheHandPointsAtThePanelNineSecondsAfterTheFindUntilADesignIsPicked) {
    const double found = findTheBreak();
    // The find is the start of the count, although the panel comes in between, so a slower panel
    // would not move this moment.
    expectFrom(
        found + 9, [&] { return isOnTop(kHand); }, "the hand points at the panel");
    tap(centreOf(thumbOf(*this, 1)));
    EXPECT_FALSE(sees(kHand));
    EXPECT_EQ(loopingEffects(), 0);
}

TEST_F(Xray, OnlyTheLitArrowTurnsThePageAndEachPageShowsItsSixDesignsOnTop) {
    reachTheBandages();
    constexpr Vec2 kBack{71, 156};
    constexpr Vec2 kOn{692, 156};
    std::vector<Vec2> places;  // the second page's designs take the places of the first's
    for (int design = 1; design <= 6; ++design) places.push_back(centreOf(thumbOf(*this, design)));
    tap(places[0]);  // which sends the hand away from the designs
    events.clear();
    // Starting from the first page, the back arrow does nothing, the other turns the page, does
    // nothing when tapped again, and the back arrow returns. Of four taps two turn a page, hence
    // two sounds in the end.
    for (const auto& [arrow, page] : {std::pair{kBack, 0}, {kOn, 1}, {kOn, 1}, {kBack, 0}}) {
        tap(arrow);
        for (int design = 1; design <= 12; ++design)
            EXPECT_EQ(sees(thumbOf(*this, design)), (design > 6) == (page == 1)) << design;
        for (int place = 1; place <= 6; ++place)
            EXPECT_EQ(topmostAt(places[place - 1]), thumbOf(*this, place + 6 * page)) << "on page " << page;
    }
    EXPECT_THAT(soundsPlayed(), SizeIs(2));
}

TEST_F(Xray, APickedDesignWigglesAndRidesAboveTheFingerUnwatchedOverThePanel) {
    reachTheBandages();
    // Measured before the pick, as the wiggle changes the width.
    const float stillWidth = look(thumbOf(*this, 6)).box.width();
    const Vec2 finger = pickBandage(*this, 6);
    wait(0.5);
    EXPECT_GT(look(thumbOf(*this, 6)).box.width(), stillWidth) << "the picked design wiggles";
    move(finger + Vec2{0, 100});
    // The finger has gone up by 100 and the design is 150 above where it began, so it rides 50
    // above the finger.
    EXPECT_THAT(look(bandageOf(*this, 6)).box.centre(), IsNear(finger + Vec2{0, 150}, 0.01));
    EXPECT_EQ(gaze(), restingGaze()) << "not while it is over the panel";
}

TEST_F(Xray, SantaIdlesAndWatchesADesignHeldBesideHimUntilItIsLetGo) {
    const Vec2 beside = holdADesignBesideSanta();
    EXPECT_EQ(santasAnimation(), "Idle");
    expectSantaLooksAtTheFingerAndBack(beside, {-500, -0.5f}, beside);
}

TEST_F(Xray, ADesignLetGoBesideSantaIsPutAwayUnusedAndLeavesHimSad) {
    up(holdADesignBesideSanta());
    EXPECT_FALSE(sees(bandageOf(*this, 6)));
    waitUntil(
        "Santa to be sad", [&] { return santasAnimation() == "Sad"; }, 5);
    // The tap is that of picking the design up. A tape here would mean that it had been put on.
    EXPECT_THAT(soundsPlayed(), ElementsAre("Tap Button.mp3"));
}

TEST_F(Xray, SantaWatchesADesignOnlyWhenHeldHighAndLooksBackOnceItIsOn) {
    reachTheBandages();
    const Vec2 finger = pickBandage(*this, 5);
    // The two heights close in on where he starts to look, somewhere between 200 and 212. The
    // finger's x stays the same, so height alone makes the difference.
    for (const auto& [height, follows] : {std::pair{200.0f, false}, {212.0f, true}}) {
        move({finger.x, height});
        wait(0.5);
        EXPECT_EQ(faceTurn() > 0, follows) << "with the finger at " << height;
        EXPECT_EQ(gaze().leftEye != Vec2{} && gaze().rightEye != Vec2{}, follows)
            << "with the finger at " << height;
    }
    // The design rides 50 above the finger, so a finger 40 below the bone brings it 10 above the
    // bone's place. The finger is not lifted, and the bandage goes on all the same.
    slide({finger.x, 212}, placeOfBone(*this, brokenBone(*this)) - Vec2{0, 40});
    EXPECT_TRUE(sees(bandageOf(*this, 5)));
    EXPECT_EQ(gaze(), restingGaze()) << "the bandage is on";
}

TEST_F(Xray, SantaLaughsAtABandageButNotAtEachOne) {
    reachTheBandages();
    putOnBandage(*this, 1);
    EXPECT_THAT(soundsPlayed(), Contains("Santa_Happy.mp3"));
    const double laughed = lastHeard("Santa_Happy.mp3");
    waitOutTheFinale(*this, 1);
    // Santa is now free to laugh again. The two designs that follow come close together, so the
    // second falls within the rest that the first laugh begins.
    waitTill(laughed + 4 + kMargin);  // beyond the longest rest between laughs
    events.clear();
    putOnBandage(*this, 2);
    putOnBandage(*this, 3);
    EXPECT_THAT(soundsPlayed(),
                AllOf(Contains("Tape apply.mp3").Times(2), Contains("Santa_Happy.mp3").Times(1)));
}

TEST_F(Xray, NextWaitsForTheFinaleWhichSparklesBurstsAndSaysThanks) {
    reachTheBandages();
    // A tap where the button will be, before there is one, must have no effect.
    tap(kNextButton);
    EXPECT_THAT(soundsPlayed(), IsEmpty());

    putOnBandage(*this, 2);
    // The tape starts the clock for the four steps below, at 0.1, 0.5, 1.5 and 2 seconds.
    const double bandaged = firstHeard("Tape apply.mp3");
    expectFrom(
        bandaged + 0.1, [&] { return hasHeard("particle 1.mp3"); }, "the bandage sparkles");
    expectFrom(
        bandaged + 0.5, [&] { return sees("next.png"); }, "the finale shows the next button");
    expectFrom(
        bandaged + 1.5, [&] { return hasHeard("particle.mp3"); }, "the finale bursts");
    expectFrom(
        bandaged + 2, [&] { return hasHeard(kThanks); }, "Santa says thanks");
}

// From the moment it shows the next button.
TEST_F(Xray, TheFinalePausesTouchesForThreeSeconds) {
    startTheFinale();
    waitToSee("next.png");
    // The button comes 0.5 s after the tape, so the pause ends 3.5 s after it.
    eitherSideOf(
        time() + 3,
        [&] {
            events.clear();
            tap(kNextButton);
            tap(centreOf(thumbOf(*this, 3)));
            EXPECT_THAT(soundsPlayed(), IsEmpty()) << "the finale pauses touches for three seconds";
        },
        [&] {
            // Taps made in the pause are lost, not kept until it ends.
            EXPECT_THAT(soundsPlayed(), IsEmpty()) << "nothing came of the taps in the pause";
            tap(centreOf(thumbOf(*this, 3)));
            EXPECT_THAT(soundsPlayed(), ElementsAre("Tap Button.mp3"))
                << "touches come back three seconds after the finale";
        });
}

TEST_F(Xray, TheSameDesignIsNotPutOnTwice) {
    startTheFinale();
    // Without this the pause would keep the second try silent, and the test would pass whatever
    // the level did with the design.
    waitOutTheFinale(*this, 2);
    events.clear();
    putOnBandage(*this, 2);
    EXPECT_THAT(soundsPlayed(), Not(Contains("Tape apply.mp3")));
}

TEST_F(Xray, AfterTheFinaleNextCutsTheThanksAndSantaIdlesHappily) {
    startTheFinale();
    waitOutTheFinale(*this, 2);
    // Stops the test if the thanks are over by now, because then the tap could not be seen to cut
    // them.
    ASSERT_THAT(soundsPlaying(), Contains(kThanks));
    tap(kNextButton);
    EXPECT_THAT(soundsPlaying(), Not(Contains(kThanks)));
    waitUntil(
        "Santa to idle happily",
        [&] {
            return santasAnimation() == "Left" || santasAnimation() == "Right" ||
                   santasAnimation() == "Lookaround";
        },
        60);
}

TEST_F(Xray, BeforeTheFinaleSantaIdlesSadlyInPairsThatDoNotPileUp) {
    std::set<std::string> moods;
    for (const double end = time() + 30; time() < end; frame()) moods.insert(santasAnimation());
    // Thirty seconds of idling must leave no more than one pair waiting on the track.
    for (const Skeleton* skeleton : nodesOf<Skeleton>()) EXPECT_LE(skeleton->waitingOn(1), 2u);
    EXPECT_THAT(moods, UnorderedElementsAre("Sad", "Sad_EB", "Lookaround_Sad"));
}

TEST_F(Xray, ASecondFingerOnTheMachineLeavesNoHum) {
    const Vec2 finger = grabMachine(*this);
    // The second finger must not start a hum of its own, which would still sound after the first
    // is lifted.
    down(finger, 1);
    EXPECT_EQ(loopingEffects(), 1);
    up(finger, 0);
    up(finger, 1);
    EXPECT_EQ(loopingEffects(), 0);
}

TEST_F(Xray, ABandageInHandWhenTheFinaleStartsIsPutAway) {
    reachTheBandages();
    putOnBandage(*this, 1);
    // Picked in the half second between the tape and the finale. The wait then carries the held
    // design past the finale's start before it is let go.
    pickBandage(*this, 6);
    move(kBesideTheBed);
    wait(1);
    up(kBesideTheBed);
    EXPECT_FALSE(sees(bandageOf(*this, 6)));
    EXPECT_TRUE(isOnTop("next.png"));
}

TEST_F(Xray, ABandageInHandDoesNotFollowIntoTheStudio) {
    finishXray(*this);
    // The second finger holds the design, which leaves the first free to tap the next button.
    pickBandage(*this, 6, 1);
    move(kBesideTheBed, 1);
    tap(kNextButton);
    up(kBesideTheBed, 1);
    waitToSee(kStudioBar);
    EXPECT_FALSE(sees(bandageOf(*this, 6)));
}

TEST_F(Xray, TheBackKeyLeavesDuringTheFinalesPauseTouchesDoNotComeBackAndTheNextVisitPlays) {
    reachTheBandages();
    putOnBandage(*this, 1);
    eitherSideOf(
        lastHeard("Tape apply.mp3") + 3.5,  // the end of the finale's pause
        [&] {
            pressBack();
            EXPECT_THAT(soundsPlaying(), IsEmpty());
        },
        [&] {
            tap(kNextButton);
            EXPECT_THAT(soundsPlaying(), IsEmpty());
        });

    waitForLevelSelect();
    openLevel(Card::Xray);
    // A hum shows that touches work again in the new visit.
    grabMachine(*this);
    EXPECT_EQ(loopingEffects(), 1);
}

TEST_F(Xray, MenuAndBackKeyTogetherLeaveOnce) {
    // The key comes at once, just before the menu leaves, and just after. In each case both ways
    // out are under way together.
    for (const double gap : {0.0, 0.5 - kMargin, 0.5 + kMargin}) {  // the menu leaves at 0.5 s
        // The back key is deaf during the first second, and a press then would prove nothing.
        wait(1);
        events.clear();
        tap("menu.png");
        EXPECT_THAT(soundsPlaying(), ElementsAre("Tap Button.mp3"));
        wait(gap);
        pressBack();
        waitForLevelSelect();
        wait(1);
        // A single screen opened since the tap means that level select was not opened once for the
        // menu and again for the key.
        EXPECT_THAT(screensOpened(), SizeIs(1)) << gap;
        openLevel(Card::Xray);
    }
}

TEST_F(Xray, SantaDoesNotSpeakOverLevelSelect) {
    findBrokenBone(*this);
    // The line is due 2.8 s after the find, so the key is pressed while it is still to come.
    wait(2);
    pressBack();
    waitForLevelSelect();
    EXPECT_THAT(soundsPlayed(), Not(Contains(kChoose)));
}

using XrayWindow = GlGameTest;

TEST_F(XrayWindow, ShowsTheFilmInsideAndTheRoomOutsideEvenAboveABanner) {
    // The film is dark and bluish: little red, not much green, and blue more than 30 above the
    // green.
    const auto isFilm = [](Color color) { return color.r < 60 && color.g < 120 && color.b > color.g + 30; };
    openLevel(Card::Xray);
    grabMachine(*this);

    for (const float squeeze : {1.0f, 0.8f}) {
        if (squeeze < 1) banner("79");
        wait(0.55);
        // The banner squeezes the picture towards the top edge. At 0.8 a point at height 860 is
        // seen at 1024 - 164 * 0.8 = 892.8, and one at 1024 stays where it is.
        const auto onScreen = [&](Vec2 point) { return Vec2{point.x, 1024 - (1024 - point.y) * squeeze}; };
        const auto pictureWithWindowAt = [&](Vec2 centre) {
            move(onScreen(fingerToShow(centre)));
            return screenshot();
        };

        // Over the wall beside his head, where nothing moves.
        constexpr Vec2 kCentre{660, 860};
        // Taken with the window elsewhere, before and after the scan, so that both show the bare
        // wall at the points compared.
        const Image room = pictureWithWindowAt({200, 600});
        const Image scan = pictureWithWindowAt(kCentre);
        const Image roomAgain = pictureWithWindowAt({200, 600});
        // Points 76 to each side and 60 above and below the centre must lie within the window,
        // while 105 above and below is already outside its frame.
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

// The bone's hint and bandage hang on Santa, so they reach the screen only through the copy of the room.
TEST_F(XrayWindow, TheHintAndThenTheBandageAreSeenOnTheBrokenBone) {
    // Reads the picture from the resources, which gives the colour to expect without going through
    // the game's drawing.
    const auto middleOfPicture = [](const std::string& name) {
        std::string error;
        const std::optional<Image> own = decodePng(resources().read(name).value_or(""), error);
        if (!own) throw std::runtime_error(name + ": " + error);
        return own->at(own->width / 2, own->height / 2);
    };
    const auto middleOnScreen = [&](const std::string& name) {
        return pixelOf(screenshot(), centreOf(name));
    };
    openLevel(Card::Xray);
    findBrokenBone(*this);
    waitForBandages(*this);
    const std::string hint = brokenBone(*this) % 2 == 1 ? "Xray_LegHint.png" : "Xray_HandHint.png";
    // It throbs, and shows its own colours at the height of each throb.
    const Color own = middleOfPicture(hint);
    // The screen is looked at again and again until the throb reaches its height. The bandage
    // further down is looked at once, and held to 8 instead of 40.
    waitUntil(
        hint + " to show its own colours", [&] { return Value(middleOnScreen(hint), IsColor(own, 40)); }, 2);

    putOnBandage(*this, 1);
    const std::string bandage = bandageOf(*this, 1);
    EXPECT_THAT(middleOnScreen(bandage), IsColor(middleOfPicture(bandage), 8));
}

}  // namespace
