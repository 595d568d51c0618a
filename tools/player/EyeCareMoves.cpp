#include "tools/player/EyeCareMoves.h"

#include "engine/input/EventDispatcher.h"

using namespace engine;

namespace eyecare {
namespace {

struct ToolPictures {
    std::string_view icon;
    std::string_view task;  // in sight only while the task is open
};

constexpr std::array<ToolPictures, 5> kPictures{{
    {"Phase4_Magnifying-Glass-on-panel.png", kGlass},
    {"Phase4_Eye-Lance-on-panel.png", "Phase5_eye_Pad.png"},
    {"Phase4_Pipelatte-on-panel.png", "Phase4_Drop_Rubber1.png"},
    {"Phase4_Laser-on-Panel.png", kGun},
    {"Phase4_Glass-Check-on-panel.png", kTrialFrame},
}};

constexpr Vec2 kFace{400, 560};

const ToolPictures& picturesOf(Tool tool) {
    return kPictures.at(static_cast<std::size_t>(tool));
}

// Every task ends with a pause, and nothing else interrupts a finger.
bool isPaused() {
    return !dispatcher().isEnabled();
}

// Burnt by the laser, or seen through the glass: the germs under the glass do not look any different, but
// they are no longer counted.
bool isFound(Child& child, int number) {
    const auto sights = child.inSight(germ(number));
    return sights.empty() || sights.back().opacity != 255;
}

// Each germ in turn is held under the working end until it is found: the glass finds one a moment after
// another. The last germ under the glass is not counted, but ends the task.
void visitGerms(Child& child, std::string_view instrument, Vec2 workingEnd) {
    Vec2 finger = grab(child, instrument);
    for (int visit = 0; !isPaused(); ++visit) {
        if (visit == 40) throw std::runtime_error("the germs never run out");
        const int number = 1 + visit % 10;
        child.waitUntil(
            germ(number) + " to be found",
            [&] {
                finger = aimAtGerm(child, number, workingEnd);
                return isPaused() || isFound(child, number);
            },
            5);
    }
    child.up(finger);
}

}  // namespace

std::string_view iconOf(Tool tool) {
    return picturesOf(tool).icon;
}

std::string germ(int number) {
    return formatted("Phase4_dirt_%d.png", number);
}

std::string testLens(int number) {
    return formatted("Phase4_numberCheck_%d.png", number);
}

bool isOpen(Child& child, Tool tool) {
    return child.sees(picturesOf(tool).task);
}

void waitForInput(Child& child) {
    child.waitUntil("the level to take touches again", [] { return !isPaused(); });
}

Vec2 pickUp(Child& child, Tool tool) {
    return grab(child, iconOf(tool));
}

Vec2 grab(Child& child, std::string_view instrument) {
    waitForInput(child);
    const Vec2 finger = child.centreOf(instrument);
    child.down(finger);
    return finger;
}

// A germ that has been burnt is no longer aimed at. The finger stays on the screen.
Vec2 aimAtGerm(Child& child, int number, Vec2 workingEnd) {
    const auto sights = child.inSight(germ(number));
    Vec2 finger = (sights.empty() ? kFace : sights.back().box.centre()) - workingEnd;
    finger.x = std::min(finger.x, 760.0f);
    child.move(finger);
    return finger;
}

void open(Child& child, Tool tool) {
    open(child, tool, {});
}

void open(Child& child, Tool tool, const Child::Halfway& halfway) {
    child.slide(pickUp(child, tool), kFace, halfway);
    child.up(kFace);
    waitForInput(child);
    // The lens colours come without a pause: they are ready once they have stopped growing.
    child.waitUntilStill(picturesOf(tool).task);
}

void squeezeDrop(Child& child) {
    child.up(grab(child, picturesOf(Tool::Drops).task));
}

void chooseColour(Child& child, int colour) {
    child.up(grab(child, formatted("Phase5_eyeBall%d.png", colour)));
}

bool tryLens(Child& child, int lens) {
    const Vec2 from = grab(child, testLens(lens));
    const Vec2 frame = child.centreOf(kTrialFrame);
    child.slide(from, frame);
    child.up(frame);
    return child.sees(kSharpChart);
}

void findRightLens(Child& child) {
    for (int lens = 1; lens <= 6; ++lens) {
        if (tryLens(child, lens)) return;
    }
    throw std::runtime_error("no lens makes the chart sharp");
}

void play(Child& child, Tool tool) {
    switch (tool) {
        case Tool::Magnifier: visitGerms(child, kGlass, kGlassLens); break;
        case Tool::LensColour: chooseColour(child, 7); break;
        case Tool::Drops:
            for (int drop = 0; drop < 3; ++drop) squeezeDrop(child);
            break;
        case Tool::Laser: visitGerms(child, kGun, kSpark); break;
        case Tool::VisionTest:
            for (int eye = 0; eye < 2; ++eye) findRightLens(child);
            break;
    }
}

void doTask(Child& child, Tool tool) {
    open(child, tool);
    play(child, tool);
}

void watchFinale(Child& child) {
    child.waitToSee(kChecklist);
    child.up(grab(child, "Close-Button.png"));
    waitForChecklistToShut(child);
    child.look("next.png");
}

void waitForChecklistToShut(Child& child) {
    child.waitUntil("the checklist to shut", [&] { return !child.sees(kChecklist); });
}

}  // namespace eyecare

void finishEyeCare(Child& child) {
    for (const eyecare::Tool tool : eyecare::kAllTools) eyecare::doTask(child, tool);
    eyecare::watchFinale(child);
}
