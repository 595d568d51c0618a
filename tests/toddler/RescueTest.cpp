/*
 * Checks that the scripted player can finish a level from a step left half done. A table pairs a
 * card with moves that stop partway, and the parameterised test runs each entry twice, first with
 * no rest and then with a long one. Each run opens the level in a new Child, makes the moves,
 * waits, calls carryOn() and then looks for the studio's bar.
 */
#include <gtest/gtest.h>

#include "tests/toddler/Rescue.h"
#include "tools/player/EyeCareMoves.h"
#include "tools/player/WoundCareMoves.h"
#include "tools/player/XrayMoves.h"

using namespace testing;

namespace {

// A step that a child leaves half done, and where: the rescue takes over at once, while what she set going
// still moves, and again once all has come to rest.
struct HalfDone {
    std::string name;
    Card card;
    std::function<void(Child&)> leave;
};

// GoogleTest prints a parameter through this, and PrintToStringParamName() below makes test names
// of it, so the names must be unique and hold only letters, digits and underscores.
void PrintTo(const HalfDone& step, std::ostream* out) {
    *out << step.name;
}

constexpr double kRest = 15;  // as long as the toddler leaves the game alone before the rescue

// The lambdas capture nothing, so the entries can outlive this function; the test hands them the
// game to act on.
std::vector<HalfDone> halfDoneSteps() {
    using namespace woundcare;
    return {
        {"ThornTuggedPartly", Card::WoundCare,
         [](Child& child) {
             openWound(child, Task::Thorns);
             tugThorn(child, 7);
         }},
        {"ThornPulledOut", Card::WoundCare,
         [](Child& child) {
             openWound(child, Task::Thorns);
             treatOpenWound(child, Task::Thorns);
         }},
        {"WoundRubbedPartly", Card::WoundCare,
         [](Child& child) {
             openWound(child, Task::Ointment);
             scribble(child, Task::Ointment, 0.3f);
         }},
        {"BandagePopupOpen", Card::WoundCare, [](Child& child) { openWound(child, Task::Bandages); }},
        {"BandageChosen", Card::WoundCare,
         [](Child& child) {
             openWound(child, Task::Bandages);
             chooseBandage(child, Task::Bandages, 2);
         }},
        {"PlasterPopupOpen", Card::WoundCare,
         [](Child& child) {
             openWound(child, Task::Swab);
             while (!scribble(child, Task::Swab)) child.wait(0.15);
             child.waitToSee("P2_BandadePop1.png");
         }},
        {"PlasterChosen", Card::WoundCare, [](Child& child) { treatWound(child, Task::Swab, 3); }},
        {"CloseUpHalfOpen", Card::WoundCare, [](Child& child) { bringTool(child, Task::Ice); }},
        {"CloseUpHalfShut", Card::WoundCare,
         [](Child& child) {
             openWound(child, Task::Ice);
             press(child, "Close-Button.png");
         }},
        {"DropGiven", Card::EyeCare,
         [](Child& child) {
             eyecare::open(child, eyecare::Tool::Drops);
             eyecare::squeezeDrop(child);
         }},
        {"LensTriedOnce", Card::EyeCare,
         [](Child& child) {
             eyecare::open(child, eyecare::Tool::VisionTest);
             eyecare::tryLens(child, 1);
         }},
        {"XrayPanelOnItsSecondPage", Card::Xray,
         [](Child& child) {
             findBrokenBone(child);
             waitForBandages(child);
             pickBandage(child, 7);
             child.up(child.centreOf(thumbOf(child, 7)));
         }},
    };
}

class Rescue : public TestWithParam<HalfDone> {};

TEST_P(Rescue, FinishesTheLevelFromAStepLeftHalfDoneAtOnceOrAtRestAndEntersItsStudio) {
    for (const double rest : {0.0, kRest}) {
        Child child;
        child.openLevel(GetParam().card);
        GetParam().leave(child);
        child.wait(rest);
        // carryOn() throws when it gets stuck. Catching that here adds the length of the rest to
        // the message. A failure here ends the test, so if the run without a rest fails, the
        // longer one is not tried.
        try {
            ASSERT_TRUE(carryOn(child));
        } catch (const std::exception& error) {
            FAIL() << error.what() << " (after a rest of " << rest << " s)";
        }
        EXPECT_TRUE(child.sees(kStudioBar)) << "after a rest of " << rest << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Toddler, Rescue, ValuesIn(halfDoneSteps()), PrintToStringParamName());

}  // namespace
