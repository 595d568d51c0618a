#pragma once

#include "engine/scene/ProgressBar.h"
#include "tests/play/GameTest.h"
#include "tools/player/EyeCareMoves.h"

namespace eyecare {

using engine::Vec2;
using testing::Contains;
using testing::Not;

// The eye-care level, freshly opened.
class EyeCare : public GameTest {
protected:
    explicit EyeCare(replay::Options options = {}) : GameTest(std::move(options)) {
        openLevel(Card::EyeCare);
        wait(0.1);
    }

    template <class Kind>
    static std::vector<Kind*> nodesOf() {
        std::vector<Kind*> found;
        engine::director().runningScene()->forEachInDrawingOrder([&](engine::Node& node) {
            if (auto* match = dynamic_cast<Kind*>(&node)) found.push_back(match);
        });
        return found;
    }

    // Of the open close-up.
    static float barPercent() {
        for (const auto* bar : nodesOf<engine::ProgressBar>()) {
            if (bar->toWindow().determinant() > 0) return bar->percentage();
        }
        throw std::runtime_error("no bar is in sight");
    }

    static constexpr double kSlack = 3 * kFrame;

    long timesHeard(const std::string& sound) const { return std::ranges::count(soundsPlayed(), sound); }
    std::string santa() { return look("5Santa.json").animation; }

    // Once they have landed.
    std::size_t ticks() {
        wait(2.5);
        return inSight("Checklist_thumbRight.png").size();
    }
};

class EyeCarePixels : public EyeCare {
protected:
    EyeCarePixels() : EyeCare({.draw = true}) {}

    // How many points of the square round `centre` differ clearly between two screenshots.
    static int changesAround(Vec2 centre, int reach, const engine::Image& before,
                             const engine::Image& after) {
        int changes = 0;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const Vec2 point = centre + Vec2{static_cast<float>(x), static_cast<float>(y)};
                const engine::Color a = pixelOf(before, point);
                const engine::Color b = pixelOf(after, point);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90) ++changes;
            }
        }
        return changes;
    }
};

}  // namespace eyecare
