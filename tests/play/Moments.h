#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tools/player/Child.h"

// A moment of a level: what the child does, and the sounds she hears then. Each entry of `sounds` is one
// sound, or the lines of which Santa says one.
struct Moment {
    std::string what;
    std::function<void()> move;
    std::vector<std::vector<std::string_view>> sounds;
    double within = 5;  // how long she listens after the move for what has not come yet
};

// A moment on its own, for a table of which each row is a test: how the child comes to it, unheard, and then
// the moment. The lead returns the move, which may use what the lead has left in hand.
struct Cue {
    std::string_view name;
    std::function<std::function<void()>(Child&)> lead;
    std::vector<std::vector<std::string_view>> sounds;
    friend void PrintTo(const Cue& cue, std::ostream* out) { *out << cue.name; }
};

// The same, for a move that needs nothing from its lead.
inline Cue cue(std::string_view name, const std::function<void(Child&)>& lead,
               const std::function<void(Child&)>& move, std::vector<std::vector<std::string_view>> sounds) {
    return {name,
            [=](Child& child) {
                lead(child);
                return [&child, move] { move(child); };
            },
            std::move(sounds)};
}

// After the last moment she listens on for this long, so that a line that follows it is heard too.
inline constexpr double kListeningOn = 1.5;

// Of each moment, and of each entry of its sounds, the one heard first.
using HeardAtMoments = std::vector<std::vector<std::string>>;

// Plays the moments in turn. A moment lasts from its move to the next one's, and the last until she has
// listened on after it. In that time she hears every sound of it, and none of Santa's `lines` but its own.
inline HeardAtMoments expectEachHeardAtItsMoment(Child& child, const std::vector<Moment>& moments,
                                                 const std::vector<std::string_view>& lines) {
    HeardAtMoments heard;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        child.events.clear();
        moment.move();
        const auto firstOf = [&](const std::vector<std::string_view>& sound) {
            const auto first = std::ranges::find_if(child.events, [&](const replay::Event& event) {
                return event.kind == replay::Event::Kind::Effect &&
                       std::ranges::find(sound, event.subject) != sound.end();
            });
            return first == child.events.end() ? std::string() : first->subject;
        };
        const auto unheard = [&] {
            std::vector<std::vector<std::string_view>> missing;
            std::ranges::copy_if(moment.sounds, std::back_inserter(missing),
                                 [&](const auto& sound) { return firstOf(sound).empty(); });
            return missing;
        };
        try {
            child.waitUntil(
                "the sounds of " + moment.what, [&] { return unheard().empty(); }, moment.within);
        } catch (const std::runtime_error&) {
            ADD_FAILURE() << "at " << moment.what << ", not heard: " << testing::PrintToString(unheard());
        }
        if (&moment == &moments.back()) child.wait(kListeningOn);
        for (const std::string_view line : lines) {
            const bool belongs = std::ranges::any_of(moment.sounds, [&](const auto& sound) {
                return std::ranges::find(sound, line) != sound.end();
            });
            if (!belongs) {
                EXPECT_EQ(child.timesHeard(line), 0)
                    << line << " is heard at " << moment.what << ", not its moment";
            }
        }
        auto& ofMoment = heard.emplace_back();
        std::ranges::transform(moment.sounds, std::back_inserter(ofMoment), firstOf);
    }
    return heard;
}

inline HeardAtMoments expectHeardAtItsMoment(Child& child, const Cue& cue,
                                             const std::vector<std::string_view>& lines) {
    std::function<void()> move = cue.lead(child);
    return expectEachHeardAtItsMoment(child, {{std::string(cue.name), std::move(move), cue.sounds}}, lines);
}

// Where the game draws one of several lines at random, every one of them is heard: the moments, which
// `play` leads up to in a freshly launched game and returns, are played in games of seed 1, 2 and so on
// until each alternative has been heard, or `seeds` games have been played.
inline void expectEachAlternativeHeard(const std::function<std::vector<Moment>(Child&)>& play,
                                       const std::vector<std::string_view>& lines, std::uint32_t seeds = 16) {
    std::map<std::pair<std::size_t, std::size_t>, std::set<std::string, std::less<>>> heard;
    std::vector<std::vector<std::vector<std::string_view>>> sounds;
    const auto unheard = [&] {
        std::vector<std::string> missing;
        for (std::size_t moment = 0; moment < sounds.size(); ++moment) {
            for (std::size_t sound = 0; sound < sounds[moment].size(); ++sound) {
                for (const std::string_view one : sounds[moment][sound]) {
                    if (!heard[{moment, sound}].contains(one)) missing.emplace_back(one);
                }
            }
        }
        return missing;
    };
    for (std::uint32_t seed = 1; seed <= seeds && (sounds.empty() || !unheard().empty()); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Child child({.seed = seed});
        const std::vector<Moment> moments = play(child);
        sounds.clear();
        std::ranges::transform(moments, std::back_inserter(sounds), &Moment::sounds);
        const HeardAtMoments ofGame = expectEachHeardAtItsMoment(child, moments, lines);
        if (testing::Test::HasFailure()) return;
        for (std::size_t moment = 0; moment < ofGame.size(); ++moment) {
            for (std::size_t sound = 0; sound < ofGame[moment].size(); ++sound)
                heard[{moment, sound}].insert(ofGame[moment][sound]);
        }
    }
    EXPECT_THAT(unheard(), testing::IsEmpty()) << "never heard in " << seeds << " games";
}
