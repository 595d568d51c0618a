/*
 * Breaks the level off at awkward moments and checks that nothing lingers: a close-up left halfway
 * or just after its result, the back key pressed while a button's delayed action is pending, a
 * checklist still opening, a second finger on the screen. Tests on CheckupClosedBy run twice, with
 * the back key for true and the button for false. The room stays deaf for 1.5 s after a close-up
 * is closed, so several waits have to be read against that time.
 */
#include "tests/Classes/levels/checkup/CheckupTest.h"

namespace checkup {
namespace {

class CheckupClosedBy : public Checkup, public WithParamInterface<bool> {
protected:
    void close() { GetParam() ? pressBack() : tapCloseUpButton(); }
};

INSTANTIATE_TEST_SUITE_P(Checkup, CheckupClosedBy, Bool(),
                         [](const auto& test) { return test.param ? "BackKey" : "Button"; });

TEST_P(CheckupClosedBy, EachCloseUpCanBeLeftMidwayAndFinishedLater) {
    for (const Tool tool : kAllTools) {
        openCloseUp(*this, tool);
        treatMidway(*this, tool);
        const long closings = timesHeard("pop up close.mp3");
        close();
        EXPECT_EQ(timesHeard("pop up close.mp3"), closings + 1);
        wait(0.2);
        EXPECT_FALSE(sees(closeUpOf(tool)));
        wait(11);
        // The unfinished task must gain no tick during the 11 s, while the earlier ones keep
        // theirs: for the pressure, tool 3, that makes two ticks.
        EXPECT_THAT(inSight(kTick), SizeIs(static_cast<int>(tool) - 1));
        doTask(*this, tool);
    }
    shutChecklist(*this);
}

TEST_P(CheckupClosedBy, ClosingRightAfterTheBandAidSparesTheNextTask) {
    openCloseUp(*this, Tool::Injection);
    treat(*this, Tool::Injection);
    // A treated close-up shuts by itself after a while, and this closing comes before that. The 3
    // s further down give anything left over from it time to act while the pressure close-up is
    // open.
    close();
    openCloseUp(*this, Tool::Pressure);
    wait(3);
    tapCloseUpButton();
    wait(0.2);
    EXPECT_FALSE(sees(closeUpOf(Tool::Pressure)));
}

TEST_F(Checkup, BackKeyWithThePumpHeldLetsTheAirOut) {
    openCloseUp(*this, Tool::Pressure);
    // The box before any pumping, which the reopened close-up has to match exactly.
    const auto rest = look("phase1_Kanto.png").box;
    pumpUntilCuffSwells(*this);
    down(placeOf("phase1_Pump-1.png"));
    pressBack();
    up({});
    wait(7);
    EXPECT_FALSE(sees(kTick));
    openCloseUp(*this, Tool::Pressure);
    EXPECT_EQ(look("phase1_Kanto.png").box, rest);
}

TEST_F(Checkup, BackKeyRightAfterNextLeavesLaterLevelsPlayable) {
    finishCheckup(*this);
    tap("next.png");
    // Next clears the room 0.5 s after its tap, so the key falls while that is still pending.
    wait(0.2);
    pressBack();
    wait(1.1);
    openLevel(Card::Checkup);
    EXPECT_NO_THROW(pickUp(*this, Tool::Thermometer));
}

TEST_F(Checkup, BackKeyRightAfterMenuLeavesOnce) {
    // Drops the level's own opening from the log, so that it is not counted among the screens
    // below.
    events.clear();
    tap("menu.png");
    wait(0.2);
    pressBack();
    wait(2);
    EXPECT_TRUE(isAtLevelSelect());
    EXPECT_THAT(screensOpened(), SizeIs(1));
}

TEST_F(Checkup, TheMenuButtonLeavesHalfASecondLaterThroughAFadeOfOne) {
    const double tapped = time();
    tap("menu.png");
    expectFrom(
        tapped + 0.5, [this] { return sees(kFade); }, "the fade");
    expectFrom(
        tapped + 1.5, [this] { return isAtLevelSelect(); }, "at level select");
}

TEST_F(Checkup, BackKeyShutsTheFinaleChecklistWhenTheInjectionWasLast) {
    finishWith(Tool::Injection);
    wait(4);
    pressBack();
    wait(1.5);
    EXPECT_FALSE(isAtLevelSelect());
    EXPECT_FALSE(sees(kChecklist));
}

TEST_F(Checkup, BackKeyJustBeforeTheFinaleLetsNoTaskStartUnderIt) {
    finishWith(Tool::Injection);
    pressBack();
    // This is past the 1.5 s rest that follows a closing, so that rest alone cannot be what
    // refuses the tool.
    wait(1.7);
    down(centreOf(iconOf(Tool::Pressure)));
    EXPECT_FALSE(sees(inHand(Tool::Pressure)));
    shutChecklist(*this);
}

TEST_F(Checkup, BackKeyWhileTheChecklistOpensLeavesItInCharge) {
    tap("Checklist_Thumb.png");
    pressBack();
    // The loop below ends at the first closing sound in the log, so none from earlier may be left
    // there.
    events.clear();
    // The child keeps reaching for a tool and pressing the key: the checklist covers the panel until the key,
    // once it listens again, shuts it.
    const Vec2 tool = inWindow({65, 670});
    waitUntil("the back key to shut the checklist", [&] {
        down(tool);
        const bool isPicked = sees(inHand(Tool::Thermometer));
        up(tool);
        if (isPicked) ADD_FAILURE() << "a tool was picked up through the checklist";
        pressBack();
        // A picked tool ends the wait as well, since the failure is already noted and more rounds
        // would only repeat it.
        return isPicked || timesHeard("pop up close.mp3") > 0;
    });
    wait(1.5);
    EXPECT_EQ(topmostAt(centreOf(iconOf(Tool::Thermometer))), iconOf(Tool::Thermometer));
    EXPECT_FALSE(sees(kChecklist));
}

TEST_P(CheckupClosedBy, ThePressureCloseUpReopensWithoutAPickUp) {
    openCloseUp(*this, Tool::Pressure);
    close();
    // The room rests a moment after a closing, so the child drags onto the cuff's spot until it answers.
    waitUntil("the blood-pressure close-up to open again at a drag onto its spot", [this] {
        drag(inWindow({400, 358}), inWindow({226, 358}));
        return sees(closeUpOf(Tool::Pressure));
    });
    waitUntilStill(closeUpOf(Tool::Pressure));
    EXPECT_EQ(topmostAt(centreOf("phase1_Kanto.png")), "phase1_Kanto.png");
}

TEST_F(Checkup, TheChecklistShutsAfterThePressureCloseUpWasLeft) {
    openCloseUp(*this, Tool::Pressure);
    tapCloseUpButton();
    openChecklist();
    EXPECT_NO_THROW(shutChecklist(*this));
    EXPECT_FALSE(sees(kChecklist));
}

TEST_P(CheckupClosedBy, AClosingRestsTheRoomForOneAndAHalfSeconds) {
    openCloseUp(*this, Tool::Thermometer);
    close();
    // The rest is timed from the closing sound. handsOut lifts the finger again, so the probe
    // before the moment leaves no tool in hand for the one after it.
    const double closed = lastHeard("pop up close.mp3");
    const Vec2 icon = centreOf(iconOf(Tool::Injection));
    const auto handsOut = [&] {
        down(icon);
        const bool isInHand = sees(inHand(Tool::Injection));
        up(icon);
        return isInHand;
    };
    eitherSideOf(
        closed + 1.5,
        [&] { EXPECT_FALSE(handsOut()) << "a tool was handed out while the room rests after a closing"; },
        [&] { EXPECT_TRUE(handsOut()) << "the room still rests 1.5 s after a closing"; });
}

TEST_F(Checkup, ASecondFingerNeverStrandsTheToolInHand) {
    // With all tasks done, next is there for the second finger to hit too.
    finishCheckup(*this);
    for (const auto& [what, point] : {std::pair{"another tool", Vec2{60, 384}},
                                      {"the unseen close button", {590, 860}},
                                      {"the checklist", {730, 720}},
                                      {"next", {693, 1078}}}) {
        const Vec2 finger = pickUp(*this, Tool::Thermometer);
        down(inWindow(point), 1);
        up(inWindow(point), 1);
        up(finger);
        wait(0.2);
        EXPECT_FALSE(sees(inHand(Tool::Thermometer)) || sees(kRing)) << what;
        EXPECT_EQ(topmostAt(centreOf(iconOf(Tool::Thermometer))), iconOf(Tool::Thermometer)) << what;
        // The string_view makes this compare characters, where == on two const char* would compare
        // addresses.
        if (std::string_view(what) == "the checklist") shutChecklist(*this);  // which opens a moment later
    }
}

}  // namespace
}  // namespace checkup
