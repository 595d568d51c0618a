/*
 * Plays the checkup tasks with a simulated finger and checks what is then in sight, written and
 * heard. Helpers such as openCloseUp, rubWithSwab, insertNeedle and treat bring a task to the
 * stage under test, and they have to run in the task's own order: close-up, swab, needle,
 * band-aid. Times are not counted from the start of a test but from a sound, a release or a
 * result, so a helper may take as long as it likes. The two parameterised suites near the end keep
 * such times in tables, one row for a tool.
 */
#include "tests/Classes/levels/checkup/CheckupTest.h"

namespace checkup {
namespace {

TEST_F(Checkup, TheThermometerCountsUpAndStartsOverWhenItIsMoved) {
    openCloseUp(*this, Tool::Thermometer);
    wait(2);
    EXPECT_THAT(textsInSight(), ElementsAre(MatchesRegex(R"(2[23]\.0f)")));
    // The drag ends 11 units to the right of where it began. The count stood at 22 or 23 before,
    // so "0.0" or a first "1.0f" can only come from a fresh start.
    drag(inWindow({490, 566}), inWindow({501, 566}));
    EXPECT_THAT(textsInSight(), ElementsAre(AnyOf("0.0", "1.0f")));

    treat(*this, Tool::Thermometer);
    // Left alone through the treatment, the count has to end between 94 and 104.
    EXPECT_THAT(textsInSight(), ElementsAre(MatchesRegex(R"((9[4-9]|10[0-4])\.0f)")));
    EXPECT_EQ(timesHeard("Thermometer check.mp3"), 1);
    waitUntil("the thermometer's close-up to shut", [this] { return !sees(closeUpOf(Tool::Thermometer)); });
    EXPECT_THAT(inSight(kTick), SizeIs(1));
}

// Four rubs, a release and six more make ten, which must not bring the syringe; the eleventh does.
// If letting go cleared the count, the seven rubs after it would be too few and the last checks
// would fail.
TEST_F(Checkup, TheSwabNeedsElevenRubsAndKeepsThemWhenItIsLetGo) {
    const char* swab = "phase1_layer2_Cotton.png";
    const Vec2 spot = inWindow({462, 430});
    // Each pass makes two moves, but the second follows at once and must not count. The 0.2 s wait
    // lets the next pass count again, so rub(4) is worth four rubs, not eight.
    const auto rub = [&](int times) {
        for (int done = 0; done < times; ++done) {
            move(spot);
            move(spot + Vec2{5, 0});  // too soon to count
            wait(0.2);
        }
    };
    openCloseUp(*this, Tool::Injection);
    wait(1.5);
    EXPECT_TRUE(look(swab).box.contains(inWindow({462, 490}))) << "the swab shows how";

    down(placeOf(swab));
    // Taking up the swab must hide the hand at once; no time is allowed for it.
    EXPECT_FALSE(sees(kHand));
    move(inWindow({200, 300}));
    rub(4);
    up(spot);
    EXPECT_THAT(placeOf(swab), IsAt(Vec2{403, 278}));
    EXPECT_EQ(look("phase1_layer2_Ointment.png").opacity, 100);

    down(placeOf(swab));
    rub(6);
    EXPECT_FALSE(sees("phase1_layer2_injector_1.png"));
    rub(1);
    // Several pictures share this prefix and any of them may lie on top at that point, so only the
    // start of the name is compared.
    EXPECT_THAT(topmostAt(placeOf("phase1_layer2_injector_1.png")), StartsWith("phase1_layer2_injector_"));
    EXPECT_FALSE(sees(swab) || sees("phase1_layer2_Ointment.png"));
}

TEST_F(Checkup, SyringeAndBandAidGoHomeWhenLetGoAndEachStepIsHeard) {
    const char* syringe = "phase1_layer2_injector_1.png";
    const char* bandAid = "phase1_layer2Band-aid-on-hand.png";
    // Past the greeting and his line at the close-up, so that he speaks at each step.
    bringToSpot(*this, Tool::Injection, holdUntilSantaCanSpeak(*this, Tool::Injection));
    takeUpUntilSantaSays(*this, "phase1_layer2_Cotton.png", {"Use the swab.mp3"});
    rubWithSwab(*this, Tool::Injection);
    // The release is well away from the arm, so it must send the syringe back to its resting place
    // instead of starting the injection.
    drag(placeOf(syringe), inWindow({200, 600}));
    EXPECT_THAT(placeOf(syringe), IsAt(Vec2{173, 383}));

    insertNeedle(*this, Tool::Injection);
    wait(1);
    EXPECT_THAT(placeOf(syringe), IsAt(Vec2{385, 401}));
    EXPECT_THAT(placeOf("phase1_layer2_injector_3.png"), IsAt(Vec2{419, 443}));

    waitToSee(bandAid);
    waitUntil(
        "the hand to show the band-aid's way", [this] { return sees(kHand); }, 2.1);
    EXPECT_THAT(placeOf(kHand), IsAt(Vec2{461, 207}));
    drag(placeOf(bandAid), inWindow({150, 250}));
    EXPECT_THAT(placeOf(bandAid), IsAt(Vec2{411, 257}));
    applyBandAid(*this, Tool::Injection);
    // The table of task ends below puts the injection's closing sound 2.56 s after the result, so
    // 3.5 s leaves room for it to be among the sounds checked next.
    wait(3.5);
    // A superset check lets other sounds be heard as well; only a missing one fails.
    EXPECT_THAT(soundsPlayed(), IsSupersetOf({"pop up open.mp3", "Use the swab.mp3", "Cotton rub.mp3",
                                              "Be careful don't hurt me.mp3", "injection.mp3",
                                              "Apply a bandade.mp3", "Tape apply.mp3", "pop up close.mp3"}));
    // An effect that loops while the child works would play on after the close-up has gone unless
    // it is stopped.
    EXPECT_EQ(loopingEffects(), 0);
}

TEST_F(Checkup, TheSalineCountsDownAndIsResetEvenWhileItsCounterBlinks) {
    constexpr double kEmptying = 2.875;      // from 115, by one every 0.025 s
    constexpr double kShownInBlink = 0.375;  // the middle of the first blink's shown half
    // The first visit is left while the counter blinks at zero. The second repeats every check, so
    // a counter, meter or blink left over from the first would show up there.
    for (int visit = 0; visit < 2; ++visit) {
        openCloseUp(*this, Tool::Saline);
        EXPECT_FALSE(sees("P1_MeterBack.png"));
        rubWithSwab(*this, Tool::Saline);
        insertNeedle(*this, Tool::Saline);
        // The count is timed from this sound, so it must be read before anything else can play it
        // again.
        const double needleIn = lastHeard("Saline Time.mp3");
        wait(1);
        // One second is 40 steps of 0.025 s, and 115 - 40 = 75. The pattern takes 60 to 79, which
        // leaves room for the time insertNeedle itself uses up.
        EXPECT_THAT(textsInSight(), ElementsAre(MatchesRegex(R"([67][0-9]\.0)")));
        // Just before the end a single digit from 1 to 9 is left. Just after it the text is "0.0"
        // or, in a blink's hidden half, not there at all; Each accepts an empty list, so both
        // pass.
        eitherSideOf(
            needleIn + kEmptying,
            [this] { EXPECT_THAT(textsInSight(), ElementsAre(MatchesRegex(R"([1-9]\.0)"))); },
            [this] { EXPECT_THAT(textsInSight(), Each("0.0")) << "or blinking"; });
        waitTill(needleIn + kEmptying + kShownInBlink);
        // Unlike Each, ElementsAre fails on an empty list, so this proves that the zero comes back
        // into sight during the blink.
        EXPECT_THAT(textsInSight(), ElementsAre("0.0"));
        tapCloseUpButton();
        wait(3);
    }
}

TEST_F(Checkup, SteadyPumpingGivesAReadingAndAPauseLosesIt) {
    openCloseUp(*this, Tool::Pressure);
    const auto rest = look("phase1_Kanto.png").box;
    EXPECT_THAT(pumpUntilCuffSwells(*this), AllOf(Ge(6), Le(7))) << "the needle's picture decides";
    // Two seconds without a pump are enough to lose the progress: no reading appears and the
    // needle lies exactly where it did at the start.
    wait(2);
    EXPECT_THAT(textsInSight(), IsEmpty());
    EXPECT_EQ(look("phase1_Kanto.png").box, rest);

    // The needle falls back 0.2 s after a release unless the pump is pressed again, and pumping on so
    // brings the reading.
    const Vec2 pump = placeOf("phase1_Pump-1.png");
    constexpr double kFallBack = 0.2;
    // Compares the needle's box across one frame, so each call also moves the game on by a frame.
    const auto needleMoves = [this] {
        const engine::Rect before = look("phase1_Kanto.png").box;
        frame();
        return look("phase1_Kanto.png").box != before;
    };
    // The time is read before the finger is lifted, so the 0.2 s run from the release even if
    // lifting it takes game time.
    const auto release = [&] {
        const double released = time();
        up(pump);
        return released;
    };
    down(pump);
    expectFrom(release() + kFallBack, needleMoves, "the needle falls back");
    wait(1);
    down(pump);
    // Each round releases the pump and presses it again just before the needle would fall, then
    // checks just after that moment that it stayed put. The loop stops at the first text in sight,
    // or after 20 pumps so that a missing reading fails the test instead of hanging it. It leaves
    // the pump pressed, hence the release that follows.
    for (int pumps = 0; pumps < 20 && textsInSight().empty(); ++pumps) {
        eitherSideOf(
            release() + kFallBack, [&] { down(pump); },
            [&] { EXPECT_FALSE(needleMoves()) << "the needle fell back under a press"; });
    }
    up(pump);
    // Two numbers are expected, the first from 70 to 90 and the second from 110 to 130.
    EXPECT_THAT(textsInSight(), ElementsAre(MatchesRegex("[78][0-9]|90"), MatchesRegex("1[12][0-9]|130")));
}

TEST_F(Checkup, HoldingThePumpUntilTheReadingLeavesNothingBehind) {
    openCloseUp(*this, Tool::Pressure);
    pumpUntilCuffSwells(*this);
    const double reached = time() - 0.1;  // the release that swelled the cuff, which the pumping waits out
    down(placeOf("phase1_Pump-1.png"));
    eitherSideOf(
        reached + 1.1, [this] { EXPECT_THAT(textsInSight(), IsEmpty()) << "the reading comes 1.1 s later"; },
        [this] { EXPECT_THAT(textsInSight(), SizeIs(2)); });
    wait(0.9);
    EXPECT_FALSE(sees(kHand));
    // The finger is lifted at the origin, away from the pump, so the pump may never learn of its
    // release.
    up({});

    wait(3);
    openCloseUp(*this, Tool::Pressure);
    const auto needle = look("phase1_Kanto.png").box;
    wait(0.5);
    EXPECT_EQ(look("phase1_Kanto.png").box, needle) << "the lost release must not count as a pump";
}

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kBurstWait = 0.1;  // from a result to its burst of stars, which is heard

// Seconds from a task's result.
struct TaskEnd {
    Tool tool;
    double shut;          // the close-up has shrunk away
    double ticked;        // the thumb shows the task's tick
    double closingSound;  // the close-up's
    double free;          // the panel gives out a tool again
};

class CheckupTaskEnd : public Checkup, public WithParamInterface<TaskEnd> {};

// The suite's name generator prints the parameter through this function, so a test is named after
// its tool alone. Test names must be unique, so a second row for the same tool would clash.
void PrintTo(const TaskEnd& end, std::ostream* out) {
    PrintTo(end.tool, out);
}

INSTANTIATE_TEST_SUITE_P(Checkup, CheckupTaskEnd,
                         Values(TaskEnd{Tool::Thermometer, 1.6, 1, kNever, 3},
                                TaskEnd{Tool::Injection, 0.6, 1.5, 2.56, 3.5},
                                TaskEnd{Tool::Pressure, 3.1, 4, kNever, 6},
                                TaskEnd{Tool::Saline, 0.6, 1, 0.5, 1.5}),
                         PrintToStringParamName());

TEST_P(CheckupTaskEnd, AfterTheResultTheCloseUpShutsTheTickPopsInAndThePanelOpensInTurn) {
    const TaskEnd& end = GetParam();
    openCloseUp(*this, end.tool);
    treat(*this, end.tool);
    // The burst comes 0.1 s after the result, so after 0.2 s it has been heard, and taking 0.1 s
    // off its time gives the result. The earliest moment in the table, 0.5 s, is still ahead.
    wait(2 * kBurstWait);
    const double result = lastHeard("particle 1.mp3") - kBurstWait;

    // Either side of each moment, everything due by then has come about and nothing else has.
    const Vec2 icon = centreOf(iconOf(Tool::Thermometer));
    // Each check compares a state with whether its time has passed, so the same function serves on
    // both sides of every moment. For the saline just after 0.6 s, the close-up must be gone while
    // the tick and the next tool are still to come.
    const auto expectWhatIsDue = [&] {
        const double since = time() - result;
        EXPECT_EQ(!sees(closeUpOf(end.tool)), since > end.shut)
            << "the close-up shuts " << end.shut << " s after the result; now " << since << " s";
        EXPECT_EQ(sees(kTick), since > end.ticked)
            << "the tick pops in " << end.ticked << " s after the result; now " << since << " s";
        // Pressing an icon is the only way to tell whether the panel is open. The finger is lifted
        // again at once, so the next probe starts with nothing in hand.
        down(icon);
        EXPECT_EQ(sees(inHand(Tool::Thermometer)), since > end.free)
            << "the panel gives out a tool " << end.free << " s after the result; now " << since << " s";
        up(icon);
    };
    auto moments = std::to_array({end.shut, end.ticked, end.free});
    // The clock only runs forwards, and the columns are not in order of time: the thermometer's
    // 1.6, 1 and 3 have to be visited as 1, 1.6 and 3.
    std::ranges::sort(moments);
    for (const double moment : moments) eitherSideOf(result + moment, expectWhatIsDue, expectWhatIsDue);

    // By when it was heard, since it may come within kMargin of the close-up's shrinking.
    if (end.closingSound == kNever) {
        EXPECT_EQ(timesHeard("pop up close.mp3"), 0);
    } else {
        EXPECT_EQ(timesHeard("pop up close.mp3"), 1);
        EXPECT_NEAR(lastHeard("pop up close.mp3") - result, end.closingSound, kMargin);
    }
}

// How long after its sound a needle is done, and the band-aid that must then lie on top.
struct NeedleWork {
    Tool tool;
    const char* sound;  // as the needle goes in
    double seconds;
    const char* bandAid;
};

class CheckupNeedleWork : public Checkup, public WithParamInterface<NeedleWork> {};

void PrintTo(const NeedleWork& work, std::ostream* out) {
    PrintTo(work.tool, out);
}

INSTANTIATE_TEST_SUITE_P(
    Checkup, CheckupNeedleWork,
    Values(NeedleWork{Tool::Injection, "injection.mp3", 2.5, "phase1_layer2Band-aid-on-hand.png"},
           NeedleWork{Tool::Saline, "Saline Time.mp3", 5, "phase1_layer4_bandaid-on-hand.png"}),
    PrintToStringParamName());

TEST_P(CheckupNeedleWork, TheBandAidComesOnlyWhenTheNeedleHasDoneItsWork) {
    const auto& [tool, sound, seconds, bandAid] = GetParam();
    openCloseUp(*this, tool);
    rubWithSwab(*this, tool);
    insertNeedle(*this, tool);
    // The saline's 5 s outlast its counter, which is empty after 2.875 s, so the band-aid must not
    // come as soon as the zero does.
    expectFrom(
        lastHeard(sound) + seconds, [&] { return isOnTop(bandAid); }, bandAid);
}

}  // namespace
}  // namespace checkup
