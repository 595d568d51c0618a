#pragma once

#include "tests/play/GameTest.h"

// The launched game with an empty scene in place of the splash, for trying one of its pieces alone.
class EmptyStageTest : public GameTest {
protected:
    explicit EmptyStageTest(replay::Options options = {}) : GameTest(std::move(options)) {
        engine::director().replaceScene(engine::make<engine::Scene>());
        frame();
        events.clear();
    }

    static engine::Scene& stage() { return *engine::director().runningScene(); }
};
