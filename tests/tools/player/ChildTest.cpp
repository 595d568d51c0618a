/*
 * Checks that waiting for a picture to stand still ends only after it has stopped moving, and
 * fails by naming the picture if that does not happen in time.
 */
#include <gmock/gmock.h>

#include "tools/player/WoundCareMoves.h"

using namespace testing;

namespace {

TEST(ChildWaitingUntilStill, EndsOnceACloseUpHasSlidInAndOtherwiseSaysWhatItWaitedFor) {
    Child child;
    child.waitToSee("MainScreen_tree.png");
    // Home's tree, which sways forever, and a picture that is nowhere.
    for (const char* picture : {"MainScreen_tree.png", "nowhere.png"}) {
        // The child's own clock shows that the wait lasts its full limit of 2 seconds before it
        // throws, whether the picture sways or is absent.
        const double start = child.time();
        try {
            child.waitUntilStill(picture, replay::Headless::kFrame, 2);
            ADD_FAILURE() << picture << " is said to stand still";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string(picture) + " to stand still")) << picture;
        }
        EXPECT_NEAR(child.time() - start, 2, 0.1) << picture;
    }

    child.openLevel(Card::WoundCare);
    woundcare::bringTool(child, woundcare::Task::Thorns);
    child.waitToSee("P2_Skinpart.png");
    const engine::Rect coming = child.look("P2_Skinpart.png").box;
    child.waitUntilStill("P2_Skinpart.png");
    const engine::Rect arrived = child.look("P2_Skinpart.png").box;
    EXPECT_NE(arrived, coming) << "it was still on its way";
    // A second more without any change rules out a box caught in mid-slide.
    child.wait(1);
    EXPECT_EQ(child.look("P2_Skinpart.png").box, arrived) << "it had not arrived";
}

}  // namespace
