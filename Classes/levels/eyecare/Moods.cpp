/*
 * Chooses the patient's animations, from a repeating idle timer and from events in the tasks.
 * react() plays one animation and queues the looping idle pose behind it, so he always has
 * something to return to. HappyAnimation() stops the timer and starts it afresh, which keeps an
 * idle animation from cutting in straight after.
 */
#include "Classes/levels/eyecare/Phase4.h"

namespace pellinwick {
namespace {

// Lookaround fills two of the five places, so it can be drawn from either.
constexpr std::array<std::string_view, 5> kIdleAnimations{"Left", "Lookaround", "Right", "Lookaround",
                                                          "Idle"};
constexpr std::array<std::string_view, 2> kHappyAnimations{"Happy", "Happy_EB"};

}  // namespace

void Phase4::startIdling() {
    // The interval is drawn once per start, not anew for each animation.
    schedule(&Phase4::idelAnimation, randomBetween(6, 8));
}

void Phase4::stopIdling() {
    unschedule(&Phase4::idelAnimation);
}

void Phase4::idelAnimation() {
    // The timer runs on through a task; its turns are merely skipped.
    if (isTaskOpen()) return;
    const std::string_view animation = randomChoice(kIdleAnimations);
    if (animation == "Lookaround") audio().playEffect("Santa_Lookaround.mp3");
    react(animation);
}

void Phase4::react(std::string_view animation) {
    patient->play(animation);
    patient->queue("Idle_EB", Play::Looping);
}

void Phase4::relax() {
    patient->clearAnimations();
    patient->play("Idle_EB", Play::Looping);
    startIdling();
}

void Phase4::HappyAnimation() {
    stopIdling();
    patient->clearAnimations();
    audio().playEffect("Santa_Happy.mp3");
    react(randomChoice(kHappyAnimations));
    startIdling();
}

// His shadow does not flinch with him.
void Phase4::poseForEyeFollow() {
    // Depends on currentTool, which must already name the tool in hand when this runs.
    std::string_view reaction = "Idle_EB";
    if (currentTool == kLaser) reaction = "Pain";
    if (currentTool == kEyeDrops) reaction = "Apply_Thermometer";
    patient->clearTracks();
    patient->setAnimation(Patient::kTrack, reaction);
    patient->queueAnimation(Patient::kTrack, "Idle", Play::Looping);
    patient->shadow().setAnimation(Patient::kTrack, "Idle", Play::Looping);
}

}  // namespace pellinwick
