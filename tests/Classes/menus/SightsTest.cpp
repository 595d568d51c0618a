#include <gtest/gtest-spi.h>

#include <numbers>

#include "engine/scene/Sprite.h"
#include "tests/Classes/menus/MenuTest.h"

using engine::Vec2;

namespace {

constexpr std::string_view kLanguageButton = "MainScreen_multi.png";

using MenuSights = MenuTest;

// A picture that moves by itself: the point it swings and swells about, the turns it rocks between (degrees
// clockwise; where it starts upright, from the first time it reaches them), how much it swells, and whether
// it is mirrored.
struct Swing {
    std::string_view name;
    int nth;  // of the pictures of that name, in drawing order
    Vec2 pivot;
    float leastTurn = 0;
    float mostTurn = 0;
    float swell = 1;
    bool isMirrored = false;
};

// What a picture did while it was watched.
struct Seen {
    float pivotOff = 0;
    bool inRange = false;
    float leastTurn = 360;
    float mostTurn = -360;
    float leastScale = 100;
    float mostScale = 0;
    int mirrored = 0;
    int looks = 0;

    void take(const Swing& swing, const engine::Sprite& sprite) {
        // Its turn and size in its layer's space, before the layer is squeezed.
        const engine::Transform toLayer = sprite.parent()->toWindow().inverse().value();
        const engine::Transform place = sprite.toWindow();
        const Vec2 across = toLayer.applyToDirection(place.xAxis);
        ++looks;
        pivotOff =
            std::max(pivotOff, (sprite.parent()->toWindow().apply(sprite.position()) - swing.pivot).length());
        const float turn = std::atan2(-across.y, across.x) * 180 / std::numbers::pi_v<float>;
        inRange = inRange || (turn >= swing.leastTurn - 0.01f && turn <= swing.mostTurn + 0.01f);
        if (inRange) {
            leastTurn = std::min(leastTurn, turn);
            mostTurn = std::max(mostTurn, turn);
        }
        leastScale = std::min(leastScale, across.length());
        mostScale = std::max(mostScale, across.length());
        mirrored += sprite.isFlippedX() != (place.determinant() < 0);
    }
};

const engine::Sprite* find(const std::vector<engine::Sprite*>& sprites, const Swing& swing) {
    int nth = swing.nth;
    const auto found = std::ranges::find_if(sprites, [&](const engine::Sprite* sprite) {
        return sprite->isShown() && sprite->image() == swing.name && nth-- == 0;
    });
    return found == sprites.end() ? nullptr : *found;
}

void expectKeptTo(const Swing& swing, const Seen& seen) {
    const testing::ScopedTrace trace(__FILE__, __LINE__,
                                     std::string(swing.name) + " number " + std::to_string(swing.nth + 1));
    ASSERT_GT(seen.looks, 0) << "never in sight";
    EXPECT_LT(seen.pivotOff, 0.5f) << "strays from " << swing.pivot.x << "," << swing.pivot.y;
    EXPECT_TRUE(seen.inRange) << "never turned between " << swing.leastTurn << " and " << swing.mostTurn;
    EXPECT_GE(seen.leastTurn, swing.leastTurn - 0.01f) << "turns too far anticlockwise";
    EXPECT_LE(seen.mostTurn, swing.mostTurn + 0.01f) << "turns too far clockwise";
    EXPECT_NEAR(seen.leastScale, 1, 0.001) << "its size at rest";
    EXPECT_NEAR(seen.mostScale, swing.swell, 0.01) << "its size at its largest";
    EXPECT_EQ(seen.mirrored, swing.isMirrored ? seen.looks : 0)
        << "mirrored in " << seen.mirrored << " of " << seen.looks << " looks";
}

// Watches the pictures for a while and says how each strays from its swing.
void expectSwings(Child& child, const std::vector<Swing>& swings, double seconds) {
    std::vector<Seen> seen(swings.size());
    for (const double end = child.time() + seconds; child.time() < end; child.frame()) {
        const auto sprites = Child::nodesOf<engine::Sprite>();
        for (std::size_t i = 0; i < swings.size(); ++i) {
            if (const engine::Sprite* sprite = find(sprites, swings[i])) seen[i].take(swings[i], *sprite);
        }
    }
    for (std::size_t i = 0; i < swings.size(); ++i) expectKeptTo(swings[i], seen[i]);
}

}  // namespace

TEST_F(MenuSights, HomeTheLanguagePopupOverItAndLevelSelectLookAsRecorded) {
    homeArrives();
    waitToSee("boy_2.json");  // the last to come
    expectInSight("home");
    openLanguagePopup(kLanguageButton);
    expectInSight("the language popup over home");
    pressBack();
    goToLevelSelect();
    expectInSight("level select");
}

// A record keeps one look for each moment.
TEST_F(MenuSights, ASecondMomentOfTheSameNameIsRefused) {
    homeArrives();
    waitToSee("boy_2.json");
    expectInSight("home");
    static decltype(this) test = nullptr;  // what the failure is awaited in may not name the test itself
    test = this;
    EXPECT_NONFATAL_FAILURE(test->expectInSight("home"), "two moments are called home");
}

TEST_F(MenuSights, TheLanguagePopupOverLevelSelectAndHomeInTheLanguageChosenThereLookAsRecorded) {
    homeArrives();
    goToLevelSelect();
    openLanguagePopup("multi.png");
    expectInSight("the language popup over level select");
    tap("Language_1.png");
    waitUntil("home in French", [this] { return sees("French.png") && sees("boy_2.json"); });
    expectInSight("home in French");
}

// The cards swell by a tenth now and then, the trees lean between 7 and 15 degrees, the two buttons rock by
// 10 degrees each way; on home the play button swells by a tenth, the radio bobs and the tree sways by 2
// degrees from its top corner.
TEST_F(MenuSights, WhatMovesByItselfOnHomeAndLevelSelectSwingsAboutItsPlace) {
    homeArrives();
    waitToSee("boy_2.json");
    expectSwings(*this,
                 {{"MainScreen_play.png", 0, inWindow({215, 536}), 0, 0, 1.1f},
                  {"MainScreen_radio.png", 0, inWindow({114, 205}), 0, 0, 1.05f},
                  {"MainScreen_tree.png", 0, inWindow({775, 1035 + 3 * 44}), -2, 0}},
                 2.5);
    goToLevelSelect();
    std::vector<Swing> swings = {
        {"Level1.png", 0, inWindow({625, 203}), 0, 0, 1.1f},
        {"Level2.png", 0, inWindow({154, 414}), 0, 0, 1.1f},
        {"Level3.png", 0, inWindow({631, 767}), 0, 0, 1.1f},
        {"Level4.png", 0, inWindow({245, 858}), 0, 0, 1.1f},
        {"multi.png", 0, inWindow({140, 973 + 2.5f * 44}), -10, 10},
        {"next.png", 0, inWindow({43, 973 + 2.5f * 44}), -10, 10, 1, true},
    };
    const std::array<Vec2, 9> trees{Vec2{25, 26}, {394, 108}, {767, -55}, {14, 363}, {599, 365},
                                    {769, 279},   {131, 912}, {570, 854}, {317, 515}};
    for (int j = 0; const Vec2 tree : trees)
        swings.push_back({"tree.png", j++, inWindow({tree.x, tree.y}), 7, 15});
    expectSwings(*this, swings, 10.5);
}
