#pragma once

#include "engine/skeleton/Skeleton.h"
#include "tests/support/EngineTest.h"
#include "tools/player/Child.h"

// A freshly launched game. Whatever a test does, no resource may turn out to be missing.
class GameTest : public testing::Test, public Child {
protected:
    explicit GameTest(replay::Options options = {}) : Child(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(engine::resources().badNames(), testing::IsEmpty()); }

    double lastHeard(std::string_view sound) const {
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->kind == replay::Event::Kind::Effect && event->subject == sound) return event->time;
        }
        throw std::runtime_error(std::string(sound) + " has not been heard");
    }

    // Santa on the level's bed, who is drawn after his shadow.
    static engine::Skeleton& patient() {
        engine::Skeleton* last = nullptr;
        engine::director().runningScene()->forEachInDrawingOrder([&](engine::Node& node) {
            if (auto* skeleton = dynamic_cast<engine::Skeleton*>(&node)) last = skeleton;
        });
        if (!last) throw std::runtime_error("no patient is on stage");
        return *last;
    }
};

// The same with real GL, for tests that look at pixels.
class GlGameTest : public GameTest {
protected:
    GlGameTest() : GameTest({.draw = true}) {}
};
