/*
 * Replaces and ends scenes at awkward moments and checks which scene runs, whether input is on and
 * how many nodes are alive. A replacement waits for the next frame, so the tests step frames
 * before looking. The node count shows that scenes which were replaced or abandoned have been
 * freed.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Transition.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A one-second transition that swaps the visible scene at 0.5 and finishes at 1.
struct Cut : Transition {
    explicit Cut(Scene* next) : Transition(1, next) {}

    void onEnter() override {
        Transition::onEnter();
        incoming().setVisible(false);
        run(sequence(delay(0.5f), call([this] { hideOutgoingShowIncoming(); }), delay(0.5f),
                     call([this] { finish(); })));
    }
};

using SceneChanges = EngineTest;

}  // namespace

TEST_F(SceneChanges, AReplacementTakesEffectBetweenFramesAndFreesTheOldScene) {
    scene->addChild(make<Node>());
    auto* next = make<Scene>();
    director().replaceScene(next);
    EXPECT_EQ(director().runningScene(), scene);
    frame();
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_EQ(Node::aliveCount(), 1);
}

TEST_F(SceneChanges, ASceneMayBeEndedFromItsOwnCallback) {
    // The scene is ended while its own action is running, with a child that still has an action
    // under way.
    scene->run(engine::call([] { director().endScene(); }));
    scene->addChild(make<Node>())->run(delay(1));
    wait(0.1);
    EXPECT_EQ(Node::aliveCount(), 0);
}

TEST_F(SceneChanges, BothScenesRunThroughATransitionWithInputOff) {
    auto* next = make<Scene>();
    next->run(moveBy(2, {120, 0}));
    director().replaceScene(make<Cut>(next));
    frame();
    scene->run(moveBy(1, {60, 0}));
    wait(0.75);
    EXPECT_FALSE(dispatcher().isEnabled());
    // The outgoing scene moves 60 a second and has had 0.75 seconds. It still moves although it
    // was hidden at 0.5.
    EXPECT_NEAR(scene->position().x, 45, 0.01);
    wait(0.75);
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_EQ(director().runningScene(), next);
    // 1.5 seconds at 60 a second is 90, so the incoming scene has been running since the
    // transition began, even while hidden.
    EXPECT_NEAR(next->position().x, 90, 0.01);
    EXPECT_EQ(Node::aliveCount(), 1);
}

TEST_F(SceneChanges, AReplacementInAnyFrameOfATransitionWinsAndLeavesInputOn) {
    for (const bool withTransition : {false, true}) {
        // The range interrupts the transition before its first frame, at each frame along the way
        // and just after its end.
        for (int frames = 0; frames <= 62; ++frames) {
            director().replaceScene(make<Cut>(make<Scene>()));
            wait(frames * kFrame);
            auto* last = make<Scene>();
            director().replaceScene(withTransition ? make<Cut>(last) : last);
            // Long enough for a second one-second transition to finish.
            wait(1.5);
            ASSERT_EQ(director().runningScene(), last) << frames;
            ASSERT_TRUE(last->isShown() && last->isOnStage() && dispatcher().isEnabled()) << frames;
            // The scene first on its way in, the outgoing one and any transition must all be gone.
            ASSERT_EQ(Node::aliveCount(), 1) << frames;
        }
    }
}
