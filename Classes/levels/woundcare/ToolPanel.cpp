/*
 * Carries a tool from the panel to a wound. pickTool puts it in hand, dragTool moves its icon and
 * tests it against that tool's marks, and the first untreated mark it covers opens through
 * hitWound; a lift before that goes to releaseTool. currentTool says what is in hand, while
 * lastPickedTool is kept for the icon's delayed return.
 */
#include "Classes/levels/woundcare/Phase2.h"

namespace pellinwick {
namespace {

constexpr auto kToolHomes = numbered<Vec2>({{61, 672}, {67, 543}, {65, 391}, {66, 251}, {61, 95}});
constexpr Vec2 kAboveFinger{0, 70};

}  // namespace

void Phase2::createToolPanel() {
    toolPanel = gameLayer->addChild(make<Layer>(), 1);
    createSprite(toolPanel, "Panel.png", design(72, 517));
    checklistThumb = createSprite(toolPanel, "Checklist_Thumb.png", design(699, 773), 3);
    for (int tool = 1; tool <= kTools; ++tool) {
        toolHome[tool] = design(kToolHomes[tool]);
        panelTool[tool] =
            createSprite(toolPanel, getFormatedString("P2_PanelTool%d.png", tool), toolHome[tool], 4);
    }
}

void Phase2::pickTool(int tool) {
    // The old icon must go back before currentTool is overwritten, since sendToolHome finds it by
    // that number.
    if (currentTool != kNoTool && currentTool != tool) sendToolHome();
    HideHint();
    toolPanel->setZ(101);  // the icon is its child, and has to pass over the patient and the hints
    TapSound();
    currentTool = lastPickedTool = tool;
    say(tool, 0.3f);
    ShowHint();
    if (eyeTimerNode->isIdle() && !checklistPopup->isDone(tool)) {
        eyeTimerNode->run(delay(randomBetween(3, 5)));
        Eye_Rotation_Began();
    }
}

void Phase2::dragTool(Vec2 point) {
    Sprite* icon = panelTool[currentTool];
    icon->setPosition(point + design(kAboveFinger));
    icon->setZ(10);
    HideUi();
    // Only the first move of a drag gets past this; stopping the actions ends a flight home that
    // would pull against the finger.
    if (!std::exchange(dragImageSet, true)) {
        icon->stopAllActions();
        icon->setImage(getFormatedString("P2_PanelToolWithoutshadow%d.png", currentTool));
    }

    for (int number = 1; Sprite * mark : marksOf(currentTool)) {
        if (mark->opacity() == kUntreated && icon->contains(mark->position())) {
            // The opacity is also the record of treatment, so the next move cannot hit this wound
            // again.
            mark->setOpacity(kTreated);
            hitWound(number);
            return;
        }
        ++number;
    }
}

// `number` counts among the wounds of the tool in hand.
void Phase2::hitWound(int number) {
    if (currentTool == kPlucker) {
        audio().playEffect("Thorns pick.mp3");
        spikeIndex = number;
    } else if (currentTool == kBandage) {
        audio().playEffect("Tape apply.mp3");
        cutIndex = number;
    } else if (currentTool == kSwab) {
        // The swab's marks begin at cutMark[4], so its second wound, number 2, is cut 5.
        cutIndex = number + 3;
    }
    dragImageSet = false;
    ToolOpen();
    // Touches are off now, so no release will bring the icon back.
    panelTool[currentTool]->run(
        sequence(moveTo(0.2f, toolHome[currentTool]), call(this, &Phase2::PanelToolTextureChange)));
}

void Phase2::releaseTool() {
    // Without a tool in hand, sendToolHome would have no icon to index.
    if (currentTool == kNoTool) return;
    HideHint();
    Eye_Rotation_End();
    sendToolHome();
    scheduleOnce(&Phase2::ShowOneWayHint, 0.5f);
}

void Phase2::sendToolHome() {
    panelTool[currentTool]->setPosition(toolHome[currentTool]);
    restoreIcon(currentTool);
    dragImageSet = false;
    // Last, because the lines above still index by it.
    currentTool = kNoTool;
}

void Phase2::PanelToolTextureChange() {
    restoreIcon(lastPickedTool);
    Eye_Rotation_End();
}

void Phase2::restoreIcon(int tool) {
    panelTool[tool]->setZ(3);
    panelTool[tool]->setImage(getFormatedString("P2_PanelTool%d.png", tool));
    toolPanel->setZ(1);
}

}  // namespace pellinwick
