#pragma once

#include <gtest/gtest.h>

#include "tools/player/Child.h"

// A moment of a level: what the child does, and the sounds she hears then. Each entry of `sounds` is one
// sound, or the lines of which Santa says one.
struct Moment {
    std::string what;
    std::function<void()> move;
    std::vector<std::vector<std::string_view>> sounds;
    double within = 5;  // how long she listens after the move for what has not come yet
};

// Plays the moments in turn. After each move the child listens until she has heard every sound of it, and
// none of Santa's `lines` that belongs to another moment may have been heard meanwhile.
inline void expectEachHeardAtItsMoment(Child& child, const std::vector<Moment>& moments,
                                       const std::vector<std::string_view>& lines) {
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        child.events.clear();
        moment.move();
        const auto unheard = [&] {
            std::string missing;
            for (const auto& sound : moment.sounds) {
                if (std::ranges::none_of(sound, [&](auto one) { return child.timesHeard(one) > 0; }))
                    missing += (missing.empty() ? "" : ", ") + std::string(sound.front());
            }
            return missing;
        };
        try {
            child.waitUntil(
                "the sounds of " + moment.what, [&] { return unheard().empty(); }, moment.within);
        } catch (const std::runtime_error&) {
            ADD_FAILURE() << "at " << moment.what << ", not heard: " << unheard();
        }
        for (const std::string_view line : lines) {
            const bool belongs = std::ranges::any_of(moment.sounds, [&](const auto& sound) {
                return std::ranges::find(sound, line) != sound.end();
            });
            if (!belongs) {
                EXPECT_EQ(child.timesHeard(line), 0)
                    << line << " is heard at " << moment.what << ", not its moment";
            }
        }
    }
}
