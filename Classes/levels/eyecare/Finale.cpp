#include "Classes/levels/eyecare/Phase4.h"

namespace pellinwick {

void Phase4::createChecklist() {
    checklistThumb = createSprite(this, "Checklist_Thumb.png", design(698, 773));
    checklistThumb->setScale(squeezed());

    constexpr float kIconScale = 0.85f;
    const std::array rows{
        ChecklistRow{iconOf(kMagnifier), {211, 684}, kIconScale, {307, 681}},
        ChecklistRow{iconOf(kLensColour), {471, 684}, kIconScale, {583, 681}},
        ChecklistRow{iconOf(kEyeDrops), {216, 480}, kIconScale, {307, 476}},
        ChecklistRow{iconOf(kLaser), {471, 480}, kIconScale, {583, 476}},
        ChecklistRow{iconOf(kVisionTest), {206, 271}, kIconScale, {307, 270}},
    };
    checklistPopup = addChild(make<Checklist>(checklistThumb, rows, squeezed()), kPopupZ);
}

// A task can be played again and again, but is ticked once.
void Phase4::markDone(int task) {
    if (checklistPopup->isDone(task)) return;
    checklistPopup->tick(task, 1, [this] { CheckListThumbAction(); });
    if (isPatientWell()) restartInputPause(3);  // nothing may open before the finale
}

void Phase4::CheckListThumbAction() {
    checklistPopup->wiggleThumb();
    // Done is not enough: a quick player finishes the last task before the tick of the one before has landed.
    for (int task = 1; task <= kToolCount; ++task) {
        if (!checklistPopup->isTicked(task)) return;
    }
    celebrate();
}

void Phase4::celebrate() {
    stopIdling();
    patient->clearAnimations();
    startIdling();
    audio().playEffect("Santa_laughing.mp3");
    react("Laughing");

    checklistPopup->open(2);
    particleLayer->ResetParticle(true, {}, 2, true);
    nextButton->setOpacity(Opacity::kLive);
    restartInputPause(3);
}

}  // namespace pellinwick
