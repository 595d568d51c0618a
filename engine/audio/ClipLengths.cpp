/*
 * Measures how long an MP3 resource plays by walking its frame headers, without decoding any
 * sound, and remembers the answer under the file's name. The file is read whole, its ID3 tags are
 * cut off, a leading encoder note is read and skipped, and the remaining frames are counted. Their
 * samples less the padding, divided by the first frame's sample rate, give the seconds. A file
 * that cannot be read or fails a check counts as 0.
 */
#include "engine/audio/ClipLengths.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/storage/ResourceFolder.h"

namespace engine {
namespace {

// One frame of MPEG audio, layer III.
struct Frame {
    std::size_t bytes;
    std::size_t bodyOffset;
    std::uint32_t samples;
    std::uint32_t sampleRate;
};

// What an encoder notes in a silent first frame.
struct EncoderNote {
    std::uint32_t frames = 0;
    std::uint32_t paddingSamples = 0;  // before and after the sound; the decoder drops them
};

// Bytes past the end read as zero.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t number = 0;
    for (std::size_t i = offset; i < offset + count; ++i) {
        number = number << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0u);
    }
    return number;
}

std::string_view withoutId3Tags(std::string_view bytes) {
    if (bytes.starts_with("ID3")) {
        std::size_t size = 0;
        // The size is stored as four bytes of 7 bits each, so 0, 0, 2, 1 means 2 * 128 + 1 = 257.
        // The tag's own header adds 10 bytes.
        for (std::size_t i = 6; i < 10; ++i) size = size << 7 | (bigEndian(bytes, i, 1) & 0x7f);
        bytes.remove_prefix(std::min(10 + size, bytes.size()));
    }
    if (bytes.size() >= 128 && bytes.substr(bytes.size() - 128).starts_with("TAG")) bytes.remove_suffix(128);
    return bytes;
}

// Nothing unless `bytes` starts with a whole frame.
std::optional<Frame> frameAt(std::string_view bytes) {
    using Table = std::array<std::uint32_t, 16>;
    static constexpr Table kMpeg1Kilobits{0,   32,  40,  48,  56,  64,  80,  96,
                                          112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr Table kMpeg2Kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    // By version (2.5, reserved, 2, 1), then by rate.
    static constexpr Table kSampleRates{11025, 12000, 8000,  0, 0,     0,     0,     0,
                                        22050, 24000, 16000, 0, 44100, 48000, 32000, 0};

    const std::uint32_t header = bigEndian(bytes, 0, 4);
    const auto bits = [&](int lowest, int count) { return header >> lowest & ((1u << count) - 1); };
    const bool synchronised = bits(21, 11) == 0x7ff;
    const bool layer3 = bits(17, 2) == 1;
    const bool mpeg1 = bits(19, 2) == 3;
    const bool mono = bits(6, 2) == 3;
    const std::uint32_t kilobits = (mpeg1 ? kMpeg1Kilobits : kMpeg2Kilobits)[bits(12, 4)];
    const std::uint32_t sampleRate = kSampleRates[bits(19, 2) * 4 + bits(10, 2)];
    // The zeros in the tables stand for entries that cannot be used here, such as reserved sample
    // rates, and they also keep the division below from dividing by 0.
    if (!synchronised || !layer3 || kilobits == 0 || sampleRate == 0) return std::nullopt;

    const std::uint32_t samples = mpeg1 ? 1152 : 576;
    // At 128 kilobits and 44100 Hz an MPEG-1 frame takes 144 * 128 * 1000 / 44100 = 417 bytes, and
    // one more if its padding bit is set.
    const std::size_t size = samples / 8 * kilobits * 1000 / sampleRate + bits(9, 1);
    const std::size_t sideInformation = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    // A frame cut off by the end of the file is not counted, and its bytes stay behind for
    // measure() to notice.
    if (size > bytes.size()) return std::nullopt;
    return Frame{size, 4 + sideInformation, samples, sampleRate};
}

std::optional<EncoderNote> noteIn(std::string_view body) {
    if (!body.starts_with("Xing") && !body.starts_with("Info")) return std::nullopt;
    const std::uint32_t fields = bigEndian(body, 4, 4);
    // The optional fields shift what follows: with all four present the extension starts at 8 + 4
    // + 4 + 100 + 4 = 120.
    std::size_t extension = 8;
    if (fields & 1) extension += 4;    // frame count
    if (fields & 2) extension += 4;    // byte count
    if (fields & 4) extension += 100;  // seek table
    if (fields & 8) extension += 4;    // quality
    const std::uint32_t padding = bigEndian(body, extension + 21, 3);
    // Three bytes hold two numbers of 12 bits: 0x240480 splits into 576 samples before the sound
    // and 1152 after it, 1728 in all.
    return EncoderNote{fields & 1 ? bigEndian(body, 8, 4) : 0, (padding >> 12) + (padding & 0xfff)};
}

}  // namespace

float ClipLengths::secondsOf(std::string_view file) {
    auto found = known_.find(file);
    // A 0 for a bad file is kept as well, so the file is read and reported only once.
    if (found == known_.end()) found = known_.emplace(file, measure(file)).first;
    return found->second;
}

float ClipLengths::measure(std::string_view file) {
    const auto refuse = [&](std::string_view reason) {
        resources_.reportBad(file, reason);
        return 0.0f;
    };

    const std::optional<std::string> bytes = resources_.read(file);
    if (!bytes) return 0;
    std::string_view rest = withoutId3Tags(*bytes);
    const std::optional<Frame> first = frameAt(rest);
    if (!first) return refuse("not an MP3 file");

    const std::optional<EncoderNote> note = noteIn(rest.substr(first->bodyOffset));
    // The note's frame holds no sound and must not be counted.
    if (note) rest.remove_prefix(first->bytes);
    const auto [promisedFrames, paddingSamples] = note.value_or(EncoderNote{});

    std::int64_t frames = 0;
    for (; const auto frame = frameAt(rest); ++frames) rest.remove_prefix(frame->bytes);
    // Signed arithmetic lets padding larger than the sound give a negative number, which the check
    // below refuses, instead of wrapping round to a huge one.
    const std::int64_t samples = frames * first->samples - paddingSamples;
    // Bytes left over mean that something other than a whole frame stopped the count. Without a
    // note the promise is 0 frames, and only the other two checks can fail.
    if (!rest.empty() || frames < promisedFrames || samples <= 0) {
        return refuse("the sound is damaged or cut short");
    }
    return static_cast<float>(samples) / static_cast<float>(first->sampleRate);
}

}  // namespace engine
