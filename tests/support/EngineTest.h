#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/replay/Headless.h"

namespace engine {

// How GoogleTest prints them.
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace engine

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return (arg - point).length() <= static_cast<float>(tolerance);
}

MATCHER_P2(IsColor, color, tolerance, "") {
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                     std::abs(arg.a - color.a)}) <= tolerance;
}

// An engine that shows an empty scene, with a resource folder of the test's own.
class EngineTest : public testing::Test, private engine::TemporaryFolder, public replay::Headless {
protected:
    explicit EngineTest(bool withGl = false);

    const std::filesystem::path& resourceFolder() const { return path(); }
    void addResource(const std::string& name, std::string_view bytes);

    // Makes `name` a picture with these pixels, top row first, straight alpha.
    void addPicture(const std::string& name, int width, int height, const std::vector<engine::Color>& pixels);
    void addPicture(const std::string& name, int width, int height, engine::Color color);

    std::vector<std::string> logLines() const { return subjectsOf(events, replay::Event::Kind::Log); }

    engine::Scene* scene;
};

// The same with real GL, in a window of one pixel a point.
class GlEngineTest : public EngineTest {
protected:
    GlEngineTest() : EngineTest(true) {}

    engine::Color pixelAt(engine::Vec2 point);
};
