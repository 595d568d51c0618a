#pragma once

#include <memory>
#include <string_view>

namespace engine {

class ResourceFolder;

using SoundId = unsigned;  // never reused; 0 is no sound

// Many effects at once over one piece of music, all from MP3 resources. Volumes run from 0 to 1 and reach
// what is already playing.
class Audio {
public:
    Audio() = default;
    virtual ~Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Returns 0 if the file cannot be played.
    virtual SoundId playEffect(std::string_view file, bool loop = false) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    // Holds the effects now playing; one started later plays.
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // Ends the music before it.
    virtual void playMusic(std::string_view file, bool loop = true) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    // In seconds; 0 if the file cannot be played.
    virtual float duration(std::string_view file) = 0;

    // Called once a frame.
    virtual void advance(float seconds) = 0;
};

// The sound device, or silence and a notice if there is none.
std::unique_ptr<Audio> openAudio(ResourceFolder& resources);

}  // namespace engine
