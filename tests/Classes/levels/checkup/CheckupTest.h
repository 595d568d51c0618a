/*
 * Gives the level's tests a common fixture, which opens the level before each test body runs. IsAt
 * takes points in the level's own units, converts them with inWindow and allows less than one
 * window unit of error. finishWith stops right after the last treatment, so a test can step in
 * before the finale.
 */
#pragma once

#include "tests/play/GameTest.h"
#include "tools/player/CheckupMoves.h"

namespace checkup {

using engine::Vec2;
using namespace testing;

inline constexpr const char* kHand = "Indication_Hand.png";
inline constexpr const char* kRing = "RoundIndication.png";
inline constexpr const char* kTick = "Checklist_thumbRight.png";
inline constexpr const char* kChecklist = "CHECKLIST.png";
inline constexpr const char* kFarewell = "You were a great friend to help me,Merry Christmas.mp3";

inline void PrintTo(Tool tool, std::ostream* out) {
    // Tools count from 1, so Saline, 4, prints the name at index 3, and a value outside 1 to 4
    // makes at() throw.
    constexpr std::array kNames{"Thermometer", "Injection", "Pressure", "Saline"};
    *out << kNames.at(static_cast<std::size_t>(tool) - 1);
}

MATCHER_P(IsAt, point, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return (arg - inWindow(point)).length() < 1;
}

class Checkup : public GameTest {
protected:
    Checkup() { openLevel(Card::Checkup); }

    Vec2 placeOf(std::string_view name) { return look(name).box.centre(); }
    // Where his skeleton stands, which his idling does not move.
    static Vec2 whereSantaStands() { return patient().toWindow().apply({}); }
    void tapCloseUpButton() { checkup::tapCloseUpButton(*this); }

    // Leaves `last` at the moment of its result.
    void finishWith(Tool last) {
        for (const Tool tool : kAllTools) {
            if (tool != last) doTask(*this, tool);
        }
        openCloseUp(*this, last);
        treat(*this, last);
    }
};

}  // namespace checkup
