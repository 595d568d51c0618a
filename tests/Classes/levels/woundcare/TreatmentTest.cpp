/*
 * Plays the five treatments through touches and checks their rules: which wounds a tool takes,
 * when a wound and a task count, what happens when a close-up is left early, how Santa reacts, and
 * what wiping does to the picture. WoundCareTask tests run once per task, while WoundCare tests
 * follow one particular course. Progress is read from what is in sight, from tasksCounted() and
 * from the sounds in events, so many tests clear events just before the step they judge. The
 * picture tests at the end compare screenshots taken before and after a stroke. The finale depends
 * on all five tasks, which is why tests often finish four and keep the last for the step in
 * question.
 */
#include "Classes/levels/Patient.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/levels/woundcare/WoundCareTest.h"

namespace woundcare {
namespace {

using namespace engine;
using namespace testing;

// A tool let go here lands on no wound and returns to its place on the panel.
constexpr Vec2 kEmptyWall{384, 900};

INSTANTIATE_TEST_SUITE_P(, WoundCareTask, ValuesIn(kTasks), PrintToStringParamName());

TEST_P(WoundCareTask, AsTheLastOneAndNotBeforeLeadsThroughTheFinaleIntoTheStudioWithSantaMovedAside) {
    finishAllBut(GetParam());
    EXPECT_EQ(tasksCounted(), 4);
    EXPECT_FALSE(sees("next.png"));
    const auto sights = tree();
    // tree() also lists pictures that are not in sight, so the hidden button's box can be found
    // there and its place tapped by position.
    const auto hiddenNext = std::ranges::find(sights, "next.png", &replay::Sight::name);
    ASSERT_NE(hiddenNext, sights.end()) << "the next button is not on stage at all";
    waitUntil("touches to come back", [this] { return respondsToTouch(); });
    tap(hiddenNext->box.centre());  // not there yet
    // The same wait is enough for the studio to open at the end of this test, so its absence here
    // means that the tap did nothing.
    wait(1.2);
    EXPECT_FALSE(sees(kStudioBar));

    finishTask(*this, GetParam());
    constexpr auto kThanks = "Thank you for your help my friend,Ho Ho Ho.mp3";
    // A thorn's own burst, still waiting, lends the finale's its later moment.
    waitUntil("the finale's burst, Santa's thanks and the checklist standing open",
              [this, last = Rect{}]() mutable {
                  // Keeps the title's box from one call to the next and is satisfied when two
                  // calls in a row find the same non-empty box. With boxes A, B, B the third call
                  // is the first to report stillness.
                  const Rect title = sees("CHECKLIST.png") ? look("CHECKLIST.png").box : Rect{};
                  const bool isStill = !title.isEmpty() && title == std::exchange(last, title);
                  return timesHeard("particle.mp3") > 0 && timesHeard(kThanks) > 0 && isStill;
              });
    EXPECT_EQ(tasksCounted(), 5);
    EXPECT_EQ(timesHeard("particle.mp3"), 1);
    // The thanks must still be playing at this point, not merely have been started.
    EXPECT_THAT(soundsPlaying(), Contains(kThanks));
    EXPECT_THAT(inSight("Check-sign.png"), SizeIs(5));
    EXPECT_THAT(inSight("Checklist_thumbRight.png"), SizeIs(5));
    for (const Task task : kTasks) EXPECT_THAT(woundsLeft(*this, task), IsEmpty());

    closeOverlay(*this);
    EXPECT_FALSE(sees("Indication_Hand.png"));
    const float standingAt = look("5Santa.json").box.centre().x;
    tap("next.png");
    wait(1.2);
    EXPECT_TRUE(sees(kStudioBar));
    EXPECT_FALSE(sees("Panel.png"));
    EXPECT_FALSE(sees("Checklist_Thumb.png"));
    // Santa steps aside to the left: anything from 60 to 90 points from where he stood is
    // accepted.
    EXPECT_NEAR(look("5Santa.json").box.centre().x, standingAt - 75, 15);
}

TEST_P(WoundCareTask, LeftUnfinishedCanBeTreatedAgainThenCheersSantaAndNoLongerMakesHimFlinch) {
    const Task task = GetParam();
    // Leaving early must not use up a wound, so the number is noted first and compared after each
    // of the two closings.
    const auto wounds = woundsLeft(*this, task).size();
    for (const bool byBackKey : {false, true}) {
        openWound(*this, task);
        EXPECT_EQ(sees("P2_ProgressBack.png"), task != Task::Bandages);
        if (task == Task::Thorns) {
            // One tug short of the twenty that pull a thorn out.
            tugThorn(*this, 19);
        } else if (task != Task::Bandages) {
            ASSERT_FALSE(scribble(*this, task, 0.1f));
            if (task == Task::Swab) {
                EXPECT_TRUE(isOnTop("P2_Tool5RedIndication.png")) << "still to be cleaned";
            } else {
                EXPECT_FALSE(sees("P2_Tool5RedIndication.png"));
            }
        }
        byBackKey ? pressBack() : closeOverlay(*this);
        waitUntil("the close-up with its button and bar to go", [this] {
            return !sees("Complete_PopupBg.png") && !sees("Close-Button.png") && !sees("P2_ProgressBack.png");
        });
        EXPECT_THAT(woundsLeft(*this, task), SizeIs(wounds));
    }
    // The thorn was tugged 19 times in each of two visits, 38 in all. Had the count carried over
    // from the first visit, the thorn would have come out and this burst been heard.
    EXPECT_EQ(timesHeard("particle 1.mp3"), 0);

    finishTask(*this, task);
    EXPECT_EQ(tasksCounted(), 1);
    // The swab's three cuts bring a cheer each. Thorns and bandages have three wounds as well, yet
    // only one cheer is expected for the whole task.
    const long cheers = task == Task::Swab ? 3 : 1;
    waitUntil("Santa to cheer", [&] { return timesHeard("Santa_Happy.mp3") >= cheers; });
    // The wait above accepts more cheers than expected, so the exact number is checked separately.
    EXPECT_EQ(timesHeard("Santa_Happy.mp3"), cheers);
    // The comparison yields 1 for the ice and 0 otherwise, so the line must come once for its own
    // task and not at all for the others.
    EXPECT_EQ(timesHeard("I am feeling much better.mp3"), task == Task::Ice);
    EXPECT_EQ(timesHeard("I feel good now.mp3"), task == Task::Ointment);
    wait(1);
    waitUntil("touches to come back", [this] { return respondsToTouch(); });
    // Taken once touches are back and before the tool is picked up; an unchanged animation then
    // shows that he did not flinch.
    const std::string mood = santasAnimation();
    pickUp(*this, task);
    EXPECT_EQ(santasAnimation(), mood) << "no flinching at a tool he is done with";
}

// Only a wound left untreated takes its tool: one already treated opens nothing, and so counts only once.
TEST_F(WoundCare, ATreatedWoundTakesItsToolNoMoreAndTheFinaleWaitsForAllFive) {
    finishAllBut(Task::Swab);
    // Two of the three cuts are treated. The swab thus has treated wounds to try its tool on,
    // while the open cut holds the finale back.
    for (int cut = 0; cut < 2; ++cut) treatWound(*this, Task::Swab);
    const auto picks = timesHeard("Thorns pick.mp3");
    const auto tapes = timesHeard("Tape apply.mp3");
    for (int round = 0; round < 3; ++round) {
        for (const Task task : kTasks) {
            const auto treated = woundsTreated(*this, task);
            ASSERT_THAT(treated, Not(IsEmpty())) << PrintToString(task);
            for (const Vec2 wound : treated) {
                pickUp(*this, task);
                holdToolOver(*this, wound);
                // Makes sure that the tool really covers the wound; otherwise a simple miss would
                // look like a refusal.
                EXPECT_TRUE(look(formatted("P2_PanelToolWithoutshadow%d.png", static_cast<int>(task)))
                                .box.contains(wound))
                    << PrintToString(task) << " is not held over its wound";
                up(kEmptyWall);
                // An arriving close-up holds touches, so a touch answered right after letting go
                // shows that none has been set off.
                EXPECT_TRUE(respondsToTouch()) << PrintToString(task) << " took a treated wound";
            }
        }
        wait(0.6);  // a close-up would have slid down by now
        EXPECT_FALSE(sees("Complete_PopupBg.png"));
    }
    EXPECT_EQ(timesHeard("Thorns pick.mp3"), picks);
    EXPECT_EQ(timesHeard("Tape apply.mp3"), tapes);
    EXPECT_EQ(tasksCounted(), 4);
    EXPECT_FALSE(sees("next.png"));

    treatWound(*this, Task::Swab);
    EXPECT_EQ(tasksCounted(), 5);
    EXPECT_TRUE(sees("next.png"));
}

TEST_P(WoundCareTask, HasAToolThatRingsItsOwnWoundsAndIgnoresTheOthers) {
    const Vec2 home = centreOf(toolOf(GetParam()));
    down(home);
    wait(0.3);
    const auto rings = inSight("RoundIndication.png");
    const auto wounds = woundsLeft(*this, GetParam());
    ASSERT_EQ(rings.size(), wounds.size());
    // Rings and wounds are compared by position in their lists, so both have to come in the same
    // order.
    for (std::size_t i = 0; i < rings.size(); ++i) EXPECT_THAT(rings[i].box.centre(), IsNear(wounds[i], 20));

    // Holds the tool at a wound that is not its own: a cut for most tools, and the bruise for the
    // swab.
    move(woundsLeft(*this, GetParam() == Task::Swab ? Task::Ice : Task::Swab).at(0) - Vec2{0, 56});
    // While a tool is carried, its picture on the panel, the menu button and the checklist thumb
    // are out of sight. They must all be back once it is let go.
    EXPECT_FALSE(sees(toolOf(GetParam())) || sees("menu.png") || sees("Checklist_Thumb.png"));
    up(kEmptyWall);
    EXPECT_THAT(centreOf(toolOf(GetParam())), IsNear(home, 0.1));
    EXPECT_TRUE(isOnTop("menu.png"));
    EXPECT_TRUE(sees("Checklist_Thumb.png"));
    // Long enough for a close-up to have slid in, had the wrong wound taken the tool.
    wait(1);
    EXPECT_FALSE(sees("Complete_PopupBg.png") || sees("RoundIndication.png"));
}

TEST_P(WoundCareTask, HoldsTouchesForOneAndAHalfSecondsAsItsCloseUpArrivesAndPointsOnAfterItLeaves) {
    constexpr double kTouchesBack = 1.5;
    // Measured from the closing, the hand is due 1 + 1.5 = 2.5 s later.
    constexpr double kHandAfterClosing = 1 + 1.5;  // its call, and its own delay
    const double picked = time();                  // the wound is hit a frame later
    bringTool(*this, GetParam());
    eitherSideOf(
        picked + kTouchesBack,
        [&] {
            // The bandages open a popup of designs and show no hand there; the other four
            // close-ups show one.
            EXPECT_THAT(inSight("Indication_Hand.png"), SizeIs(GetParam() == Task::Bandages ? 0 : 1));
            EXPECT_FALSE(respondsToTouch()) << "touches are back before 1.5 s";
        },
        [&] { EXPECT_TRUE(respondsToTouch()) << "touches are held for longer than 1.5 s"; });
    wait(1);  // that tap's own call for a hand has passed

    // The back key closes it at once.
    const double closing = time();
    pressBack();
    expectFrom(
        closing + kHandAfterClosing, [&] { return isOnTop("Indication_Hand.png"); }, "the hand points on");
}

TEST_F(WoundCare, AnnouncesItselfAndSantaExplainsEachToolOnce) {
    const auto screens = screensOpened();
    ASSERT_THAT(screens, Not(IsEmpty()));
    EXPECT_EQ(screens.back(), "Pellinwick : Phase2");
    EXPECT_THAT(soundsPlaying(), Contains(StartsWith("There something wrong")));

    const std::array lines{"Remove the throwns", "Use the ice cube", "Apply the bandage",
                           "Apply some ointment", "Clean the entire area"};
    // The lines stand in the order of kTasks. The first tap must leave the tool's line as the only
    // sound, so the greeting has to have stopped; the second tap on the same tool must leave
    // silence.
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        tap(toolOf(kTasks.at(i)));
        wait(0.7);
        EXPECT_THAT(soundsPlaying(), ElementsAre(StartsWith(lines.at(i))));
        tap(toolOf(kTasks.at(i)));
        wait(0.7);
        EXPECT_THAT(soundsPlaying(), IsEmpty());
    }
}

TEST_F(WoundCare, WoundsStayOnTheirMarkersAsThePatientMoves) {
    for (int step = 0; step < 60; ++step) {
        // Sixty steps of 0.2 s cover 12 s: Santa idles for the first six, and then the held tool
        // makes him flinch.
        if (step == 30) down(centreOf(toolOf(Task::Ice)));  // he flinches
        wait(0.2);
        std::vector<Vec2> markers;
        std::vector<Vec2> wounds;
        for (const auto& sight : tree()) {
            if (Value(sight.name, MatchesRegex("P2_(Spike|Red|Cut)Injury.*")))
                (sight.opacity == 0 ? markers : wounds).push_back(sight.box.centre());
        }
        // Three thorns, one bruise, three cuts for bandages, one wound for ointment and three cuts
        // for the swab make eleven.
        ASSERT_THAT(wounds, SizeIs(11));
        for (std::size_t i = 0; i < wounds.size(); ++i)
            ASSERT_THAT(wounds[i], IsNear(markers.at(i), 22)) << "wound " << i << ", step " << step;
    }
}

TEST_F(WoundCare, TheHandLeadsFromTheFirstOpenTaskToItsNextWound) {
    const auto expectHandFor = [this](Task task) {
        constexpr Vec2 kFingertip{-50, 40};
        waitToSee("Indication_Hand.png");
        // Seeing the hand vanish and return gives a known start of a pass. Reading it at just any
        // moment would find it somewhere along the way.
        waitUntil("the hand to end a pass", [this] { return !sees("Indication_Hand.png"); });
        waitUntil("the hand to start a pass", [this] { return sees("Indication_Hand.png"); });
        EXPECT_THAT(centreOf("Indication_Hand.png") + kFingertip, IsNear(centreOf(toolOf(task)), 50));
        wait(0.95);
        EXPECT_THAT(centreOf("Indication_Hand.png") + kFingertip, IsNear(woundsLeft(*this, task).at(0), 45));
    };
    expectHandFor(Task::Thorns);
    finishTask(*this, Task::Ice);
    // One thorn of three is treated, so the hand must stay with the thorns and go for the next one
    // left, even though the ice is already finished.
    treatWound(*this, Task::Thorns);
    expectHandFor(Task::Thorns);
    finishTask(*this, Task::Thorns);
    // The ice was done ahead of its turn, so the next open task after the thorns is the bandages.
    expectHandFor(Task::Bandages);

    treatWound(*this, Task::Bandages);
    pickUp(*this, Task::Bandages);
    wait(0.3);
    EXPECT_FALSE(sees("Indication_Hand.png"));
    // One of the three cuts is bandaged, so two rings remain, and the hand stays away while the
    // tool is held.
    EXPECT_THAT(inSight("RoundIndication.png"), SizeIs(2));
}

TEST_P(WoundCareTask, TheCloseUpSlidesInForHalfASecondFromTheToolsDropAndOnlyThenShowsItsCloseButton) {
    bringTool(*this, GetParam());
    // The drop was handled before the frame just drawn, hence one kFrame back. With a drop at 20.0
    // s the close button is due at 20.5 s.
    const double dropped = time() - kFrame;  // by the touch before the frame
    expectFrom(
        dropped + 0.5, [this] { return sees("Close-Button.png"); }, "the close button");
}

TEST_P(WoundCareTask, OpensForAFingerThatComesDownRightOntoTheWound) {
    const Vec2 wound = woundsLeft(*this, GetParam()).at(0);
    down(centreOf(toolOf(GetParam())));
    move(kEmptyWall);
    // The finger first gets level with the wound and then moves onto it along a vertical line.
    slide({wound.x, kEmptyWall.y}, wound);
    waitToSee("Close-Button.png");
    EXPECT_TRUE(isOnTop("Close-Button.png"));
}

TEST_F(WoundCare, AfterTheIceTheFinaleBurstsAfterASecondAndThanksAsTheChecklistOpensAfterAnother0_2) {
    finishAllBut(Task::Ice);
    openWound(*this, Task::Ice);
    treatOpenWound(*this, Task::Ice);
    waitUntil("the fifth task to count", [this] { return tasksCounted() == 5; });
    const double finished = time();
    // From here on only what follows the fifth count matters. The first check wants no sound at
    // all, so anything left from the treatment would fail it.
    events.clear();
    // The thanks follow 0.2 s after the burst, so the burst's "now" is also their "not yet".
    eitherSideOf(
        finished + 1, [&] { EXPECT_THAT(soundsPlayed(), IsEmpty()); },
        [&] {
            EXPECT_THAT(soundsPlayed(), UnorderedElementsAre("particle.mp3", "Santa_Happy.mp3"));
            // Cleared again, so that the next pair of checks sees the thanks alone.
            events.clear();
        });
    eitherSideOf(
        finished + 1.2,
        [&] {
            EXPECT_THAT(soundsPlayed(), IsEmpty());
            EXPECT_FALSE(sees("CHECKLIST.png")) << "the checklist opens before 1.2 s";
        },
        [&] {
            EXPECT_THAT(soundsPlayed(), ElementsAre(StartsWith("Thank you")));
            EXPECT_TRUE(sees("CHECKLIST.png")) << "the checklist opens later than 1.2 s";
        });
}

// Each wound rides a bone, and Santa's idle cycle sways it a little about the place it was put at.
TEST_F(WoundCare, EachToolsWoundsStandWhereTheyWerePutWhileSantaIdles) {
    const std::vector<std::pair<Task, std::vector<Vec2>>> places{
        {Task::Thorns, {{270, 590}, {633, 252}, {354, 113}}},   {Task::Ice, {{226, 510}}},
        {Task::Bandages, {{222, 392}, {366, 474}, {543, 371}}}, {Task::Ointment, {{671, 539}}},
        {Task::Swab, {{690, 432}, {539, 97}, {320, 351}}},
    };
    // Ten looks a second apart; the wait is part of the loop's step and so follows each look.
    for (int look = 0; look < 10; ++look, wait(1)) {
        for (const auto& [task, where] : places) {
            std::vector<Matcher<Vec2>> near;
            // The places are in the level's own coordinates and have to be converted with inWindow
            // before they are compared with what is on the screen.
            for (const Vec2 place : where) near.push_back(IsNear(inWindow(place), 22));
            ASSERT_THAT(woundsLeft(*this, task), UnorderedElementsAreArray(near))
                << testing::PrintToString(task) << " at " << time() << " s";
        }
    }
}

TEST_F(WoundCare,
       AThornComesOutOnTheTwentiethUnhurriedTapAsTheTweezersPullAwayAndBurstsOnSantaOnceItsCloseUpHasGone) {
    openWound(*this, Task::Thorns);
    EXPECT_THAT(textsInSight(), ElementsAre("Tap"));
    waitToSee("Indication_Hand.png");
    EXPECT_TRUE(isOnTop("Indication_Hand.png"));
    // Beside the button, with its fingertip on it.
    const Rect button = look("P2_TapButton.png").box;
    const Vec2 hand = centreOf("Indication_Hand.png");
    EXPECT_THAT(hand, IsNear(button.centre() + Vec2{20, -56}, 1)) << "the hand is not beside the Tap button";
    // The fingertip lies at (-50, 40) from the hand's centre, which itself is (20, -56) from the
    // button's. It thus points (-30, -16) off the button's middle, still inside its box.
    EXPECT_TRUE(button.contains(hand + Vec2{-50, 40})) << "the hand does not point at the Tap button";
    const auto tweezersCorner = [this] {
        const Rect tweezers = look("P2_Plucker.png").box;
        return Vec2{tweezers.right, tweezers.top};
    };
    EXPECT_THAT(tweezersCorner(), IsNear(inWindow({501, 530}), 1)) << "the tweezers are not on the thorn";
    EXPECT_THAT(soundsPlaying(), Contains(HasSubstr("green button")));
    events.clear();

    tugThorn(*this, 19);
    // Comes too soon after the nineteenth tug to be taken, so the thorn must still be in after the
    // two seconds that follow.
    tap("P2_TapButton.png");  // still giving under the last one
    wait(2);
    EXPECT_FALSE(sees("Indication_Hand.png"));
    EXPECT_TRUE(isOnTop("P2_ Red-injury-Mark-below-the-spike.png"));

    const double pulled = time();
    // This is the twentieth tap that counts, and the mark of the thorn has to go with it at once.
    tugThorn(*this, 1);
    EXPECT_FALSE(sees("P2_ Red-injury-Mark-below-the-spike.png"));
    constexpr double kPulling = 1;
    eitherSideOf(
        pulled + kPulling,
        [&] {
            EXPECT_THAT(tweezersCorner(), Not(IsNear(inWindow({400, 372}), 1))) << "pulled away at once";
        },
        [&] {
            EXPECT_THAT(tweezersCorner(), IsNear(inWindow({400, 372}), 1))
                << "the tweezers have not pulled away";
        });
    // Under the lens at once, and on the patient once the close-up, gone a second later, has cleared.
    constexpr double kCloses = 1;
    // The second burst is due 1 + 1.6 = 2.6 s after the pull. Until then only the one under the
    // lens has been heard.
    constexpr double kBurstDelay = 1.6;
    eitherSideOf(
        pulled + kCloses + kBurstDelay, [&] { EXPECT_EQ(timesHeard("particle 1.mp3"), 1); },
        [&] {
            EXPECT_EQ(timesHeard("particle 1.mp3"), 2);
            EXPECT_THAT(woundsLeft(*this, Task::Thorns), SizeIs(2));
        });
    // Two thorns are still in, and the task counts only when none is left.
    EXPECT_EQ(tasksCounted(), 0);
}

TEST_F(WoundCare, AHandPointsAtTheToolWaitingInEachRubbingCloseUpAndGoesWithIt) {
    const std::array<std::tuple<Task, std::string_view, Vec2>, 3> tools{{
        {Task::Ice, "P2_Tool2IceCube.png", {40, -64}},
        {Task::Ointment, "P2_Tool4Tube.png", {120, -64}},
        {Task::Swab, "P2_Tool5Cotton.png", {40, -64}},
    }};
    for (const auto& [task, tool, fromTool] : tools) {
        openWound(*this, task);
        // The tool moves by itself during these looks, so the hand is compared with the tool's
        // present place and must keep the same distance.
        for (int look = 0; look < 3; ++look, wait(0.7)) {  // as the tool shows how it is used
            EXPECT_THAT(centreOf("Indication_Hand.png") - centreOf(tool), IsNear(fromTool, 1))
                << tool << " at " << time() << " s";
        }
        closeOverlay(*this);
    }
}

TEST_F(WoundCare, SantaCriesOutHalfASecondAfterATugOnTheThornButNotAfterEveryTug) {
    constexpr auto kPainCry = "^(Aa|Aw|Be careful)";
    openWound(*this, Task::Thorns);
    events.clear();
    tugThorn(*this, 1);
    // The cry is timed from the click of the tug that was taken, not from the call that made it.
    const double tugged = lastHeard("Tap Button.mp3");
    expectFrom(
        tugged + 0.5, [&] { return Value(soundsPlayed(), Contains(ContainsRegex(kPainCry))); },
        "Santa cries out");
    // With the first tug this makes 19, and the quick tap after it is not taken, so the thorn
    // stays in. Over all of them one or two cries are expected.
    tugThorn(*this, 18);
    tap("P2_TapButton.png");
    wait(2);
    EXPECT_THAT(soundsPlayed(), Contains(ContainsRegex(kPainCry)).Times(AnyOf(1, 2)));
}

TEST_F(WoundCare, TheThornsCloseUpAsksForTapsInEachOfItsTwoLinesOnlyOnce) {
    for (const bool byBackKey : {false, true}) {
        openWound(*this, Task::Thorns);
        byBackKey ? pressBack() : closeOverlay(*this);
    }
    finishTask(*this, Task::Thorns);  // opens it three times more
    const std::array lines{"Tap on the green button again and again.mp3",
                           "Keep on taping on the green button.mp3"};
    // The close-up opens five times in all, twice to be left early and three times to be treated.
    // At least one line must be heard, and neither of them twice.
    EXPECT_GE(timesHeard(lines[0]) + timesHeard(lines[1]), 1);
    for (const auto* line : lines) EXPECT_LE(timesHeard(line), 1) << line;
}

TEST_F(WoundCare, IceFadesTheBruiseInTwentyRubsAndTheNextEndsIt) {
    openWound(*this, Task::Ice);
    const Vec2 onBruise = fingerFor(Task::Ice, centreOf("P2_Tool2Scrtach.png"));
    grabRubbingTool(*this, Task::Ice);
    EXPECT_THAT(soundsPlaying(), Contains("Ice Rub.mp3"));
    move({740, 60});  // a miss
    // Each round touches the bruise twice within a short time and only the first touch may count,
    // so twenty rounds make twenty rubs out of forty moves.
    for (int rub = 0; rub < 20; ++rub) {
        move(onBruise);
        wait(0.12);
        move(onBruise);  // too soon to count
        wait(0.1);
    }
    // Fits a fade of 10 for each counted rub from full opacity: 255 - 20 x 10 = 55. Had the quick
    // second touches counted too, the bruise would be gone by now.
    EXPECT_EQ(look("P2_Tool2Scrtach.png").opacity, 55);
    move(onBruise);
    EXPECT_FALSE(sees("P2_Tool2Scrtach.png"));
    EXPECT_EQ(loopingEffects(), 0);
}

TEST_F(WoundCare, OneScribbleFinishesTheOintmentAndTheSwab) {
    openWound(*this, Task::Ointment);
    EXPECT_TRUE(scribble(*this, Task::Ointment));
    // The ointment is done with about three quarters of the probes wiped, whereas the swab below
    // reaches 100.
    EXPECT_THAT(probesWiped(), AllOf(Ge(73), Le(76)));
    EXPECT_EQ(timesHeard("cream rub.mp3"), 1);
    EXPECT_EQ(timesHeard("I feel relax.mp3"), 1);
    waitForCloseUpToGo(*this);

    events.clear();
    openWound(*this, Task::Swab);
    EXPECT_TRUE(scribble(*this, Task::Swab));
    EXPECT_EQ(probesWiped(), 100);
    EXPECT_THAT(soundsPlayed(), IsSupersetOf({"Use that swab.mp3", "Cotton rub.mp3"}));
}

TEST_F(WoundCare, SantaRelaxesOnceAboutHalfwayThroughTheOintment) {
    openWound(*this, Task::Ointment);
    // Shares of the wound and the number of times the line has been heard by then: not yet at 0.2,
    // once at 0.5, and still once when all is done.
    for (const auto& [share, relaxed] : {std::pair{0.2f, 0}, {0.5f, 1}, {1.0f, 1}}) {
        scribble(*this, Task::Ointment, share);
        EXPECT_EQ(timesHeard("I feel relax.mp3"), relaxed) << probesWiped() << " probes wiped";
        wait(0.2);  // the tube is back under the lens
    }
}

TEST_F(WoundCare, ANewWipeOwesNothingToTheLastStrokeOfTheOneBefore) {
    openWound(*this, Task::Swab);
    scribble(*this, Task::Swab, 0.1f);
    closeOverlay(*this);
    events.clear();

    openWound(*this, Task::Swab);
    // Moves half a point from where the tool was grabbed. If the earlier stroke's end were still
    // remembered, the wipe would run from there to here and probes would be counted.
    move(grabRubbingTool(*this, Task::Swab) + Vec2{0.5f, 0});
    EXPECT_EQ(probesWiped(), 0);
}

// How far a picture is turned on the screen, in degrees clockwise.
float turnOnScreen(std::string_view image) {
    // An empty value stands for "no such picture shown", since 0 is a valid turn.
    std::optional<float> turn;
    for (const Sprite* sprite : Child::nodesOf<Sprite>()) {
        if (sprite->image() != image || !sprite->isShown()) continue;
        // The picture's own x axis as it lies in the window gives the turn: (1, 0) yields 0
        // degrees and (0, -1) yields 90.
        const Vec2 across = sprite->toWindow().xAxis;
        turn = std::atan2(-across.y, across.x) * 180 / std::numbers::pi_v<float>;
    }
    if (!turn) throw std::runtime_error(std::string(image) + " is not on stage");
    return *turn;
}

TEST_F(WoundCare, EachCutWearsTheBandageChosenForItAlongTheCutAndTheTapeIsHeardAsItSticks) {
    // Cut by cut; the level's squeezed height bends the slanted turns by a few degrees.
    constexpr float kTurnTolerance = 5;
    const std::array<std::tuple<Task, int, std::string_view, float>, 6> choices{{
        {Task::Bandages, 12, "P2_SantaBanded12.png", 90},
        {Task::Swab, 7, "P2_OnbodyBande7.png", 0},
        {Task::Bandages, 2, "P2_SantaBanded2.png", 15},
        {Task::Swab, 3, "P2_OnbodyBande3.png", 90},
        {Task::Bandages, 5, "P2_SantaBanded5.png", -75},
        {Task::Swab, 9, "P2_OnbodyBande9.png", 90},
    }};
    for (const auto& [task, design, bandage, turn] : choices) {
        // Read before the treatment, because the cut then drops out of the wounds left. As the
        // first one left is treated each time, a task's rows run through its cuts in order.
        const Vec2 cut = woundsLeft(*this, task).at(0);
        // Restarts the counts that timesHeard gives, so that each choice is judged on its own tape
        // sounds.
        events.clear();
        treatWound(*this, task, design);
        EXPECT_THAT(look(bandage).box.centre(), IsNear(cut, 15)) << bandage;
        EXPECT_NEAR(turnOnScreen(bandage), turn, kTurnTolerance) << bandage;
        EXPECT_EQ(timesHeard("Tape apply.mp3"), task == Task::Bandages ? 2 : 1);  // on touching, on sticking
    }
}

TEST_F(WoundCare, ACutLeftWithoutAChoiceStaysOpenAndACleanedOneHasToBeCleanedAgain) {
    treatWound(*this, Task::Bandages, 4);
    treatWound(*this, Task::Swab, 7);
    // With two of its three cuts covered, the swab has one left. Covering that cut at the end is
    // what makes the task count.
    treatWound(*this, Task::Swab, 3);
    events.clear();

    // Neither takes the design chosen last time.
    openWound(*this, Task::Bandages);
    closeOverlay(*this);
    openWound(*this, Task::Swab);
    // The cut is wiped but no plaster is chosen, and that must leave the cut as open as before.
    scribble(*this, Task::Swab);
    waitToSee("P2_BandadePop1.png");
    ASSERT_TRUE(isOnTop("P2_BandadePop1.png"));
    closeOverlay(*this);
    EXPECT_EQ(timesHeard("Tape apply.mp3"), 1) << "only as the tool touched the cut";
    // The designs chosen earlier must appear once each. A second one would mean that leaving the
    // popup had reused the last choice.
    EXPECT_THAT(inSight("P2_SantaBanded4.png"), SizeIs(1));
    EXPECT_THAT(inSight("P2_OnbodyBande3.png"), SizeIs(1));
    EXPECT_TRUE(isOnTop("P2_CutInjury2.png"));
    EXPECT_TRUE(isOnTop("P2_CutInjury6.png"));

    EXPECT_EQ(tasksCounted(), 0);
    treatWound(*this, Task::Swab);
    EXPECT_EQ(tasksCounted(), 1);
}

// Pairs a tool with the animation Santa is to play the moment it is picked up.
struct Reaction {
    Task tool;
    std::string_view animation;
    friend void PrintTo(const Reaction& reaction, std::ostream* out) {
        PrintTo(reaction.tool, out);
        *out << " makes him play " << reaction.animation;
    }
};

class WoundCareReaction : public WoundCare, public WithParamInterface<Reaction> {};

INSTANTIATE_TEST_SUITE_P(, WoundCareReaction,
                         Values(Reaction{Task::Thorns, "Apply_Blood_Pressure_Monitor"},
                                Reaction{Task::Ice, "Apply_Blood_Pressure_Monitor"},
                                Reaction{Task::Bandages, "Idle_EB"},
                                Reaction{Task::Ointment, "Apply_Blood_Pressure_Monitor"},
                                Reaction{Task::Swab, "Idle_EB"}),
                         [](const auto& row) { return PrintToString(row.param.tool); });

TEST_P(WoundCareReaction,
       SantaMeetsEachToolWithItsOwnReactionFollowsItWithFaceAndEyesAndIdlesAgainOnceLetGo) {
    EXPECT_THAT(santasAnimation(), HasSubstr("Sad"));
    // Taken while no tool is held, before the finger moves, so that it can serve as the starting
    // point for the look that follows.
    const Vec2 beside = besideSantasFace();
    down(centreOf(toolOf(GetParam().tool)));
    EXPECT_EQ(santasAnimation(), GetParam().animation);
    expectSantaLooksAtTheFingerAndBack(beside, {-500, -12.5f}, kEmptyWall);
    // Waiting in vain raises an exception; catching it here reports a plain failure with its own
    // message.
    EXPECT_NO_THROW(waitUntil(
        "Santa to idle sadly again", [this] { return Value(santasAnimation(), HasSubstr("Sad")); }, 6))
        << "he does not go back to idling";
}

TEST_F(WoundCare, SantaIdlesSadWhileTasksAreLeftAndCheerfulOnceAllAreDone) {
    for (int second = 0; second < 5; ++second) {
        ASSERT_THAT(santasAnimation(), HasSubstr("Sad"));
        wait(1);
    }
    // From here his mood must have changed for good, which is why it is sampled for 20 s and not
    // just once.
    finishWoundCare(*this);
    for (int second = 0; second < 20; ++second) {
        wait(1);
        ASSERT_THAT(santasAnimation(), Not(HasSubstr("Sad")));
    }
}

TEST_F(WoundCare, IdlingDoesNotPileUpAnimations) {
    wait(30);
    std::vector<std::size_t> waiting;
    // After 30 s of idling neither of the two skeletons may have more than two animations waiting.
    // A queue that is fed faster than it plays would have grown well beyond that.
    for (const Skeleton* skeleton : nodesOf<Skeleton>())
        waiting.push_back(skeleton->waitingOn(pellinwick::Patient::kTrack));
    EXPECT_THAT(waiting, ElementsAre(Le(2), Le(2)));
}

// Runs on the GL fixture, because these tests compare the pixels that were drawn.
class WoundCarePicture : public WoundCareOn<GlGameTest> {};

TEST_F(WoundCarePicture, WipingUncoversTreatedSkinUnderTheTipAndNowhereElse) {
    constexpr Vec2 kWiped{440, 575};
    constexpr Vec2 kUntouched{440, 400};
    constexpr Vec2 kOffTheLens{150, 575};
    for (const Task task : {Task::Ointment, Task::Swab}) {
        // The tool is held clear of the wound for each look.
        const auto openAndLook = [&] {
            openWound(*this, task);
            up(grabRubbingTool(*this, task));  // ends the demonstration, and puts it above the wound
            grabRubbingTool(*this, task);
            move({20, 700});
            move(fingerFor(task, kOffTheLens));
            return screenshot();
        };
        const Image before = openAndLook();
        // The finger goes from off the lens to a point 60 beyond the spot in one move. The spot is
        // cleaned only if the whole path is wiped and not just its end.
        move(fingerFor(task, kWiped + Vec2{60, 0}));  // a single jump across the spot
        move(fingerFor(task, kOffTheLens));
        const Image after = screenshot();
        EXPECT_THAT(pixelOf(after, kWiped), Not(IsColor(pixelOf(before, kWiped), 30)));
        // This point lies on the same vertical line, 175 points from the stroke, and must match
        // exactly, without any tolerance.
        EXPECT_EQ(pixelOf(after, kUntouched), pixelOf(before, kUntouched));
        up(kOffTheLens);
        closeOverlay(*this);

        // Opened again after being left unfinished, the spot must look as it did before the wipe.
        EXPECT_EQ(pixelOf(openAndLook(), kWiped), pixelOf(before, kWiped));
        up(kOffTheLens);
        closeOverlay(*this);
    }
}

// The brush is "fire.png", 80 points across, at 0.6 of its size for the ointment and 2.3 for the swab. Across
// a stroke, what it cleans is nearly as broad as the brush (its rim is soft), and no broader than the brush
// turned corner-on.
TEST_F(WoundCarePicture, InTheMiddleOfAWipeTheOintmentAndTheSwabHaveCleanedABandAsBroadAsTheirBrush) {
    constexpr Vec2 kFrom{300, 490};  // across the middle of both wounds
    constexpr Vec2 kOffTheLens{150, 575};
    constexpr float kBrushSide = 80;
    struct Wipe {
        Task task;
        float scale;
        // Both points lie on the stroke, which runs from x = 300 to x = 540 at y = 490.
        Vec2 across;  // where the wound differs from the skin beneath it all the way up and down
    };
    for (const auto& [task, scale, across] :
         {Wipe{Task::Ointment, 0.6f, {470, 490}}, Wipe{Task::Swab, 2.3f, {320, 490}}}) {
        SCOPED_TRACE(testing::PrintToString(task));
        openWound(*this, task);
        up(grabRubbingTool(*this, task));  // ends the demonstration
        grabRubbingTool(*this, task);
        move(fingerFor(task, kOffTheLens));
        // Both pictures are taken with the tool at the same place off the lens, so it does not
        // itself show up as a difference.
        const Image before = screenshot();
        move(fingerFor(task, kFrom));
        move(fingerFor(task, kFrom + Vec2{240, 0}));
        move(fingerFor(task, kOffTheLens));
        const Image after = screenshot();
        // How far the clean band reaches up and down from the stroke.
        const auto reach = [&](float step) {
            // Goes from the stroke one point at a time until a pixel has not changed noticeably,
            // and gives up at 300 points.
            float y = 0;
            const auto isCleaned = [&](Vec2 point) {
                return !Matches(IsColor(pixelOf(before, point), 30))(pixelOf(after, point));
            };
            while (std::abs(y) < 300 && isCleaned(across + Vec2{0, y})) y += step;
            return std::abs(y);
        };
        const float breadth = reach(1) + reach(-1);
        // For the ointment the brush is 80 x 0.6 = 48 points, so 45.6 to about 67.9 are accepted;
        // for the swab it is 80 x 2.3 = 184, so 174.8 to about 260.2.
        EXPECT_GE(breadth, 0.95f * kBrushSide * scale);
        EXPECT_LE(breadth, std::numbers::sqrt2_v<float> * kBrushSide * scale);
        up(kOffTheLens);
        closeOverlay(*this);
    }
}

}  // namespace
}  // namespace woundcare
