#pragma once

#include "engine/scene/ProgressBar.h"
#include "tests/play/GameTest.h"
#include "tools/player/EyeCareMoves.h"

namespace eyecare {

using engine::Vec2;
using testing::Contains;
using testing::Not;

inline void PrintTo(Tool tool, std::ostream* out) {
    constexpr std::array kNames{"Magnifier", "LensColour", "Drops", "Laser", "VisionTest"};
    *out << kNames.at(static_cast<std::size_t>(tool));
}

// The eye-care level, freshly opened.
class EyeCare : public GameTest {
protected:
    explicit EyeCare(replay::Options options = {}) : GameTest(std::move(options)) {
        openLevel(Card::EyeCare);
        wait(0.1);
    }

    // Of the open close-up.
    static float barPercent() {
        for (const auto* bar : nodesOf<engine::ProgressBar>()) {
            if (bar->toWindow().determinant() > 0) return bar->percentage();
        }
        throw std::runtime_error("no bar is in sight");
    }

    // Once they have landed.
    std::size_t ticks() {
        wait(2.5);
        return inSight("Checklist_thumbRight.png").size();
    }
};

class EyeCarePixels : public EyeCare {
protected:
    EyeCarePixels() : EyeCare({.draw = true}) {}

    static bool differClearly(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
    }

    // Calls `visit` with each point of the square round `centre`.
    static void forEachAround(Vec2 centre, int reach, const std::function<void(Vec2)>& visit) {
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x)
                visit(centre + Vec2{static_cast<float>(x), static_cast<float>(y)});
        }
    }

    // How many points of the square round `centre` differ clearly between two screenshots.
    static int changesAround(Vec2 centre, int reach, const engine::Image& before,
                             const engine::Image& after) {
        int changes = 0;
        forEachAround(centre, reach, [&](Vec2 point) {
            changes += differClearly(pixelOf(before, point), pixelOf(after, point));
        });
        return changes;
    }

    // The width and height of what has turned to a colour in the square round `centre`.
    static Vec2 extentOfChangeTo(const std::function<bool(engine::Color)>& colour, Vec2 centre, int reach,
                                 const engine::Image& before, const engine::Image& after) {
        Vec2 low{1e9f, 1e9f};
        Vec2 high{-1e9f, -1e9f};
        forEachAround(centre, reach, [&](Vec2 point) {
            const engine::Color now = pixelOf(after, point);
            if (!colour(now) || !differClearly(pixelOf(before, point), now)) return;
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        });
        return high.x < low.x ? Vec2{} : high - low + Vec2{1, 1};
    }
};

}  // namespace eyecare
