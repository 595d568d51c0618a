#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipLengths.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/storage/ResourceFolder.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSamplesPerMix = 1024;
constexpr int kChannels = 64;
constexpr int kEveryChannel = -1;
constexpr std::size_t kDecodedBytesKept = 16 << 20;  // a minute and a half of sound

int mixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

int mixerRepeats(bool loop) {
    return loop ? -1 : 0;
}

class Device {
public:
    Device() = default;
    ~Device() {
        if (open_) Mix_CloseAudio();
        Mix_Quit();
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool open() {
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // Mixing at the clips' own rate, whatever the hardware's, saves resampling each one as it loads.
        open_ = started_ && (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) &&
                Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kSamplesPerMix, nullptr, 0) == 0;
        return open_ && Mix_AllocateChannels(kChannels) == kChannels;
    }

private:
    bool started_ = false;
    bool open_ = false;
};

// Effects are decoded whole on first use; music is decoded as it plays, on the mixer's thread. The decoder
// drops the padding that an MP3's encoder has noted, so both loop without a gap.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(ResourceFolder& resources) : resources_(resources), lengths_(resources) {}

    bool open() {
        if (!device_.open()) return false;
        setEffectsVolume(1);
        setMusicVolume(1);
        return true;
    }

    SoundId playEffect(std::string_view file, bool loop) override {
        Mix_Chunk* samples = decoded(file);
        const int channel = samples ? Mix_PlayChannel(kEveryChannel, samples, mixerRepeats(loop)) : -1;
        if (channel < 0) return 0;
        forgetStaleClips();
        return lastIdOn_[static_cast<std::size_t>(channel)] = ++lastId_;
    }

    void stopEffect(SoundId id) override {
        const auto channel = std::ranges::find(lastIdOn_, id) - lastIdOn_.begin();
        if (id != 0 && channel < kChannels) Mix_HaltChannel(static_cast<int>(channel));
    }

    void stopAllEffects() override { Mix_HaltChannel(kEveryChannel); }
    // The mixer marks a channel paused with the time of the pause, and a time of 0 as not paused. SDL's clock
    // reads 0 for its first millisecond, which can be just after the device opens.
    void pauseAllEffects() override {
        while (SDL_GetTicks() == 0) SDL_Delay(1);
        Mix_Pause(kEveryChannel);
    }
    void resumeAllEffects() override { Mix_Resume(kEveryChannel); }
    void setEffectsVolume(float volume) override { Mix_Volume(kEveryChannel, mixerVolume(volume)); }

    void playMusic(std::string_view file, bool loop) override {
        stopMusic();
        if (duration(file) == 0) return;
        music_.reset(Mix_LoadMUS(resources_.pathOf(file).c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), mixerRepeats(loop)) != 0) {
            resources_.reportBad(file, Mix_GetError());
        }
    }

    void stopMusic() override { music_.reset(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    float duration(std::string_view file) override { return lengths_.secondsOf(file); }
    void advance(float /*seconds*/) override {}

private:
    // Freeing a sound also stops it.
    struct Free {
        void operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    struct Clip {
        std::string file;
        std::unique_ptr<Mix_Chunk, Free> samples;  // null if it could not be decoded
    };

    Mix_Chunk* decoded(std::string_view file) {
        if (duration(file) == 0) return nullptr;
        if (const auto found = std::ranges::find(clips_, file, &Clip::file); found != clips_.end()) {
            clips_.splice(clips_.begin(), clips_, found);
        } else {
            clips_.push_front({std::string(file), {Mix_LoadWAV(resources_.pathOf(file).c_str()), Free()}});
            if (!clips_.front().samples) resources_.reportBad(file, Mix_GetError());
        }
        return clips_.front().samples.get();
    }

    static bool isPlaying(const Clip& clip) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == clip.samples.get()) return true;
        }
        return false;
    }

    void forgetStaleClips() {
        std::size_t bytes = 0;
        for (auto clip = clips_.begin(); clip != clips_.end();) {
            if (clip->samples) bytes += clip->samples->alen;
            clip = bytes > kDecodedBytesKept && !isPlaying(*clip) ? clips_.erase(clip) : std::next(clip);
        }
    }

    ResourceFolder& resources_;
    ClipLengths lengths_;
    Device device_;          // outlives the sounds below
    std::list<Clip> clips_;  // the most recently played first
    std::unique_ptr<Mix_Music, Free> music_;
    std::array<SoundId, kChannels> lastIdOn_{};
    SoundId lastId_ = 0;
};

}  // namespace

std::unique_ptr<Audio> openAudio(ResourceFolder& resources) {
    auto audio = std::make_unique<SdlAudio>(resources);
    if (audio->open()) return audio;
    logNotice(formatted("No sound device, so playing silently: %s", SDL_GetError()));
    return std::make_unique<NullAudio>(resources);
}

}  // namespace engine
