#pragma once

#include <cstdint>
#include <string>

// A run as a script for the replay tool. If the process aborts, crashes or hangs while one exists, it is
// printed on standard error.
class Recording {
public:
    explicit Recording(std::uint32_t seed);
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    ~Recording();

    void add(std::string_view line);
    const std::string& script() const { return script_; }

private:
    std::string script_;

    // Frames in a row are one line, which is rewritten as they come.
    int framesWaited_ = 0;
    std::size_t waitLine_ = 0;
};
