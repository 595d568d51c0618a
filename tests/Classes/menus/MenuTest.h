#pragma once

#include "tests/play/GameTest.h"

inline const std::string kHome = "Lumbergrin : Mainscreen";
inline const std::string kLevelSelect = "Pellinwick : LevelScreen";
inline constexpr std::string_view kFade = "QVTransitionRoundFade.png";
inline constexpr std::string_view kPopup = "PopUp_Box.png";

class MenuTest : public GameTest {
protected:
    using GameTest::GameTest;

    static constexpr double kSlack = 2.5 * kFrame;

    // When a sound, a host call or a screen was last heard of.
    double timeOf(std::string_view name) const {
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->subject == name || event->argument == name) return event->time;
        }
        throw std::runtime_error(std::string(name) + " has not happened");
    }

    // Until everything on the home screen has arrived and takes taps.
    void settleAtHome() {
        wait(4.3);
        events.clear();
    }
};
