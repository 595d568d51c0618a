/*
 * Sounds, image changes and drawing order as actions, so that they can take their place in a
 * sequence. Each does its work in its start or stop hook and leaves the timing to the base class.
 */
#include "Classes/toolkit/TimedActions.h"

namespace pellinwick {

ActionPtr SoundAction::create(std::string file, float duration, bool loop) {
    return std::make_unique<SoundAction>(std::move(file), duration, loop);
}

SoundAction::SoundAction(std::string file, float seconds, bool loops)
    : IntervalAction(seconds), fileName(std::move(file)), loop(loops) {}

void SoundAction::onStart() {
    soundId = audio().playEffect(fileName, loop);
}

void SoundAction::onStop() {
    // Ends a looping effect, and cuts off one that is longer than the action.
    audio().stopEffect(soundId);
}

ActionPtr ImageChange::create(std::string file, float duration) {
    return std::make_unique<ImageChange>(std::move(file), duration);
}

ImageChange::ImageChange(std::string file, float seconds)
    : IntervalAction(seconds), fileName(std::move(file)) {}

void ImageChange::onStart() {
    // Runs beside this action, not inside it: with a duration of 2, the new image comes after 2 s.
    target().run(sequence(delay(duration()), animate({fileName}, 0.1f)));
}

ActionPtr ZorderLocal::create(int z) {
    return std::make_unique<ZorderLocal>(z);
}

}  // namespace pellinwick
