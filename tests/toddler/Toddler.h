#pragma once

#include <random>

#include "tests/toddler/Recording.h"
#include "tools/player/Child.h"

// A child who does not know what the game wants, in a game of her own. The seed decides everything.
class Toddler : public Recording, public Child {
public:
    explicit Toddler(std::uint32_t seed);

    // Her dice are not the game's, which a replay has to find as she left them.
    int below(int count) { return static_cast<int>(dice_() % static_cast<unsigned>(count)); }
    const auto& oneOf(const auto& choices) {
        return choices[static_cast<std::size_t>(below(static_cast<int>(std::size(choices))))];
    }

    // Lets scripted moves run until she snatches the game away, after at most so many presses and releases.
    void snatchDuring(int touches, const std::function<void()>& moves);

    // One burst of play. Returns the number of events: touches, keys and news from the host.
    int romp();
    void letGo();  // of the screen, and long enough for everything to come to rest

    int backPresses() const { return backPresses_; }

private:
    struct Snatched {};

    void notice(std::string_view line);
    bool oneIn(int count) { return below(count) == 0; }
    std::optional<engine::Vec2> placeOf(int finger) const {
        return fingers_.at(static_cast<std::size_t>(finger));
    }

    void useFreeFinger(int finger);
    void useHeldFinger(int finger);
    void tapAgainAndAgain(engine::Vec2 point, int finger);
    void sweep(engine::Vec2 to, int finger);
    void leaveAndReturn();
    void dawdle();

    // Aim.cpp
    engine::Vec2 somethingToPress();
    engine::Vec2 somewhereToDrag();
    engine::Vec2 anything();
    engine::Vec2 near(engine::Vec2 point, int reach);

    std::mt19937 dice_;
    std::array<std::optional<engine::Vec2>, 3> fingers_;  // those on the screen
    int events_ = 0;
    int backPresses_ = 0;
    int touchesUntilSnatch_ = -1;  // negative: never
};
