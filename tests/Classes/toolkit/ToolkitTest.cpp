/*
 * Checks the free helpers that scale sprites to the window, make buttons pulse and fit text into a
 * box. Each test runs a table of cases whose expected numbers follow from the inputs in the same
 * row.
 */
#include "Classes/toolkit/Toolkit.h"

#include "Classes/toolkit/WrapText.h"
#include "tests/support/EngineTest.h"

using namespace pellinwick;
using namespace testing;

namespace {

using Toolkit = EngineTest;

TEST_F(Toolkit, OnlyASpriteOnALayerTakesTheDesignScale) {
    addPicture("dot.png", 2, 2, kWhite);
    // The factors are the window over 768 x 1024 when it is upright and over 1024 x 768 when it is
    // wide: 1536 / 768 = 2 and 3072 / 1024 = 3, then 2048 / 1024 = 2 and 384 / 768 = 0.5.
    for (const auto& [window, factors] :
         {std::pair{Size{1536, 3072}, Vec2{2, 3}}, {Size{2048, 384}, Vec2{2, 0.5f}}}) {
        director().view.designSize = window;
        Sprite* onLayer = createSprite(scene->addChild(make<Layer>()), "dot.png", {10, 20});
        EXPECT_EQ(onLayer->scale(), factors);
        EXPECT_EQ(onLayer->position(), (Vec2{10, 20}));
        // A sprite inside a sprite already inherits its parent's scale, so taking the factors
        // again would apply them twice.
        EXPECT_EQ(createSprite(onLayer, "dot.png", {}, 3)->scale(), (Vec2{1, 1}));
    }
}

TEST_F(Toolkit, EachPulseReachesItsPeakAndComesToRestExactly) {
    const struct {
        void (*start)(Node*);
        double half;
        Vec2 peak;
        Vec2 rest;
        bool ends;
    } cases[] = {{ScaleInOutEffect, 0.5, {0.7f, 0.9f}, {0.6f, 0.8f}, false},
                 {ScaleInOutEffectOnce, 0.2, {0.5f, 0.7f}, {0.6f, 0.8f}, true},
                 {ScaleInOutEffectOnce1, 0.2, {1.1f, 1.1f}, {1, 1}, true}};
    for (const auto& [start, half, peak, rest, ends] : cases) {
        Node* button = scene->addChild(make<Node>());
        button->setScale({0.6f, 0.8f});
        start(button);
        wait(half);
        EXPECT_THAT(button->scale(), IsNear(peak, 1e-4));
        wait(half);
        // A pulse that ends must land exactly, or repeated presses would let the button's size
        // drift. The endless one is caught in passing and is allowed a rounding error.
        EXPECT_THAT(button->scale(), IsNear(rest, ends ? 0 : 1e-4));
        EXPECT_EQ(button->isIdle(), ends);
    }
}

TEST_F(Toolkit, WrapTextShrinksInOneStepAndNeverEnlarges) {
    for (const auto& [share, size] :
         {std::pair{0.81f, 32.0f}, {0.84f, 33.0f}, {1.0f, 40.0f}, {2.0f, 40.0f}}) {
        auto* label = make<Label>("Highlighter", TextStyle{.size = 40});
        const Size box{label->size().width * share, 1};
        wrapText(*label, box);
        EXPECT_EQ(label->style().size, size);
        EXPECT_LE(label->size().width, box.width + 2);
    }

    auto* empty = make<Label>("", TextStyle{.size = 40});
    wrapText(*empty, {100, 100});
    EXPECT_EQ(empty->style().size, 40);
}

}  // namespace
