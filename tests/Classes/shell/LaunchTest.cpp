#include "tests/play/GameTest.h"

using testing::ElementsAre;

using Launch = GameTest;

TEST_F(Launch, TellsTheHostItsLanguageAndShowsTheSplashForAMoment) {
    EXPECT_THAT(hostCalls(), ElementsAre("call_multilang", "setTrackerWithTrackingId", "hideMore"));
    wait(0.15);
    EXPECT_TRUE(sees("Default.png"));
    wait(0.05);
    EXPECT_FALSE(sees("Default.png"));
}
