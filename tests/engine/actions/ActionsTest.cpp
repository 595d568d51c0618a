/*
 * Checks the action system: the shape and exact end of single actions, how sequences, spawns and
 * repeats hand on time, and what happens when an action stops or removes the very things that are
 * running it. Actions run on one node in a scene while wait and frame move the clock in steps of a
 * sixtieth of a second. Small actions that count or call back show when the system starts and
 * stops them.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct Actions : EngineTest {
    // The Ref keeps the node alive after removeFromParent, so tests may still look at it.
    Ref<Node> node = scene->addChild(make<Node>());
};

struct CountsStops : IntervalAction {
    explicit CountsStops(int& counter) : IntervalAction(1), stops(counter) {}
    void onStop() override { ++stops; }
    // The counter belongs to the test and must outlive the action.
    int& stops;
};

struct Hooked : IntervalAction {
    using Hook = std::function<void()>;
    Hooked(Hook start, Hook stop) : IntervalAction(1), started(std::move(start)), stopped(std::move(stop)) {}
    void onStart() override { started(); }
    void onStop() override { stopped(); }
    Hook started;
    Hook stopped;
};

// The hook runs as the action starts; the action itself then lasts a second and does nothing more.
ActionPtr whenStarted(Hooked::Hook hook) {
    return std::make_unique<Hooked>(std::move(hook), [] {});
}

ActionPtr whenStopped(Hooked::Hook hook) {
    return std::make_unique<Hooked>([] {}, std::move(hook));
}

}  // namespace

TEST_F(Actions, EveryEasingHasItsShapeAndLandsExactlyInTheFrameInWhichItEnds) {
    struct Row {
        std::function<IntervalPtr(IntervalPtr)> ease;
        float atAQuarter;
    };
    const std::vector<Row> rows{
        {[](IntervalPtr action) { return action; }, 0.25f},
        {[](IntervalPtr action) { return elasticOut(std::move(action), 0.5f); }, 1.177f},
        {[](IntervalPtr action) { return elasticIn(std::move(action), 0.5f); }, -0.0055f},
        {[](IntervalPtr action) { return elasticInOut(std::move(action)); }, -0.0078f},
        {exponentialIn, 0.0055f},
        {exponentialOut, 0.823f},
        {sineOut, 0.383f},
    };
    for (const Row& row : rows) {
        // Start values that floats cannot hold exactly: adding the full difference to them could
        // miss the target by a rounding error, which the EXPECT_EQs below would catch.
        node->setScale(0.37f);
        node->setPosition({0.1f, 1500.3f});
        node->run(row.ease(scaleTo(0.4f, 1)));
        node->run(row.ease(moveTo(0.4f, {0.7f, 0})));
        wait(0.1);
        // 0.1 of 0.4 seconds is a quarter of the time. Dividing by 1 - 0.37 = 0.63 gives the share
        // of the way covered, which passes 1 or falls below 0 where an elastic easing overshoots.
        EXPECT_NEAR((node->scale().x - 0.37f) / 0.63f, row.atAQuarter, 0.001);
        wait(0.3);
        EXPECT_EQ(node->scale(), (Vec2{1, 1}));
        EXPECT_EQ(node->position(), (Vec2{0.7f, 0}));
        EXPECT_TRUE(node->isIdle());
    }
}

TEST_F(Actions, MovesAddUpButOtherwiseTheLaterActionWins) {
    node->run(moveBy(1, {100, 0}));
    // Each move adds its own change per frame, so the 40 upwards joins the 100 to the right. Had
    // it set the position outright, one of the two would be lost.
    node->run(moveTo(0.5f, {0, 40}));
    node->run(scaleTo(1, 2));
    node->run(scaleTo(1, 3));
    wait(1);
    EXPECT_THAT(node->position(), IsNear(Vec2{100, 40}, 0.01));
    EXPECT_EQ(node->scale().x, 3);
}

TEST_F(Actions, RotatingToAnAngleTakesTheShortWay) {
    node->setRotation(350);
    // From 350 to 20 the short way is 30 forwards, so halfway is 350 + 15 = 365, read as 5, and
    // the end reads 20 rather than 380.
    node->run(rotateTo(1, 20));
    wait(0.5);
    EXPECT_NEAR(node->rotation(), 5, 0.01);
    wait(0.5);
    EXPECT_EQ(node->rotation(), 20);
}

TEST_F(Actions, CompositesPassOnTheTimeThatAStepLeavesOver) {
    int passes = 0;
    // 0.25 for the longer part of the spawn and 30 * 0.025 = 0.75 make exactly 1. A pass lasts one
    // and a half frames, so dropping what is left over would stretch it to two and end late.
    node->run(sequence(spawn(delay(0.1f), fadeOut(0.25f)), scaleTo(0, 2),
                       repeat(sequence(delay(0.025f), engine::call([&] { ++passes; })), 30), hide()));
    wait(1 - kFrame);
    EXPECT_EQ(passes, 29);
    EXPECT_TRUE(node->isVisible());
    frame();
    EXPECT_EQ(passes, 30);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_TRUE(node->isIdle());
}

TEST_F(Actions, EndlessOnesCountAsOneEachAndNeverHang) {
    node->run(repeatForever(show()));
    // A step without length uses up no time, so repeating it until the time is spent would never
    // return. It gets one pass a frame instead: 60 frames in a second, hence x = 60.
    node->run(repeat(moveBy(0, {1, 0}), 0xFFFFFFFF));
    node->run(repeatForever(rotateBy(0.001f, 360)));
    wait(1);
    EXPECT_EQ(node->runningActions(), 3);
    EXPECT_EQ(node->position().x, 60);
}

TEST_F(Actions, StoppingOrRemovingTheNodeStopsTheStepUnderWayOnce) {
    int stops = 0;
    for (const auto end : {&Node::stopAllActions, &Node::removeFromParent}) {
        node->run(repeatForever(sequence(delay(0.1f), spawn(std::make_unique<CountsStops>(stops)))));
        wait(0.5);
        (*node.*end)();
        // Half a second in, the delay is over and the counting action, due to last until 1.1, is
        // under way. exchange also resets the count for the check below and the next round.
        EXPECT_EQ(std::exchange(stops, 0), 1);
        wait(2);
        EXPECT_EQ(stops, 0);
    }
}

TEST_F(Actions, ACallbackMayStopItsOwnSequenceOrRemoveItsNode) {
    node->run(sequence(engine::call([&] {
                           node->stopAllActions();
                           // Started from within the sequence being stopped, this move must
                           // survive while the hide() after it must not run.
                           node->run(moveBy(0.1f, {5, 0}));
                       }),
                       hide()));
    const int nodes = Node::aliveCount();
    Node* doomed = scene->addChild(make<Node>());
    doomed->run(sequence(delay(0.1f), engine::call(doomed, &Node::removeFromParent), moveBy(1, {1, 1})));
    wait(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->position().x, 5);
    // The removed node has to be freed as well, although the call came from its own action.
    EXPECT_EQ(Node::aliveCount(), nodes);
}

TEST_F(Actions, OneThatStopsMayRemoveItsNodeAndIsStillStoppedOnce) {
    int stops = 0;
    node->run(sequence(whenStopped([&] {
                           ++stops;
                           // Removing the node stops its actions, this one included, though it is
                           // already stopping; a second onStop would raise the count to 2.
                           node->removeFromParent();
                       }),
                       hide()));
    wait(2);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, OneThatIsStoppedMayRunAnotherWhichLivesOn) {
    node->run(whenStopped([&] {
        // These are added while stopAllActions is still going through the node's actions, and must
        // be neither stopped with the old ones nor lost.
        for (int count = 0; count < 9; ++count) node->run(moveBy(1, {1, 0}));
    }));
    node->run(hide());
    node->stopAllActions();
    wait(2);
    EXPECT_NEAR(node->position().x, 9, 0.001);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, OneThatStartsMayStopTheWhole) {
    // The stop comes while run is still starting the spawn, so the move beside it must not go on.
    node->run(spawn(whenStarted([&] { node->stopAllActions(); }), moveBy(1, {5, 0})));
    wait(1);
    EXPECT_EQ(node->position().x, 0);
}

TEST_F(Actions, ADurationBelowZeroOrUndefinedCountsAsZero) {
    // Taken as it stands, -5 would hand five seconds to the next steps and finish the move at
    // once. Counted as zero, it leaves the move halfway at 0.5: 60 / 2 = 30.
    node->run(sequence(delay(-5), scaleTo(std::nanf(""), 2), moveBy(1, {60, 0})));
    wait(0.5);
    EXPECT_EQ(node->scale().x, 2);
    EXPECT_NEAR(node->position().x, 30, 0.001);
}

TEST_F(Actions, AFrameAnimationShowsItsFirstFrameAtOnceAndLeavesItsLast) {
    // Pictures 1, 2 and 3 pixels wide, so that the sprite's width tells which one it shows.
    for (int width = 1; width <= 3; ++width) addPicture(std::to_string(width) + ".png", width, 1, kWhite);
    auto* sprite = scene->addChild(make<Sprite>("1.png"));
    sprite->run(animate({"2.png", "3.png"}, 0.1f));
    sprite->run(blink(0.5f, 1));
    // No frame has passed yet: run itself puts up the first picture.
    EXPECT_EQ(sprite->size().width, 2);
    wait(0.15);
    EXPECT_FALSE(sprite->isVisible());
    wait(1);
    EXPECT_EQ(sprite->size().width, 3);
    EXPECT_TRUE(sprite->isVisible());
}
