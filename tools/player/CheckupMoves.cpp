/*
 * Plays the checkup level by touch: takes a tool from the panel, slides it to its spot, works
 * through the close-up that opens and finally shuts the checklist. The moves keep no state between
 * them; what passes from one to the next is the place of a finger that is still down. Progress is
 * judged by the pictures in sight and the sounds heard, often through repeatUntil, which acts
 * again until a condition holds and throws if it does not. For the timed reading, askTwice
 * measures how long Santa keeps quiet, pumpShortOfTheZone uses that time up, and readPressure
 * follows with the pump still held.
 */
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
constexpr double kPumpSpringsBack = 3 * Child::kFrame;  // before it can be pressed again
constexpr std::string_view kTapSound = "Tap Button.mp3";

// Like the other numbered tables, this is read at the tool's own number, which starts at 1, so the
// entries have to stay in the order of Tool.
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

// Any tool but the injection gets the saline's pictures, so ask for these two alone.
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
    // The condition is checked before each step, so the result is 0 if it holds at once, and 3 if
    // it first holds after the third step.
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

std::string_view requestFor(Tool tool) {
    return kRequests[static_cast<int>(tool)];
}

// Returns with the finger still down on the icon; the caller has to slide or lift it. A press that
// did not take is lifted, and a quarter of a second passes before the next one.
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

// Expects the finger to be down at the given point already. The spot is given in design
// coordinates, so it goes through inWindow first.
void bringToSpot(Child& child, Tool tool, Vec2 finger, const Child::Halfway& halfway) {
    const Vec2 target = inWindow(kFingerAtTarget[static_cast<int>(tool)]);
    child.slide(finger, target, halfway);
    child.up(target);
    child.waitUntilStill(closeUpOf(tool));
}

void openCloseUp(Child& child, Tool tool, const Child::Halfway& halfway) {
    bringToSpot(child, tool, pickUp(child, tool), halfway);
}

void openCloseUp(Child& child, Tool tool) {
    openCloseUp(child, tool, {});
}

namespace {

// The same, which also tells when she last took it up without his asking.
Vec2 askFor(Child& child, Tool tool, double& unanswered) {
    const std::string_view request = requestFor(tool);
    // Counted before the tool is taken up, so that a request made during the very first try is not
    // missed.
    const long before = child.timesHeard(request);
    Vec2 finger = pickUp(child, tool);
    repeatUntil([&] { return child.timesHeard(request) > before; },
                [&] {
                    // Noted just before the tool is let go: it has been in hand up to now without
                    // a new request, so Santa was still quiet at this moment.
                    unanswered = child.time();
                    child.up(finger);
                    finger = pickUp(child, tool);
                },
                ("hear Santa ask for " + iconOf(tool)).c_str(), 1000);
    return finger;
}

}  // namespace

Vec2 askFor(Child& child, Tool tool) {
    double unanswered = 0;
    return askFor(child, tool, unanswered);
}

Asked askTwice(Child& child, Tool tool) {
    // The finger is lifted after the first asking, or the tool could not be taken up for the
    // second.
    child.up(askFor(child, tool));
    const double first = child.lastHeard(requestFor(tool));
    // Starts at the first asking, so that the lower bound is 0 if the very next try is answered.
    // Otherwise, with a first asking at 10 s, the last unanswered try at 13.5 s and the second
    // asking at 13.8 s, the quiet lasts between 3.5 and 3.8 seconds.
    double unanswered = first;
    const Vec2 finger = askFor(child, tool, unanswered);
    const double second = child.lastHeard(requestFor(tool));
    return {
        .finger = finger, .at = second, .quietAtLeast = unanswered - first, .quietAtMost = second - first};
}

Vec2 holdUntilSantaCanSpeak(Child& child, Tool tool) {
    const Asked asked = askTwice(child, tool);
    // Waits for the upper bound, counted from the second asking: with the numbers in askTwice,
    // until 13.8 + 3.8 = 17.6 s. What has passed since the asking is taken off.
    child.wait(asked.at + asked.quietAtMost - child.time());
    return asked.finger;
}

void pumpUntilSantaSays(Child& child, std::initializer_list<std::string_view> lines) {
    const long before = child.timesHeard(lines);
    // The box at rest tells later whether the needle has turned, so it has to be read before the
    // first press.
    const engine::Rect rest = child.look(kNeedle).box;
    repeatUntil([&] { return child.timesHeard(lines) > before; },
                [&] {
                    child.tap(inWindow(kPump));
                    // Waiting for the turn comes first. Right after the tap the needle may still
                    // be at rest, and the wait for its fall would then end at once.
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
    // The finger rubs 48 points below the target's centre. The place is worked out before the swab
    // is taken up.
    const Vec2 spot = child.centreOf(pictures.target) - Vec2{0, 48};
    const long before = child.timesHeard(lines);
    child.down(child.centreOf(pictures.swab));
    float sway = 15;
    repeatUntil(
        [&] {
            // The needle comes into sight when the arm is clean. More rubbing would not bring the
            // line then, so this fails at once instead of using up the tries.
            if (child.sees(pictures.needle))
                throw std::runtime_error("the arm was rubbed clean and Santa never said " + oneOf(lines));
            return child.timesHeard(lines) > before;
        },
        [&] {
            // Flipped before each move, so the finger goes to 15 points left of the spot, then 15
            // right, and so on.
            sway = -sway;
            child.move(spot + Vec2{sway, 0});
            child.wait(0.4);  // unhurried, so that he has time to speak before the arm is clean
        },
        "rub the arm");
    child.up(spot);
}

// The count includes the pump at which the cuff was seen to swell; pumpShortOfTheZone takes it as
// pumpsToSwell.
int learnThePump(Child& child) {
    openCloseUp(child, Tool::Pressure);
    const engine::Rect rest = child.look(kNeedle).box;
    const int pumps = pumpUntilCuffSwells(child);
    child.waitUntil("the gauge's needle to fall back", [&] { return child.look(kNeedle).box == rest; });
    tapCloseUpButton(child);
    child.waitUntil("the blood-pressure close-up to shut",
                    [&] { return !child.sees(closeUpOf(Tool::Pressure)); });
    return pumps;
}

void pumpShortOfTheZone(Child& child, const Asked& asked, int pumpsToSwell) {
    bringToSpot(child, Tool::Pressure, asked.finger);
    // One pump fewer than it takes, since the press that is held below makes up the number: for 6,
    // five pumps and then the held one.
    for (int pump = 1; pump < pumpsToSwell; ++pump) pumpOnce(child);
    child.down(inWindow(kPump));
    // The press that follows the needle into the zone has to come while he is still quiet.
    const double lastMoment = asked.at + asked.quietAtLeast - kPumpSpringsBack - 2 * Child::kFrame;
    // The moment lies five frames before the end of the shortest possible quiet: three for the
    // pump to spring back and two to spare. If it has passed already, the wait below would be
    // negative and the reading could come too late.
    if (child.time() > lastMoment)
        throw std::runtime_error("Santa could speak again before the cuff was nearly pumped up");
    child.wait(lastMoment - child.time());
}

// Follows pumpShortOfTheZone, which leaves the pump held down. It has to be let go and spring back
// before the next press counts.
void readPressure(Child& child) {
    child.up(inWindow(kPump));
    child.wait(kPumpSpringsBack);
    holdPumpUntilReading(child);
}

void holdPumpUntilReading(Child& child) {
    child.down(inWindow(kPump));
    // Any text in sight is taken for the reading, so none may be showing when this starts.
    child.waitUntil("a reading", [&] { return !child.textsInSight().empty(); });
    child.up(inWindow(kPump));
}

void rubWithSwab(Child& child, Tool tool) {
    const NeedlePictures pictures = picturesOf(tool);
    const Vec2 spot = child.centreOf(pictures.target) - Vec2{0, 48};
    child.down(child.centreOf(pictures.swab));
    float sway = 15;
    // The needle's picture is the sign that the arm is clean; if it is in sight already, the swab
    // is just taken up and put down.
    repeatUntil([&] { return child.sees(pictures.needle); },
                [&] {
                    sway = -sway;
                    child.move(spot + Vec2{sway, 0});
                    child.wait(0.2);
                },
                "rub the arm clean");
    child.up(spot);
}

void insertNeedle(Child& child, Tool tool, const Child::Halfway& halfway) {
    child.drag(child.centreOf(picturesOf(tool).needle), inWindow(kFingerAtVein), halfway);
}

void applyBandAid(Child& child, Tool tool, const Child::Halfway& halfway) {
    const NeedlePictures pictures = picturesOf(tool);
    child.waitToSee(pictures.bandAid);
    child.drag(child.centreOf(pictures.bandAid), child.centreOf(pictures.outline) - Vec2{0, 64}, halfway);
    // The result is not used: look throws if the picture is missing, which makes this the check
    // that the band-aid has stuck.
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
        // Looked at straight after the tap and remembered, because repeatUntil asks again only
        // after the wait, when the swelling could have gone down.
        hasSwollen = child.sees("phase1_Band-roll1.png");
        child.wait(0.1);
    };
    // Includes the pump that swelled the cuff: if the sixth tap does it, this is 6.
    return repeatUntil([&] { return hasSwollen; }, pumpAndWatch, "pump up the cuff");
}

void tapCloseUpButton(Child& child) {
    child.tap(inWindow({630, 828}));
}

// The thermometer matches neither branch and is left alone.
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
        // A step whose picture is not in sight is skipped, so this can also finish a close-up that
        // treatMidway has begun.
        if (child.sees(picturesOf(tool).swab)) rubWithSwab(child, tool);
        if (child.sees(picturesOf(tool).needle)) insertNeedle(child, tool);
        applyBandAid(child, tool);
    }
}

void doTask(Child& child, Tool tool) {
    openCloseUp(child, tool);
    treat(child, tool);
    // Waiting until the close-up is gone keeps the next tool's pick-up from starting under it.
    child.waitUntil("the close-up to shut after its task", [&] { return !child.sees(closeUpOf(tool)); });
}

void shutChecklist(Child& child) {
    child.waitToSee(kChecklist);
    child.tapUntilHeard("Close-Button.png", kTapSound);
    child.waitUntil("the checklist to shut", [&] { return !child.sees(kChecklist); });
}

}  // namespace checkup

void finishCheckup(Child& child) {
    for (const checkup::Tool tool : checkup::kAllTools) checkup::doTask(child, tool);
    checkup::shutChecklist(child);
    // Throws if the next button is not in sight once the checklist has shut.
    child.look("next.png");
}
