#pragma once

#include "tests/play/GameTest.h"

inline const std::string kHome = "Lumbergrin : Mainscreen";
inline const std::string kLevelSelect = "Pellinwick : LevelScreen";
inline constexpr std::string_view kPopup = "PopUp_Box.png";

class MenuTest : public GameTest {
protected:
    using GameTest::GameTest;

    // From launch, until the splash has given way to home; the moment home came.
    double homeArrives() {
        waitToSee("MainScreen_bg.png");
        return lastHeard(kHome);
    }

    // Until everything on the home screen has arrived and takes taps.
    void settleAtHome() {
        wait(4.3);
        events.clear();
    }
};
