#pragma once

#include "tests/play/GameTest.h"

inline const std::string kHome = "Lumbergrin : Mainscreen";
inline const std::string kLevelSelect = "Pellinwick : LevelScreen";
inline constexpr std::string_view kPopup = "PopUp_Box.png";
inline constexpr std::string_view kTitleBoard = "MainScreen_title_bg.png";  // the English title
inline constexpr std::string_view kTitleVoice = "pellinwick.mp3";

// Taps home's title until it speaks and swells, as it does once it has risen and rested; before that, and
// while it rests after a tap, it takes none. Returns how wide the title stood before the tap it answered. The
// tap changes nothing but the title, which rests for a while after it.
inline float tapTheTitleTillItAnswers(Child& child, std::string_view title = kTitleBoard) {
    float width = 0;
    child.waitUntil(std::string(title) + " to speak and swell at a tap", [&] {
        if (!child.sees(title)) return false;
        width = child.look(title).box.width();
        const long spoken = child.timesHeard(kTitleVoice);
        child.tap(title);
        return child.timesHeard(kTitleVoice) > spoken && child.look(title).box.width() > width;
    });
    return width;
}

class MenuTest : public GameTest {
protected:
    using GameTest::GameTest;

    // From launch, until the splash has given way to home; the moment home came.
    double homeArrives() {
        waitToSee("MainScreen_bg.png");
        return lastHeard(kHome);
    }

    // Until everything on the home screen has arrived and takes taps: the title is the last.
    void settleAtHome() {
        tapTheTitleTillItAnswers(*this);
        events.clear();
    }
};
