/*
 * Stands in for a mixer by keeping books: a request measures its clip and is stored with its
 * seconds left, and advance counts those down and drops what has run out.
 */
#include "engine/audio/NullAudio.h"

namespace engine {

SoundId NullAudio::playEffect(std::string_view file, bool loop) {
    Playback effect{.file = std::string(file), .loop = loop, .secondsLeft = duration(file)};
    if (effect.secondsLeft > 0) {
        effect.id = ++lastId_;
        effects_.push_back(effect);
    }
    // A clip of length 0 gets here with an id of 0, which no stored effect has.
    if (onPlay) onPlay(effect);
    return effect.id;
}

void NullAudio::stopEffect(SoundId id) {
    std::erase_if(effects_, [id](const Playback& effect) { return effect.id == id; });
}

void NullAudio::setPaused(bool paused) {
    for (Playback& effect : effects_) effect.paused = paused;
}

void NullAudio::playMusic(std::string_view file, bool loop) {
    const Playback music{
        .file = std::string(file), .loop = loop, .isMusic = true, .secondsLeft = duration(file)};
    // The request is already copied by now, because `file` may view the name held in the music
    // being dropped.
    stopMusic();
    if (music.secondsLeft > 0) music_ = music;
    if (onPlay) onPlay(music);
}

void NullAudio::advance(float seconds) {
    const auto playOn = [seconds](Playback& sound) {
        if (!sound.loop && !sound.paused) sound.secondsLeft -= seconds;
    };
    const auto isOver = [](const Playback& sound) { return sound.secondsLeft <= 0; };

    for (Playback& effect : effects_) playOn(effect);
    std::erase_if(effects_, isOver);
    if (music_) playOn(*music_);
    if (music_ && isOver(*music_)) stopMusic();
}

}  // namespace engine
