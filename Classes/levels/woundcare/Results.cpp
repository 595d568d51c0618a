#include "Classes/levels/woundcare/Phase2.h"
#include "engine/core/Log.h"

namespace pellinwick {

// The burst waits until the close-up has gone.
void Phase2::celebrate(const Sprite* mark) {
    particleLayer->ResetParticle(false, mark->position(), 1.6f, true);
}

void Phase2::abandon(Sprite* mark) {
    mark->setOpacity(kUntreated);
    Eye_Rotation_End();
}

void Phase2::cheerUp() {
    patient->clearAnimations();
    scheduleOnce(&Phase2::HappyAnimation, 1);
}

bool Phase2::isTaskFinished(int tool) const {
    return std::ranges::all_of(marksOf(tool), [](const Sprite* mark) { return mark->opacity() == kTreated; });
}

// Only the latest request for a burst or a line is kept, so none may follow the finale's.
void Phase2::finishTask(int tool) {
    checklistPopup->tick(tool, 1, [this] { CheckListThumbAction(); });
    LevelComplete();
}

void Phase2::CheckListThumbAction() {
    checklistPopup->wiggleThumb();
}

// Touches are left to the close-up or popup that is closing.
void Phase2::LevelComplete() {
    logDebug(formatted("levelcompleteCheck%d", ++tasksDone));
    if (!isPatientWell()) return;
    nextButton->setOpacity(Opacity::kLive);
    particleLayer->ResetParticle(true, design(384, 512), 1, true);
    say(kThankYou, 1.2f);
    checklistPopup->open(1.2f);
}

}  // namespace pellinwick
