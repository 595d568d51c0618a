#pragma once

#include <cstdlib>

#include "tests/engine/storage/FolderTest.h"

namespace engine {

class SoundFolderTest : public FolderTest {
protected:
    static constexpr double kToneHertz = 200;
    static constexpr double kTonePeak = 0.2;

    // A sine wave, which joins up with itself if it lasts whole periods.
    void putTone(const std::string& name, double seconds, const char* encoderOptions = "-b 128") const {
        const std::string wave = pathOf("tone.wav");
        const std::string command = formatted(
            "sox -n -r 44100 -c 1 -b 16 -t wav '%s' synth %f sine %f vol %f && lame --quiet %s '%s' '%s'",
            wave.c_str(), seconds, kToneHertz, kTonePeak, encoderOptions, wave.c_str(), pathOf(name).c_str());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
};

}  // namespace engine
