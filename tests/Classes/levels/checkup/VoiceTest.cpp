/*
 * Checks which sounds belong to which moment of the checkup. A Cue names a moment, leads the game
 * up to it and lists the sounds expected, as groups whose members are alternatives. Its lead does
 * the preparation and hands back the action that sets the moment off, so sounds of the preparation
 * stay apart from those under test. One suite runs every cue against the full list of Santa's
 * lines, to catch a line that belongs elsewhere; the other plays the cues with random lines until
 * each alternative has been heard.
 */
#include "tests/Classes/levels/checkup/CheckupTest.h"
#include "tests/play/Moments.h"

namespace checkup {
namespace {

constexpr std::string_view kGreeting =
    "Ho Ho,Christmas is approaching soon,and i am not feeling too well.Can you help me.mp3";
constexpr std::string_view kTap = "Tap Button.mp3";
constexpr std::string_view kRubLine = "Be careful don't hurt me.mp3";
constexpr std::string_view kHappy = "Santa_Happy.mp3";

// Santa reacts to the first tool taken up, and to the first after a rest, with one of these.
const std::vector<std::string_view> kReactions{
    "Santa_Apply_Blood_Pressure_Monitor.mp3",
    "Santa_Apply_Ice.mp3",
    "Santa_Apply_Injuction.mp3",
    "Santa_Apply_Thermometer.mp3",
    "Santa_Pain_2.mp3",
};

// All that Santa says in the checkup, each line at a moment of its own.
const std::vector<std::string_view> kSantasLines = [] {
    // A line left out of this list could be spoken at the wrong moment without any test noticing.
    std::vector<std::string_view> lines{
        kGreeting,
        "Could you check my temperature.mp3",
        "Give me an injection.mp3",
        "Can you check my blood pressure.mp3",
        "Time to give me the Saline.mp3",
        "Ohhh my temperature is high.mp3",
        "Ohhhh it's very high.mp3",
        "It's time for an injection.mp3",
        "It's time to check my blood pressure.mp3",
        "Be careful with the needle.mp3",
        "Use the swab.mp3",
        kRubLine,
        "Apply a bandade.mp3",
        "Apply a bandade on the wound.mp3",
        "Pump it well.mp3",
        "Ohhh that's high blood pressure.mp3",
        kFarewell,
        kHappy,
        "Santa_laughing.mp3",
        "Santa_Lookaround.mp3",
    };
    // Objects of one source file are initialised from top to bottom, so kReactions has to stay
    // above this list; otherwise it would be copied while still empty.
    lines.insert(lines.end(), kReactions.begin(), kReactions.end());
    return lines;
}();

// The first tool taken up once the greeting has ended, again until Santa asks for it: so he reacts to it too.
Cue takenUp(std::string_view name, Tool tool) {
    return {name,
            [tool](Child& child) {
                child.waitUntil("the greeting to end", [&] {
                    // Both conditions are needed: before the greeting starts it is not playing
                    // either, and only the count tells that apart from its end.
                    return child.timesHeard(kGreeting) > 0 &&
                           std::ranges::count(child.soundsPlaying(), kGreeting) == 0;
                });
                // The action keeps a reference to the child, so it must be run while that child
                // still exists.
                return [&child, tool] { askFor(child, tool); };
            },
            {{kTap}, kReactions, {requestFor(tool)}}};
}

// Brings the tool, held until Santa may speak, to its spot.
Cue arrival(std::string_view name, Tool tool, std::vector<std::string_view> lines) {
    // Two groups are expected: one of the given lines, and the sound of the close-up opening.
    return {name,
            [tool](Child& child) {
                // The tool stays in hand between preparation and action. The finger's position is
                // passed on so that the action continues the same drag.
                const Vec2 finger = holdUntilSantaCanSpeak(child, tool);
                return [&child, tool, finger] { bringToSpot(child, tool, finger); };
            },
            {std::move(lines), {"pop up open.mp3"}}};
}

// Serves swabs and band-aids alike. The lambdas keep only the pointer to the picture's name and
// run long after the table is built, so callers must pass a string that lives on, such as a
// literal.
Cue takingUp(std::string_view name, Tool tool, const char* picture, std::string_view line) {
    return cue(
        name,
        [tool, picture](Child& child) {
            openCloseUp(child, tool);
            // A swab is there as soon as the close-up opens, so nothing more is needed. A band-aid
            // is not in sight yet, and the rubbing and the needle have to come first.
            if (child.sees(picture)) return;
            rubWithSwab(child, tool);
            insertNeedle(child, tool);
            child.waitToSee(picture);
        },
        [picture, line](Child& child) { takeUpUntilSantaSays(child, picture, {line}); }, {{line}, {kTap}});
}

Cue rubbed(std::string_view name, Tool tool, const char* swab) {
    return cue(
        name,
        [tool, swab](Child& child) {
            openCloseUp(child, tool);
            // Santa's line on the swab is brought out here, in the preparation, so that it is not
            // left to fall into the rubbing.
            takeUpUntilSantaSays(child, swab, {"Use the swab.mp3"});
        },
        [tool](Child& child) { rubUntilSantaSays(child, tool, {kRubLine}); },
        {{kRubLine}, {"Cotton rub.mp3"}});
}

constexpr const char* kInjectionSwab = "phase1_layer2_Cotton.png";

// This cue and the next are named because both suites use them: each has a group with more than
// one alternative, five reactions here and two lines on the spot.
const Cue kThermometerTakenUp = takenUp("ThermometerTakenUp", Tool::Thermometer);
const Cue kThermometerOnItsSpot = arrival("ThermometerOnItsSpot", Tool::Thermometer,
                                          {"Ohhh my temperature is high.mp3", "Ohhhh it's very high.mp3"});

class CheckupHeard : public Checkup, public WithParamInterface<Cue> {};

INSTANTIATE_TEST_SUITE_P(
    Checkup, CheckupHeard,
    Values(cue(
               "LevelOpens",
               [](Child& child) {
                   // The fixture's game is already in the level, so it first goes back to level
                   // select; only then can opening the level be the moment under test.
                   child.tap("menu.png");
                   child.waitUntil("level select", [&] { return child.isAtLevelSelect(); });
               },
               [](Child& child) { child.openLevel(Card::Checkup); }, {{kGreeting}}),
           kThermometerTakenUp, takenUp("SyringeTakenUp", Tool::Injection),
           takenUp("CuffTakenUp", Tool::Pressure), takenUp("SalineTakenUp", Tool::Saline),
           kThermometerOnItsSpot,
           arrival("SyringeOnItsSpot", Tool::Injection, {"It's time for an injection.mp3"}),
           arrival("CuffOnItsSpot", Tool::Pressure, {"It's time to check my blood pressure.mp3"}),
           arrival("SalineOnItsSpot", Tool::Saline, {"Be careful with the needle.mp3"}),
           takingUp("InjectionSwabTakenUp", Tool::Injection, kInjectionSwab, "Use the swab.mp3"),
           takingUp("SalineSwabTakenUp", Tool::Saline, "phase1_layer4_Cotton.png", "Use the swab.mp3"),
           rubbed("ArmRubbed", Tool::Injection, kInjectionSwab),
           rubbed("SalineArmRubbed", Tool::Saline, "phase1_layer4_Cotton.png"),
           takingUp("InjectionBandAidTakenUp", Tool::Injection, "phase1_layer2Band-aid-on-hand.png",
                    "Apply a bandade.mp3"),
           takingUp("SalineBandAidTakenUp", Tool::Saline, "phase1_layer4_bandaid-on-hand.png",
                    "Apply a bandade on the wound.mp3"),
           cue(
               "PumpPressed", [](Child& child) { openCloseUp(child, Tool::Pressure); },
               [](Child& child) { pumpUntilSantaSays(child, {"Pump it well.mp3"}); },
               {{"Pump it well.mp3"}, {"blood pressure tool press.mp3"}}),
           cue("PressureRead",
               [](Child& child) {
                   // The number of pumps is learnt first and then used to stop short of the
                   // reading, so that readPressure has only the last stretch to do and the earlier
                   // pump sounds stay in the preparation.
                   const int pumps = learnThePump(child);
                   pumpShortOfTheZone(child, askTwice(child, Tool::Pressure), pumps);
               },
               readPressure, {{"Ohhh that's high blood pressure.mp3"}, {"particle 1.mp3"}}),
           cue(
               "PressureReadWhileSantaGreets", [](Child& child) { openCloseUp(child, Tool::Pressure); },
               [](Child& child) {
                   pumpUntilCuffSwells(child);
                   holdPumpUntilReading(child);
                   // The row is about a reading that comes while the greeting still plays, and it
                   // expects no line about the reading. If the greeting were over, the row would
                   // test something else, so it fails loudly.
                   if (std::ranges::count(child.soundsPlaying(), kGreeting) == 0)
                       throw std::runtime_error("the reading came after the greeting had ended");
               },
               {{"blood pressure tool press.mp3"}, {"particle 1.mp3"}}),
           cue("CloseUpShutByItsButton", [](Child& child) { openCloseUp(child, Tool::Injection); },
               tapCloseUpButton, {{kTap}, {"Other button.mp3"}, {"pop up close.mp3"}}),
           cue(
               "LastTaskDone",
               [](Child& child) {
                   // With three tasks done, the saline is the fourth, and finishing it must bring
                   // the farewell as well as its own sounds.
                   for (const Tool tool : {Tool::Thermometer, Tool::Injection, Tool::Pressure})
                       doTask(child, tool);
                   openCloseUp(child, Tool::Saline);
                   // Stops partway through the treatment, so the action covers only the end of it:
                   // the band-aid's line, its sound and the farewell.
                   treatMidway(child, Tool::Saline);
               },
               [](Child& child) { treat(child, Tool::Saline); },
               {{"Apply a bandade on the wound.mp3"}, {"Tape apply.mp3"}, {kFarewell}})),
    [](const auto& row) { return std::string(row.param.name); });

TEST_P(CheckupHeard, AreSantasLinesAndTheSoundsOfTheMomentAndNoLineOfAnotherWhileItLastsAndJustAfter) {
    // Passing all of Santa's lines is what makes a wrong line fail; the cue alone says only what
    // must be heard.
    expectHeardAtItsMoment(*this, GetParam(), kSantasLines);
}

using CheckupRandomLine = TestWithParam<Cue>;

INSTANTIATE_TEST_SUITE_P(Checkup, CheckupRandomLine, Values(kThermometerTakenUp, kThermometerOnItsSpot),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(CheckupRandomLine, IsEachOfItsLinesInSomeGame) {
    // Called with a child to play with, it returns the moments to listen to, here just one. One
    // game can give only one of the alternatives, so a single run could not show that all of them
    // occur.
    expectEachAlternativeHeard(
        [this](Child& child) {
            // This suite is not built on the Checkup fixture, so the level has to be opened here.
            child.openLevel(Card::Checkup);
            const Cue& row = GetParam();
            // Calling lead plays the preparation right here; what goes into the Moment is the
            // action it returns.
            return std::vector<Moment>{{std::string(row.name), row.lead(child), row.sounds}};
        },
        kSantasLines);
}

}  // namespace
}  // namespace checkup
