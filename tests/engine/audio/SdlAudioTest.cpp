/*
 * Plays clips through SDL's disk driver into a named pipe and measures the samples that come out.
 * SetUp must open the reading end and set the environment before it opens the audio, since SDL
 * reads those variables when it starts. Each test then changes what plays and calls loudness() or
 * worstBreakInTone(), which read the pipe and so move the mixer's time forward. TearDown keeps the
 * pipe flowing until the mixer has gone. The last test has no pipe: it names a driver that does
 * not exist.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <span>
#include <thread>

#include "engine/audio/Audio.h"
#include "tests/engine/audio/SoundFolderTest.h"

namespace engine {
namespace {

using namespace testing;

// The real mixer plays into a pipe and waits whenever that is full, so time passes only by listening.
class SdlAudioTest : public SoundFolderTest {
protected:
    static constexpr double kSampleRate = 44100;
    // The pipe's 8192 bytes hold 2048 stereo frames, or 0.046 seconds. The rest of the 0.2 leaves
    // room for sound the mixer has prepared but not yet written.
    static constexpr double kMostSecondsInPipe = 0.2;

    void SetUp() override {
        putTone("tone.mp3", 0.5);
        ASSERT_EQ(mkfifo(pathOf("speaker").c_str(), 0600), 0);
        // Without O_NONBLOCK this open would wait for a writer, which appears only once the audio
        // is opened. The flag is cleared straight afterwards so that later reads wait for sound.
        speaker_ = open(pathOf("speaker").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        fcntl(speaker_, F_SETFL, 0);
        ASSERT_EQ(fcntl(speaker_, F_SETPIPE_SZ, 8192), 8192);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", pathOf("speaker").c_str(), 1);
        // With no delay of its own, the driver is held back by the full pipe alone.
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        audio = openAudio(resources);
        ASSERT_THAT(takeNotices(), IsEmpty());
    }

    void TearDown() override {
        // The mixer cannot stop while it waits for room in the pipe.
        std::jthread listener([this] {
            // Ends when the mixer closes its end and read() returns 0. The jthread joins on
            // leaving TearDown, after audio.reset() has made that happen.
            for (char bytes[4096]; read(speaker_, bytes, sizeof bytes) > 0;) continue;
            close(speaker_);
        });
        audio.reset();
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            unsetenv(name);
    }

    // The left channel, with the tone's own peak as 1.
    std::vector<double> listen(double seconds) const {
        std::vector<std::int16_t> stereo(static_cast<std::size_t>(seconds * kSampleRate) * 2);
        // A read may return fewer bytes than asked for, so the span shrinks until the buffer is
        // full.
        for (auto room = std::as_writable_bytes(std::span(stereo)); !room.empty();) {
            const ssize_t count = read(speaker_, room.data(), room.size());
            if (count <= 0) throw std::runtime_error("the mixer has stopped");
            room = room.subspan(static_cast<std::size_t>(count));
        }
        std::vector<double> left;
        for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i] / 32768.0 / kTonePeak);
        return left;
    }

    double loudness() const {
        // Sound made before the latest change may still be on its way, so it is thrown away first.
        listen(kMostSecondsInPipe);
        const std::vector<double> samples = listen(0.05);
        double energy = 0;
        for (const double sample : samples) energy += sample * sample;
        // A sine's mean square is half its peak squared, so doubling it gives the peak. The 0.05
        // seconds hold 10 whole periods of the 200 Hz tone, which keeps the mean exact.
        return std::sqrt(2 * energy / static_cast<double>(samples.size()));
    }

    // An unbroken tone repeats itself, whole periods later.
    double worstBreakInTone() const {
        // One period is 44100 / 200 = 220.5 samples. Two make 441, a whole number, so samples can
        // be compared without interpolation.
        constexpr auto kTwoPeriods = static_cast<std::size_t>(2 * kSampleRate / kToneHertz);
        const std::vector<double> samples = listen(2);
        double worst = 0;
        for (std::size_t i = kTwoPeriods; i < samples.size(); ++i) {
            worst = std::max(worst, std::abs(samples[i] - samples[i - kTwoPeriods]));
        }
        return worst;
    }

    static Matcher<double> isAbout(double level) { return DoubleNear(level, 0.1 * level); }

    std::unique_ptr<Audio> audio;

private:
    int speaker_ = -1;
};

TEST_F(SdlAudioTest, EffectsAndMusicLoopWithoutAGap) {
    audio->playEffect("tone.mp3", true);
    EXPECT_THAT(loudness(), isAbout(1));
    // The clip lasts 0.5 seconds, or 100 whole periods, so listening for 2 seconds crosses several
    // joins, and a gap at one of them would break the repetition.
    EXPECT_LT(worstBreakInTone(), 0.1);

    audio->stopAllEffects();
    audio->playMusic("tone.mp3");
    EXPECT_THAT(loudness(), isAbout(1));
    EXPECT_LT(worstBreakInTone(), 0.1);

    audio->stopMusic();
    EXPECT_EQ(loudness(), 0);
}

TEST_F(SdlAudioTest, VolumesReachWhatPlaysAndWhatPlaysNext) {
    audio->playEffect("tone.mp3", true);
    // Music gets its volume before it starts and the effect gets its volume while it plays, so
    // both orders are covered. The second half swaps them.
    audio->setMusicVolume(0);
    audio->playMusic("tone.mp3");
    audio->setEffectsVolume(0.5f);
    EXPECT_THAT(loudness(), isAbout(0.5));

    audio->setEffectsVolume(0);
    audio->playEffect("tone.mp3", true);
    EXPECT_EQ(loudness(), 0);

    audio->setMusicVolume(0.25f);
    EXPECT_THAT(loudness(), isAbout(0.25));
}

// Paused as soon as the device is open, while SDL's clock may still read 0.
TEST_F(SdlAudioTest, AnEffectPausedAtOnceWaitsAndAFinishedIdStopsNothing) {
    const SoundId finished = audio->playEffect("tone.mp3");
    audio->pauseAllEffects();
    // Twice the clip's length: an effect that went on running while paused would be over by the
    // time it is resumed.
    listen(1);
    EXPECT_EQ(loudness(), 0);
    audio->resumeAllEffects();
    EXPECT_THAT(loudness(), isAbout(1));
    listen(0.5);
    EXPECT_EQ(loudness(), 0);

    const SoundId next = audio->playEffect("tone.mp3", true);
    // The id belongs to an effect that has ended, so the looped one must go on, whatever place in
    // the mixer it was given.
    audio->stopEffect(finished);
    audio->stopEffect(0);
    EXPECT_THAT(loudness(), isAbout(1));
    audio->stopEffect(next);
    EXPECT_EQ(loudness(), 0);
}

TEST_F(SdlAudioTest, ThirtyTwoEffectsPlayAtOnce) {
    const SoundId first = audio->playEffect("tone.mp3", true);
    std::set<SoundId> others;
    for (int i = 1; i < 32; ++i) others.insert(audio->playEffect("tone.mp3", true));
    // A set of 31 shows that no id was handed out twice.
    EXPECT_THAT(others, AllOf(SizeIs(31), Each(Gt(first))));

    for (const SoundId id : others) audio->stopEffect(id);
    // Full loudness from the first effect alone shows that none of the later 31 took its place.
    EXPECT_THAT(loudness(), isAbout(1));
}

TEST_F(SdlAudioTest, MakingRoomForNewClipsSparesOneThatPlays) {
    audio->playEffect("tone.mp3", true);
    putTone("0.mp3", 10, "-b 64 -f");
    for (int i = 1; i <= 12; ++i) {
        const std::string file = std::to_string(i) + ".mp3";
        // Links give twelve more file names for the price of encoding one clip.
        std::filesystem::create_symlink("0.mp3", pathOf(file));
        audio->stopEffect(audio->playEffect(file));
    }
    EXPECT_THAT(loudness(), isAbout(1));
}

TEST_F(SdlAudioTest, ABadClipIsReportedAndSilent) {
    // At 128 kbit/s half a second takes about 8000 bytes, so the cut falls well inside the clip.
    put("cut.mp3", contentsOf("tone.mp3").substr(0, 3000));
    audio->playMusic("tone.mp3");
    audio->playMusic("cut.mp3");
    expectOneNotice("cut.mp3");
    EXPECT_EQ(audio->playEffect("absent.mp3"), 0u);
    expectOneNotice("absent.mp3");
    EXPECT_EQ(loudness(), 0);
}

using NoSoundDeviceTest = SoundFolderTest;

TEST_F(NoSoundDeviceTest, TheGameIsToldOnceAndClipsKeepTheirLengths) {
    putTone("tone.mp3", 0.5);
    setenv("SDL_AUDIODRIVER", "none such", 1);
    const auto audio = openAudio(resources);
    // Unset at once, so that later tests in this process do not inherit the bad driver.
    unsetenv("SDL_AUDIODRIVER");

    // Without a device an effect still gets an id, so callers can treat it as playing.
    EXPECT_NE(audio->playEffect("tone.mp3"), 0u);
    EXPECT_NEAR(audio->duration("tone.mp3"), 0.5, 0.001);
    expectOneNotice("No sound device");
}

}  // namespace
}  // namespace engine
