#include "tests/toddler/Rescue.h"

#include "tools/player/CheckupMoves.h"
#include "tools/player/EyeCareMoves.h"
#include "tools/player/Levels.h"
#include "tools/player/Sights.h"
#include "tools/player/StudioMoves.h"
#include "tools/player/WoundCareMoves.h"
#include "tools/player/XrayMoves.h"

namespace {

constexpr double kFinaleSeconds = 8;

bool isInStudio(Child& child) {
    return std::ranges::count(child.tree(), kStudioBar, &replay::Sight::name) > 0;
}

// The rows of the checklist count from 1.
bool isTicked(Child& child, int row) {
    for (const replay::Sight& sight : child.tree()) {
        if (sight.name == "Checklist_thumbRight.png" && --row == 0) return sight.isShown;
    }
    throw std::runtime_error("the checklist is too short");
}

// Finishing the level would put these right, but a child may not think of that.
void checkNothingIsLeftHanging(Child& child) {
    constexpr std::array kOnlyInHand{"phase1_moveobject", "phase1_Pump-2", "Withoutshadow", "Phase4_tool_",
                                     "Laset_useLaser"};
    for (const replay::Sight& sight : child.tree()) {
        for (const char* name : kOnlyInHand) {
            if (sight.name.find(name) != std::string::npos && child.sees(sight.name))
                throw std::runtime_error(sight.name + " is left hanging");
        }
    }
    if (!child.sees(eyecare::kTrialFrame)) child.look("menu.png");  // the vision test has its own way out
}

void shutChecklist(Child& child) {
    if (!child.sees("CHECKLIST.png")) return;
    // Two fingers can bring up a close-up with it, whose close button is drawn later.
    child.tap(child.inSight("Close-Button.png").front().box.centre());
    child.waitUntil(
        "the checklist to shut", [&] { return !child.sees("CHECKLIST.png"); }, 2.5);
}

void settle(Child& child) {
    child.wait(kFinaleSeconds);
    shutChecklist(child);
}

void carryOnCheckup(Child& child) {
    using namespace checkup;
    for (const Tool tool : kAllTools) {
        if (!child.sees(closeUpOf(tool))) continue;
        treat(child, tool);
        settle(child);
    }
    for (const Tool tool : kAllTools) {
        if (!isTicked(child, static_cast<int>(tool))) doTask(child, tool);
    }
}

void carryOnWoundCare(Child& child) {
    using namespace woundcare;
    constexpr std::array kSigns{"P2_TapButton.png", "P2_Tool2Scrtach.png", "P3_PopUp_Thumb1.png",
                                "P2_Tool4_Cream.png", "P2_Tool5_Injury1.png"};
    for (std::size_t index = 0; index < kTasks.size(); ++index) {
        if (!child.sees(kSigns[index])) continue;
        treatOpenWound(child, kTasks[index]);
        settle(child);
    }
    if (child.sees("P2_BandadePop1.png")) {
        chooseBandage(child, Task::Swab, 1);
        settle(child);
    }
    for (const Task task : kTasks) finishTask(child, task);
}

void carryOnEyeCare(Child& child) {
    using namespace eyecare;
    for (const Tool tool : kAllTools) {
        for (int steps = 0; isOpen(child, tool); ++steps) {
            if (steps == 3) throw std::runtime_error("the task never ends");
            if (tool == Tool::Drops) {
                squeezeDrop(child);
            } else if (tool == Tool::VisionTest) {
                findRightLens(child);
            } else {
                play(child, tool);
            }
            settle(child);
        }
    }
    // An instrument that was put down over a tall banner is out of sight until its close-up opens again.
    if (child.sees(kCloseButton)) child.tap(kCloseButton);
    for (const Tool tool : kAllTools) {
        if (!isTicked(child, 1 + static_cast<int>(tool))) doTask(child, tool);
    }
}

void carryOnXray(Child& child) {
    if (!child.sees("Xray_Panel.png")) findBrokenBone(child);
    waitForBandages(child);
    putOnBandage(child, 1);
}

}  // namespace

bool carryOn(Child& child) {
    const auto card = std::ranges::find(kAllCards, child.screensOpened().back(), screenOf);
    if (card == kAllCards.end() || isInStudio(child)) return false;

    // A close-up or popup on its way in or out, or about to go, is left to get there.
    sights::settled(child, {.spansWhatMoves = false});
    checkNothingIsLeftHanging(child);
    shutChecklist(child);
    switch (*card) {
        case Card::Checkup: carryOnCheckup(child); break;
        case Card::WoundCare: carryOnWoundCare(child); break;
        case Card::EyeCare: carryOnEyeCare(child); break;
        case Card::Xray: carryOnXray(child); break;
    }
    settle(child);
    enterStudio(child);
    return true;
}

void returnToLevelSelect(Child& child) {
    if (child.sees(kStudioBar)) chooseBrush(child, Pen::Chalk);
    if (isInStudio(child)) leaveStudio(child);
    if (child.sees("PopUp_Close.png")) child.tap("PopUp_Close.png");
    child.goToLevelSelect();
}
