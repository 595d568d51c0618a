/*
 * Runs the steps that the injection and the drip have in common, with toolStep as the state: swab,
 * rub, needle, band-aid. tapStep moves from a tap step to its drag step, dragStep acts while the
 * finger moves, and releaseStep goes back to the tap step when the finger lifts too soon. Both
 * tasks share the one toolStep, so only one can be under way, and resetNeedleTask has to return it
 * to TapSwab before the next. What differs between the two comes from each task's plan.
 */
#include "Classes/levels/checkup/Phase1.h"
#include "Classes/toolkit/TimedActions.h"

namespace pellinwick {
namespace {

// Ten rubs fill the bar, and the next contact finishes the step.
constexpr float kPercentPerRub = 10;
// Ten rubs from 0 give an opacity of 250, which still fits in a byte. A larger step would wrap
// round.
constexpr int kOintmentPerRub = 25;

Rect designRect(Vec2 origin, Size size) {
    return Rect::at(origin, {size.width * POSX(), size.height * POSY()});
}

// The same test serves both needles.
bool findsTheVein(Vec2 finger) {
    // In design units, a finger at (330, 320) gives a box from (430, 470) to (480, 510), which
    // overlaps the vein's box from (433, 469) to (483, 519).
    return designRect(finger + design(100, 150), {50, 40}).intersects(designRect(design(433, 469), {50, 50}));
}

}  // namespace

NeedleTask* Phase1::showingNeedleTask() {
    if (isShowing(kInjection)) return &injection;
    return isShowing(kSaline) ? &saline : nullptr;
}

void Phase1::tapStep(const NeedleTask& task, Vec2 point) {
    const auto takeUp = [this](Step next) {
        TapSound();
        cancelHint();
        toolStep = next;
    };
    // The branches exclude each other, so one touch moves the task on by a single step.
    if (toolStep == Step::TapSwab && task.cotton->contains(point)) {
        // An action still running on the swab would pull it away from the finger.
        task.cotton->stopAllActions();
        task.cottonHand->setVisible(false);
        takeUp(Step::Rub);
        say({"Use the swab.mp3", 1.58f});
    } else if (toolStep == Step::TapNeedle && task.needle.front()->contains(point)) {
        takeUp(Step::DragNeedle);
    } else if (toolStep == Step::TapBandAid && task.bandAidOnHand->contains(point)) {
        takeUp(Step::DragBandAid);
        say(task.plan->bandAidLine);
    }
}

void Phase1::dragStep(const NeedleTask& task, Vec2 point) {
    if (toolStep == Step::Rub) {
        rub(task, point);
    } else if (toolStep == Step::DragNeedle) {
        dragNeedle(task, point);
    } else if (toolStep == Step::DragBandAid) {
        dragBandAid(task, point);
    }
}

// Rubbing done so far is kept, as the bar is not emptied. NeedleWorks has no branch, so lifting
// the finger while the needle works changes nothing.
void Phase1::releaseStep(const NeedleTask& task) {
    if (toolStep == Step::Rub) {
        task.cotton->setPosition(design(task.plan->cottonHome));
        toolStep = Step::TapSwab;
    } else if (toolStep == Step::DragNeedle) {
        task.placeNeedle(design(task.plan->needleHome));
        toolStep = Step::TapNeedle;
    } else if (toolStep == Step::DragBandAid) {
        task.bandAidOnHand->setPosition(design(task.plan->bandAidHome));
        toolStep = Step::TapBandAid;
    }
}

void Phase1::rub(const NeedleTask& task, Vec2 point) {
    task.cotton->setPosition(point + design(0, 60));
    ProgressBar* bar = progressBar[task.plan->tool];
    const Rect rubZone = Rect::around(task.target->position()).grown(5);
    // The bar is busy for 0.2 s after each rub, and moves in that time do not count. Ten rubs
    // therefore take at least 2 s, however fast the finger goes.
    if (!rubZone.intersects(task.cotton->boundingBox()) || !bar->isIdle()) return;

    say({"Be careful don't hurt me.mp3", 2.59f});
    playGated({"Cotton rub.mp3", 0.55f});
    // The exact comparison holds because steps of 10 land on 100.
    if (bar->percentage() == 100) {
        finishRubbing(task);
        return;
    }
    task.ointment->setOpacity(static_cast<std::uint8_t>(task.ointment->opacity() + kOintmentPerRub));
    bar->run(progressTo(0.2f, bar->percentage() + kPercentPerRub));
}

void Phase1::finishRubbing(const NeedleTask& task) {
    toolStep = Step::TapNeedle;
    task.ointment->setOpacity(0);
    task.cotton->setOpacity(0);
    task.cotton->setPosition(design(task.plan->cottonHome));
    emptyBar(task.plan->tool);
    task.showNeedle(true);
    celebrateStep();
    hintAfter(1);
}

void Phase1::dragNeedle(const NeedleTask& task, Vec2 point) {
    const bool isSyringe = task.plan->tool == kInjection;
    task.placeNeedle(isSyringe ? point + design(80, 80) : withinReachOfTube(point) + design(-20, -350));
    // The hint hand leads the finger itself to the mark, so that counts too.
    if (!findsTheVein(point) && !task.target->contains(point)) return;

    // Leaving DragNeedle stops later moves of the same finger from pulling the needle out or
    // starting the work twice.
    toolStep = Step::NeedleWorks;
    // This comes before pushPlunger, which slides the plunger from the position set here.
    task.placeNeedle(design(task.plan->needleInArm));
    task.showMarks(true);
    if (isSyringe) {
        pushPlunger();
    } else {
        startDrip();
    }
}

void Phase1::startBandAidStep(const NeedleTask& task, float hintWait) {
    toolStep = Step::TapBandAid;
    task.offerBandAid();
    celebrateStep();
    hintAfter(hintWait);
}

void Phase1::dragBandAid(const NeedleTask& task, Vec2 point) {
    task.bandAidOnHand->setPosition(point + design(0, 80));
    if (!task.bandAidOnHand->boundingBox().intersects(task.bandAidHint->boundingBox())) return;

    const NeedlePlan& plan = *task.plan;
    audio().playEffect("Tape apply.mp3");
    // The same finger may go on moving: with the step changed, the band-aid is not applied again,
    // and releaseStep does not send it home.
    toolStep = Step::TapSwab;
    task.applyBandAid();
    celebrateStep();
    closeUpLayer[plan.tool]->run(sequence(delay(0.5f), scaleTo(kShrinkSeconds, 0)));
    progressBack[plan.tool]->run(sequence(delay(0.5f), scaleTo(kShrinkSeconds, 0)));
    run(sequence(delay(plan.closingSoundWait), SoundAction::create("pop up close.mp3", 0.57f, true)));
    tickTask(plan.tool, plan.tickWait);
    // tickTask shows the check sign at once, so this test already includes the task just finished.
    // The lock keeps new touches out while the last tick is on its way.
    if (checklistPopup->isAllDone()) lockTouches(kLockSeconds);
    // For the injection the tick lands at 2.5 s and the reset follows at 3.5 s, when the close-up
    // has long begun to shrink.
    resetAfter(plan.tool, plan.resetWait);
}

// Restarts the wait: a reset left over from the band-aid would take away the next tool.
void Phase1::resetAfter(int tool, float seconds) {
    // Any tool but the injection gets the drip's reset, so this is only for the two needle tools.
    const auto reset = tool == kInjection ? &Phase1::injectionlayerClose : &Phase1::bloodbottleLayerClose;
    unschedule(reset);
    scheduleOnce(reset, seconds);
}

void Phase1::resetNeedleTask(const NeedleTask& task) {
    toolStep = Step::TapSwab;
    task.reset();
    emptyBar(task.plan->tool);
    freeLevel();
}

}  // namespace pellinwick
