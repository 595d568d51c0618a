#include "tools/player/WoundCareMoves.h"

#include "Classes/toolkit/Numbered.h"

using namespace engine;

namespace woundcare {
namespace {

struct Pictures {
    std::array<std::string_view, 3> wounds;
    std::string_view rubbingTool = {};
    std::string_view woundUnderLens = {};
    Vec2 tip = {};  // from the finger to the rubbing tool's working end, on screen
};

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

constexpr Vec2 kToolAboveFinger{0, 56};
constexpr float kScribbleGap = 40;
constexpr int kMostScribbles = 5;

const Pictures& picturesOf(Task task) {
    return kPictures[static_cast<int>(task)];
}

bool isRubbing(const Child& child) {
    return child.loopingEffects() > 0;
}

void rubUntilDone(Child& child, Task task) {
    for (int round = 0; round < kMostScribbles; ++round) {
        if (scribble(child, task)) return;
        child.wait(0.15);
    }
    throw std::runtime_error("scribbling does not finish the close-up");
}

}  // namespace

std::string toolOf(Task task) {
    return formatted("P2_PanelTool%d.png", static_cast<int>(task));
}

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

void bringTool(Child& child, Task task) {
    const Vec2 wound = woundsLeft(child, task).at(0);
    child.down(child.centreOf(toolOf(task)));
    holdToolOver(child, wound);
    child.up(wound - kToolAboveFinger);
}

void openWound(Child& child, Task task) {
    bringTool(child, task);
    child.wait(1.5);
    child.look("Close-Button.png");
}

void tugThorn(Child& child, int taps) {
    const Vec2 button = child.centreOf("P2_TapButton.png");
    for (int tap = 0; tap < taps; ++tap) {
        if (tap > 0) child.wait(0.4);
        child.tap(button);
    }
}

Vec2 grabRubbingTool(Child& child, Task task, int finger) {
    const Vec2 tool = child.centreOf(picturesOf(task).rubbingTool);
    child.down(tool, finger);
    return tool;
}

Vec2 fingerFor(Task task, Vec2 tip) {
    return tip - picturesOf(task).tip;
}

bool scribble(Child& child, Task task, float share) {
    const Rect wound = child.look(picturesOf(task).woundUnderLens).box;
    Vec2 finger = grabRubbingTool(child, task);
    bool isRightwards = false;
    for (float drop = 0; drop <= share * wound.height() && isRubbing(child); drop += kScribbleGap / 2) {
        const Vec2 next = fingerFor(task, {isRightwards ? wound.right : wound.left, wound.top - drop});
        child.slide(std::exchange(finger, next), next);
        isRightwards = !isRightwards;
    }
    const bool isDone = !isRubbing(child);
    child.up(finger);
    return isDone;
}

void chooseBandage(Child& child, Task task, int design) {
    child.tap(formatted(task == Task::Swab ? "P2_BandadePop%d.png" : "P3_PopUp_Thumb%d.png", design));
}

void treatOpenWound(Child& child, Task task, int design) {
    if (task == Task::Thorns) {
        tugThorn(child, 20);
    } else if (task != Task::Bandages) {
        rubUntilDone(child, task);
    }
    if (task == Task::Swab) child.wait(2.2);
    if (task == Task::Swab || task == Task::Bandages) chooseBandage(child, task, design);
}

void treatWound(Child& child, Task task, int design) {
    openWound(child, task);
    treatOpenWound(child, task, design);
    child.wait(2.4);
}

void finishTask(Child& child, Task task) {
    // A different design for each cut.
    for (auto left = std::ssize(woundsLeft(child, task)); left > 0; --left)
        treatWound(child, task, static_cast<int>(left) + static_cast<int>(task));
}

void closeOverlay(Child& child) {
    child.tap("Close-Button.png");
    child.wait(2.4);
}

}  // namespace woundcare

void finishWoundCare(Child& child) {
    using namespace woundcare;
    // At most a checklist over a close-up, and the plasters that follow a full bar.
    for (int layer = 0; layer < 3 && child.sees("Close-Button.png"); ++layer) closeOverlay(child);
    for (const Task task : kTasks) finishTask(child, task);
    child.wait(1);
    if (child.sees("CHECKLIST.png")) closeOverlay(child);
    child.look("next.png");
}
