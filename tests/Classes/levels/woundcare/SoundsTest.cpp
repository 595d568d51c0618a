#include "tests/Classes/levels/woundcare/WoundCareTest.h"

// Every line Santa says and every sound of the level, each brought about by the move that calls for it.
namespace woundcare {
namespace {

using namespace testing;

// All that Santa says in this level.
constexpr std::array kVoiceLines{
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
};

struct Cue {
    std::string_view name;                // of the moment
    std::function<void(Child&)> before;   // brings the level to just before it, and hears out what that says
    std::function<void(Child&)> move;     // what brings it about
    std::vector<std::string_view> heard;  // one of these follows; only these of Santa's lines
    bool isSpoken = true;                 // or a sound, beside which he may speak
    friend void PrintTo(const Cue& cue, std::ostream* out) { *out << cue.name; }
};

void hear(Child& child, const std::vector<std::string_view>& names) {
    child.waitUntil(oneOf(names), [&] { return child.timesHeard(names) > 0; });
}

// The greeting has begun as the level opens.
void asOpened(Child& /*child*/) {}

// A tool's own line is said only once, so it does not come again with the move.
std::function<void(Child&)> afterToolLine(
    Task task, const std::vector<std::string_view>& line,
    const std::function<void(Child&)>& then = [](Child&) {}) {
    return [=](Child& child) {
        press(child, toolOf(task));
        hear(child, line);
        then(child);
    };
}

constexpr auto kThornLine = "Remove the throwns.mp3";
constexpr auto kIceLine = "Use the ice cube on the wound.mp3";
constexpr auto kOintmentLine = "Apply some ointment here.mp3";
constexpr auto kSwabLine = "Clean the entire area with the swab.mp3";

void openFor(Child& child, Task task) {
    openWound(child, task);
}

const std::vector<Cue>& cues() {
    static const std::vector<Cue> all{
        {"LevelOpens",
         asOpened,
         [](Child& child) {
             press(child, "menu.png");
             child.openLevel(Card::WoundCare);
         },
         {kVoiceLines[0]}},
        {"ThornsPicked", asOpened, [](Child& child) { press(child, toolOf(Task::Thorns)); }, {kThornLine}},
        {"IcePicked", asOpened, [](Child& child) { press(child, toolOf(Task::Ice)); }, {kIceLine}},
        {"BandagesPicked",
         asOpened,
         [](Child& child) { press(child, toolOf(Task::Bandages)); },
         {"Apply the bandage on the wound.mp3", "Apply the bandage.mp3"}},
        {"OintmentPicked",
         asOpened,
         [](Child& child) { press(child, toolOf(Task::Ointment)); },
         {kOintmentLine}},
        {"SwabPicked", asOpened, [](Child& child) { press(child, toolOf(Task::Swab)); }, {kSwabLine}},
        {"ThornCloseUpOpens",
         afterToolLine(Task::Thorns, {kThornLine}),
         [](Child& child) { openFor(child, Task::Thorns); },
         {"Tap on the green button again and again.mp3", "Keep on taping on the green button.mp3"}},
        {"ThornTugged",
         afterToolLine(Task::Thorns, {kThornLine},
                       [](Child& child) {
                           openFor(child, Task::Thorns);
                           hear(child, {"Tap on the green button again and again.mp3",
                                        "Keep on taping on the green button.mp3"});
                       }),
         [](Child& child) { tugThorn(child, 1); },
         {"Aaauch be careful.mp3", "Aaauu.mp3", "Awwww.mp3", "Be careful.mp3"}},
        {"IceDone",
         afterToolLine(Task::Ice, {kIceLine}, [](Child& child) { openFor(child, Task::Ice); }),
         [](Child& child) { treatOpenWound(child, Task::Ice); },
         {"I am feeling much better.mp3"}},
        {"BandagesOpen",
         afterToolLine(Task::Bandages, {"Apply the bandage on the wound.mp3", "Apply the bandage.mp3"}),
         [](Child& child) { openFor(child, Task::Bandages); },
         {"Select the bandage you like.mp3", "Time to select the most colorful bandage for me.mp3"}},
        {"OintmentHalfWiped",
         afterToolLine(Task::Ointment, {kOintmentLine}, [](Child& child) { openFor(child, Task::Ointment); }),
         [](Child& child) { scribble(child, Task::Ointment, 0.5f); },
         {"I feel relax.mp3"}},
        {"OintmentDone",
         afterToolLine(Task::Ointment, {kOintmentLine},
                       [](Child& child) {
                           openFor(child, Task::Ointment);
                           scribble(child, Task::Ointment, 0.5f);
                           hear(child, {"I feel relax.mp3"});
                       }),
         [](Child& child) { treatOpenWound(child, Task::Ointment); },
         {"I feel good now.mp3"}},
        {"SwabCloseUpOpens",
         afterToolLine(Task::Swab, {kSwabLine}),
         [](Child& child) { openFor(child, Task::Swab); },
         {"Use that swab.mp3"}},
        {"Finale",
         [](Child& child) {
             for (const Task task : kTasks) {
                 if (task != Task::Ice) finishTask(child, task);
             }
             press(child, toolOf(Task::Ice));
             hear(child, {kIceLine});
         },
         [](Child& child) { treatWound(child, Task::Ice); },
         {"Thank you for your help my friend,Ho Ho Ho.mp3"}},

        {"ThornHit",
         asOpened,
         [](Child& child) { bringTool(child, Task::Thorns); },
         {"Thorns pick.mp3"},
         false},
        {"BandageTouchesACut",
         asOpened,
         [](Child& child) { bringTool(child, Task::Bandages); },
         {"Tape apply.mp3"},
         false},
        {"BandageSticks",
         [](Child& child) {
             openFor(child, Task::Bandages);
             hear(child, {"Tape apply.mp3"});
         },
         [](Child& child) { chooseBandage(child, Task::Bandages, 1); },
         {"Tape apply.mp3"},
         false},
        {"IceGrabbed",
         [](Child& child) { openFor(child, Task::Ice); },
         [](Child& child) { grabRubbingTool(child, Task::Ice); },
         {"Ice Rub.mp3"},
         false},
        {"OintmentGrabbed",
         [](Child& child) { openFor(child, Task::Ointment); },
         [](Child& child) { grabRubbingTool(child, Task::Ointment); },
         {"cream rub.mp3"},
         false},
        {"SwabGrabbed",
         [](Child& child) { openFor(child, Task::Swab); },
         [](Child& child) { grabRubbingTool(child, Task::Swab); },
         {"Cotton rub.mp3"},
         false},
        {"ThornPulled",
         [](Child& child) {
             openFor(child, Task::Thorns);
             tugThorn(child, 19);
         },
         [](Child& child) { tugThorn(child, 1); },
         {"particle 1.mp3"},
         false},
        {"TaskDone",
         [](Child& child) { openFor(child, Task::Ice); },
         [](Child& child) { treatOpenWound(child, Task::Ice); },
         {"Santa_Happy.mp3"},
         false},
        {"LevelDone",
         [](Child& child) {
             for (const Task task : kTasks) {
                 if (task != Task::Ice) finishTask(child, task);
             }
         },
         [](Child& child) { treatWound(child, Task::Ice); },
         {"particle.mp3"},
         false},
        {"StudioOpens",
         finishWoundCare,
         [](Child& child) { press(child, "next.png"); },
         {"Panel Exit.mp3"},
         false},
    };
    return all;
}

class WoundCareCue : public WoundCare, public WithParamInterface<Cue> {};

INSTANTIATE_TEST_SUITE_P(, WoundCareCue, ValuesIn(cues()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(WoundCareCue, BringsItsLineOrSoundAndNoLineOfAnotherMoment) {
    const Cue& cue = GetParam();
    cue.before(*this);
    const auto from = events.size();
    const long before = timesHeard(cue.heard);
    cue.move(*this);
    const std::string awaited = oneOf(cue.heard);
    waitUntil(awaited, [&] { return timesHeard(cue.heard) > before; });
    if (!cue.isSpoken) return;

    std::vector<std::string> othersSaid;
    for (const replay::Event& event : std::span(events).subspan(from)) {
        if (event.kind == replay::Event::Kind::Effect && std::ranges::count(kVoiceLines, event.subject) > 0 &&
            std::ranges::count(cue.heard, event.subject) == 0)
            othersSaid.push_back(event.subject);
    }
    EXPECT_THAT(othersSaid, IsEmpty()) << "said beside " << awaited;
}

}  // namespace
}  // namespace woundcare
