/*
 * Walks through the level and holds what is in sight at each stage against a named record. Before
 * a record is taken, the moving parts are waited out: ticks must have arrived, and the thumb or
 * the checklist must have stood still for several frames. Readings come from a random generator,
 * so they are left out of the records and a separate test checks their range and place. A last
 * pair of tests leaves each close-up and the checklist early, by back key and by button.
 */
#include "tests/Classes/levels/checkup/CheckupTest.h"
#include "tools/player/StudioMoves.h"

namespace checkup {
namespace {

// A payoff lasts a second or so, and the child glances at it.
const sights::Options kGlance{.looksAlike = 1};

std::string nameOf(Tool tool) {
    constexpr std::array kNames{"thermometer", "injection", "pressure", "saline"};
    // Lower-case names, as they are put into the middle of sentences; tools count from 1, so the
    // index is one less.
    return kNames.at(static_cast<std::size_t>(tool) - 1);
}

class CheckupSights : public Checkup {
protected:
    // Again and again, for as long as the level is deaf.
    void retryUntil(const std::string& what, const std::function<void()>& action,
                    const std::function<bool()>& answered) {
        // Tries for 5 s with 0.25 s between rounds. The frame after the action lets the level
        // react before it is asked, and giving up records a failure without ending the test.
        for (const double end = time() + 5; time() < end; wait(0.25)) {
            action();
            frame();
            if (answered()) return;
        }
        ADD_FAILURE() << "gave up waiting for " << what;
    }

    // Until none of them has moved for a few frames.
    void waitForStill(std::string_view what, std::initializer_list<std::string_view> names) {
        std::vector<engine::Rect> last;
        int still = 0;
        waitUntil(what, [&] {
            std::vector<engine::Rect> boxes;
            for (const std::string_view name : names) {
                for (const replay::Sight& sight : inSight(name)) boxes.push_back(sight.box);
            }
            // exchange stores the new boxes and hands back the previous ones for the comparison.
            // Three equal comparisons in a row make four identical frames, and any change, such as
            // a picture appearing, starts the count again. With nothing in sight the empty lists
            // are equal too, so the pictures should be there before the wait begins.
            still = std::exchange(last, boxes) == boxes ? still + 1 : 0;
            return still == 3;
        });
    }

    // The tick of the last task done pops into the thumb, and then the thumb wiggles.
    void waitForTicks(int ticks) {
        // The count comes first, because a thumb still waiting for its tick would already pass as
        // standing still.
        waitUntil(engine::formatted("%d ticks on the checklist thumb", ticks),
                  [&] { return std::ssize(inSight(kTick)) == ticks; });
        waitForStill("the checklist thumb and its ticks to stand still", {"Checklist_Thumb.png", kTick});
    }
};

TEST_F(CheckupSights,
       TheRoomOnArrivalEachToolAndNeedleHeldHalfwayEachCloseUpItsPayoffTheRoomAfterEachTaskAndTheFinale) {
    expectInSight("the room on arrival");
    for (const Tool tool : kAllTools) {
        const std::string name = nameOf(tool);
        // openCloseUp runs the callback while the tool is on its way, which is the only chance to
        // see it in hand.
        openCloseUp(*this, tool, [&] { expectInSight("the " + name + " carried halfway to Santa"); });
        expectInSight("the " + name + " close-up");
        if (tool == Tool::Thermometer) {
            treat(*this, tool);
            // The reading is the seeded generator's, and the payoff lasts a second and a half.
            expectInSight("the thermometer's reading", {.unreadTexts = true, .looksAlike = 1});
        } else if (tool == Tool::Pressure) {
            treat(*this, tool);
            expectInSight("the pressure reading");
        } else {
            rubWithSwab(*this, tool);
            expectInSight("the " + name + " close-up with the arm clean");
            insertNeedle(*this, tool,
                         [&] { expectInSight("the " + name + "'s needle held halfway to the vein"); });
            // The band-aid appears some time after the needle, and under a different picture name
            // in each of the two close-ups.
            waitToSee(tool == Tool::Injection ? "phase1_layer2Band-aid-on-hand.png"
                                              : "phase1_layer4_bandaid-on-hand.png");
            expectInSight("the " + name + " close-up offering the band-aid");
            applyBandAid(*this, tool);
            expectInSight("the " + name + "'s band-aid on", kGlance);
        }
        waitUntil("the " + name + " close-up to shut", [&] { return !sees(closeUpOf(tool)); });
        // The tools are done in order, so the tool's number is also the count of ticks: two after
        // the injection.
        waitForTicks(static_cast<int>(tool));
        // After the saline the finale follows, so there is no quiet room to record; it is looked
        // at below instead.
        if (tool != Tool::Saline) expectInSight("the room after the " + name);
    }
    waitUntil("the finale's farewell", [this] { return timesHeard(kFarewell) == 1; });
    waitForStill("the checklist to stand open", {kChecklist});
    expectInSight("the finale");
}

TEST_F(CheckupSights, TheChecklistByItsThumbTheFinishedRoomAndTheStudioOverItWithEachPopupLookAsRecorded) {
    doTask(*this, Tool::Thermometer);
    waitForTicks(1);
    openChecklist();
    expectInSight("the checklist with the thermometer done");
    shutChecklist(*this);
    for (const Tool tool : {Tool::Injection, Tool::Pressure, Tool::Saline}) doTask(*this, tool);
    // This is the finale's checklist, which the fourth task brings up, while the one shut above
    // was opened by its thumb.
    shutChecklist(*this);
    expectInSight("the finished room");

    enterStudio(*this);
    expectInSight("the studio over the room with its tool popup");
    openStickers(*this);
    expectInSight("the studio over the room with its sticker popup");
    closeStudioPopup(*this);
    expectInSight("the studio over the room");
}

// The readings are the seeded generator's, so the records leave them out: each must stand in its display.
TEST_F(CheckupSights, TheThermometersReadingStandsTurnedOnItAndThePressuresOneOverTheOtherOnTheMeter) {
    // The union with a box equals that box only if the other adds nothing to it, which means it
    // lies inside or on the edge.
    const auto isInside = [](engine::Rect inner, engine::Rect outer) { return outer.united(inner) == outer; };
    openCloseUp(*this, Tool::Thermometer);
    treat(*this, Tool::Thermometer);
    const auto reading = textsInSight();
    // Accepts 94.0f to 104.0f. It must be an ASSERT, since reading[0] below needs the one text to
    // exist.
    ASSERT_THAT(reading, ElementsAre(MatchesRegex(R"((9[4-9]|10[0-4])\.0f)")));
    EXPECT_TRUE(isInside(look(reading[0]).box, look("phase1_layer1_Thermometer.png").box))
        << "the reading is off the thermometer";
    // Turned 40 degrees counter-clockwise, which the room's squeeze makes 34.
    EXPECT_THAT(sights::watch(*this),
                Contains(AllOf(StartsWith('"' + reading[0] + '"'), HasSubstr(" turned -34 "))));
    waitUntil("the thermometer close-up to shut", [this] { return !sees(closeUpOf(Tool::Thermometer)); });

    openCloseUp(*this, Tool::Pressure);
    treat(*this, Tool::Pressure);
    // Both numbers are indexed below, so the test waits until there are two.
    waitUntil("both pressures", [this] { return textsInSight().size() == 2; });
    const auto pressures = textsInSight();
    const engine::Rect meter = look("phase1_mmHg-meter.png").box;
    for (const std::string& pressure : pressures)
        EXPECT_TRUE(isInside(look(pressure).box, meter)) << pressure << " is off the meter";
    // Heights grow upwards, so a bottom above the other's top means that the two readings do not
    // overlap.
    EXPECT_GT(look(pressures[0]).box.bottom, look(pressures[1]).box.top)
        << "the first stands over the second";
}

class CheckupSightsLeftBy : public CheckupSights, public WithParamInterface<bool> {
protected:
    // By the back key or the button, again until the level is heard to answer.
    void leave(const std::function<void()>& button = {}, const char* buttonSound = "pop up close.mp3") {
        // The back key makes the same sound everywhere, while a button may have its own, as the
        // checklist's does.
        const char* sound = GetParam() ? "pop up close.mp3" : buttonSound;
        const long before = timesHeard(sound);
        // Stops at the first answer, so no further press of the back key reaches the room behind,
        // where it would leave the level.
        retryUntil(
            GetParam() ? "the back key to be heard" : "the close button to be heard",
            [&] { GetParam() ? pressBack()
                  : button   ? button()
                             : tapCloseUpButton(); },
            [&] { return timesHeard(sound) > before; });
    }
};

INSTANTIATE_TEST_SUITE_P(Checkup, CheckupSightsLeftBy, Bool(),
                         [](const auto& test) { return test.param ? "BackKey" : "Button"; });

TEST_P(CheckupSightsLeftBy, TheRoomAfterEachCloseUpAndTheChecklistLeftEarlyLooksAsRecorded) {
    for (const Tool tool : kAllTools) {
        openCloseUp(*this, tool);
        treatMidway(*this, tool);
        leave();
        waitUntil("the " + nameOf(tool) + " close-up to shut", [&] { return !sees(closeUpOf(tool)); });
        expectInSight("the room after the " + nameOf(tool) + " close-up was left");
    }
    openChecklist();
    // Given a button, leave taps that one instead of the close-up's and listens for its sound.
    leave([this] { tap("Close-Button.png"); }, "Tap Button.mp3");
    waitUntil("the checklist to shut", [this] { return !sees(kChecklist); });
    if (!GetParam()) waitToSee(kHand);  // the close button brings the hint back, the key does not
    expectInSight("the room after the checklist was left");
}

}  // namespace
}  // namespace checkup
