// Runs the real game without a window, from a script, and reports what it does. See README.md here.

#include <fstream>
#include <iostream>

#include "tools/replay/Script.h"

namespace {

using replay::NotUnderstood;
using replay::parseNumber;

constexpr const char* kUsage =
    "usage: replay [--seed N] [--data DIR] [--resources DIR] [--language CODE] [--size WxH] [--no-draw] "
    "[SCRIPT]";

struct CommandLine {
    replay::Options options{.draw = true};
    std::string script;
};

// Splits at the first "x": "640x480" gives width 640 and height 480. In "640x480x2" the height
// word is "480x2", which parseNumber rejects because it must consume the whole word.
void parseSize(std::string_view size, replay::Options& options) {
    const std::size_t cross = size.find('x');
    if (cross == std::string_view::npos) throw NotUnderstood(kUsage);
    options.width = parseNumber<int>(size.substr(0, cross));
    options.height = parseNumber<int>(size.substr(cross + 1));
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    // Checking the shorter side against 1 and the longer against the image limit covers both
    // sides, whichever way round they are.
    if (shorter < 1 || longer > engine::Image::kLongestSide) throw NotUnderstood("no window has that size");
}

CommandLine parse(const std::vector<std::string>& words) {
    CommandLine line;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Moves the loop's own iterator, so the loop doesn't read the value again as an option. It
        // takes the next word even if that starts with "--".
        const auto value = [&] {
            if (++word == words.end()) throw NotUnderstood(kUsage);
            return *word;
        };
        if (*word == "--seed") {
            line.options.seed = parseNumber<std::uint32_t>(value());
        } else if (*word == "--data") {
            line.options.data = value();
        } else if (*word == "--resources") {
            line.options.resources = value();
        } else if (*word == "--language") {
            line.options.language = value();
        } else if (*word == "--size") {
            parseSize(value(), line.options);
        } else if (*word == "--no-draw") {
            line.options.draw = false;
        } else if (!word->starts_with("--") && line.script.empty()) {
            // Only one script is accepted; a second bare word falls through to the usage error.
            line.script = *word;
        } else {
            throw NotUnderstood(kUsage);
        }
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) try {
    const CommandLine line = parse({argv + 1, argv + argc});
    std::ifstream file(line.script);
    // An empty name also leaves the stream failed, so it is tested first: it means the script
    // comes from standard input.
    if (!line.script.empty() && !file) throw std::runtime_error("cannot read " + line.script);

    replay::Player player(line.options);
    replay::playScript(player, line.script.empty() ? std::cin : file, std::cout);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "replay: " << error.what() << '\n';
    // Exit status 2 means input that wasn't understood, 1 any other failure.
    return dynamic_cast<const NotUnderstood*>(&error) ? 2 : 1;
}
