#pragma once

#include <cstdlib>

#include "tests/play/GameTest.h"
#include "tools/player/Levels.h"
#include "tools/player/StudioMoves.h"

namespace endurance {

// PELLINWICK_LONG_TESTS=1 asks for the full counts, which want an optimised build.
inline bool isLongRun() {
    return std::getenv("PELLINWICK_LONG_TESTS") != nullptr;
}

// From level select through a level and its studio, and back. Each visit paints with other things.
inline void visit(Child& child, Card card, int number) {
    child.openLevel(card);
    finishLevel(child, card);
    enterStudio(child);
    chooseBrush(child, static_cast<Pen>(number % 5), 1 + number % 7);
    child.drag({200, 500}, {500, 700});
    chooseSticker(child, 1 + number % 12);
    child.tap(engine::Vec2{400, 600});
    leaveStudio(child);
}

}  // namespace endurance
