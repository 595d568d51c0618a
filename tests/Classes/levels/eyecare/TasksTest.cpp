/*
 * Plays each eye-care task through touches and the back key, and checks what it shows, counts and
 * sounds. Tests on EyeCarePixels judge by pictures, of the screen or of a render texture, while
 * those on EyeCare read sprites, the progress bar, the ticks and the log of sounds. Several timed
 * rules are checked just before and just after their moment, so that an early event fails as a
 * late one does. Where a close-up is shut with an instrument in hand, a fresh finger then sweeps
 * the room, to show that nothing is still held.
 */
#include "engine/scene/RenderTexture.h"
#include "tests/Classes/levels/eyecare/EyeCareTest.h"

namespace eyecare {
namespace {

// A std::string, unlike its neighbours, because it initialises the string member of a Case below,
// and a string_view does not convert to a string by itself.
const std::string kLaserSound = "Laser Gun.mp3";
constexpr std::string_view kRedness = "Phase4_0001_redEyeRight.png";
constexpr std::string_view kBulb = "Phase4_Drop_Rubber1.png";
constexpr std::string_view kThumbTick = "Checklist_thumbRight.png";
constexpr Vec2 kLeftEye{343, 592};
constexpr Vec2 kRightEye{427, 596};

// Closes the task with the first finger still down, so that its release is lost.
void closeUnderTheFinger(Child& child, bool byKey) {
    if (byKey) {
        child.pressBack();
    } else {
        // The first finger is still down on the instrument, so a second one, number 1, presses the
        // button.
        child.down(child.centreOf(kCloseButton), 1);
        child.up({}, 1);
    }
    child.up({});
    // The close button stands for the whole close-up: once it is out of sight the close-up has
    // shut.
    child.waitUntil("the close-up to shut", [&] { return !child.sees(kCloseButton); });
    waitForInput(child);
}

// Sweeps one finger over the room in eight rows, at heights 250 to 600 in steps of 50, without
// lifting it. An instrument still in hand would be dragged along and do its work.
void scribble(Child& child) {
    child.down({200, 600});
    for (float y = 250; y < 650; y += 50) child.slide({380, y}, {760, y});
    child.up({200, 600});
}

bool seesBeam(Child& child) {
    // The beam has two pictures, and either of them counts as the beam being on.
    return child.sees("Phase4_Laset_useLaser-01.png") || child.sees("Phase4_Laset_useLaser-02.png");
}

TEST_F(EyeCarePixels, GermsShowUnderTheGlassAndNowhereElse) {
    constexpr Vec2 kRightGerm{467, 662};
    constexpr Vec2 kLeftGerm{242, 636};
    const auto lookAt = [this](Vec2 point) {
        // The lens lies at a fixed offset from the finger, so the offset is taken off to bring the
        // lens, not the finger, over the point.
        move(point - kGlassLens);
        return screenshot();
    };
    open(*this, Tool::Magnifier);
    // Taken before the glass is picked up, as the picture that the later ones are compared with.
    const engine::Image clean = screenshot();
    grab(*this, kGlass);

    const engine::Image first = lookAt(kLeftGerm);
    EXPECT_GT(changesAround(kLeftGerm, 10, clean, first), 200);
    EXPECT_EQ(changesAround(kRightGerm, 10, clean, first), 0);
    // The lens is centred 40 points to the left of the germ, at (427, 662), and must still show
    // it.
    const engine::Image moved = lookAt(kRightGerm - Vec2{40, 0});
    EXPECT_GT(changesAround(kRightGerm, 10, clean, moved), 200);
    EXPECT_EQ(changesAround(kLeftGerm, 10, clean, moved), 0);

    up({});
    wait(0.1);
    // Compared with the last picture, not the clean one: letting go leaves what the glass shows
    // there as it was.
    EXPECT_EQ(changesAround(kRightGerm, 10, moved, screenshot()), 0);
}

TEST_F(EyeCare, TheGlassShowsItsWayFindsOneGermAtATimeAFifthOfASecondApartAndStartsOverWhenReopened) {
    open(*this, Tool::Magnifier);
    const Vec2 home = centreOf(kGlass);
    // Left untouched for this long, the glass has moved by itself and the hand is showing.
    wait(2.5);
    EXPECT_NE(centreOf(kGlass), home);
    // Asks for the topmost sprite because sees() also answers for one that is covered.
    EXPECT_EQ(topmostAt(centreOf("Indication_Hand.png")), "Indication_Hand.png");

    grab(*this, kGlass);
    EXPECT_FALSE(sees("Indication_Hand.png"));
    const Vec2 finger = aimAtGerm(*this, 10, kGlassLens);  // among five
    move(finger);
    EXPECT_EQ(barPercent(), 10);
    const auto foundWhenStill = [&](float percent) {
        // A move to where the finger already is gives the glass a touch to answer without changing
        // its place.
        move(finger);
        EXPECT_EQ(barPercent(), percent);
    };
    eitherSideOf(
        time() + 0.2, [&] { foundWhenStill(10); }, [&] { foundWhenStill(20); });
    // Held over the five that lie there, it finds one more each fifth of a second.
    const double second = time();
    // Two germs are found at `second`. With more = 2 the bar must read 40 after 0.4 s and a
    // margin, and with more = 3 it must read 50 after 0.6 s, which is all five that lie there.
    for (const int more : {2, 3}) {
        while (time() < second + more * 0.2 + kMargin) move(finger);
        EXPECT_EQ(barPercent(), 20 + 10 * more) << more << " more";
    }
    up(finger);

    pressBack();
    open(*this, Tool::Magnifier);
    EXPECT_EQ(barPercent(), 0);
    Vec2 lens = grab(*this, kGlass);
    for (int visit = 0; barPercent() < 100; ++visit) {
        ASSERT_LT(visit, 40);
        // Longer than the fifth of a second between two finds, so that each visit can find a germ.
        // Forty visits are four rounds of the ten.
        wait(0.25);
        lens = aimAtGerm(*this, 1 + visit % 10, kGlassLens);
    }
    int unfound = 0;
    // A germ still at full opacity is one that has not been found.
    for (int number = 1; number <= 10; ++number) unfound += look(germ(number)).opacity == 255;
    EXPECT_EQ(unfound, 1);  // the tenth germ is not counted: it ends the search
    up(lens);
    EXPECT_EQ(ticks(), 1);
    EXPECT_EQ(timesHeard("Santa_Happy.mp3"), 1);
}

TEST_F(EyeCare, ClosingWithTheGlassInHandFreesIt) {
    for (const bool byKey : {true, false}) {
        open(*this, Tool::Magnifier);
        grab(*this, kGlass);
        closeUnderTheFinger(*this, byKey);
        // Twelve sweeps with a new finger: a glass that was still held would find germs on the way
        // and could end in a tick.
        down({200, 600});
        for (int pass = 0; pass < 3; ++pass) {
            for (float y = 250; y < 600; y += 100) slide({480, y}, {760, y});
        }
        up({200, 600});
        ASSERT_EQ(ticks(), 0);
    }
    // Exactly two ticks for two whole tasks show that the interrupted searches added none and
    // blocked none.
    doTask(*this, Tool::Laser);
    doTask(*this, Tool::Magnifier);
    EXPECT_EQ(ticks(), 2);
}

TEST_F(EyeCarePixels, TheCleanCopyIsNoLongerRepaintedAfterTheBackKey) {
    open(*this, Tool::Magnifier);
    grab(*this, kGlass);
    closeUnderTheFinger(*this, true);
    const auto copies = nodesOf<engine::RenderTexture>();
    ASSERT_EQ(copies.size(), 1) << "the magnifier keeps one clean copy of the eye";
    // An alpha of 0 means that nothing is painted at this point of the copy.
    EXPECT_EQ(copies.front()->toImage().at(384, 512).a, 0);
}

TEST_F(EyeCarePixels, TheChosenColourShowsOnSantaInEyesOfTheSameSizeFollowsTheFingerAndStays) {
    // Santa is in the same pose a moment after each pick, and half a second after each let-go.
    const auto eyesWithFingerAt = [this](Vec2 finger) {
        // The magnifier is carried only to give Santa a finger to follow. The picture is taken
        // while it is still held, and the next pick starts after it is let go.
        pickUp(*this, Tool::Magnifier);
        move(finger);
        wait(0.1);
        engine::Image picture = screenshot();
        up(finger);
        return picture;
    };
    const auto atRest = [this] {
        wait(0.5);
        return screenshot();
    };
    // Both blue pictures are taken before a colour is chosen, in the poses that the pink ones
    // repeat, so that only the colour differs between them.
    const engine::Image blue = eyesWithFingerAt({20, 300});
    const engine::Image blueAtRest = atRest();
    open(*this, Tool::LensColour);
    // This tap must choose nothing, and the choice that follows must still work and tick the task
    // once.
    tap(Vec2{315, 600});  // between the colours
    chooseColour(*this, 3);
    EXPECT_EQ(ticks(), 1);

    const engine::Image pink = eyesWithFingerAt({20, 300});
    const engine::Image turned = eyesWithFingerAt({760, 300});
    for (const Vec2 eye : {kLeftEye, kRightEye}) {
        EXPECT_GT(changesAround(eye, 20, blue, pink), 300);
        // The colour is the same in these two and only the finger has changed sides, so the
        // difference is the turn of the eyes.
        EXPECT_GT(changesAround(eye, 20, pink, turned), 300);
    }
    // A spot between the eyes, where a change would mean that the colour spreads beyond them.
    EXPECT_EQ(changesAround({384, 530}, 20, blue, pink), 0);
    // The pink rim as the lids leave it, 38 to 39 by 32 to 33 points, while he follows the finger and once
    // it has gone; drawn 1.3 times larger or smaller, it is 3 to 12 points off.
    const auto isPink = [](engine::Color c) { return c.r > 200 && c.g < 150 && c.b > 120; };
    const engine::Image pinkAtRest = atRest();
    // Held is compared with held and rest with rest, or a change of pose would be measured as a
    // change of colour.
    for (const auto& [before, after] : {std::pair{&blue, &pink}, std::pair{&blueAtRest, &pinkAtRest}}) {
        for (const Vec2 eye : {kLeftEye, kRightEye}) {
            // The tolerance of 2.5 is below the 3 points by which an eye of the wrong scale is off
            // at the least, so such an eye fails.
            EXPECT_THAT(extentOfChangeTo(isPink, eye, 36, *before, *after), IsNear(Vec2{38.5f, 32.5f}, 2.5))
                << "the eyes keep their size and colour";
        }
    }
    for (const Vec2 beside : {kLeftEye - Vec2{40, 0}, kRightEye + Vec2{40, 0}})
        EXPECT_EQ(changesAround(beside, 6, blue, pink), 0) << "nothing round the eyes changes";
}

TEST_F(EyeCare, ARepeatedTaskIsCelebratedAgainButTickedOnce) {
    finishEyeCare(*this);
    // Drops the sounds of the first play-through, its laugh among them, so that the counts below
    // start from nothing.
    events.clear();
    for (int colour = 1; colour <= 12; ++colour) {
        open(*this, Tool::LensColour);
        chooseColour(*this, colour);
    }
    // Gives the last cheer time to come, and a second laugh time to be heard if there were one.
    wait(3);
    EXPECT_EQ(timesHeard("Santa_Happy.mp3"), 12);
    EXPECT_EQ(timesHeard("particle 1.mp3"), 12);
    EXPECT_EQ(timesHeard("Santa_laughing.mp3"), 0);
}

TEST_F(EyeCare, SantaCheersAMomentAfterATaskIsDone) {
    struct Case {
        Tool tool;
        double after;
    };
    // The delays, in seconds, run from the moment doTask returns and differ from task to task.
    for (const Case& c : {Case{Tool::Magnifier, 0.15}, Case{Tool::LensColour, 0.5}, Case{Tool::Drops, 0.3}}) {
        SCOPED_TRACE(iconOf(c.tool));
        doTask(*this, c.tool);
        // Cleared once the task is done, so a cheer that came during it would be missing below and
        // fail the case.
        events.clear();
        expectFrom(
            time() + c.after, [this] { return timesHeard("Santa_Happy.mp3") == 1; }, "Santa cheers");
    }
}

TEST_F(EyeCare, EachDropEmptiesTheBottleAndSoothesTheEyeATapTooSoonIsLostAndReopeningRefillsIt) {
    // The second opening makes the same checks from the start, which pass only if the bottle is
    // full and the eye red again.
    for (int opening = 0; opening < 2; ++opening) {
        open(*this, Tool::Drops);
        wait(0.5);
        EXPECT_EQ(topmostAt(centreOf("Indication_Hand.png")), "Indication_Hand.png");
        EXPECT_TRUE(sees("Phase4_Drop_RubberBody3.png"));
        EXPECT_EQ(look(kRedness).opacity, 255);
        // What a first and a second drop leave: the redness goes from 255 to 175 and then to 100.
        // The third drop is left out, as it would finish the task.
        for (const auto& [bottle, redness] :
             {std::pair{"Phase4_Drop_RubberBody2.png", 175}, std::pair{"Phase4_Drop_RubberBody1.png", 100}}) {
            tap(kBulb);
            wait(0.15);
            EXPECT_EQ(topmostAt(centreOf("Phase4_Drop_RubberBodyEye-Drop.png")),
                      "Phase4_Drop_RubberBodyEye-Drop.png");
            EXPECT_TRUE(sees(bottle));
            // The next tap falls about 0.4 s after the first, within the half second in which no
            // drop is given. The checks at 0.6 s must find the change of a single drop, and by
            // then the bottle is ready for the next pass.
            wait(0.25);
            tap(kBulb);  // too soon for another
            wait(0.2);
            EXPECT_TRUE(sees(bottle));
            EXPECT_EQ(look(kRedness).opacity, redness);
            EXPECT_FALSE(sees("Indication_Hand.png"));
        }
        waitForInput(*this);
        pressBack();
    }
    // Two drops in each of two openings make four, yet no tick: drops do not add up across
    // openings.
    EXPECT_EQ(ticks(), 0);
    doTask(*this, Tool::Drops);
    EXPECT_EQ(ticks(), 1);
}

TEST_F(EyeCare, TheClearEyeStaysInSightForASecondAndThenTheThumbIsTicked) {
    doTask(*this, Tool::Drops);
    const double done = time();
    // The button's box is the gauge for the whole close-up: while it is unchanged, the close-up
    // has not begun to shut.
    const engine::Rect button = look(kCloseButton).box;
    // The close-up still covers the thumb when the tick comes, so it counts covered or not.
    const auto ticked = [this] { return sees(kThumbTick); };
    eitherSideOf(
        done + 1,
        [&] {
            EXPECT_EQ(look(kCloseButton).box, button);
            EXPECT_FALSE(ticked());
        },
        [&] {
            EXPECT_NE(look(kCloseButton).box, button);
            EXPECT_TRUE(ticked());
        });
}

TEST_F(EyeCare, ClosingAfterTheLastDropDoesNotHitTheMenuButtonBeneath) {
    doTask(*this, Tool::Drops);
    // The condition itself taps each time it is asked, so taps keep landing on the menu button's
    // place all through the closing. It looks for the close button first, so no tap follows once
    // that has gone.
    waitUntil("the close-up to shut under taps on the menu button", [this] {
        if (!sees(kCloseButton)) return true;
        tap(Vec2{68, 962});
        return false;
    });
    EXPECT_EQ(ticks(), 1);
}

// A hand that shows in a close-up points with its forefinger at the part of the instrument to take hold of:
// the glass's handle, the gun rather than its cable, the bottle's rubber bulb. A finger put there is
// answered.
TEST_F(EyeCare, EachCloseUpsHandPointsAtWhatToTakeHoldOfAndAFingerThereIsAnswered) {
    // The part that is held, as fractions of the instrument's picture across and down from its top.
    struct Part {
        // Bounds from 0 to 1: left and right are measured from the picture's left edge, top and
        // bottom downwards from its top.
        float left, right, top, bottom;
    };
    struct Case {
        Tool tool;
        std::string_view instrument;
        Part held;
        std::string answer;
    };
    constexpr std::string_view kHand = "Indication_Hand.png";
    const auto fingertip = [this] {
        const engine::Rect hand = look(kHand).box;
        // The tip of the forefinger lies 15 points in from the left edge of the hand's picture and
        // 12 below its top.
        return Vec2{hand.left + 15, hand.top - 12};
    };
    for (const Case& c : {
             Case{Tool::Magnifier, kGlass, {0.5f, 0.95f, 0.45f, 0.85f}, "Tap Button.mp3"},
             Case{Tool::Laser, kGun, {0, 1, 0.08f, 0.26f}, "Tap Button.mp3"},
             Case{Tool::Drops, kBulb, {0, 1, 0, 0.42f}, "Eye drop.mp3"},
         }) {
        SCOPED_TRACE(c.instrument);
        open(*this, c.tool);
        // The hand blinks, so it counts as showing only at full opacity.
        const auto shows = [&] { return sees(kHand) && look(kHand).opacity == 255; };
        waitUntil("the hand to show", shows, 10);
        // Follows the hand for up to 60 frames, or until it fades, because it must point at the
        // right part throughout and not just on its first frame.
        for (int frames = 0; shows() && frames < 60; ++frames, frame()) {
            const engine::Rect box = look(c.instrument).box;
            const Vec2 tip = fingertip();
            // Heights grow upwards, so the way down is the top minus the tip. With a top at 500, a
            // height of 200 and a tip at 460 it is 0.2, inside the gun's 0.08 to 0.26.
            const Vec2 along{(tip.x - box.left) / box.width(), (box.top - tip.y) / box.height()};
            ASSERT_TRUE(along.x > c.held.left && along.x < c.held.right && along.y > c.held.top &&
                        along.y < c.held.bottom)
                << "the hand points at " << along.x << " across and " << along.y << " down its picture";
        }
        // The loop may have ended with the hand faded, and the touch needs its place while it
        // shows.
        waitUntil("the hand to show again", shows, 10);
        events.clear();
        const Vec2 tip = fingertip();
        down(tip);
        // Checked before the finger is lifted: the answer has to come at the touch itself.
        EXPECT_EQ(timesHeard(c.answer), 1);
        EXPECT_FALSE(sees(kHand));
        up(tip);
        waitForInput(*this);
        pressBack();
        waitUntil("the close-up to shut", [&] { return !sees(kCloseButton); });
    }
}

TEST_F(EyeCare, TheLaserBurnsWhereItsBeamEndsReachesNoHigherThanTheTopGermAndHumsOnlyWhileHeld) {
    open(*this, Tool::Laser);
    EXPECT_FALSE(seesBeam(*this));
    grab(*this, kGun);
    const Vec2 finger = aimAtGerm(*this, 6, kSpark);
    // Ninety frames in one place are long enough for the laser's sound to be heard a second time,
    // as it must be while the gun is held.
    for (int frame = 0; frame < 90; ++frame) move(finger);
    EXPECT_TRUE(seesBeam(*this));
    EXPECT_EQ(timesHeard(kLaserSound), 2);
    // Only the germ that was aimed at may go, so a beam that also reached a neighbour fails here.
    for (int number = 1; number <= 10; ++number) EXPECT_EQ(sees(germ(number)), number != 6) << number;

    move({508, 1000});  // the gun stops at the height of the topmost germ
    wait(0.25);
    EXPECT_FALSE(sees(germ(5)));
    // Two germs of ten: the sixth from the first hold and the fifth from this one.
    EXPECT_EQ(barPercent(), 20);

    up(finger);
    EXPECT_FALSE(seesBeam(*this));
    EXPECT_THAT(soundsPlaying(), Not(Contains(kLaserSound)));
}

TEST_F(EyeCare, TheLaserWarnsAtTheFifthGermOnceALevelAndItsGermsComeBack) {
    const std::string warning = "Be very careful.mp3";
    // The warnings expected at each opening: one at the first and none at the second, although all
    // ten germs are burnt both times.
    for (const int warnings : {1, 0}) {
        open(*this, Tool::Laser);
        EXPECT_EQ(barPercent(), 0);
        // The laser's first opening speaks the same line, so the log is cleared after it and not
        // before.
        events.clear();
        Vec2 finger = grab(*this, kGun);
        for (int number = 1; number <= 10; ++number) {
            finger = aimAtGerm(*this, number, kSpark);
            // Judged by the bar and not by the germ's number, so it does not depend on each aim
            // burning exactly one germ.
            EXPECT_EQ(timesHeard(warning), barPercent() < 50 ? 0 : warnings) << barPercent();
        }
        up(finger);
        EXPECT_EQ(barPercent(), 100);
        EXPECT_EQ(timesHeard(warning), warnings);
        EXPECT_THAT(soundsPlaying(), Not(Contains(kLaserSound)));
    }
}

TEST_F(EyeCare, ACloseUpGrowsWithItsSoundToItsFullSizeInThreeTenthsOfASecond) {
    constexpr std::string_view kEye = "Phase4_Eye-big.png";
    // The tool is carried and dropped step by step, so that the test is there to watch the
    // close-up grow.
    slide(pickUp(*this, Tool::Drops), {400, 560});
    up({400, 560});
    waitUntil("the close-up's sound", [&] { return timesHeard("pop up open.mp3") > 0; });
    // Each call runs one frame and compares the sizes around it, so asking also moves time on.
    const auto isGrowing = [&] {
        const engine::Rect before = look(kEye).box;
        frame();
        return look(kEye).box != before;
    };
    expectFrom(
        lastHeard("pop up open.mp3") + 0.3, [&] { return !isGrowing(); }, "the close-up at its full size");
    EXPECT_NEAR(look(kEye).box.width(), 922, 1) << "as wide as the window and a little more";
}

TEST_F(EyeCare, TheBottleAndTheGunAnswerOnlyOnceTheirCloseUpHasSettled) {
    constexpr double kSettling = 1.3;
    struct Case {
        Tool tool;
        std::string_view instrument;
        std::string answer;
    };
    for (const Case& c : {Case{Tool::Drops, kBulb, "Eye drop.mp3"}, Case{Tool::Laser, kGun, kLaserSound}}) {
        SCOPED_TRACE(c.answer);
        events.clear();
        slide(pickUp(*this, c.tool), {400, 560});
        up({400, 560});
        // Each try is a whole touch, down, 20 points up and released, so a try that comes too soon
        // leaves nothing held for the next.
        const auto answers = [&] {
            const Vec2 point = centreOf(c.instrument);
            down(point);
            move(point + Vec2{0, 20});
            up(point + Vec2{0, 20});
            return timesHeard(c.answer) == 1;
        };
        // Settling is counted from the popup's sound, not from the drop of the tool.
        expectFrom(lastHeard("pop up open.mp3") + kSettling, answers, c.answer);
        waitForInput(*this);
        pressBack();
    }
}

TEST_F(EyeCare, ClosingWithTheGunInHandSwitchesItOff) {
    for (const bool byKey : {true, false}) {
        open(*this, Tool::Laser);
        EXPECT_FALSE(seesBeam(*this));
        grab(*this, kGun);
        aimAtGerm(*this, 1, kSpark);
        closeUnderTheFinger(*this, byKey);
        EXPECT_THAT(soundsPlaying(), Not(Contains(kLaserSound)));
        // A gun that was still on would burn germs under these sweeps.
        scribble(*this);
        ASSERT_EQ(ticks(), 0);
    }
    doTask(*this, Tool::Laser);
    EXPECT_EQ(ticks(), 1);
}

TEST_F(EyeCare, EachEyeInTurnHasOneRightLensWrongOnesBlurTheChartAndTheSpentIconIsDimmed) {
    open(*this, Tool::VisionTest);
    int wrongLenses = 0;
    for (const Vec2 eye : {kLeftEye, kRightEye}) {
        // After the first eye's right lens the tray gives nothing for two seconds, and 2.1 s is
        // just past that.
        wait(2.1);
        EXPECT_LT((centreOf(kTrialFrame) - eye).length(), 6);
        EXPECT_TRUE(sees("Phase4_numberCheck_Board_1.png"));
        int lens = 1;
        // Ends with `lens` on the right one. Until then each wrong lens must put up the chart of
        // its own number.
        for (; !tryLens(*this, lens); ++lens, ++wrongLenses) {
            EXPECT_TRUE(sees(engine::formatted("Phase4_numberCheck_Board_%d.png", lens)));
        }
        const auto copies = inSight(testLens(lens));
        ASSERT_EQ(copies.size(), 2);
        // The first of the two copies is the one on the eye.
        EXPECT_LT((copies.front().box.centre() - eye).length(), 6);
    }
    EXPECT_GT(wrongLenses, 0) << "the first lens was right for both eyes, so no wrong one was tried";
    EXPECT_EQ(timesHeard("That's right,That's the right lense for me.mp3"), 2);
    EXPECT_EQ(ticks(), 1);
    EXPECT_FALSE(sees(kSharpChart));

    EXPECT_EQ(look(iconOf(Tool::VisionTest)).opacity, 100);
    pickUp(*this, Tool::VisionTest);
    EXPECT_FALSE(sees("Phase4_tool_2.png"));
}

// The lens after the one tried, in the tray: whether it goes with a finger that comes down on it.
std::function<bool()> takesTheNext(Child& child, int tried) {
    // The six lenses go round: after 2 comes 3, and after 6 comes 1, since 6 % 6 + 1 is 1.
    const std::string next = testLens(tried % 6 + 1);
    // Measured now, so call this while that lens rests in the tray.
    const Vec2 home = child.centreOf(next);
    // The name and the place are copied because the function outlives this call. The child is held
    // by reference and has to outlive the function.
    return [&child, next, home] {
        child.down(home);
        const bool taken = child.centreOf(next) != home;
        // Released where it was touched, so a lens that did go is not dropped on the eye and the
        // next try starts alike.
        child.up(home);
        return taken;
    };
}

TEST_F(EyeCare, AfterAWrongLensTheTrayGivesNoLensForAThirdOfASecond) {
    open(*this, Tool::VisionTest);
    int lens = 1;
    while (tryLens(*this, lens)) ++lens;  // a right one moves on to the other eye
    expectFrom(lastHeard("Number Check Glasses put.mp3") + 0.3, takesTheNext(*this, lens),
               "the tray gives a lens");
}

TEST_F(EyeCare, AfterTheFirstEyesRightLensTheTrayGivesNoLensForTwoSeconds) {
    open(*this, Tool::VisionTest);
    int lens = 1;
    while (!tryLens(*this, lens)) ++lens;
    // `lens` is the right one here, so the lens after it has not been tried and is still in the
    // tray.
    expectFrom(lastHeard("Number Check Glasses put.mp3") + 2, takesTheNext(*this, lens),
               "the tray gives a lens");
}

TEST_F(EyeCare, TheBottleGivesNoDropForHalfASecondAfterOne) {
    open(*this, Tool::Drops);
    squeezeDrop(*this);
    for (int drop = 2; drop <= 3; ++drop) {
        SCOPED_TRACE(drop);
        const double dropped = lastHeard("Eye drop.mp3");
        const auto gives = [&] {
            // Counted before each tap, because the log still holds the earlier drops.
            const long drops = timesHeard("Eye drop.mp3");
            tap(kBulb);
            return timesHeard("Eye drop.mp3") > drops;
        };
        expectFrom(dropped + 0.5, gives, "the bottle gives a drop");
    }
}

TEST_F(EyeCare, TheVisionTestStartsAgainFromTheFirstEye) {
    open(*this, Tool::VisionTest);
    // Solves only the first eye, so the test is closed halfway.
    findRightLens(*this);
    waitForInput(*this);
    tap(kCloseButton);
    open(*this, Tool::VisionTest);
    EXPECT_LT((centreOf(kTrialFrame) - kLeftEye).length(), 6);
    findRightLens(*this);
    // Had the first eye's result been kept, this lens would have finished the test and ticked it.
    EXPECT_EQ(ticks(), 0);
    findRightLens(*this);
    EXPECT_EQ(ticks(), 1);
}

TEST_F(EyeCare, ALensGoesHomeWhenLetGoOrWhenTheTestIsClosed) {
    constexpr std::string_view kStand = "Phase4_numberCheck_Board_Lance-Shadow.png";
    open(*this, Tool::VisionTest);
    const Vec2 home = centreOf(testLens(5));
    // Dropped away from the eyes, so the lens has to travel back to the tray.
    drag(home, {700, 400});
    eitherSideOf(
        time() + 0.3, [&] { EXPECT_NE(centreOf(testLens(5)), home); },
        [&] { EXPECT_EQ(centreOf(testLens(5)), home); });

    for (const bool byKey : {true, false}) {
        slide(grab(*this, testLens(5)), {700, 400});
        // One stand fewer than the six lenses: the lifted lens takes the sight of its own with it.
        EXPECT_EQ(inSight(kStand).size(), 5);
        closeUnderTheFinger(*this, byKey);
        // Draws a new finger across the face, where a lens still in hand would be put on and
        // heard.
        drag({340, 300}, {340, 600});
        EXPECT_EQ(timesHeard("Number Check Glasses put.mp3"), 0);

        open(*this, Tool::VisionTest);
        EXPECT_EQ(centreOf(testLens(5)), home);
        EXPECT_EQ(inSight(kStand).size(), 6);
    }
}

}  // namespace
}  // namespace eyecare
