/*
 * Checks how sounds, picture changes and changes of drawing order behave as actions of a sprite,
 * in sequence or side by side. The fixture puts one sprite on an empty stage, and the tests go by
 * the clock: they note time(), start the actions and use eitherSideOf to look just before and just
 * after a change is due. The moments they look at are sums of the durations run so far.
 */
#include "Classes/toolkit/TimedActions.h"

#include "tests/play/EmptyStageTest.h"

using namespace pellinwick;
using namespace testing;

namespace {

const std::string kLongSound = "particle.mp3";
const std::string kShortSound = "Tap Button.mp3";

class TimedActions : public EmptyStageTest {
protected:
    Sprite* sprite = createSprite(&stage(), "Default.png", {});
};

TEST_F(TimedActions, ASoundWaitsItsTurnAndLastsAsLongAsItsAction) {
    const double start = time();
    // Each step begins where the last one ends: the delay at 1, the long sound at 1 + 0.39 = 1.39,
    // the short one at 1.39 + 3 = 4.39. The length is the action's, whether or not the sound
    // loops.
    sprite->run(sequence(delay(1), SoundAction::create(kLongSound, 0.39f, false),
                         SoundAction::create(kShortSound, 3, true), delay(1)));
    eitherSideOf(
        start + 1, [&] { EXPECT_THAT(soundsPlayed(), IsEmpty()); },
        [&] { EXPECT_THAT(soundsPlaying(), ElementsAre(kLongSound)); });
    eitherSideOf(
        start + 1.39, [&] { EXPECT_THAT(soundsPlaying(), ElementsAre(kLongSound)); },
        [&] { EXPECT_THAT(soundsPlaying(), ElementsAre(kShortSound)); });
    eitherSideOf(
        start + 4.39, [&] { EXPECT_THAT(soundsPlaying(), ElementsAre(kShortSound)); },
        [&] { EXPECT_THAT(soundsPlaying(), IsEmpty()); });
}

TEST_F(TimedActions, ASoundEndsWithItsNodesActionsOrItsSceneAndTakesNoOtherAlong) {
    engine::audio().playEffect(kLongSound, true);
    // The scene change has to come last, because the sprite goes with the old scene and could not
    // run another round.
    for (const auto& end : std::vector<std::function<void()>>{
             [&] { sprite->stopAllActions(); }, [] { director().replaceScene(make<Scene>()); }}) {
        sprite->run(spawn(delay(9), SoundAction::create(kShortSound, 9, true)));
        frame();
        EXPECT_THAT(soundsPlaying(), ElementsAre(kLongSound, kShortSound));
        end();
        frame();
        EXPECT_THAT(soundsPlaying(), ElementsAre(kLongSound));
    }
}

TEST_F(TimedActions, ImagesChangeWhenTheirTimeHasPassedAndTheLastOneStays) {
    sprite->run(ImageChange::create("Indication_Hand.png", 0));
    frame();
    EXPECT_EQ(sprite->image(), "Indication_Hand.png");

    const double start = time();
    sprite->run(
        sequence(ImageChange::create("Default.png", 0.2f), ImageChange::create("RoundIndication.png", 0)));
    // The first change falls due at 0.2 and the second takes no time, so both happen together and
    // Default.png is seen on neither side.
    eitherSideOf(
        start + 0.2, [&] { EXPECT_EQ(sprite->image(), "Indication_Hand.png"); },
        [&] { EXPECT_EQ(sprite->image(), "RoundIndication.png"); });

    sprite->run(ImageChange::create("Default.png", 0.2f));
    sprite->stopAllActions();
    wait(1);
    EXPECT_EQ(sprite->image(), "RoundIndication.png");
}

TEST_F(TimedActions, AChangeOfOrderTakesNoTimeAndLeavesTheNodesOtherActionsRunning) {
    createSprite(&stage(), "RoundIndication.png", {}, 4);
    const double start = time();
    // Order 5 passes the other sprite's 4, which moves this one to the back of tree(), the end
    // drawn last.
    sprite->run(sequence(delay(1), ZorderLocal::create(5)));
    sprite->run(moveTo(2, {10, 10}));
    eitherSideOf(
        start + 1, [&] { EXPECT_EQ(tree().back().name, "RoundIndication.png"); },
        [&] {
            EXPECT_EQ(tree().back().name, "Default.png");
            EXPECT_EQ(sprite->runningActions(), 1);
        });
    waitTill(start + 2);
    EXPECT_EQ(sprite->position(), (Vec2{10, 10}));
}

}  // namespace
