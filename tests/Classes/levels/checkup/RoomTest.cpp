/*
 * Follows the room itself from the greeting to the studio: tools picked up and let go, the
 * patient's voice, mood and gaze, the checklist, the finale and the next button. Most timing tests
 * take a starting moment from the log, usually the sound that an accepted tap makes, and then
 * probe shortly before and shortly after the expected delay. The probes touch the level as a child
 * would, so what the early one sets off must not spoil the late one. Tests that count sounds
 * either clear the log first or compare with an earlier count.
 */
#include "tests/Classes/levels/checkup/CheckupTest.h"

namespace checkup {
namespace {

std::vector<std::array<Tool, 4>> allOrders() {
    std::vector<std::array<Tool, 4>> orders;
    auto order = kAllTools;
    // next_permutation reports false once it wraps round from the descending order, so all 4! = 24
    // orders come out only because kAllTools starts ascending. The loop tests at its end so that
    // this first order is kept too.
    do {
        orders.push_back(order);
    } while (std::ranges::next_permutation(order).found);
    return orders;
}

class CheckupInAnyOrder : public Checkup, public WithParamInterface<std::array<Tool, 4>> {};

TEST_P(CheckupInAnyOrder, EndsWithOneFinaleAfterTheLastTask) {
    for (const Tool tool : GetParam()) {
        // Checked before each task, so next must stay away until the fourth one is done.
        EXPECT_FALSE(sees("next.png"));
        doTask(*this, tool);
    }
    shutChecklist(*this);
    EXPECT_EQ(timesHeard(kFarewell), 1);
    EXPECT_THAT(inSight(kTick), SizeIs(4));
    EXPECT_EQ(topmostAt(centreOf("next.png")), "next.png");
    EXPECT_FALSE(sees(kHand));
}

INSTANTIATE_TEST_SUITE_P(Checkup, CheckupInAnyOrder, ValuesIn(allOrders()), [](const auto& order) {
    std::string name;
    // PrintToString goes through PrintTo for a Tool, which gives names such as
    // ThermometerInjectionPressureSaline; each order has its own, as the test names must.
    for (const Tool tool : order.param) name += PrintToString(tool);
    return name;
});

TEST_F(Checkup, TheGreetingAndEachPickUpLineKeepOtherLinesQuietUntilTheyAreOver) {
    constexpr const char* kGreeting =
        "Ho Ho,Christmas is approaching soon,and i am not feeling too well.Can you help me.mp3";
    // A tool let go holds up the panel for 0.2 s, so two pick-ups either side of a moment lie further apart
    // than kMargin on each side would allow.
    constexpr double kClear = 0.15;
    ASSERT_THAT(screensOpened(), Not(IsEmpty()));
    EXPECT_EQ(screensOpened().back(), "Pellinwick : Phase1");
    EXPECT_THAT(soundsPlayed(), Contains(StartsWith("Ho Ho,Christmas")));
    up(pickUp(*this, Tool::Injection));
    EXPECT_EQ(timesHeard("Give me an injection.mp3"), 0);
    // The greeting holds for 8.1 s, so this pick-up comes at 7.95 s and must still be silent. The
    // one that may speak comes after 8.25 s, in the first round of the loop.
    waitTill(lastHeard(kGreeting) + 8.1 - kClear);
    up(pickUp(*this, Tool::Injection));
    EXPECT_EQ(timesHeard("Give me an injection.mp3"), 0);

    waitTill(lastHeard(kGreeting) + 8.1 + kClear);
    const char* salineLine = "Time to give me the Saline.mp3";
    // The braced list needs one tuple type throughout, hence the double around the duration of the
    // saline line. The other lines hold for the fixed times given here.
    for (const auto& [tool, line, seconds] :
         {std::tuple{Tool::Saline, salineLine, double{engine::audio().duration(salineLine)}},
          {Tool::Thermometer, "Could you check my temperature.mp3", 2.2},
          {Tool::Injection, "Give me an injection.mp3", 1.87},
          {Tool::Pressure, "Can you check my blood pressure.mp3", 2.16}}) {
        up(pickUp(*this, tool));
        const double said = lastHeard(line);
        up(pickUp(*this, tool));
        // For the injection, with 1.87 s, this pick-up comes at 1.72 s and must not repeat the
        // line; the one after 2.02 s must.
        waitTill(said + seconds - kClear);
        up(pickUp(*this, tool));
        EXPECT_EQ(timesHeard(line), 1) << line;
        waitTill(said + seconds + kClear);
        up(pickUp(*this, tool));
        EXPECT_EQ(timesHeard(line), 2) << line;
        // The second saying has to run out as well, or it would silence the next tool's line.
        waitTill(lastHeard(line) + seconds + kClear);
    }
}

TEST_F(Checkup, AToolLetGoElsewhereGoesBackAndTheHintReturns) {
    waitToSee(kHand);
    slide(pickUp(*this, Tool::Injection), inWindow({400, 200}));
    // The tool is carried 60 above the finger, so that a finger at 200 has it at 260, while the
    // ring marks the injection's spot and not the finger.
    EXPECT_THAT(placeOf(inHand(Tool::Injection)), IsAt(Vec2{400, 260}));
    EXPECT_THAT(placeOf(kRing), IsAt(Vec2{705, 377}));
    for (const std::string& hidden :
         {iconOf(Tool::Injection), {kHand}, {"menu.png"}, {"Checklist_Thumb.png"}})
        EXPECT_FALSE(sees(hidden)) << hidden;

    // The log is emptied while the tool is still held, so the single line expected below can come
    // only from the lift.
    events.clear();
    up(inWindow({400, 200}));
    EXPECT_THAT(logLines(), ElementsAre("Vec2(POSX*400,POSY*200)"));
    for (const std::string& back : {iconOf(Tool::Injection), {"menu.png"}})
        EXPECT_EQ(topmostAt(centreOf(back)), back);
    EXPECT_FALSE(sees(inHand(Tool::Injection)) || sees(kRing));
    wait(2.1);
    EXPECT_TRUE(sees(kHand));
}

TEST_F(Checkup, ThePatientReactsOnceInAWhileAndThenWatchesTheTool) {
    const auto reactions = [this] {
        return std::ranges::count_if(soundsPlayed(), [](auto& file) { return file.starts_with("Santa_"); });
    };
    events.clear();
    up(pickUp(*this, Tool::Thermometer));
    // The sound is named after the animation, so this ties the voice to the reaction that is
    // playing.
    EXPECT_EQ(timesHeard("Santa_" + santasAnimation() + ".mp3"), 1);
    const Vec2 finger = pickUp(*this, Tool::Pressure);
    // The second pick-up follows at once and must not set off another reaction; only the one after
    // the long wait brings the count to two.
    EXPECT_EQ(reactions(), 1);

    wait(5);
    EXPECT_EQ(santasAnimation(), "Idle");
    up(finger);
    EXPECT_EQ(santasAnimation(), "Idle_EB");
    waitUntil(
        "Santa to idle sadly again", [this] { return santasAnimation() == "Sad"; }, 6);
    pickUp(*this, Tool::Pressure);
    EXPECT_EQ(reactions(), 2);
}

TEST_F(Checkup, AfterHisReactionSantaTurnsEyesAndFaceToTheToolAndLooksAheadWhenItIsLetGoOrReachesHim) {
    constexpr Vec2 kTurned{-500, -2.5};
    // He starts to follow from where the reaction leaves his face, so the finger's place beside it is taken
    // up to the last frame of the reaction.
    const auto pickUpAndWaitOutTheReaction = [this] {
        events.clear();
        const Vec2 icon = pickUp(*this, Tool::Thermometer);
        EXPECT_THAT(soundsPlayed(), Contains("Santa_" + santasAnimation() + ".mp3"));
        Vec2 beside;
        waitUntil("the reaction to end", [&] {
            // Returns before besideSantasFace() is read again, so beside keeps the place from the
            // last frame of the reaction.
            if (santasAnimation() == "Idle") return true;
            beside = besideSantasFace();
            return false;
        });
        slide(icon, beside);
        return beside;
    };
    Vec2 beside = pickUpAndWaitOutTheReaction();
    expectSantaLooksAtTheFingerAndBack(beside, kTurned, beside);

    wait(5);  // the longest a reaction rests
    // The new reaction starts from a fresh pick-up, so the place beside his face is measured again
    // rather than reused.
    beside = pickUpAndWaitOutTheReaction();
    EXPECT_THAT(gaze().face, IsNear(kTurned, 0.01));
    slide(beside, inWindow({501, 566}));
    ASSERT_TRUE(sees(closeUpOf(Tool::Thermometer)));
    EXPECT_EQ(gaze(), restingGaze());
    move(beside);
    EXPECT_EQ(gaze(), restingGaze()) << "behind the close-up";
}

TEST_F(Checkup, ACloseUpOpenedDuringHisReactionHasSantaFollowBehindItUntilATouchAfterItIsLifted) {
    const Vec2 icon = pickUp(*this, Tool::Thermometer);
    const std::string reaction = santasAnimation();
    slide(icon, inWindow({501, 566}));
    ASSERT_TRUE(sees(closeUpOf(Tool::Thermometer)));
    // Without this the close-up might have opened after the reaction, and the case in question
    // would go untested.
    ASSERT_EQ(santasAnimation(), reaction);
    waitUntil("the reaction to end", [this] { return santasAnimation() == "Idle"; });
    frame();  // his first look
    EXPECT_NE(gaze(), restingGaze()) << "behind the close-up";

    up(inWindow({501, 566}));
    tapCloseUpButton();
    waitUntil("the thermometer's close-up to shut", [this] { return !sees(closeUpOf(Tool::Thermometer)); });
    // The room rests after a closing, so the child taps an empty spot until it answers, as its log shows.
    const std::string lift = "Vec2(POSX*400,POSY*200)";
    const long lifts = timesHeard(lift);
    waitUntil("the room to take a tap again after the closing", [&] {
        EXPECT_NE(gaze(), restingGaze())
            << "neither the lift inside the close-up nor its closing ends the follow";
        // The gaze is checked before each tap, because the first tap that the room accepts is the
        // very thing that ends the follow.
        tap(inWindow({400, 200}));
        return timesHeard(lift) > lifts;
    });
    EXPECT_EQ(gaze(), restingGaze());
}

TEST_F(Checkup, ThePatientCheersUpSoonAfterTheLastTaskHoweverLongItTook) {
    for (const Tool tool : {Tool::Thermometer, Tool::Injection, Tool::Pressure}) doTask(*this, tool);
    wait(6);
    up(pickUp(*this, Tool::Saline));
    wait(2.6);  // too soon for another reaction, which would start the idling afresh
    openCloseUp(*this, Tool::Saline);
    tap(inWindow({100, 100}));
    // The minute spent in the close-up makes the last task a slow one. He must be sad by its end,
    // or the cheering up below would prove nothing.
    wait(60);
    ASSERT_THAT(santasAnimation(), HasSubstr("Sad"));
    treat(*this, Tool::Saline);
    wait(12);
    EXPECT_THAT(santasAnimation(), Not(HasSubstr("Sad")));
}

TEST_F(Checkup, TheChecklistShowsWhatIsDoneAndHoldsUpTheRoom) {
    doTask(*this, Tool::Saline);
    openChecklist();
    ASSERT_THAT(inSight("Check-sign.png"), SizeIs(1));
    EXPECT_THAT(placeOf("Check-sign.png"), IsAt(Vec2{583, 476}));
    down(inWindow({65, 670}));
    EXPECT_FALSE(sees(inHand(Tool::Thermometer)));
}

TEST_F(Checkup, TheChecklistOpensAndShutsInSevenTenthsOfASecondAndItsButtonAnswersOnlyOnceItIsOpen) {
    const auto answers = [this] {
        // A tap counts as answered when the button's sound is heard once more than before, so the
        // same check serves before and after the moment.
        const long taps = timesHeard("Tap Button.mp3");
        tap(inWindow({646, 834}));
        return timesHeard("Tap Button.mp3") > taps;
    };
    tap("Checklist_Thumb.png");
    // Taken from the sound, which marks when the tap was accepted. With the tap at 0 s the
    // checklist shows from 0.2 s, and its button works from 0.7 s.
    const double tapped = lastHeard("Tap Button.mp3");
    expectFrom(
        tapped + 0.2, [this] { return sees(kChecklist); },
        "the checklist begins to open 0.2 s after the tap");
    eitherSideOf(
        tapped + 0.7,
        [&] { EXPECT_FALSE(answers()) << "the close button answered before the checklist was open"; },
        [&] {
            EXPECT_TRUE(answers()) << "the close button does not answer 0.7 s after the checklist was opened";
        });
    if (HasFailure()) return;  // the shutting would be timed from a tap that did nothing
    expectFrom(
        lastHeard("Tap Button.mp3") + 0.7, [this] { return !sees(kChecklist); },
        "the checklist is gone 0.7 s after its close button");
}

TEST_F(Checkup, TheBackKeyShutsTheChecklistAndOnlyAPressThreeSecondsLaterLeavesAtOnce) {
    openChecklist();
    const double shut = time();
    pressBack();
    waitUntil("the checklist to shut", [this] { return !sees(kChecklist); });
    // The early press is judged only on the late side: no fade by then shows that it was ignored,
    // and the press that follows must bring the fade in the same moment.
    eitherSideOf(
        shut + 3, [this] { pressBack(); },
        [this] {
            EXPECT_FALSE(sees(kFade)) << "the key left too soon";
            EXPECT_TRUE(isOnTop("menu.png"));
            pressBack();
            EXPECT_TRUE(sees(kFade)) << "the key does not leave at once";
        });
    waitUntil(
        "level select", [this] { return isAtLevelSelect(); }, 3);
}

TEST_F(Checkup, NextOpensTheStudioOverTheClearedRoomWithSantaOnHisBedOnlyAfterTheFinale) {
    const Vec2 next = inWindow({693, 1078});
    // Next is tapped before any task is done. Were it to answer, the room would be cleared and the
    // tasks after it could not be carried out.
    tap(next);
    finishWith(Tool::Injection);
    waitUntil("Santa's farewell", [this] { return timesHeard(kFarewell) == 1; });
    const auto answers = [this](Vec2 button) {
        const long taps = timesHeard("Tap Button.mp3");
        tap(button);
        return timesHeard("Tap Button.mp3") > taps;
    };
    // The finale holds the checklist up for 3 s, and next answers only once it is shut.
    eitherSideOf(
        lastHeard(kFarewell) + 3,
        [&] { EXPECT_FALSE(answers(centreOf("Close-Button.png"))) << "the checklist shut too soon"; },
        [&] {
            // Next has to be tried before the close button, while the checklist still covers it.
            EXPECT_FALSE(answers(next)) << "next answered through the checklist";
            EXPECT_TRUE(answers(centreOf("Close-Button.png"))) << "the checklist does not shut";
        });
    waitUntil("the checklist to shut", [this] { return !sees(kChecklist); });
    // The tap on next through the checklist must not have been kept for later either.
    EXPECT_FALSE(sees(kStudioBar));

    tap(next);
    wait(2.5);
    EXPECT_TRUE(sees(kStudioBar));
    EXPECT_THAT(placeOf("Bad.png"), IsAt(Vec2{384, 348}));
    EXPECT_THAT(whereSantaStands(), IsAt(Vec2{384, 9})) << "on his bed";
    EXPECT_THAT(topmostAt(placeOf("5Santa.json")), Not(AnyOf("5Santa.json", "Bad.png", "BG.png")))
        << "the studio is over the room";
    EXPECT_FALSE(sees("Panel.png"));
    EXPECT_THAT(inSight("menu.png"), SizeIs(1)) << "only the studio's own";
}

TEST_F(Checkup,
       NextClearsTheRoomAndCentresBedAndSantaForTheStudioHalfASecondLaterAndHandsOutNoToolMeanwhile) {
    finishCheckup(*this);
    // Looked up beforehand, since the place is needed after next has been tapped.
    const Vec2 icon = centreOf(iconOf(Tool::Thermometer));
    tap("next.png");
    const double tapped = time();
    wait(0.2);
    down(icon);
    EXPECT_FALSE(sees(inHand(Tool::Thermometer)));
    up(icon);
    eitherSideOf(
        tapped + 0.5,
        [&] {
            // Bed and patient stand at 470 and 456 until the half second is over, and then both
            // are at 384: they move by 86 and 72, not by one common distance.
            EXPECT_THAT(placeOf("Bad.png"), IsAt(Vec2{470, 348}));
            EXPECT_THAT(whereSantaStands(), IsAt(Vec2{456, 9}));
        },
        [&] {
            EXPECT_THAT(placeOf("Bad.png"), IsAt(Vec2{384, 348}));
            EXPECT_THAT(whereSantaStands(), IsAt(Vec2{384, 9}));
        });
}

TEST_F(Checkup, ATaskDoneAgainBringsNoSecondFinale) {
    finishCheckup(*this);
    for (const Tool tool : kAllTools) doTask(*this, tool);
    // Leaves time for a second finale to show itself before its absence is checked.
    wait(4);
    EXPECT_EQ(timesHeard(kFarewell), 1);
    EXPECT_FALSE(sees(kChecklist));
}

}  // namespace
}  // namespace checkup
