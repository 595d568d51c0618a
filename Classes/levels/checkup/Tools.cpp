/*
 * Lets a finger take a tool from the panel, carry it to its spot on the patient and either open
 * the close-up there or put the tool back. A tool has two pictures, one on the panel and one that
 * follows the finger, and just one of them is visible while it is carried. The finger's path runs
 * from pickUpToolAt() through carryTool() to arrive() or dropTool(), with currentTool telling them
 * which tool is meant. The tables and sprite arrays are numbered from 1, so kNoTool must never be
 * used as an index.
 */
#include "Classes/levels/checkup/Phase1.h"

namespace pellinwick {
namespace {

// Marks a line with no fixed gate time; pickUpLineOf() then asks the audio for the length of the
// file.
constexpr float kItsOwnLength = 0;
constexpr float kRingRadius = 60;  // of the round hint at its widest

struct ToolLayout {
    Vec2 icon;
    Vec2 pictureOffset;  // both from the finger
    Vec2 probeOffset;
    GatedSound pickUpLine;
};

constexpr auto kToolTable = numbered<ToolLayout>({
    {{65, 670}, {0, 60}, {-40, 20}, {"Could you check my temperature.mp3", 2.2f}},
    {{70, 529}, {0, 60}, {50, 110}, {"Give me an injection.mp3", 1.87f}},
    {{60, 384}, {0, 60}, {0, 80}, {"Can you check my blood pressure.mp3", 2.16f}},
    {{-17, 221}, {-300, -740}, {0, 300}, {"Time to give me the Saline.mp3", kItsOwnLength}},
});

constexpr std::array kFeverLines{
    GatedSound{"Ohhh my temperature is high.mp3", 2.81f},
    GatedSound{"Ohhhh it's very high.mp3", 2.52f},
};

GatedSound pickUpLineOf(int tool) {
    // A copy, since the table is constant and the length is filled in here.
    GatedSound line = kToolTable[tool].pickUpLine;
    if (line.seconds == kItsOwnLength) line.seconds = audio().duration(line.file);
    return line;
}

}  // namespace

void Phase1::buildToolPanel() {
    toolPanel = gameLayer->addChild(make<Layer>());
    createSprite(toolPanel, "Panel.png", design(77, 512));
    for (int tool = 1; tool <= kTools; ++tool) {
        panelTool[tool] = createSprite(toolPanel, getFormatedString("phase1_panelitem%d.png", tool),
                                       design(kToolTable[tool].icon));
    }
}

void Phase1::buildDragTools() {
    for (int tool = 1; tool <= kTools; ++tool) {
        // Parked far away and hidden until pickUp() places it. At 101 it lies above the hint and
        // particle layers, which are at 100.
        dragTool[tool] = createSprite(gameLayer, getFormatedString("phase1_moveobject%d.png", tool),
                                      design(55544, 14111), 101);
        dragTool[tool]->setVisible(false);
    }
    // Never shown: reachesTarget() only asks whether its box contains the target, so its scale
    // sets how close the tool has to come.
    dropProbe = createSprite(gameLayer, "Close-Button.png", design(77, 512));
    dropProbe->setScale(designScale() * 0.5f);
    dropProbe->setVisible(false);
}

void Phase1::pickUpToolAt(Vec2 point) {
    if (!checklistPopup->isIdle() || isArmShowing()) return;
    for (int tool = 1; tool <= kTools; ++tool) {
        if (!panelTool[tool]->contains(point)) continue;
        pickUp(tool, point);
        if (vocalBusy) continue;
        say(pickUpLineOf(tool));
        return;
    }
}

void Phase1::pickUp(int tool, Vec2 point) {
    returnToolPicture();  // another finger may be holding one
    TapSound();
    react();
    cancelHint();
    hintLayer->RoundHint(design(toolTarget[tool]), 0.1f);
    panelTool[tool]->setVisible(false);
    dragTool[tool]->setVisible(true);
    dragTool[tool]->setPosition(point + design(kToolTable[tool].pictureOffset));
    // Set after returnToolPicture(), which needs the number of the tool held before.
    currentTool = tool;
}

void Phase1::carryTool(Vec2 point) {
    const ToolLayout& tool = kToolTable[currentTool];
    // Only the picture is held back by the tube; the probe follows the finger itself. At a scale
    // of 1, a finger at y 700 puts the saline picture at 650 - 740 = -90 and the probe at 700 +
    // 300 = 1000.
    const Vec2 grip = currentTool == kSaline ? withinReachOfTube(point) : point;
    dragTool[currentTool]->setPosition(grip + design(tool.pictureOffset));
    dropProbe->setPosition(point + design(tool.probeOffset));

    const bool isNeedle = currentTool == kInjection || currentTool == kSaline;
    // With its picture hidden, a needle tool is no longer in hand, so the finger is working inside
    // the close-up.
    if (isNeedle && !dragTool[currentTool]->isVisible()) {
        dragStep(currentTool == kInjection ? injection : saline, point);
    } else if (reachesTarget(point)) {
        arrive();
    }
}

// The hint hand leads the finger to the ring, not the tool's working end, so either counts. The finger does
// only while the tool is in hand: trembling there would start the thermometer over and over.
bool Phase1::reachesTarget(Vec2 point) const {
    const Vec2 target = design(toolTarget[currentTool]);
    // At a scale of 1, a finger 50 away from the target is on the ring; at 70 only the probe can
    // still count.
    const bool isOnRing = (point - target).length() <= kRingRadius * meanScale();
    return dropProbe->contains(target) || (isOnRing && dragTool[currentTool]->isVisible());
}

void Phase1::arrive() {
    // The thermometer measures by itself, so there is no next step to hint at.
    if (currentTool != kThermometer) hintAfter(0.5f);
    hintLayer->HideRoundHint();
    sayArrivalLine();
    Eye_Rotation_End();
    layerTouchcommon();
    if (currentTool == kThermometer) {
        startMeasuring();
    } else {
        progressBack[currentTool]->run(scaleTo(0.2f, meanScale()));
    }
}

void Phase1::sayArrivalLine() {
    if (vocalBusy) return;
    if (currentTool == kThermometer) {
        say(randomChoice(kFeverLines));
    } else if (currentTool == kInjection) {
        say({"It's time for an injection.mp3", 2.23f});
    } else if (currentTool == kSaline) {
        say({"Be careful with the needle.mp3", 2.05f});
    } else if (!isShowing(kPressure)) {
        // The probe counts even without the tool in hand, so arrive() can run again with this
        // close-up showing; the test keeps the line from being repeated.
        say({"It's time to check my blood pressure.mp3", 2.34f});
    }
}

void Phase1::returnToolPicture() {
    if (currentTool == kNoTool) return;
    panelTool[currentTool]->setVisible(true);
    dragTool[currentTool]->setVisible(false);
}

void Phase1::dropTool() {
    Eye_Rotation_End();
    ShowUi();
    hintLayer->HideRoundHint();
    // Looks the tool up through currentTool, which is therefore cleared last.
    returnToolPicture();
    currentTool = kNoTool;
}

}  // namespace pellinwick
