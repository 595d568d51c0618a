/*
 * Runs the silent audio back end on a clock that moves only through advance(), so the tests decide
 * to the tenth of a second when a clip ends. The fixture writes a one-second clip, and playing()
 * lists the ids of the effects still alive in the order they were started. Music is followed
 * separately through music().
 */
#include "engine/audio/NullAudio.h"

#include "tests/engine/audio/SoundFolderTest.h"

namespace engine {
namespace {

using namespace testing;

class NullAudioTest : public SoundFolderTest {
protected:
    NullAudioTest() { putTone("second.mp3", 1); }

    std::vector<SoundId> playing() const {
        std::vector<SoundId> ids;
        for (const Playback& effect : audio.effects()) ids.push_back(effect.id);
        return ids;
    }

    NullAudio audio{resources};
};

TEST_F(NullAudioTest, EffectsEndOnTheVirtualClockUnlessLoopedOrPaused) {
    const SoundId once = audio.playEffect("second.mp3");
    const SoundId loop = audio.playEffect("second.mp3", true);
    audio.advance(0.9f);
    audio.pauseAllEffects();
    // The pause holds only effects that were already playing. This one starts after it and runs
    // out within the 5 seconds, while the other two wait at 0.9.
    audio.playEffect("second.mp3");
    audio.advance(5);
    EXPECT_THAT(playing(), ElementsAre(once, loop));

    audio.resumeAllEffects();
    // The first effect reaches 0.9 + 0.2 = 1.1 seconds, past its end at 1, so stopping it below
    // changes nothing.
    audio.advance(0.2f);
    const SoundId later = audio.playEffect("second.mp3");
    audio.stopEffect(once);
    audio.stopEffect(0);
    EXPECT_THAT(playing(), ElementsAre(loop, later));

    audio.stopEffect(loop);
    EXPECT_THAT(playing(), ElementsAre(later));
}

TEST_F(NullAudioTest, MusicOutlastsEffectsAndGivesWayToTheNext) {
    audio.playMusic("second.mp3");
    audio.stopAllEffects();
    audio.advance(5);
    EXPECT_TRUE(audio.music());

    audio.playMusic("second.mp3", false);
    audio.advance(1.1f);
    EXPECT_FALSE(audio.music());
}

TEST_F(NullAudioTest, AMissingClipIsAnnouncedAndReportedButNeverPlays) {
    std::vector<std::string> heard;
    audio.onPlay = [&](const Playback& sound) {
        heard.push_back((sound.isMusic ? "music " : "") + sound.file);
    };

    audio.playMusic("second.mp3");
    // A missing clip still ends the music before it, which is why music() is empty at the end.
    audio.playMusic("absent.mp3");
    EXPECT_EQ(audio.playEffect("absent.mp3", true), 0u);

    EXPECT_THAT(heard, ElementsAre("music second.mp3", "music absent.mp3", "absent.mp3"));
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_FALSE(audio.music());
    expectOneNotice("absent.mp3");
}

}  // namespace
}  // namespace engine
