/*
 * Ties the level's spoken lines and sound effects to the moves that bring them. Each cue has a
 * name, a lead that prepares the scene, the move itself and groups of sounds, where a group of
 * several names is met by any one of them. WoundCareCue runs the whole table and holds each moment
 * against kVoiceLines, so that lines belonging to other moments are noticed. WoundCareRandomLine
 * takes the four cues that consist of one group of alternatives and looks for each alternative
 * over several games. A lead must use up lines that would otherwise spill into its move.
 */
#include "tests/Classes/levels/woundcare/WoundCareTest.h"
#include "tests/play/Moments.h"

// Every line Santa says and every sound of the level, each brought about by the move that calls for it.
namespace woundcare {
namespace {

using namespace testing;

// All that Santa says in this level.
const std::vector<std::string_view> kVoiceLines{
    "There something wrong with my body,Can you examinate properly.mp3",
    "Remove the throwns.mp3",
    "Use the ice cube on the wound.mp3",
    "Apply the bandage on the wound.mp3",
    "Apply the bandage.mp3",
    "Apply some ointment here.mp3",
    "Clean the entire area with the swab.mp3",
    "Tap on the green button again and again.mp3",
    "Keep on taping on the green button.mp3",
    "Aaauch be careful.mp3",
    "Aaauu.mp3",
    "Awwww.mp3",
    "Be careful.mp3",
    "I am feeling much better.mp3",
    "Select the bandage you like.mp3",
    "Time to select the most colorful bandage for me.mp3",
    "I feel good now.mp3",
    "Use that swab.mp3",
    "Thank you for your help my friend,Ho Ho Ho.mp3",
    "I feel relax.mp3",
    "Santa_Happy.mp3",
    "Santa_laughing.mp3",
    "Santa_Lookaround.mp3",
};

// Waits for one of the lines, heard since launch.
void hear(Child& child, const std::vector<std::string_view>& names) {
    // A line said earlier satisfies this at once, so it cannot be used to wait for a second
    // saying.
    child.waitUntil(oneOf(names), [&] { return child.timesHeard(names) > 0; });
}

// The greeting has begun as the level opens.
void asOpened(Child& /*child*/) {}

// A tool's own line is said only once, so it does not come again with the move.
std::function<void(Child&)> afterToolLine(
    Task task, const std::vector<std::string_view>& line,
    const std::function<void(Child&)>& then = [](Child&) {}) {
    // Captures by value, because the returned function is kept in a cue long after the arguments
    // have gone. Picking the tool up and hearing its line first leaves the move with only the
    // sounds it brings itself.
    return [=](Child& child) {
        press(child, toolOf(task));
        hear(child, line);
        then(child);
    };
}

constexpr auto kGreeting = "There something wrong with my body,Can you examinate properly.mp3";
constexpr auto kThornLine = "Remove the throwns.mp3";
constexpr auto kIceLine = "Use the ice cube on the wound.mp3";
constexpr auto kOintmentLine = "Apply some ointment here.mp3";
constexpr auto kSwabLine = "Clean the entire area with the swab.mp3";
constexpr auto kHappy = "Santa_Happy.mp3";
constexpr auto kThanks = "Thank you for your help my friend,Ho Ho Ho.mp3";
// A list used as one group means that any one of its lines will do. A line that must come by
// itself is wrapped as a group of one, as in {kIceLine}.
const std::vector<std::string_view> kBandageLines{"Apply the bandage on the wound.mp3",
                                                  "Apply the bandage.mp3"};
const std::vector<std::string_view> kGreenButtonLines{"Tap on the green button again and again.mp3",
                                                      "Keep on taping on the green button.mp3"};
const std::vector<std::string_view> kOuches{"Aaauch be careful.mp3", "Aaauu.mp3", "Awwww.mp3",
                                            "Be careful.mp3"};
const std::vector<std::string_view> kChooseLines{"Select the bandage you like.mp3",
                                                 "Time to select the most colorful bandage for me.mp3"};

void openFor(Child& child, Task task) {
    openWound(child, task);
}

// This cue and the three after it are named because two suites use them. They copy the line lists
// above, and objects in one file are initialised from top to bottom, so they have to stay below
// those lists.
const Cue kBandagesPicked = cue("BandagesPicked", asOpened,
                                [](Child& child) { press(child, toolOf(Task::Bandages)); }, {kBandageLines});
const Cue kThornCloseUpOpens = cue("ThornCloseUpOpens", afterToolLine(Task::Thorns, {kThornLine}),
                                   [](Child& child) { openFor(child, Task::Thorns); }, {kGreenButtonLines});
// The lead waits for the green button line, so that it is over with before the tug and only the
// cry is left for the move.
const Cue kThornTugged = cue("ThornTugged",
                             afterToolLine(Task::Thorns, {kThornLine},
                                           [](Child& child) {
                                               openFor(child, Task::Thorns);
                                               hear(child, kGreenButtonLines);
                                           }),
                             [](Child& child) { tugThorn(child, 1); }, {kOuches});
const Cue kBandagesOpen = cue("BandagesOpen", afterToolLine(Task::Bandages, kBandageLines),
                              [](Child& child) { openFor(child, Task::Bandages); }, {kChooseLines});

// Built on the first call and kept for the whole run, so the instantiation can refer to it
// whenever the tests are registered.
const std::vector<Cue>& cues() {
    static const std::vector<Cue> all{
        cue("LevelOpens", asOpened,
            [](Child& child) {
                // The level is already open when a cue starts, so the greeting is brought about
                // afresh by leaving through the menu and opening the level again.
                press(child, "menu.png");
                child.openLevel(Card::WoundCare);
            },
            {{kGreeting}}),
        cue("ThornsPicked", asOpened, [](Child& child) { press(child, toolOf(Task::Thorns)); },
            {{kThornLine}}),
        cue("IcePicked", asOpened, [](Child& child) { press(child, toolOf(Task::Ice)); }, {{kIceLine}}),
        kBandagesPicked,
        cue("OintmentPicked", asOpened, [](Child& child) { press(child, toolOf(Task::Ointment)); },
            {{kOintmentLine}}),
        cue("SwabPicked", asOpened, [](Child& child) { press(child, toolOf(Task::Swab)); }, {{kSwabLine}}),
        kThornCloseUpOpens,
        kThornTugged,
        cue("IceDone", afterToolLine(Task::Ice, {kIceLine}, [](Child& child) { openFor(child, Task::Ice); }),
            [](Child& child) { treatOpenWound(child, Task::Ice); },
            {{"I am feeling much better.mp3"}, {kHappy}}),
        kBandagesOpen,
        cue("OintmentHalfWiped",
            afterToolLine(Task::Ointment, {kOintmentLine},
                          [](Child& child) { openFor(child, Task::Ointment); }),
            [](Child& child) { scribble(child, Task::Ointment, 0.5f); }, {{"I feel relax.mp3"}}),
        cue("OintmentDone",
            afterToolLine(Task::Ointment, {kOintmentLine},
                          [](Child& child) {
                              openFor(child, Task::Ointment);
                              // Wiping half in the lead gets the relaxed line said there. The rest
                              // of the treatment then brings only the closing line and the cheer.
                              scribble(child, Task::Ointment, 0.5f);
                              hear(child, {"I feel relax.mp3"});
                          }),
            [](Child& child) { treatOpenWound(child, Task::Ointment); }, {{"I feel good now.mp3"}, {kHappy}}),
        cue("SwabCloseUpOpens", afterToolLine(Task::Swab, {kSwabLine}),
            [](Child& child) { openFor(child, Task::Swab); }, {{"Use that swab.mp3"}}),
        cue(
            "Finale",
            [](Child& child) {
                // Ice is kept for last because its treatment completes the five tasks.
                for (const Task task : kTasks) {
                    if (task != Task::Ice) finishTask(child, task);
                }
                // treatWound picks the tool up and would set off the ice line, so that line is
                // used up here. The LevelDone row skips this step and therefore lists kIceLine
                // among the sounds of its move.
                press(child, toolOf(Task::Ice));
                hear(child, {kIceLine});
            },
            [](Child& child) { treatWound(child, Task::Ice); }, {{kThanks}, {kHappy}}),

        cue("ThornHit", asOpened, [](Child& child) { bringTool(child, Task::Thorns); },
            {{"Thorns pick.mp3"}, kGreenButtonLines}),
        cue("BandageTouchesACut", asOpened, [](Child& child) { bringTool(child, Task::Bandages); },
            {{"Tape apply.mp3"}, kChooseLines}),
        cue(
            "BandageSticks",
            [](Child& child) {
                openFor(child, Task::Bandages);
                // The tape sounds once as the bandage touches the cut. That first sound has to
                // fall in the lead, so that the one expected of the move is the bandage sticking.
                hear(child, {"Tape apply.mp3"});
            },
            [](Child& child) { chooseBandage(child, Task::Bandages, 1); }, {{"Tape apply.mp3"}}),
        cue(
            "IceGrabbed", [](Child& child) { openFor(child, Task::Ice); },
            [](Child& child) { grabRubbingTool(child, Task::Ice); }, {{"Ice Rub.mp3"}}),
        cue(
            "OintmentGrabbed", [](Child& child) { openFor(child, Task::Ointment); },
            [](Child& child) { grabRubbingTool(child, Task::Ointment); }, {{"cream rub.mp3"}}),
        cue(
            "SwabGrabbed", [](Child& child) { openFor(child, Task::Swab); },
            [](Child& child) { grabRubbingTool(child, Task::Swab); }, {{"Cotton rub.mp3"}}),
        cue(
            "ThornPulled",
            [](Child& child) {
                openFor(child, Task::Thorns);
                // A thorn comes out on its twentieth tug: 19 in the lead leave it in place, and
                // the single tug of the move pulls it.
                tugThorn(child, 19);
            },
            [](Child& child) { tugThorn(child, 1); }, {{"particle 1.mp3"}}),
        cue(
            "TaskDone", [](Child& child) { openFor(child, Task::Ice); },
            [](Child& child) { treatOpenWound(child, Task::Ice); },
            {{kHappy}, {"I am feeling much better.mp3"}}),
        cue(
            "LevelDone",
            [](Child& child) {
                for (const Task task : kTasks) {
                    if (task != Task::Ice) finishTask(child, task);
                }
            },
            [](Child& child) { treatWound(child, Task::Ice); },
            {{"particle.mp3"}, {kIceLine}, {kThanks}, {kHappy}}),
        cue("StudioOpens", finishWoundCare, [](Child& child) { press(child, "next.png"); },
            {{"Panel Exit.mp3"}}),
    };
    return all;
}

class WoundCareCue : public WoundCare, public WithParamInterface<Cue> {};

INSTANTIATE_TEST_SUITE_P(, WoundCareCue, ValuesIn(cues()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(WoundCareCue, BringsItsLinesAndSoundsAndNoLineOfAnotherMomentWhileItLastsAndJustAfter) {
    // The full list of lines is passed along with the cue, so a line the cue does not name can be
    // told from one it expects.
    expectHeardAtItsMoment(*this, GetParam(), kVoiceLines);
}

using WoundCareRandomLine = TestWithParam<Cue>;

// Just the cues with a choice between lines belong here; for a cue with fixed sounds one game
// already shows all there is.
INSTANTIATE_TEST_SUITE_P(, WoundCareRandomLine,
                         Values(kBandagesPicked, kThornCloseUpOpens, kThornTugged, kBandagesOpen),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(WoundCareRandomLine, IsEachOfItsLinesInSomeGame) {
    expectEachAlternativeHeard(
        [this](Child& child) {
            // This suite is a plain TestWithParam with no game of its own, so the level has to be
            // opened for the child that is handed in, before the lead runs.
            openWoundCare(child);
            const Cue& row = GetParam();
            return std::vector<Moment>{{std::string(row.name), row.lead(child), row.sounds}};
        },
        kVoiceLines);
}

}  // namespace
}  // namespace woundcare
