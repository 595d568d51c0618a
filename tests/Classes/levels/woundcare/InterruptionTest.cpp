/*
 * Interrupts the wound-care level with the back key, further fingers and hasty second taps, and
 * checks that it is left once, that a task counts once and that no held tool, looping sound or
 * blocked touch remains. The tests bring the level to a chosen state, send the second input while
 * the first is still taking effect, and then wait for the outcome. Counts of screens, tasks or
 * sounds tell one result from two. One test, run for each task, first measures when a finished
 * close-up shuts by itself and then presses the key around that moment.
 */
#include "tests/Classes/levels/woundcare/WoundCareTest.h"

// The back key and further fingers, at the worst moments.
namespace woundcare {
namespace {

using namespace engine;
using namespace testing;

constexpr Vec2 kEmptyWall{384, 800};

TEST_F(WoundCare, BackKeyShutsTheChecklistAndOnlyLaterLeaves) {
    openChecklist();
    EXPECT_THAT(inSight("Check-Box.png"), SizeIs(5));
    EXPECT_FALSE(sees("Check-sign.png"));
    const double shut = time();
    pressBack();
    constexpr double kKeyBack = 3;
    const auto screens = screensOpened().size();
    // The first press comes just before the three seconds are up and must open no screen. The
    // second comes just after and must lead to level select.
    eitherSideOf(
        shut + kKeyBack, [&] { pressBack(); },
        [&] {
            EXPECT_THAT(screensOpened(), SizeIs(screens)) << "the key left too soon";
            EXPECT_TRUE(isOnTop("menu.png"));
            EXPECT_FALSE(sees("CHECKLIST.png"));
            pressBack();
        });
    waitUntil(
        "level select", [this] { return isAtLevelSelect(); }, 3);
}

TEST_F(WoundCare, BackKeyRightAfterTheMenuButtonLeavesOnce) {
    const auto screens = screensOpened().size();
    tap("menu.png");
    wait(0.2);
    pressBack();
    wait(2);
    EXPECT_TRUE(isAtLevelSelect());
    // The button and the key both lead out of the level, so exactly one new screen shows that only
    // one of them did.
    EXPECT_THAT(screensOpened(), SizeIs(screens + 1));
}

TEST_F(WoundCare, BackKeyRightAfterNextLeavesLaterLevelsPlayable) {
    finishWoundCare(*this);
    tap("next.png");
    wait(0.2);
    pressBack();
    wait(1.2);
    // Plays on in a new level, where a second leaving still under way from the old one would do
    // its harm.
    openLevel(Card::WoundCare);
    finishTask(*this, Task::Ice);
    EXPECT_THAT(woundsLeft(*this, Task::Ice), IsEmpty());
}

TEST_F(WoundCare, NextWhileTheFinaleIsStillUnfoldingGivesAClearStudio) {
    finishAllBut(Task::Ointment);
    openWound(*this, Task::Ointment);
    treatOpenWound(*this, Task::Ointment);
    waitUntil("touches to come back", [this] { return respondsToTouch(); });
    const Vec2 next = centreOf("next.png");
    // A second finger takes the ice tool and keeps it while the first presses next, so the level
    // is left with a tool in hand.
    down(centreOf(toolOf(Task::Ice)), 1);
    move({700, 300}, 1);
    tap(next);
    wait(2);
    EXPECT_TRUE(sees(kStudioBar));
    EXPECT_FALSE(sees("CHECKLIST.png"));
    EXPECT_FALSE(sees("P2_PanelToolWithoutshadow2.png"));
}

TEST_P(WoundCareTask, CountsOnceWhenTheBackKeyRacesItsClosing) {
    const Task task = GetParam();
    const auto playLastWound = [&] {
        // Each round starts from an empty log, so that one count afterwards is this round's own.
        events.clear();
        while (woundsLeft(*this, task).size() > 1) treatWound(*this, task);
        openWound(*this, task);
        treatOpenWound(*this, task);
    };
    // Leaves and enters the level again, which brings the wounds back for the next round.
    const auto startOver = [&] {
        press(*this, "menu.png");
        openLevel(Card::WoundCare);
    };
    // Left alone, the finished close-up closes by itself, and the task counts then.
    playLastWound();
    // The clock starts at the last step of the treatment, and the key presses below are timed from
    // the same point.
    const double lastStep = time();
    waitUntil("the task to count", [this] { return tasksCounted() == 1; });
    const double closesAfter = time() - lastStep;
    startOver();

    // Well before that moment, and either side of it. The swab's cut ends in the bandage popup, which takes
    // the back key only at its full size: a key once it has begun to shrink leaves the level, so there no
    // press comes after.
    std::vector offsets{-0.2, -kMargin, kMargin};
    if (task == Task::Swab) offsets.pop_back();
    for (const double offset : offsets) {
        playLastWound();
        // If the close-up shut 1.5 s after the last step, the first press would come at 1.3 s.
        wait(closesAfter + offset);
        pressBack();
        // A wait that runs out is recorded here instead of ending the test, so the remaining
        // offsets are still tried.
        EXPECT_NO_THROW(waitUntil("touches to come back", [this] { return respondsToTouch(); })) << offset;
        EXPECT_EQ(tasksCounted(), 1) << offset;
        startOver();
    }
}

TEST_F(WoundCare, BackKeyWellBeforeAFinishedCloseUpWouldCloseLeavesTouchesOn) {
    openWound(*this, Task::Ointment);
    treatOpenWound(*this, Task::Ointment);
    pressBack();
    // When they come back is the closing's own rule.
    EXPECT_NO_THROW(waitUntil("touches to come back", [this] { return respondsToTouch(); }));
    EXPECT_EQ(tasksCounted(), 1);
}

TEST_F(WoundCare, BackKeyWhileRubbingDoesNotCarryTheRubIntoTheNextCloseUp) {
    openWound(*this, Task::Ice);
    const Vec2 finger = grabRubbingTool(*this, Task::Ice);
    move(finger);
    pressBack();
    // The key comes first and the release after it, so the rub has no close-up left to end in.
    up(finger);
    wait(1.2);
    EXPECT_FALSE(sees("P2_Tool2IceCube.png"));

    openWound(*this, Task::Ointment);
    // Not on the tube, and until the level is heard to let that finger go.
    waitUntil("a finger on the close-up to be let go", [this] {
        const auto releases = timesLogged("Vec2");
        down({40, 40});
        // Over six seconds of rubbing, 25 moves a quarter second apart, all at the place where the
        // cream would be rubbed in.
        for (int rub = 0; rub < 25; ++rub) {
            move({380, 420});
            wait(0.25);
        }
        up({380, 420});
        return timesLogged("Vec2") > releases;
    });
    // Leaves time for a task to count, had the rubbing been taken for treatment.
    wait(2);
    EXPECT_EQ(tasksCounted(), 0);
    EXPECT_TRUE(sees("P2_Tool4_Cream.png"));
}

TEST_F(WoundCare, ASecondGrabLeavesNoSoundLooping) {
    openWound(*this, Task::Ice);
    // Finger 1 takes the cube first and the default finger takes it again, so a loop started at
    // each grab would make two.
    grabRubbingTool(*this, Task::Ice, 1);
    const Vec2 cube = grabRubbingTool(*this, Task::Ice);
    EXPECT_EQ(loopingEffects(), 1);
    up(cube, 0);
    up(cube, 1);
    EXPECT_EQ(loopingEffects(), 0);
}

TEST_F(WoundCare, ASecondFingerOnAnotherIconSendsTheFirstToolHome) {
    const Vec2 home = centreOf(toolOf(Task::Thorns));
    const Vec2 ice = centreOf(toolOf(Task::Ice));
    down(home);
    move(kEmptyWall);
    down(ice, 1);
    EXPECT_THAT(centreOf(toolOf(Task::Thorns)), IsNear(home, 0.1));
    // The second finger's tool must follow it, so it is the one now in hand.
    move(kEmptyWall, 1);
    EXPECT_TRUE(isOnTop("P2_PanelToolWithoutshadow2.png"));
}

TEST_F(WoundCare, BackKeyOnTheChecklistSendsAHeldToolHome) {
    const Vec2 home = centreOf(toolOf(Task::Ice));
    tap("Checklist_Thumb.png");
    // The tool is taken up after the tap on the thumb but before the checklist is open, so the key
    // finds both at once.
    down(home);
    move(kEmptyWall);
    waitForChecklistToOpen();
    pressBack();
    up(kEmptyWall);
    wait(1);
    EXPECT_THAT(centreOf(toolOf(Task::Ice)), IsNear(home, 0.1));
    EXPECT_TRUE(isOnTop("menu.png"));
}

TEST_F(WoundCare, TheBackKeysPauseDoesNotEndTheNextOpeningsPause) {
    openWound(*this, Task::Bandages);
    press(*this, "Close-Button.png");
    wait(0.4);
    pressBack();  // on a popup that is already closing: touches are due back in 3 s
    // The key came at 0.4 s, so its pause ends at 3.4 s. This wait ends at 3.2 s, when the drag
    // opens a wound with a pause of its own. After 0.3 s more, at 3.5 s, the old pause has run out
    // inside the new one and must not have ended it.
    wait(2.8);

    const auto cuts = woundsLeft(*this, Task::Bandages);
    down(centreOf(toolOf(Task::Bandages)));
    move(cuts.at(0) - Vec2{0, 56});
    wait(0.3);
    // Cleared after the first cut is reached, so only a sound brought by the second would count.
    events.clear();
    move(cuts.at(1) - Vec2{0, 56});
    EXPECT_EQ(timesHeard("Tape apply.mp3"), 0) << "one drag took two cuts";
}

TEST_F(WoundCare, AQuickSecondTryLeavesNoHandSlidingOverTheCloseUp) {
    const double tried = time();
    tap(toolOf(Task::Bandages));
    wait(0.2);
    openWound(*this, Task::Bandages);
    constexpr double kHandAfterAMiss = 0.5 + 1.5;  // its call, and its own delay
    // Half a second past the moment at which the hand called by the first tap would show, 2.5 s
    // after that tap.
    waitTill(tried + kHandAfterAMiss + 0.5);
    EXPECT_FALSE(sees("Indication_Hand.png"));
}

TEST_F(WoundCare, ADoubleTapDoesNotShrinkTheChecklistsCloseButton) {
    openChecklist();
    // Measured before the taps, as the size to which the button has to return.
    const Rect button = look("Close-Button.png").box;
    tap(button.centre());
    wait(0.1);
    // Comes while the button may still be moving from the first tap, so a size noted at that
    // moment would be the wrong one to go back to.
    tap(button.centre());
    waitUntil("the checklist to shut", [this] { return !sees("CHECKLIST.png"); });
    openChecklist();
    EXPECT_EQ(look("Close-Button.png").box, button);
}

}  // namespace
}  // namespace woundcare
