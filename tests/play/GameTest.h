#pragma once

#include "tests/support/EngineTest.h"
#include "tools/player/Child.h"

// A freshly launched game. Whatever a test does, no resource may turn out to be missing.
class GameTest : public testing::Test, public Child {
protected:
    explicit GameTest(replay::Options options = {}) : Child(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(engine::resources().badNames(), testing::IsEmpty()); }
};

// The same with real GL, for tests that look at pixels.
class GlGameTest : public GameTest {
protected:
    GlGameTest() : GameTest({.draw = true}) {}
};
