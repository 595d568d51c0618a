/*
 * Plays the wound-care level through a Child, by looking for pictures in the scene and touching
 * where they are. A Task's number picks the tool on the panel and the row of kPictures, and the
 * wounds are read from the scene tree whenever they are needed, so no progress is stored here. For
 * each wound, the tool is carried to it, the close-up is treated and its closing awaited before
 * the next is begun. Tugging and rubbing have a limit of tries, after which the moves throw.
 */
#include "tools/player/WoundCareMoves.h"

#include "Classes/toolkit/Numbered.h"

using namespace engine;

namespace woundcare {
namespace {

// What one task looks like: its wounds on the patient and, where a tool rubs, that tool and the
// wound in the close-up. Thorns and Bandages leave the last three fields at their defaults, since
// treatOpenWound rubs nothing for them.
struct Pictures {
    std::array<std::string_view, 3> wounds;
    std::string_view rubbingTool = {};
    std::string_view woundUnderLens = {};
    Vec2 tip = {};  // from the finger to the rubbing tool's working end, on screen
};

// The rows follow the order of Task, whose numbers index them: Ice is 2 and finds the row of
// P2_RedInjury1.png. A new task needs its row at the matching place.
constexpr auto kPictures = pellinwick::numbered<Pictures>({
    {{"P2_SpikeInjury.png"}},
    {{"P2_RedInjury1.png"}, "P2_Tool2IceCube.png", "P2_Tool2Scrtach.png", {0, 80}},
    {{"P2_CutInjury1.png", "P2_CutInjury2.png", "P2_CutInjury3.png"}},
    {{"P2_RedInjury2.png"}, "P2_Tool4Tube.png", "P2_Tool4_Cream.png", {130, 8}},
    {{"P2_CutInjury4.png", "P2_CutInjury5.png", "P2_CutInjury6.png"},
     "P2_Tool5Cotton.png",
     "P2_Tool5_Injury1.png",
     {0, 64}},
});

// Moves that aim a panel tool subtract this from the target: for a wound at (300, 500) the finger
// goes to (300, 444).
constexpr Vec2 kToolAboveFinger{0, 56};
constexpr std::string_view kClick = "Tap Button.mp3";
constexpr std::string_view kCloseButton = "Close-Button.png";
constexpr std::string_view kTapButton = "P2_TapButton.png";
constexpr int kMostTugs = 50;  // far more than any thorn takes
// Each stroke of a zigzag lies half of this below the last, so strokes that end on the same side
// are 40 points apart.
constexpr float kScribbleGap = 40;
constexpr int kMostScribbles = 5;

const Pictures& picturesOf(Task task) {
    return kPictures[static_cast<int>(task)];
}

// Any looping effect counts as rubbing. Its end is how scribble learns that the wound is finished.
bool isRubbing(const Child& child) {
    return child.loopingEffects() > 0;
}

// Each round is a whole zigzag with its own grab and release, since a single one may leave the
// wound unfinished.
void rubUntilDone(Child& child, Task task) {
    for (int round = 0; round < kMostScribbles; ++round) {
        if (scribble(child, task)) return;
    }
    throw std::runtime_error("scribbling does not finish the close-up");
}

}  // namespace

void press(Child& child, std::string_view name) {
    child.waitToSee(name);
    child.tapUntilHeard(name, kClick);
}

std::string toolOf(Task task) {
    return formatted("P2_PanelTool%d.png", static_cast<int>(task));
}

// The places come in drawing order, so the first one, which bringTool aims at, is the wound drawn
// first.
std::vector<Vec2> woundsLeft(Child& child, Task task) {
    std::vector<Vec2> places;
    for (const replay::Sight& sight : child.tree()) {
        // The marker of a treated wound has the same picture, all but transparent.
        if (sight.isShown && sight.opacity == 255 &&
            std::ranges::count(picturesOf(task).wounds, sight.name) > 0)
            places.push_back(sight.box.centre());
    }
    return places;
}

// Takes opacities from 1 to 254 where woundsLeft takes 255 alone, so no picture is ever in both
// lists.
std::vector<Vec2> woundsTreated(Child& child, Task task) {
    std::vector<Vec2> places;
    for (const replay::Sight& sight : child.tree()) {
        // Only the marker is left with the wound's picture, and it is not quite transparent any more.
        if (sight.isShown && sight.opacity > 0 && sight.opacity < 255 &&
            std::ranges::count(picturesOf(task).wounds, sight.name) > 0)
            places.push_back(sight.box.centre());
    }
    return places;
}

void holdToolOver(Child& child, Vec2 wound) {
    child.move(wound - kToolAboveFinger);
}

// Press and release are passed separately, so that the finger can lift and try again until the
// click is heard. Each press looks the icon up anew and keeps the place, which the release and the
// caller both need. On return the finger is still down.
Vec2 pickUp(Child& child, Task task) {
    const std::string icon = toolOf(task);
    Vec2 place;
    child.pressUntilHeard(
        icon, kClick,
        [&] {
            place = child.centreOf(icon);
            child.down(place);
        },
        [&] { child.up(place); });
    return place;
}

void bringTool(Child& child, Task task, const Child::Halfway& halfway) {
    const auto wounds = woundsLeft(child, task);
    // Thrown before the tool is taken, so that no finger is left held down.
    if (wounds.empty()) throw std::runtime_error(toolOf(task) + " has no wound left to treat");
    const Vec2 finger = pickUp(child, task);
    if (halfway) {
        child.move(Child::halfwayBetween(finger, wounds.front() - kToolAboveFinger));
        halfway();
    }
    holdToolOver(child, wounds.front());
    child.up(wounds.front() - kToolAboveFinger);
}

void openWound(Child& child, Task task) {
    openWound(child, task, {});
}

void openWound(Child& child, Task task, const Child::Halfway& halfway) {
    bringTool(child, task, halfway);
    child.waitToSee(kCloseButton);
}

bool isThornIn(Child& child) {
    return child.sees(kThornMark);
}

// The mark is looked for before each tap, so `taps` is only an upper limit and a thorn that is
// already out gets none.
void tugThorn(Child& child, int taps) {
    for (int tap = 0; tap < taps && isThornIn(child); ++tap) press(child, kTapButton);
}

Vec2 grabRubbingTool(Child& child, Task task, int finger) {
    const std::string_view image = picturesOf(task).rubbingTool;
    child.waitToSee(image);  // back under the lens after a stroke
    Vec2 tool;
    child.pressUntilHeard(
        image, kClick,
        [&] {
            tool = child.centreOf(image);
            child.down(tool, finger);
        },
        [&] { child.up(tool, finger); });
    return tool;
}

// Takes the tool's offset off the wanted point: for Ointment, whose offset is {130, 8}, a tip at
// (400, 600) needs the finger at (270, 592).
Vec2 fingerFor(Task task, Vec2 tip) {
    return tip - picturesOf(task).tip;
}

// Strokes run from edge to edge, the first one to the left, and go down 20 points at a time. A
// wound 100 points high gets up to six strokes at share 1 and three at share 0.5 (drops 0, 20 and
// 40). The loop must already sound when the grab returns, because silence is read as a finished
// wound.
bool scribble(Child& child, Task task, float share) {
    const Rect wound = child.look(picturesOf(task).woundUnderLens).box;
    Vec2 finger = grabRubbingTool(child, task);
    bool isRightwards = false;
    for (float drop = 0; drop <= share * wound.height() && isRubbing(child); drop += kScribbleGap / 2) {
        const Vec2 next = fingerFor(task, {isRightwards ? wound.right : wound.left, wound.top - drop});
        child.slide(std::exchange(finger, next), next);
        isRightwards = !isRightwards;
    }
    // Asked while the finger is still down, so that a sound which ends with the touch is not
    // mistaken for a finished wound.
    const bool isDone = !isRubbing(child);
    child.up(finger);
    return isDone;
}

void chooseBandage(Child& child, Task task, int design) {
    const std::string thumb =
        formatted(task == Task::Swab ? "P2_BandadePop%d.png" : "P3_PopUp_Thumb%d.png", design);
    press(child, thumb);
}

void treatOpenWound(Child& child, Task task, int design) {
    if (task == Task::Thorns) {
        tugThorn(child, kMostTugs);
        // tugThorn also returns when its taps are used up, so the mark has to be checked once
        // more.
        if (isThornIn(child)) throw std::runtime_error("the thorn does not come out");
    } else if (task != Task::Bandages) {
        rubUntilDone(child, task);
    }
    // Swab is the one task with two steps: it is rubbed above and gets its plaster here.
    if (task == Task::Swab || task == Task::Bandages) chooseBandage(child, task, design);
}

void waitForCloseUpToGo(Child& child) {
    // The finale's checklist may follow at once, with a close button of its own.
    child.waitUntil("the close-up and its popups to go",
                    [&] { return !child.sees(kCloseButton) || child.sees("CHECKLIST.png"); });
}

void treatWound(Child& child, Task task, int design) {
    openWound(child, task);
    treatOpenWound(child, task, design);
    waitForCloseUpToGo(child);
}

// The count is taken once, and each round then treats the first wound still left. Three wounds of
// Bandages, which is task 3, get designs 6, 5 and 4.
void finishTask(Child& child, Task task) {
    // A different design for each cut.
    for (auto left = std::ssize(woundsLeft(child, task)); left > 0; --left)
        treatWound(child, task, static_cast<int>(left) + static_cast<int>(task));
}

void closeOverlay(Child& child) {
    // Layers can lie over each other, so it is not enough to ask whether a close button is in
    // sight. With two of each picture counted after the press, the wait ends when both counts have
    // dropped to 1 or less.
    const auto counts = [&] {
        return std::pair{child.inSight(kCloseButton).size(), child.inSight("Complete_PopupBg.png").size()};
    };
    // Once the press is heard, the layer has not begun to close, and those before it have gone.
    press(child, kCloseButton);
    const auto before = counts();
    child.waitUntil("the layer closed to go", [&] {
        const auto now = counts();
        return now.first < before.first && now.second < before.second;
    });
}

}  // namespace woundcare

void finishWoundCare(Child& child) {
    using namespace woundcare;
    // At most a checklist over a close-up, and the plasters that follow a full bar.
    for (int layer = 0; layer < 3 && child.sees("Close-Button.png"); ++layer) closeOverlay(child);
    // Has to be read before the tasks are finished, as no wound is left afterwards. Only if there
    // was something to treat is the checklist sure to be awaited; otherwise it is closed just when
    // it is already in sight.
    bool isAnyLeft = false;
    for (const Task task : kTasks) isAnyLeft = isAnyLeft || !woundsLeft(child, task).empty();
    for (const Task task : kTasks) finishTask(child, task);
    // The finale's checklist opens a moment after the next button shows.
    child.look("next.png");
    if (isAnyLeft) child.waitToSee("CHECKLIST.png");
    if (child.sees("CHECKLIST.png")) closeOverlay(child);
}
