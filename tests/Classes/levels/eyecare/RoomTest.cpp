/*
 * Tests the eye-care level around its five tasks: picking tools up, closing close-ups, Santa's
 * behaviour, the checklist, the finale and the ways out. The fixture opens the level, helpers play
 * whole tasks, and the tests then look at the picture on top, the sounds heard and the screens
 * opened. Counts of sounds and screens run from the last events.clear(), so a test clears them
 * just before the part it measures. Delays are checked on both sides of the moment, counted from
 * the sound or press that starts them.
 */
#include "tests/Classes/levels/eyecare/EyeCareTest.h"

namespace eyecare {
namespace {

constexpr std::string_view kThumb = kChecklistThumb;
// Fixed points, not looked-up pictures, since some tests touch these places while the button is
// hidden or covered.
constexpr Vec2 kMenuButton{75, 962};
constexpr Vec2 kNextButton{693, 968};

class EyeCareTask : public EyeCare, public testing::WithParamInterface<Tool> {};

INSTANTIATE_TEST_SUITE_P(EyeCare, EyeCareTask, testing::ValuesIn(kAllTools),
                         testing::PrintToStringParamName());

// Each tool has its turn as the last one. The other four are done first, so the finale must follow
// whichever task completes the set, not one particular task.
TEST_P(EyeCareTask, AsTheLastLeadsThroughTheFinaleIntoTheStudio) {
    for (const Tool tool : kAllTools) {
        if (tool != GetParam()) doTask(*this, tool);
    }
    EXPECT_EQ(ticks(), 4);
    // With four tasks done the next button is not shown, and a touch at its place must lead
    // nowhere.
    tap(kNextButton);
    wait(1);
    EXPECT_FALSE(sees(kStudioBar)) << "the unseen next button is not live yet";

    // From here on only the last task and the finale are counted, so exactly one laugh and one
    // burst are expected.
    events.clear();
    doTask(*this, GetParam());  // which the level still lets the child do
    waitForInput(*this);        // not before the checklist stands open
    EXPECT_EQ(timesHeard("Santa_laughing.mp3"), 1);
    EXPECT_EQ(timesHeard("particle.mp3"), 1);
    EXPECT_EQ(inSight("Check-sign.png").size(), 5);
    EXPECT_NEAR(look(kChecklist).box.width(), 600, 1);

    watchFinale(*this);
    tap("next.png");
    wait(2.5);
    EXPECT_TRUE(sees(kStudioBar));
    EXPECT_EQ(timesHeard("Panel Exit.mp3"), 1);
    // The thumb and the panel belong to this level, so both must be gone once the studio is there.
    EXPECT_FALSE(sees(kThumb));
    EXPECT_FALSE(sees("Phase4_Panel.png"));
}

// Goes through both ways of closing, then finishes the task, to show that closing early neither
// ticks it off nor spoils it.
TEST_P(EyeCareTask, ClosesByItsButtonOrTheBackKeyAndCanStillBeFinished) {
    for (const bool byKey : {false, true}) {
        open(*this, GetParam());
        events.clear();
        byKey ? pressBack() : tap(kCloseButton);
        waitUntil("the close-up to shut", [this] { return !isOpen(*this, GetParam()); });
        // The close-up covers the menu button while it is open, so finding the button on top shows
        // that nothing is left lying over it.
        EXPECT_EQ(topmostAt(kMenuButton), "menu.png");
        // Only the button makes the tap sound; the closing sound comes once either way.
        EXPECT_EQ(timesHeard("Tap Button.mp3"), byKey ? 0 : 1);
        EXPECT_EQ(timesHeard("pop up close.mp3"), 1);
    }
    // ticks() waits 2.5 s before it counts, so a tick still on its way would be seen.
    EXPECT_EQ(ticks(), 0);
    doTask(*this, GetParam());
    EXPECT_EQ(ticks(), 1);
    EXPECT_FALSE(isOpen(*this, GetParam()));
}

// Its close button lies over the menu button, so the level takes no touch until it has shrunk away.
TEST_P(EyeCareTask, TakesNoTouchForHalfASecondAfterItsCloseButton) {
    const Vec2 icon = centreOf(iconOf(Tool::Magnifier));
    open(*this, GetParam());
    tap(kCloseButton);
    // Tries to pick up a tool and reports whether the tap sound answered. Clearing the events
    // first keeps an earlier try from counting, and lifting the finger leaves the hand empty for
    // the next.
    const auto picksUp = [&] {
        events.clear();
        down(icon);
        const bool answered = timesHeard("Tap Button.mp3") == 1;
        up(icon);
        return answered;
    };
    expectFrom(lastHeard("pop up close.mp3") + 0.5, picksUp, "a tool is picked up");
}

TEST_F(EyeCare, TwoLastTasksInQuickSuccessionGiveOneFinale) {
    // The tasks follow each other without waiting for a tick to land, so the last two may overlap;
    // the laugh must still come only once.
    for (const Tool tool : {Tool::VisionTest, Tool::Drops, Tool::Laser, Tool::Magnifier, Tool::LensColour})
        doTask(*this, tool);
    watchFinale(*this);
    EXPECT_EQ(timesHeard("Santa_laughing.mp3"), 1);
}

TEST_F(EyeCare, TheFinaleLaughsAndTwoSecondsLaterOpensTheChecklistWithABurst) {
    for (const Tool tool : kAllTools) doTask(*this, tool);
    events.clear();
    waitUntil("Santa's laugh", [this] { return timesHeard("Santa_laughing.mp3") == 1; });
    EXPECT_EQ(santasAnimation(), "Laughing");
    // The next button is already in place when the laugh begins, two seconds before the checklist
    // covers the scene.
    EXPECT_EQ(topmostAt(kNextButton), "next.png");
    // Neither checklist nor burst may come early: just before the two seconds both are absent,
    // just after them both are there.
    eitherSideOf(
        lastHeard("Santa_laughing.mp3") + 2,
        [this] {
            EXPECT_FALSE(sees(kChecklist));
            EXPECT_EQ(timesHeard("particle.mp3"), 0);
        },
        [this] {
            EXPECT_EQ(topmostAt(look(kChecklist).box.centre()), kChecklist);
            EXPECT_EQ(timesHeard("particle.mp3"), 1);
        });
}

TEST_F(EyeCare, TheChecklistShrinksForSevenTenthsOfASecondAfterItsCloseButtonAndOnlyThenLetsNextThrough) {
    for (const Tool tool : kAllTools) doTask(*this, tool);
    waitToSee(kChecklist);
    up(grab(*this, "Close-Button.png"));
    // Looked up once, so that both sides of the moment touch the same point.
    const Vec2 next = centreOf("next.png");
    eitherSideOf(
        lastHeard("Tap Button.mp3") + 0.7,
        [&] {
            EXPECT_TRUE(sees(kChecklist));
            // Clears the close button's own tap sound. The touch on next must add none, so the
            // count of one on the far side can come only from the second touch.
            events.clear();
            tap(next);
            EXPECT_EQ(timesHeard("Tap Button.mp3"), 0) << "next answers through the shrinking checklist";
        },
        [&] {
            EXPECT_FALSE(sees(kChecklist));
            tap(next);
            EXPECT_EQ(timesHeard("Tap Button.mp3"), 1) << "next does not answer once the checklist has shut";
        });
}

TEST_F(EyeCare, SantaAsksForHelpAndTheHandShowsTheWayUntilAToolIsPicked) {
    const std::string plea =
        "There'r seems to be something with my eyes,Can you do a thorough examination.mp3";
    const auto screens = screensOpened();
    // The next line reads the last element, which an empty list does not have, so the test has to
    // stop here in that case.
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back(), "Pellinwick : Phase4");
    EXPECT_THAT(soundsPlaying(), Contains(plea));
    waitToSee("Indication_Hand.png", 1);

    // Picking up a tool must cut the plea short as well as take the hand away, both within 0.3 s.
    pickUp(*this, Tool::Magnifier);
    wait(0.3);
    EXPECT_THAT(soundsPlaying(), Not(Contains(plea)));
    EXPECT_FALSE(sees("Indication_Hand.png"));
}

TEST_F(EyeCare, AFingerThatFollowsTheHandsOpensTheMagnifierAndFindsEveryGerm) {
    // The tip is reckoned from the left and top edges of the hand's box: with left 400 and top 600
    // it is at 415, 585.
    const auto fingertip = [this] {
        const engine::Rect hand = look("Indication_Hand.png").box;
        return Vec2{hand.left + 15, hand.top - 15};
    };
    // Watches the hand's next showing from start to end, then does the same.
    const auto imitate = [&] {
        // The hand may be in the middle of a showing. Waiting for it to go first means that the
        // recorded path starts at the beginning of the next one.
        waitUntil("the hand to go", [this] { return !sees("Indication_Hand.png"); });
        waitToSee("Indication_Hand.png");
        std::vector<Vec2> path;
        // The condition does the recording: every time it is asked it stores the fingertip, and it
        // ends the wait once the hand has gone.
        waitUntil("the hand's showing to end", [&] {
            if (!sees("Indication_Hand.png")) return true;
            path.push_back(fingertip());
            return false;
        });
        // A failed ASSERT leaves only this lambda, not the test. The ASSERT after the first call
        // is what stops the test if the magnifier did not open.
        ASSERT_FALSE(path.empty());
        down(path.front());
        for (const Vec2 point : path) move(point);
        up(path.back());
    };
    imitate();
    ASSERT_TRUE(isOpen(*this, Tool::Magnifier));
    // The same steps now follow the hand inside the open magnifier, where its path must find
    // enough germs to finish the task.
    imitate();
    EXPECT_EQ(ticks(), 1);
}

TEST_F(EyeCare, AToolOpensWhenTakenWhereTheHandPointsOrAimedByItsTip) {
    const auto opensAt = [this](Tool tool, Vec2 finger) {
        pickUp(*this, tool);
        // The tool comes in along a straight line at the target's own x, so it is not drawn across
        // the other place under test on its way.
        slide({finger.x, 100}, finger);
        up(finger);
        waitForInput(*this);
        ASSERT_TRUE(isOpen(*this, tool)) << iconOf(tool) << " at " << finger.x;
        pressBack();
    };
    for (const Tool tool : kAllTools) {
        for (const float x : {427.0f, 477.0f}) opensAt(tool, {x, 600});  // the hand's fingertip and palm
    }
    for (const Tool tool : {Tool::Drops, Tool::Laser}) {
        // The finger is 200 to the right of the point aimed at: for the eye at 343 it is let go at
        // 543, and for 427 at 627.
        for (const float eye : {343.0f, 427.0f}) opensAt(tool, {eye + 200, 592});  // both point to the left
    }
}

TEST_F(EyeCare, AToolIsAnnouncedOnceMakesSantaReactHidesTheButtonsAndFliesHomeWhenLetGo) {
    struct Case {
        Tool tool;
        std::string inHand, line, reaction;
    };
    for (const Case& c : {
             Case{Tool::Magnifier, "Phase4_tool_5.png", "Use the magnifying glass.mp3", "Idle_EB"},
             Case{Tool::LensColour, "Phase4_tool_1.png", "Select the right lence for me.mp3", "Idle_EB"},
             Case{Tool::Drops, "Phase4_tool_3.png", "I think i need eye drops.mp3", "Apply_Thermometer"},
             Case{Tool::Laser, "Phase4_tool_4.png", "Be very careful.mp3", "Pain"},
             Case{Tool::VisionTest, "Phase4_tool_2.png", "It's time to check my vision.mp3", "Idle_EB"},
         }) {
        SCOPED_TRACE(c.line);
        // The second pick is there for the spoken line: the events are not cleared in between, so
        // the count of one after the loop shows that it was not repeated.
        for (int pick = 0; pick < 2; ++pick) {
            slide(pickUp(*this, c.tool), {400, 250});
            EXPECT_TRUE(sees(c.inHand));
            EXPECT_FALSE(sees(iconOf(c.tool)) || sees(kThumb) || sees("menu.png"));
            EXPECT_EQ(santasAnimation(), c.reaction);

            up({400, 250});
            // Time for the tool to fly home; after that its icon, the thumb and the menu button
            // must all be back.
            wait(0.35);
            EXPECT_FALSE(sees(c.inHand));
            EXPECT_TRUE(sees(iconOf(c.tool)));  // among the panel's trimmings
            EXPECT_EQ(topmostAt(centreOf(kThumb)), kThumb);
            EXPECT_EQ(topmostAt(kMenuButton), "menu.png");
        }
        EXPECT_EQ(timesHeard(c.line), 1);
    }
}

TEST_F(EyeCare, SantasFaceAndEyesTurnTowardsAHeldToolAndBackWhenItIsLetGo) {
    waitForInput(*this);
    // Read before the pick, while no tool in hand has made him turn.
    const Vec2 beside = besideSantasFace();
    pickUp(*this, Tool::Magnifier);
    expectSantaLooksAtTheFingerAndBack(beside, {-500, -12.5f}, {400, 250});
}

TEST_F(EyeCare, SantaLooksAboutOnlyWhileNoTaskIsOpen) {
    // Looks once a second for up to a minute and stops at the first animation other than the idle
    // one. With a task open the whole minute has to pass without one.
    const auto stirs = [this] {
        for (int second = 0; second < 60; ++second) {
            wait(1);
            if (santasAnimation() != "Idle_EB") return true;
        }
        return false;
    };
    open(*this, Tool::LensColour);
    EXPECT_FALSE(stirs());
    pressBack();
    EXPECT_TRUE(stirs());
}

TEST_F(EyeCare, SantaStirsSixToEightSecondsAfterAToolIsLetGo) {
    const auto stirs = [this] { return santasAnimation() != "Idle_EB"; };
    // Three rounds, since the pause may fall anywhere between 6 and 8 s and a single one could fit
    // by chance.
    for (int letGo = 0; letGo < 3; ++letGo) {
        slide(pickUp(*this, Tool::Magnifier), {400, 250});
        up({400, 250});
        const double start = time();
        waitUntil("Santa to stir", stirs);
        EXPECT_GT(time(), start + 6 - kMargin) << "he stirred too soon";
        EXPECT_LT(time(), start + 8 + kMargin) << "he stirred too late";
    }
}

TEST_F(EyeCare, TheOpenChecklistTakesEveryTouchAndTheBackKeyShutsItBeforeLeaving) {
    openChecklist();
    // Neither the menu button nor the laser may answer under the checklist. If the menu did, the
    // level would be gone and the later checks would fail.
    tap(kMenuButton);
    pickUp(*this, Tool::Laser);
    wait(2);
    EXPECT_FALSE(sees("Phase4_tool_4.png"));

    pressBack();
    waitForChecklistToShut(*this);
    EXPECT_EQ(topmostAt(centreOf(kThumb)), kThumb);
    // The key's first press was used up by the checklist; only this second one leaves the level.
    pressBack();
    waitUntil("level select", [this] { return isAtLevelSelect(); });
}

TEST_F(EyeCare, DrummingOnTheChecklistsCloseButtonDoesNotWearItAway) {
    openChecklist();
    const engine::Rect button = look("Close-Button.png").box;
    // Six quick taps may land while the button still moves from the one before. If each started
    // from the size it found, the button would end up smaller or displaced, which the comparison
    // after reopening would show.
    for (int beat = 0; beat < 6; ++beat) tap(button.centre());
    waitForChecklistToShut(*this);
    openChecklist();
    EXPECT_EQ(look("Close-Button.png").box, button);
}

TEST_F(EyeCare, TheBackKeyLeavesWithoutLettingSantaFinish) {
    // Gives the level time to start listening to the back key, and makes sure that something is
    // playing which leaving can cut off.
    wait(0.5);
    ASSERT_FALSE(soundsPlaying().empty());
    pressBack();
    // Checked straight after the press, without waiting for the change of screen.
    EXPECT_THAT(soundsPlaying(), testing::IsEmpty());
    waitUntil("level select", [this] { return isAtLevelSelect(); });
}

TEST_F(EyeCare, TheMenuButtonAndTheBackKeyLeaveHalfASecondLater) {
    for (const bool byKey : {false, true}) {
        if (byKey) {
            // The key is deaf for a moment after the level opens; a heard one marks the menu button as used.
            waitUntil("the back key to be heard", [this] {
                pressBack();
                return look("menu.png").opacity != 255;
            });
        } else {
            tap(kMenuButton);
        }
        // For the key, the loop above ends on the very press that was heard, so this is its time
        // and not that of an earlier, ignored one.
        const double pressed = time();
        expectFrom(
            pressed + 0.5, [this] { return sees(kFade); }, "the fade to level select");
        waitUntil("level select", [this] { return isAtLevelSelect(); });
        // The first round ends at level select, so the level has to be opened again for the
        // second.
        openLevel(Card::EyeCare);
    }
}

TEST_F(EyeCare, TheMenuButtonLeavesOnce) {
    events.clear();
    tap(kMenuButton);
    // Fifty more requests to leave follow while the first is under way; if any were obeyed, a
    // further screen would open within the extra second and be counted.
    for (int press = 0; press < 25; ++press) {
        pressBack();
        tap(kMenuButton);
    }
    waitUntil("level select", [this] { return isAtLevelSelect(); });
    wait(1);
    EXPECT_EQ(screensOpened().size(), 1);
}

TEST_F(EyeCare, ButtonsHiddenByAToolInHandIgnoreASecondFinger) {
    // With all tasks done the next button is live too, so all three buttons would answer if they
    // were not hidden.
    finishEyeCare(*this);
    for (const Vec2 button : {kMenuButton, kNextButton, centreOf(kThumb)}) {
        events.clear();
        const Vec2 tool = pickUp(*this, Tool::Drops);
        // The 1 makes this a second finger; the first still holds the drops.
        down(button, 1);
        wait(2);
        // If the tool had dropped out of the hand the buttons would be back, and the checks that
        // follow would prove nothing.
        ASSERT_TRUE(sees("Phase4_tool_3.png"));
        EXPECT_FALSE(sees(kChecklist)) << "at " << button.x << ", " << button.y;
        // The events were cleared before the pick, which makes one tap sound itself; a second
        // would mean that the hidden button had answered.
        EXPECT_EQ(timesHeard("Tap Button.mp3"), 1) << "only the pick is heard";
        up(button, 1);
        up(tool);
    }
}

TEST_F(EyeCare, NextDoesNotAnswerThroughACloseUp) {
    finishEyeCare(*this);
    for (const Tool tool : {Tool::Magnifier, Tool::LensColour, Tool::Drops, Tool::Laser}) {
        open(*this, tool);
        // Next is live, but its place is covered by the close-up. The wait that follows gives a
        // wrongly taken touch time to bring up the studio.
        tap(kNextButton);
        wait(1.5);
        ASSERT_FALSE(sees(kStudioBar));
        pressBack();
    }
}

TEST_F(EyeCare, NextKeepsAChecklistThatIsAboutToOpenShut) {
    finishEyeCare(*this);
    tap(kThumb);
    // Follows the thumb at once, before the checklist has opened. The tap on next must win: the
    // studio comes, and the checklist must not open over it.
    tap(kNextButton);
    wait(2.5);
    EXPECT_TRUE(sees(kStudioBar));
    EXPECT_FALSE(sees(kChecklist));
}

}  // namespace
}  // namespace eyecare
