/*
 * Lays out the tool panel and carries a tool from there to the patient and back. pickTool() swaps
 * an icon for its larger drag picture, dragHeldTool() moves that with the finger and opens the
 * task once it touches the target, and ToolEnd() handles a release before then. currentTool links
 * the steps: it is set at the pick, indexes the table and both sprite lists during the drag, and
 * is cleared by sendToolHome().
 */
#include "Classes/levels/eyecare/Phase4.h"

namespace pellinwick {
namespace {

struct Tool {
    std::string_view icon;
    Vec2 home;
    std::string_view dragImage;
    Vec2 dragAnchor;
    float lift;  // above the finger
    std::string_view firstPickLine;
};

// The order is that of the tool constants, kMagnifier first and kVisionTest last, since a tool's
// number is its index here.
constexpr auto kPanelTools = numbered<Tool>({
    {"Phase4_Magnifying-Glass-on-panel.png",
     {108, 89},
     "Phase4_tool_5.png",
     {0.7f, 0.3f},
     50,
     "Use the magnifying glass.mp3"},
    {"Phase4_Eye-Lance-on-panel.png",
     {249, 110},
     "Phase4_tool_1.png",
     {0.5f, 0},
     100,
     "Select the right lence for me.mp3"},
    {"Phase4_Pipelatte-on-panel.png",
     {397, 97},
     "Phase4_tool_3.png",
     {1, 0},
     50,
     "I think i need eye drops.mp3"},
    {"Phase4_Laser-on-Panel.png", {548, 96}, "Phase4_tool_4.png", {1, 0}, 50, "Be very careful.mp3"},
    {"Phase4_Glass-Check-on-panel.png",
     {681, 86},
     "Phase4_tool_2.png",
     {0.5f, 0},
     80,
     "It's time to check my vision.mp3"},
});

constexpr float kFlightHome = 0.3f;

}  // namespace

std::string_view Phase4::iconOf(int tool) {
    return kPanelTools[tool].icon;
}

// The tool panel and the lens tray are the same counter, so that one covers the other exactly.
void Phase4::placeAsCounter(Layer* layer) {
    layer->setPosition({0, -100});
    layer->setScaleY(0.8f);
    createSprite(layer, "Phase4_Panel.png", design(377, 90));
}

void Phase4::decorateCounter(Layer* layer) {
    createSprite(layer, "Phase4_Left-Grass.png", design(120, 72));
    createSprite(layer, "Phase4_Glass.png", design(643, 74));
}

void Phase4::createToolPanel() {
    toolPanel = addChild(make<Layer>());
    placeAsCounter(toolPanel);
    for (int tool = 1; tool <= kToolCount; ++tool)
        panelTool[tool] = createSprite(toolPanel, kPanelTools[tool].icon, design(kPanelTools[tool].home));
    // A second loop, so that the drag pictures are added after every icon.
    for (int tool = 1; tool <= kToolCount; ++tool) {
        // The first tool's home is merely a starting place for all of them: pickTool() moves the
        // picture to the finger before showing it.
        dragTool[tool] = createSprite(toolPanel, kPanelTools[tool].dragImage, design(kPanelTools[1].home));
        dragTool[tool]->setAnchor(kPanelTools[tool].dragAnchor);
        dragTool[tool]->setVisible(false);
    }
    decorateCounter(toolPanel);
}

bool Phase4::pickTool(Vec2 panelPoint) {
    for (int tool = 1; tool <= kToolCount; ++tool) {
        Sprite* icon = panelTool[tool];
        // An icon that is hidden or not at kLive is passed over, so a tool already out cannot be
        // picked again.
        if (!icon->contains(panelPoint) || !icon->isVisible() || icon->opacity() != Opacity::kLive) continue;

        HideUi();
        TapSound();
        hintLayer->HideHint();
        // Set before Eye_Rotation_Began(), as poseForEyeFollow() chooses its reaction by the tool
        // in hand.
        currentTool = tool;
        Eye_Rotation_Began();
        icon->setVisible(false);
        dragTool[tool]->setPosition(touchPoint);
        dragTool[tool]->setVisible(true);
        // exchange() returns the old value, so the line is spoken at the first pick alone.
        if (!std::exchange(toolVoiceDone[tool], true)) speak(kPanelTools[tool].firstPickLine);
        return true;
    }
    return false;
}

// The finger and the target are taken as points of the panel, which is squeezed: the tool is drawn lower.
void Phase4::dragHeldTool() {
    Sprite* held = dragTool[currentTool];
    // Lifted so that the finger does not cover it: the magnifier by 50, the lens tool by 100.
    held->setPosition(touchPoint + design(0, kPanelTools[currentTool].lift));
    if (!held->contains(currentTool == kVisionTest ? frameLens->position() + Vec2{0, 100} : eyeTarget))
        return;

    switch (currentTool) {
        case kMagnifier: openMagnifier(); break;
        case kLensColour: openCloseUp(lensPopup, lensPopupOpen); break;
        case kEyeDrops: openDrops(); break;
        case kLaser: openLaser(); break;
        default: openVisionTest(); break;
    }
}

void Phase4::sendToolHome() {
    // Pause, flight and the icon's delay all last 0.3 seconds, so the icon reappears just as the
    // drag picture hides and input returns.
    pauseInput(kFlightHome);
    dragTool[currentTool]->run(sequence(moveTo(kFlightHome, panelTool[currentTool]->position()), hide()));
    panelTool[currentTool]->run(sequence(delay(kFlightHome), show()));
    // Cleared last, because the lines above still use it as an index; it must be 1 to 5 on entry.
    currentTool = kNoTool;
}

// Undoes what pickTool() did: the buttons return, the tool flies home and the eyes stop following.
void Phase4::ToolEnd() {
    ShowUi();
    sendToolHome();
    Eye_Rotation_End();
}

}  // namespace pellinwick
