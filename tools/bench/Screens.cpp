// Whole frames of the game, each reached by playing, beside eight blended quads that fill the window.

#include "tools/bench/BareLoop.h"
#include "tools/bench/Case.h"
#include "tools/player/CheckupMoves.h"
#include "tools/player/EyeCareMoves.h"
#include "tools/player/Levels.h"
#include "tools/player/StudioMoves.h"
#include "tools/player/WoundCareMoves.h"
#include "tools/player/XrayMoves.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kLayers = 8;
constexpr Vec2 kCentre = replay::Headless::kDesignSize.centre();
// In points, to either side of where the finger was left.
constexpr float kSway = 10;

// Plays from launch to the screen. If it leaves a finger down, it returns where.
using Finger = std::optional<Vec2>;
using Way = std::function<Finger(Child&)>;

// Construction plays the whole way to the screen, so that the timed frames begin with it already
// reached.
class Screen final : public Contest {
public:
    Screen(std::string landmark, const Way& way) : landmark_(std::move(landmark)), finger_(way(child_)) {}

    void ours() override {
        if (finger_) {
            // The sway follows the child's clock, not the real one, so it does not depend on how
            // fast frames are drawn. One swing there and back takes 2π / 10, about 0.63 seconds.
            child_.move(*finger_ + Vec2{kSway * static_cast<float>(std::sin(10 * child_.time())), 0});
        } else {
            child_.frame();
        }
        child_.engine().draw();
    }

    void bare() override {
        // The centre's coordinates are also half the width and half the height, so each layer
        // reaches from edge to edge.
        for (int layer = 0; layer < kLayers; ++layer) loop_.add(kCentre, {kCentre.x, 0}, {0, kCentre.y});
        loop_.drawToWindow();
    }

    void check() override { child_.look(landmark_); }

private:
    // Members are built in this order: the way needs a finished child, and the loop makes GL
    // objects as soon as it is built. In reverse, the loop frees them before the child goes.
    Child child_{{.draw = true}};
    std::string landmark_;  // a picture that is in sight for as long as the screen is
    Finger finger_;
    // Half-transparent, so that all eight layers have to be blended; no colour exceeds the alpha
    // of 128, as premultiplied pixels require.
    BareLoop loop_{Image{768, 1024, std::vector(std::size_t{768} * 1024, Color{60, 40, 20, 128})}};
};

Finger home(Child& child) {
    child.wait(5);
    return {};
}

Finger levelSelect(Child& child) {
    child.goToLevelSelect();
    return {};
}

// Also the first leg of the ways into close-ups and studios, which therefore include its 3 seconds
// of waiting.
Finger level(Child& child, Card card) {
    child.openLevel(card);
    child.wait(3);
    return {};
}

Finger bloodPressure(Child& child) {
    level(child, Card::Checkup);
    checkup::openCloseUp(child, checkup::Tool::Pressure);
    return {};
}

// The wound is opened before the tool is grabbed, and the tool stays in hand. The finger returned
// is the one that puts it over the cream, and the timed frames sway around that spot.
Finger rubbingInOintment(Child& child) {
    constexpr auto kTask = woundcare::Task::Ointment;
    level(child, Card::WoundCare);
    woundcare::openWound(child, kTask);
    woundcare::grabRubbingTool(child, kTask);
    return woundcare::fingerFor(kTask, child.centreOf("P2_Tool4_Cream.png"));
}

Finger visionTest(Child& child) {
    level(child, Card::EyeCare);
    eyecare::open(child, eyecare::Tool::VisionTest);
    return {};
}

Finger bandages(Child& child) {
    level(child, Card::Xray);
    findBrokenBone(child);
    waitForBandages(child);
    return {};
}

// Returning a finger keeps the machine moving during the timed frames; an empty one would only let
// frames pass.
Finger scanning(Child& child) {
    level(child, Card::Xray);
    grabMachine(child);
    return fingerToShow({384, 600});
}

// The studio comes after a finished level, so this way plays the level through before it paints.
Finger paintedStudio(Child& child, Card card) {
    level(child, card);
    finishLevel(child, card);
    enterStudio(child);
    paintAllOver(child);
    return {};
}

Case screenCase(const std::string& name, const std::string& landmark, const Way& way) {
    // Captures copies, because the case outlives the arguments. Nothing is played until setUp is
    // called, and each call starts a new child from launch.
    return {"screen/" + name, [=] { return std::make_unique<Screen>(landmark, way); }};
}

}  // namespace

std::vector<Case> screenCases() {
    std::vector cases{
        screenCase("home", "MainScreen_play.png", home),
        screenCase("level-select", "Levelbg.png", levelSelect),
        // The heaviest close-up of each level.
        screenCase("checkup-pressure", checkup::closeUpOf(checkup::Tool::Pressure), bloodPressure),
        screenCase("woundcare-ointment", "P2_Tool4Tube.png", rubbingInOintment),
        screenCase("eyecare-vision-test", std::string(eyecare::kTrialFrame), visionTest),
        screenCase("xray-bandages", "Xray_Panel.png", bandages),
        screenCase("xray-scanning", "Xray_Body.png", scanning),
    };
    // Each card gives two cases, its level as opened and its studio painted all over. The card is
    // captured by value, since the loop variable is gone when the way runs.
    for (const Card card : kAllCards) {
        cases.push_back(
            screenCase(nameOf(card), "menu.png", [=](Child& child) { return level(child, card); }));
        cases.push_back(screenCase("studio-" + nameOf(card), std::string(kStudioBar),
                                   [=](Child& child) { return paintedStudio(child, card); }));
    }
    // Sorting by name makes the order independent of how the list was put together:
    // "screen/checkup-pressure" goes in after "screen/home" but comes out before it.
    std::ranges::sort(cases, {}, &Case::name);
    return cases;
}

}  // namespace bench
