/*
 * Encodes short tones and damages copies of them, to check the length ClipLengths gives for an MP3
 * and that a file without a usable length gives 0 and a single notice.
 */
#include "engine/audio/ClipLengths.h"

#include "tests/engine/audio/SoundFolderTest.h"

namespace engine {
namespace {

using ClipLengthsTest = SoundFolderTest;

TEST_F(ClipLengthsTest, ALengthLeavesOutTheEncodersPadding) {
    for (const char* options : {"-b 128", "-V 5", "-V 5 --resample 22.05", "-V 5 --add-id3v2 --tt Title"}) {
        putTone("tone.mp3", 0.57, options);
        EXPECT_NEAR(ClipLengths(resources).secondsOf("tone.mp3"), 0.57, 0.001) << options;
    }

    // With -t the encoder writes no note of its padding, so the length is that of whole frames: 23
    // or 24 of them, at 1152 samples each, last 0.601 or 0.627 seconds.
    putTone("without a note.mp3", 0.57, "-b 128 -t");
    EXPECT_NEAR(ClipLengths(resources).secondsOf("without a note.mp3"), 0.61, 0.02);
}

TEST_F(ClipLengthsTest, AMissingCutOrGarbledClipIsReportedOnce) {
    putTone("tone.mp3", 0.5, "-b 128 --resample 48");
    // At 128 kbit/s and 48 kHz a frame takes 144 * 128000 / 48000 = 384 bytes, so the cut below
    // falls exactly between two frames.
    constexpr std::size_t kFrameBytes = 384;
    const std::string whole = contentsOf("tone.mp3");
    put("empty.mp3", "");
    put("only a tag.mp3", "ID3\x04");
    put("cut within a frame.mp3", whole.substr(0, whole.size() - 1));
    put("cut between frames.mp3", whole.substr(0, whole.size() - kFrameBytes));
    put("garbled.mp3", whole.substr(0, kFrameBytes) + garbled(whole.substr(kFrameBytes), 2000));

    ClipLengths lengths(resources);
    for (const char* file : {"absent.mp3", "empty.mp3", "only a tag.mp3", "cut within a frame.mp3",
                             "cut between frames.mp3", "garbled.mp3"}) {
        EXPECT_EQ(lengths.secondsOf(file), 0) << file;
        // Asking again must give 0 without adding a second notice.
        EXPECT_EQ(lengths.secondsOf(file), 0) << file;
        expectOneNotice(file);
    }
}

}  // namespace
}  // namespace engine
