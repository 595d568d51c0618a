/*
 * Walks a player's route through the studio and compares the screen with a recorded sight at named
 * stops. The fixture plays a checkup to its end and enters the studio over it, so a test starts
 * with the tool popup already open. The stops of a walk build on one another: a step that fails or
 * is moved changes the sights after it.
 */
#include "tests/play/GameTest.h"
#include "tools/player/CheckupMoves.h"
#include "tools/player/StudioMoves.h"

namespace {

// The studio over a finished checkup, which holds still under it.
class StudioSights : public GameTest {
protected:
    StudioSights() {
        openLevel(Card::Checkup);
        finishCheckup(*this);
        enterStudio(*this);
    }
};

}  // namespace

TEST_F(
    StudioSights,
    TheToolPopupOnArrivalEachPensGridTheBarTheStickerPopupAStickerPlacedTheShareAndTheWayOutLookAsRecorded) {
    expectInSight("the tool popup on arrival");
    choosePen(*this, Pen::TwoColour);
    expectInSight("the tool popup with the two-colour pen");
    choosePen(*this, Pen::Rainbow);
    expectInSight("the tool popup with the rainbow pen");
    closeStudioPopup(*this);
    expectInSight("the bar over the checkup");

    openStickers(*this);
    expectInSight("the sticker popup");
    pickCell(*this, 7);
    expectInSight("the bar with sticker 7 chosen");
    tap({384, 600});
    EXPECT_EQ(timesHeard("Sparkle For Sticker.mp3"), 1) << "no sticker was placed";
    expectInSight("sticker 7 placed");  // only in the painting, which is no picture of its own

    tap("next.png");
    // The button fades out over some frames, so the sight has to wait until it has gone; one taken
    // sooner would depend on the frame.
    waitUntil("the next button to fade", [this] { return !sees("next.png"); });
    expectInSight("after next, the share button");
    sharePainting(*this);
    expectInSight("after the share");
    leaveStudio(*this);
    expectInSight("level select after the studio");
}

TEST_F(StudioSights, TheBackKeyClosesThePopupAndThenLeavesThePaintViewAsRecorded) {
    pressBack();
    waitForPopupToGo(*this);
    expectInSight("the tool popup closed by the back key");
    // The condition itself presses the key, so the press is repeated until the bar has gone.
    waitUntil("the back key to leave the paint view", [this] {
        pressBack();
        return !sees(kStudioBar);
    });
    expectInSight("the paint view left by the back key");
}
