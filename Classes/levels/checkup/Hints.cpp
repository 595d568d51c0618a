/*
 * Picks the hint that fits the moment. With no close-up and no open checklist, a hand goes from
 * the next tool's icon to its target; inside a close-up it shows the current step. onewayHint
 * reads the state when it runs, not when it was scheduled, and cancelHint both unschedules it and
 * hides a hand already on show.
 */
#include "Classes/levels/checkup/Phase1.h"

namespace pellinwick {
namespace {

constexpr float kHandWait = 1;
constexpr Vec2 kBelow{0, -50};  // puts the fingertip, not the palm, on the thing

struct ToolHint {
    Vec2 fromIcon;
    Vec2 fromTarget;
};

constexpr auto kToolHints = numbered<ToolHint>({
    {kBelow, {0, -60}},
    {kBelow, kBelow},
    {kBelow, kBelow},
    {{100, -50}, kBelow},  // this icon's centre is off the screen
});

}  // namespace

void Phase1::onewayHint() {
    // The open thermometer close-up matches none of the branches, so it gets no hint.
    if (!isShowing(kThermometer) && !isArmShowing() && !checklistPopup->isOpen()) {
        hintAtNextTool();
    } else if (currentTool == kInjection) {
        hintAtStep(injection);
    } else if (currentTool == kPressure) {
        hintLayer->BlinkHint(design(624, 347), 0.5f);
    } else if (currentTool == kSaline) {
        hintAtStep(saline);
    }
}

void Phase1::hintAtNextTool() {
    for (int tool = 1; tool <= kTools; ++tool) {
        // Tools are offered in the order of their numbers: with 1 and 3 ticked the hand shows 2,
        // and with all ticked there is none.
        if (checklistPopup->isTicked(tool)) continue;
        const ToolHint& hint = kToolHints[tool];
        hintLayer->OneWayHintAnimation(kHandWait, panelTool[tool]->position() + design(hint.fromIcon),
                                       design(toolTarget[tool] + hint.fromTarget));
        return;
    }
}

void Phase1::hintAtStep(const NeedleTask& task) {
    // The comparisons need Step to keep the order of the task. Whatever comes after DragNeedle
    // gets the band-aid hint.
    if (toolStep <= Step::Rub) {
        task.demonstrateRubbing();
    } else if (toolStep <= Step::DragNeedle) {
        hintLayer->OneWayHintAnimation(kHandWait,
                                       task.needle.front()->position() + design(task.plan->needleHintOffset),
                                       design(task.plan->needleHintEnd));
    } else {
        hintLayer->OneWayHintAnimation(kHandWait, task.bandAidOnHand->position() + design(kBelow),
                                       task.bandAidHint->position() + design(kBelow));
    }
}

void Phase1::cancelHint() {
    unschedule(&Phase1::onewayHint);
    hintLayer->HideHint();
}

}  // namespace pellinwick
