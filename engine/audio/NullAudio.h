/*
 * Declares a silent back end and the record it makes of a request. Effects sit in a list and music
 * in a single slot, and the same record goes to onPlay. Time moves only through advance, so
 * without calls to it a sound stays listed until it is stopped or replaced.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipLengths.h"

namespace engine {

struct Playback {
    std::string file;
    bool loop = false;
    bool isMusic = false;
    // Stays 0 for music and for an effect that could not be played.
    SoundId id = 0;
    // Set on effects only, and only on those listed at the time; one begun later starts unpaused.
    bool paused = false;
    float secondsLeft = 0;  // stands still in a loop
};

// Plays nothing, but knows what would be heard.
class NullAudio final : public Audio {
public:
    explicit NullAudio(ResourceFolder& resources) : lengths_(resources) {}

    SoundId playEffect(std::string_view file, bool loop = false) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override { effects_.clear(); }
    void pauseAllEffects() override { setPaused(true); }
    void resumeAllEffects() override { setPaused(false); }
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

    void playMusic(std::string_view file, bool loop = true) override;
    void stopMusic() override { music_.reset(); }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    float duration(std::string_view file) override { return lengths_.secondsOf(file); }
    void advance(float seconds) override;

    const std::vector<Playback>& effects() const { return effects_; }
    const std::optional<Playback>& music() const { return music_; }
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }

    // Hears of every request, also one for a file that cannot be played.
    std::function<void(const Playback&)> onPlay;

private:
    void setPaused(bool paused);

    ClipLengths lengths_;
    std::vector<Playback> effects_;
    std::optional<Playback> music_;
    // Raised before use, so the first effect gets 1.
    SoundId lastId_ = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace engine
