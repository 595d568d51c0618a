/*
 * Plays the patient's moods as a chain of scheduled calls: IdleAnimationCall queues one animation
 * and starts IdleAnimation, which then tops up the queue with a pair whenever nothing is waiting.
 * HappyAnimation and the eye follow stop that chain before they play their own animations and
 * schedule IdleAnimationCall to start it again. Eye_Rotation_Began and Eye_Rotation_End bracket
 * the gaze, with isEyeRotating making a repeated call to either harmless.
 */
#include "Classes/levels/Level.h"

namespace pellinwick {
namespace {

struct IdlePair {
    std::string_view first;
    std::string_view second;
};

constexpr std::array kSadPairs{
    IdlePair{"Sad", "Sad_EB"},
    IdlePair{"Lookaround_Sad", "Sad_EB"},
    IdlePair{"Sad", "Sad_EB"},
};

constexpr std::array kHappyPairs{
    IdlePair{"Left", "Idle"},          IdlePair{"Lookaround", "Idle_EB"}, IdlePair{"Right", "Idle"},
    IdlePair{"Lookaround", "Idle_EB"}, IdlePair{"Idle", "Idle_EB"},
};

// Numbers past the end of the table fall on its last pair. With 8 choices, 4 to 7 all give "Idle"
// and "Idle_EB", while 0 to 3 give the other four pairs.
IdlePair happyPair(int choices) {
    return kHappyPairs[std::min(static_cast<std::size_t>(randomBelow(choices)), kHappyPairs.size() - 1)];
}

}  // namespace

void Level::IdleAnimationCall() {
    patient->queue(isPatientWell() ? "Idle" : "Sad");
    schedule(&Level::IdleAnimation, 1);
}

void Level::IdleAnimation() {
    // Each animation outlasts the wait for the next call, so the chain never breaks, and a change of mood
    // does not have to wait behind a long queue.
    if (patient->waitingOn(Patient::kTrack) > 0) return;
    const IdlePair pair = isPatientWell() ? happyPair(happyIdleChoices()) : randomChoice(kSadPairs);
    patient->queue(pair.first);
    patient->queue(pair.second);
}

// Both have to go: an IdleAnimationCall still waiting would start the cycle again in the middle of
// another animation.
void Level::stopIdling() {
    unschedule(&Level::IdleAnimationCall);
    unschedule(&Level::IdleAnimation);
}

void Level::HappyAnimation() {
    stopIdling();
    patient->play("Happy");
    patient->queue("Idle");
    audio().playEffect("Santa_Happy.mp3");
    // The wait is the length of both animations together, so the idle cycle resumes when they have
    // played out.
    scheduleOnce(&Level::IdleAnimationCall,
                 GetAnimationDuration(patient, "Happy") + GetAnimationDuration(patient, "Idle"));
}

void Level::Eye_Rotation_Began() {
    if (std::exchange(isEyeRotating, true)) return;
    stopIdling();
    poseForEyeFollow();
    patient->beginGaze();
    schedule(&Level::Eye_Rotation_Move);
}

void Level::Eye_Rotation_Move() {
    patient->gazeAt(touchPoint, faceTurn);
}

void Level::Eye_Rotation_End() {
    if (!std::exchange(isEyeRotating, false)) return;
    unschedule(&Level::Eye_Rotation_Move);
    patient->stopAllActions();
    patient->endGaze();
    patient->clearAnimations();
    poseAfterEyeFollow();
}

void Level::poseForEyeFollow() {
    patient->clearAnimations();
    patient->play("Idle", Play::Looping);
}

void Level::poseAfterEyeFollow() {
    patient->play("Idle_EB");
    // IdleAnimationCall queues rather than plays, so "Idle_EB" is not cut short by the quick
    // restart.
    scheduleOnce(&Level::IdleAnimationCall, 0);
}

}  // namespace pellinwick
