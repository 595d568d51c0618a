#pragma once

#include <charconv>
#include <iosfwd>
#include <stdexcept>

#include "tools/replay/Player.h"

namespace replay {

// A script line or a command-line option that makes no sense.
struct NotUnderstood : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Number>
Number parseNumber(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc{} || end != word.end() || !std::isfinite(static_cast<double>(number))) {
        throw NotUnderstood("\"" + std::string(word) + "\" is not a number that fits here");
    }
    return number;
}

// Plays each line and answers it, one JSON object a line, before reading the next.
void playScript(Player& player, std::istream& script, std::ostream& out);

}  // namespace replay
