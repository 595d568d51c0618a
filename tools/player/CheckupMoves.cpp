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
constexpr std::string_view kNeedle = "phase1_Kanto.png";  // the gauge's
constexpr std::string_view kChecklist = "CHECKLIST.png";
constexpr std::string_view kSwollenCuff = "phase1_Band-roll1.png";
constexpr std::string_view kTapSound = "Tap Button.mp3";

constexpr auto kRequests =
    numbered<const char*>({"Could you check my temperature.mp3", "Give me an injection.mp3",
                           "Can you check my blood pressure.mp3", "Time to give me the Saline.mp3"});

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
int repeatUntil(const std::function<bool()>& condition, const std::function<void()>& step, const char* aim,
                int tries = 100) {
    for (int times = 0; times < tries; ++times, step()) {
        if (condition()) return times;
    }
    throw std::runtime_error(std::string("could not ") + aim);
}

}  // namespace

std::string iconOf(Tool tool) {
    return formatted("phase1_panelitem%d.png", static_cast<int>(tool));
}

std::string inHand(Tool tool) {
    return formatted("phase1_moveobject%d.png", static_cast<int>(tool));
}

std::string closeUpOf(Tool tool) {
    return kCloseUps[static_cast<int>(tool)];
}

std::string requestFor(Tool tool) {
    return kRequests[static_cast<int>(tool)];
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

void bringToSpot(Child& child, Tool tool, Vec2 finger) {
    const Vec2 target = inWindow(kFingerAtTarget[static_cast<int>(tool)]);
    child.slide(finger, target);
    child.up(target);
    waitUntilStill(child, closeUpOf(tool));
}

void openCloseUp(Child& child, Tool tool) {
    bringToSpot(child, tool, pickUp(child, tool));
}

// Santa's request keeps him quiet for a while after he has made it, and nothing marks when he may speak
// again. So the child times him: she lets the tool go and takes it up again until he has asked for it twice,
// which tells her how long the first asking kept him quiet, and then holds it as long.
Vec2 holdUntilSantaCanSpeak(Child& child, Tool tool) {
    const std::string request = requestFor(tool);
    const double since = child.time();
    const long before = child.timesHeard(request);
    Vec2 finger = pickUp(child, tool);
    repeatUntil([&] { return child.timesHeard(request) >= before + 2; },
                [&] {
                    child.up(finger);
                    finger = pickUp(child, tool);
                },
                "hear Santa ask twice for a tool");
    child.wait(child.lastHeard(request) - child.firstHeard(request, since));
    return finger;
}

void pumpUntilSantaSays(Child& child, std::initializer_list<std::string_view> lines) {
    const long before = child.timesHeard(lines);
    const engine::Rect rest = child.look(kNeedle).box;
    repeatUntil([&] { return child.timesHeard(lines) > before; },
                [&] {
                    child.tap(inWindow(kPump));
                    child.waitUntil("the gauge's needle to turn",
                                    [&] { return child.look(kNeedle).box != rest; });
                    child.waitUntil("the gauge's needle to fall back",
                                    [&] { return child.look(kNeedle).box == rest; });
                },
                ("hear " + oneOf(lines) + " at the pump").c_str());
}

void takeUpUntilSantaSays(Child& child, std::string_view picture,
                          std::initializer_list<std::string_view> lines) {
    const long before = child.timesHeard(lines);
    repeatUntil([&] { return child.timesHeard(lines) > before; },
                [&] {
                    child.tap(picture);
                    child.wait(0.25);
                },
                ("hear " + oneOf(lines) + " at a tap on " + std::string(picture)).c_str());
}

void rubUntilSantaSays(Child& child, Tool tool, std::initializer_list<std::string_view> lines) {
    const NeedlePictures pictures = picturesOf(tool);
    const Vec2 spot = child.centreOf(pictures.target) - Vec2{0, 48};
    const long before = child.timesHeard(lines);
    child.down(child.centreOf(pictures.swab));
    float sway = 15;
    repeatUntil(
        [&] {
            if (child.sees(pictures.needle))
                throw std::runtime_error("the arm was rubbed clean and Santa never said " + oneOf(lines));
            return child.timesHeard(lines) > before;
        },
        [&] {
            sway = -sway;
            child.move(spot + Vec2{sway, 0});
            child.wait(0.4);  // unhurried, so that he has time to speak before the arm is clean
        },
        "rub the arm");
    child.up(spot);
}

double readPressureUntilSantaSays(Child& child, std::initializer_list<std::string_view> lines) {
    const long before = child.timesHeard(lines);
    double reading = 0;
    repeatUntil([&] { return child.timesHeard(lines) > before; },
                [&] {
                    openCloseUp(child, Tool::Pressure);
                    // The cuff may still be swollen from a reading before, so the child watches for it to
                    // move, and squeezes the pump again before the needle can fall back.
                    bool hasMoved = false;
                    repeatUntil([&] { return hasMoved; },
                                [&] {
                                    const bool wasSwollen = child.sees(kSwollenCuff);
                                    child.tap(inWindow(kPump));
                                    for (int frames = 0; frames < 8 && !hasMoved; ++frames) {
                                        child.frame();
                                        hasMoved = child.sees(kSwollenCuff) != wasSwollen;
                                    }
                                },
                                "pump up the cuff");
                    child.down(inWindow(kPump));  // and held until the reading
                    child.waitUntil("a reading", [&] { return !child.textsInSight().empty(); });
                    reading = child.time() - 3 * Child::kFrame;
                    child.up(inWindow(kPump));
                    child.waitUntil("the blood-pressure close-up to shut",
                                    [&] { return !child.sees(closeUpOf(Tool::Pressure)); });
                },
                ("hear " + oneOf(lines) + " at a reading").c_str(), 5);
    return reading;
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

void treatMidway(Child& child, Tool tool) {
    if (tool == Tool::Pressure) {
        pumpUntilCuffSwells(child);
    } else if (tool != Tool::Thermometer) {
        rubWithSwab(child, tool);
        insertNeedle(child, tool);
    }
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
    child.waitUntil("the close-up to shut after its task", [&] { return !child.sees(closeUpOf(tool)); });
}

void shutChecklist(Child& child) {
    child.waitToSee(kChecklist);
    child.tapUntilHeard("Close-Button.png", kTapSound);
    child.waitUntil("the checklist to shut", [&] { return !child.sees(kChecklist); });
}

void waitUntilStill(Child& child, std::string_view picture) {
    std::optional<engine::Rect> last;
    child.waitUntil(std::string(picture) + " to stand still", [&] {
        if (!child.sees(picture)) {
            last.reset();
            return false;
        }
        const engine::Rect now = child.look(picture).box;
        const bool isStill = last == now;
        last = now;
        return isStill;
    });
}

}  // namespace checkup

void finishCheckup(Child& child) {
    for (const checkup::Tool tool : checkup::kAllTools) checkup::doTask(child, tool);
    checkup::shutChecklist(child);
    child.look("next.png");
}
