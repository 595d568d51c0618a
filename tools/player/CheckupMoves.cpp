#include "tools/player/CheckupMoves.h"

#include "Classes/toolkit/Numbered.h"

using namespace engine;
using pellinwick::numbered;

namespace checkup {
namespace {

// Where the finger is when a tool's working end is on its spot.
constexpr auto kFingerAtTarget = numbered<Vec2>({{501, 566}, {655, 267}, {226, 358}, {209, 26}});
constexpr Vec2 kFingerAtVein{333, 324};
constexpr Vec2 kPump{570, 438};

constexpr auto kCloseUps =
    numbered<const char*>({"phase1_layer1_Santa-face.png", "phase1_layer2_Santa-Hand.png", "phase1_Hand.png",
                           "phase1_layer4_hand_R.png"});

struct NeedlePictures {
    const char* swab;
    const char* target;
    const char* needle;
    const char* bandAid;
    const char* outline;
    const char* applied;
};

NeedlePictures picturesOf(Tool tool) {
    if (tool == Tool::Injection) {
        return {"phase1_layer2_Cotton.png",       "phase1_layer2_Target-mark.png",
                "phase1_layer2_injector_1.png",   "phase1_layer2Band-aid-on-hand.png",
                "phase1_layer2Band-aid-Hint.png", "phase1_layer2Band-aid-use.png"};
    }
    return {"phase1_layer4_Cotton.png",
            "phase1_layer4_Target.png",
            "phase1_layer4_Blood-Bottle-Needle-on-use.png",
            "phase1_layer4_bandaid-on-hand.png",
            "phase1_layer4_Bandaid-hint.png",
            "phase1_layer4Bandaid-on-use.png"};
}

// Does the step, which must take time, until the condition holds, and returns how often.
int repeatUntil(const std::function<bool()>& condition, const std::function<void()>& step, const char* aim) {
    for (int times = 0; times < 100; ++times, step()) {
        if (condition()) return times;
    }
    throw std::runtime_error(std::string("could not ") + aim);
}

}  // namespace

Vec2 inWindow(Vec2 point) {
    return {point.x, 512 + 0.8f * (point.y - 512)};
}

std::string iconOf(Tool tool) {
    return formatted("phase1_panelitem%d.png", static_cast<int>(tool));
}

std::string inHand(Tool tool) {
    return formatted("phase1_moveobject%d.png", static_cast<int>(tool));
}

std::string closeUpOf(Tool tool) {
    return kCloseUps[static_cast<int>(tool)];
}

Vec2 pickUp(Child& child, Tool tool) {
    const Vec2 icon = child.centreOf(iconOf(tool));
    child.down(icon);
    repeatUntil([&] { return child.sees(inHand(tool)); },
                [&] {
                    child.up(icon);
                    child.wait(0.25);
                    child.down(icon);
                },
                "pick up a tool");
    return icon;
}

void openCloseUp(Child& child, Tool tool) {
    const Vec2 target = inWindow(kFingerAtTarget[static_cast<int>(tool)]);
    child.slide(pickUp(child, tool), target);
    child.up(target);
    child.wait(0.25);
    child.look(closeUpOf(tool));
}

void rubWithSwab(Child& child, Tool tool) {
    const NeedlePictures pictures = picturesOf(tool);
    const Vec2 spot = child.centreOf(pictures.target) - Vec2{0, 48};
    child.down(child.centreOf(pictures.swab));
    float sway = 15;
    repeatUntil([&] { return child.sees(pictures.needle); },
                [&] {
                    sway = -sway;
                    child.move(spot + Vec2{sway, 0});
                    child.wait(0.2);
                },
                "rub the arm clean");
    child.up(spot);
}

void insertNeedle(Child& child, Tool tool) {
    child.drag(child.centreOf(picturesOf(tool).needle), inWindow(kFingerAtVein));
}

void applyBandAid(Child& child, Tool tool) {
    const NeedlePictures pictures = picturesOf(tool);
    child.waitToSee(pictures.bandAid);
    child.drag(child.centreOf(pictures.bandAid), child.centreOf(pictures.outline) - Vec2{0, 64});
    child.look(pictures.applied);
}

void pumpOnce(Child& child) {
    child.tap(inWindow(kPump));
    child.wait(0.1);
}

int pumpUntilCuffSwells(Child& child) {
    bool hasSwollen = false;
    const auto pumpAndWatch = [&] {
        child.tap(inWindow(kPump));
        hasSwollen = child.sees("phase1_Band-roll1.png");
        child.wait(0.1);
    };
    return repeatUntil([&] { return hasSwollen; }, pumpAndWatch, "pump up the cuff");
}

void treat(Child& child, Tool tool) {
    if (tool == Tool::Thermometer) {
        child.waitToSee("phase1_layer1_Thermometer-light.png");
    } else if (tool == Tool::Pressure) {
        repeatUntil([&] { return !child.textsInSight().empty(); }, [&] { pumpOnce(child); }, "get a reading");
    } else {
        if (child.sees(picturesOf(tool).swab)) rubWithSwab(child, tool);
        if (child.sees(picturesOf(tool).needle)) insertNeedle(child, tool);
        applyBandAid(child, tool);
    }
}

void doTask(Child& child, Tool tool) {
    openCloseUp(child, tool);
    treat(child, tool);
    repeatUntil([&] { return !child.sees(closeUpOf(tool)); }, [&] { child.wait(0.1); }, "finish a task");
}

void shutChecklist(Child& child) {
    child.waitToSee("CHECKLIST.png");
    child.wait(0.6);
    repeatUntil([&] { return !child.sees("CHECKLIST.png"); },
                [&] {
                    child.tap("Close-Button.png");
                    child.wait(0.8);
                },
                "shut the checklist");
}

}  // namespace checkup

void finishCheckup(Child& child) {
    for (const checkup::Tool tool : checkup::kAllTools) checkup::doTask(child, tool);
    checkup::shutChecklist(child);
    child.look("next.png");
}
