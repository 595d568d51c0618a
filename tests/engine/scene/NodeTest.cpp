/*
 * Builds small node trees under the fixture's scene and checks their drawing order, the mapping
 * between node and window coordinates, and what becomes of nodes removed while others enter or
 * leave the stage. The hooks are set case by case, so a node can change the tree in the middle of
 * a walk over it.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Actor : Node {
    void onEnter() override { entered(); }
    void onExit() override { left(); }

    std::function<void()> entered = [] {};
    std::function<void()> left = [] {};
};

using Nodes = EngineTest;

}  // namespace

TEST_F(Nodes, ChildrenDrawByZThenByOrderOfAddingAndNegativeZBeforeTheParent) {
    scene->setTag(0);
    int tag = 0;
    for (const int z : {1, -1, 0, 1, 0}) scene->addChild(make<Node>(), z)->setTag(++tag);
    // A node that changes its z joins the new level last, so 3 comes after 1 and 4 although it was
    // added before 4.
    scene->childWithTag(3)->setZ(1);
    std::vector<int> order;
    scene->forEachInDrawingOrder([&](Node& node) { order.push_back(node.tag()); });
    EXPECT_THAT(order, ElementsAre(2, 0, 5, 1, 4, 3));
}

TEST_F(Nodes, ASpriteTurnsClockwiseAboutItsAnchorAndItsBoxIgnoresAncestors) {
    addPicture("bar.png", 40, 10, kWhite);
    auto* layer = scene->addChild(make<Layer>());
    auto* sprite = layer->addChild(make<Sprite>("bar.png"));
    layer->setScale(0.5f);
    sprite->setAnchor({0, 0});
    sprite->setPosition({100, 100});
    sprite->setRotation(90);
    sprite->setVisible(false);
    // The 40 wide side points down after the turn, so the box spans x 100 to 110 and y 60 to 100.
    // The layer's scale of 0.5 would halve that if it counted.
    EXPECT_THAT(sprite->boundingBox().centre(), IsNear(Vec2{105, 80}, 0.001));
    EXPECT_NEAR(sprite->boundingBox().height(), 40, 0.001);
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentreEvenToNothing) {
    auto* layer = scene->addChild(make<Layer>());
    layer->setPosition({10, 0});
    layer->setScaleY(0.8f);
    // Scaling about y = 512 gives 512 + 0.8 * (1072 - 512) = 960.
    EXPECT_THAT(layer->toWindow().apply({0, 1072}), IsNear(Vec2{10, 960}, 0.001));
    EXPECT_THAT(layer->fromWindow({10, 960}), IsNear(Vec2{0, 1072}, 0.001));

    // A scale of 0 has no inverse, yet the answer must be finite and lie outside the layer.
    layer->setScale(0);
    const Vec2 point = layer->fromWindow({394, 512});
    EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    EXPECT_FALSE(layer->ownBounds().contains(point));
}

TEST_F(Nodes, WhatAHookRemovesOnTheWayInStaysOffStage) {
    for (const bool removesParent : {false, true}) {
        auto* parent = make<Actor>();
        auto* first = parent->addChild(make<Actor>());
        auto* second = parent->addChild(make<Actor>());
        Actor* removed = removesParent ? parent : second;
        first->entered = [=] { removed->removeFromParent(); };
        // With the parent as the removed node this also demands that children enter before their
        // parent's own hook runs.
        removed->entered = [] { ADD_FAILURE() << "entered after its removal"; };
        scene->addChild(parent);
        EXPECT_FALSE(second->isOnStage());
    }
}

TEST_F(Nodes, WhatAHookRescuesOnTheWayOutStaysOnStage) {
    auto* parent = scene->addChild(make<Node>());
    auto* first = parent->addChild(make<Actor>());
    auto* second = parent->addChild(make<Node>());
    // The exit walk is still under way when the second child moves to the scene, so the walk must
    // not take it off stage afterwards.
    first->left = [&] {
        second->removeFromParent();
        scene->addChild(second);
    };
    parent->removeFromParent();
    EXPECT_TRUE(second->isOnStage());
}

TEST_F(Nodes, RemovalEndsActionsEvenBeforeTheStageIsReached) {
    // The popup has a parent, but that parent is not on stage, so no exit hook can be relied on to
    // end the button's action.
    auto* popup = make<Node>()->addChild(make<Node>());
    auto* button = popup->addChild(make<Node>());
    button->run(delay(1));
    popup->removeFromParent();
    EXPECT_TRUE(button->isIdle());
}

TEST_F(Nodes, APictureThatCannotBeLoadedIsReportedOnceAndShowsNothing) {
    addResource("garbled.png", "\x89PNG but not really");
    for (const char* file : {"garbled.png", "absent.png", "garbled.png"}) {
        EXPECT_EQ(scene->addChild(make<Sprite>(file))->size(), Size{});
    }
    screenshot();
    EXPECT_THAT(logLines(), ElementsAre(testing::HasSubstr("garbled.png"), testing::HasSubstr("absent.png")));
}
