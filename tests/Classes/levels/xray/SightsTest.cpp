#include "tests/play/GameTest.h"
#include "tools/player/StudioMoves.h"
#include "tools/player/XrayMoves.h"

namespace {

// The bone is drawn at random, and with it the pictures of the film, the limb's designs and where the
// bandage goes: the level is opened again until the bone of the test is broken, so that each bone has a
// record of its own.
class XraySights : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        openLevel(Card::Xray);
        for (int visits = 1; brokenBone(*this) != GetParam(); ++visits) {
            if (visits == 40) throw std::runtime_error("that bone never breaks");
            // The back key is deaf for a moment after the level opens.
            waitUntil(
                "the back key to lead away",
                [&] {
                    pressBack();
                    wait(0.1);
                    return sees(kFade) || isAtLevelSelect();
                },
                3);
            waitUntil(
                "level select", [&] { return isAtLevelSelect(); }, 3);
            openLevel(Card::Xray);
        }
    }

    // The arrow that is lit.
    void turnThePage() {
        const std::vector<replay::Sight> arrows = inSight("next_1.png");
        if (arrows.empty()) throw std::runtime_error("the panel has no arrows in sight");
        tap(std::ranges::max(arrows, {}, &replay::Sight::opacity).box.centre());
    }
};

INSTANTIATE_TEST_SUITE_P(, XraySights, testing::Values(1, 2, 3, 4),
                         [](const auto& bone) { return "Bone" + std::to_string(bone.param); });

TEST_P(
    XraySights,
    TheRoomTheBreakFoundThePanelsTwoPagesTheBandageCarriedHalfwayTheFinaleAndTheStudioOverItLookAsRecorded) {
    expectInSight("the room on arrival");
    findBrokenBone(*this);
    expectInSight("the break found");
    waitForBandages(*this);
    waitToSee("Indication_Hand.png");
    expectInSight("the bandages in, and a hand showing where they go");
    turnThePage();
    expectInSight("the second page of designs");
    putOnBandage(*this, 1, [this] { expectInSight("the first design carried halfway to the break"); });
    expectInSight("the first design on, the finale");
    waitOutTheFinale(*this, 1);
    expectInSight("the finished room, its next button pulsing");
    enterStudio(*this);
    expectInSight("the studio over the room, its tool popup open");
    closeStudioPopup(*this);
    expectInSight("the studio over the room");
}

}  // namespace
