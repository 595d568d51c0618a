/*
 * Arms timers on nodes that count their own frames and compares the exact frame in which each one
 * fires. At 60 frames a second a delay of 0.2 s comes out as frame 12. The cases cover arming
 * again, cancelling, order within a frame, pauses and leaving the stage.
 */
#include "engine/actions/Actions.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes down which timer fired in which frame.
struct Clockwork : Node {
    void a() { note('a', onA); }
    void b() { note('b', {}); }
    void c() { note('c', {}); }

    void note(char name, const std::function<void()>& then) {
        fired.push_back(name + std::to_string(frames));
        if (then) then();
    }
    // Runs before the timers of the same frame, so a timer due in the first frame notes 1 and not
    // 0.
    void update(float /*seconds*/) override { ++frames; }

    std::function<void()> onA;
    std::vector<std::string> fired;
    int frames = 0;
};

struct TimerRules : EngineTest {
    Ref<Clockwork> node = scene->addChild(make<Clockwork>());
};

}  // namespace

TEST_F(TimerRules, APendingOneShotKeepsItsDueTimeAndACancelledOneStartsOver) {
    node->scheduleOnce(&Clockwork::a, 0.2f);
    node->scheduleOnce(&Clockwork::b, 0.2f);
    wait(0.1);
    // The pending timer ignores the new delay of 5 and fires at frame 12. The other is cancelled
    // at frame 6 and armed afresh, so it fires at 6 + 12 = 18.
    node->scheduleOnce(&Clockwork::a, 5);
    node->unschedule(&Clockwork::b);
    node->scheduleOnce(&Clockwork::b, 0.2f);
    wait(6);
    EXPECT_THAT(node->fired, ElementsAre("a12", "b18"));
}

TEST_F(TimerRules, ARepeatingTimerOnlyTakesTheNewInterval) {
    node->schedule(&Clockwork::a, 1);
    wait(0.25);
    // The 15 frames already waited still count, so the first shot comes at frame 30 and not at 45.
    node->schedule(&Clockwork::a, 0.5f);
    wait(1.25);
    EXPECT_THAT(node->fired, ElementsAre("a30", "a60", "a90"));
}

TEST_F(TimerRules, ThoseDueTogetherFireInArmingOrderAcrossNodes) {
    auto* child = node->addChild(make<Clockwork>());
    child->onA = [&] { node->fired.emplace_back("child"); };
    // All three delays end within the first frame; neither the shorter delay nor the owning node
    // changes the order.
    node->scheduleOnce(&Clockwork::c, 0.015f);
    child->scheduleOnce(&Clockwork::a, 0.01f);
    node->scheduleOnce(&Clockwork::b, 0);
    frame();
    EXPECT_THAT(node->fired, ElementsAre("c1", "child", "b1"));
}

TEST_F(TimerRules, ACallbackMayArmItselfAndCancelOneThatIsDue) {
    node->onA = [&] {
        node->unschedule(&Clockwork::b);
        if (node->frames < 3) node->scheduleOnce(&Clockwork::a, 0);
    };
    node->scheduleOnce(&Clockwork::a, 0);
    node->scheduleOnce(&Clockwork::b, 0);
    // A timer armed during a frame waits for the next one even with a delay of 0, hence c2 and a2.
    node->run(engine::call([&] { node->scheduleOnce(&Clockwork::c, 0); }));
    wait(1);
    EXPECT_THAT(node->fired, ElementsAre("a1", "c2", "a2", "a3"));
}

TEST_F(TimerRules, TheyWaitForTheStageHoldInAPauseAndEndWhenTheNodeLeaves) {
    const Ref<Clockwork> late = make<Clockwork>();
    late->schedule(&Clockwork::a, 0.5f);
    late->scheduleOnce(&Clockwork::b, 0.5f);
    // Both timers are due in frame 30. The first takes the node off stage, which must drop the
    // second for good, even once the node is added again. The Ref keeps the node alive in between.
    late->onA = [&] { late->removeFromParent(); };
    wait(1);
    scene->addChild(late.get());
    director().pause();
    wait(1);
    EXPECT_THAT(late->fired, IsEmpty());

    director().resume();
    wait(1);
    scene->addChild(late.get());
    wait(1);
    EXPECT_THAT(late->fired, ElementsAre("a30"));
}
