#include "tests/Classes/levels/woundcare/WoundCareTest.h"

// What the ward, its close-ups and popups, the checklist, the finale and the studio over the level show once
// they have settled, compared whole with the records in sights/.
namespace woundcare {
namespace {

using namespace engine;
using namespace testing;

class WoundCareSights : public WoundCare {
protected:
    void touchesAnswer() {
        waitUntil("touches to work again", [this] { return respondsToTouch(); });
    }

    // Once nothing is open over the ward, a hand sets off from the panel towards the next wound to treat. (A
    // hand that blinked in the thorn's close-up may linger beside where its Tap button was.)
    void waitForTheHandOnTheWard() {
        waitUntil("the hand to set off from the panel", [this] {
            return !sees("Complete_PopupBg.png") && sees("Indication_Hand.png") &&
                   look("Panel.png").box.contains(look("Indication_Hand.png").box.centre());
        });
    }

    // Wipes the swab's cut clean, and returns once the on-body bandage popup that follows is at rest and
    // takes touches.
    void cleanCut() {
        for (int round = 0; !scribble(*this, Task::Swab); ++round) {
            if (round == 5) throw std::runtime_error("scribbling does not clean the cut");
            wait(0.15);
        }
        waitToSee("P2_BandadePop1.png");
        sights::settled(*this);  // a child looks it over before she chooses
        touchesAnswer();
    }
};

std::string layerOf(Task task) {
    constexpr std::array kLayers{"",
                                 "the thorn close-up",
                                 "the ice close-up",
                                 "the bandage popup",
                                 "the ointment close-up",
                                 "the swab close-up"};
    return kLayers.at(static_cast<std::size_t>(task));
}

TEST_F(WoundCareSights, TheWardOnArrivalEachCloseUpSettledAndEachTasksPayoffLookAsRecorded) {
    waitToSee("Indication_Hand.png");  // the start hint is the last to come
    expectInSight("the ward on arrival");
    for (const Task task : kTasks) {
        openWound(*this, task);
        expectInSight(layerOf(task) + " settled");
        if (task == Task::Swab) {
            cleanCut();
            expectInSight("the on-body bandage popup over the cleaned cut");
            chooseBandage(*this, task, 2);  // no hand follows
        } else {
            treatOpenWound(*this, task, 2);
            waitForTheHandOnTheWard();  // pointing on to the next wound
        }
        expectInSight("the ward once " + layerOf(task) + " has done its work");
    }
}

// What moves is not placed in a record, so these two are watched here.
TEST_F(WoundCareSights, TheThornCloseUpsHandBlinksBesideTheTapButtonAndTheTwentiethTapPullsTheTweezersAway) {
    openWound(*this, Task::Thorns);
    waitUntil("the hand to blink beside the Tap button", [this] { return sees("Indication_Hand.png"); });
    const Vec2 hand = look("Indication_Hand.png").box.centre();
    const Vec2 button = look("P2_TapButton.png").box.centre();
    EXPECT_NEAR(hand.x, button.x + 20, 1) << "the hand is not beside the Tap button";
    EXPECT_NEAR(hand.y, button.y - 0.8f * 70, 1) << "the hand is not beside the Tap button";

    tugThorn(*this, 20);
    Rect was = look("P2_Plucker.png").box;
    waitUntil("the tweezers to move", [&] { return look("P2_Plucker.png").box != was; });
    waitUntil("the tweezers to come to rest", [&] {
        const Rect now = look("P2_Plucker.png").box;
        return std::exchange(was, now) == now;
    });
    EXPECT_TRUE(sees("Complete_PopupBg.png")) << "the close-up left before the tweezers came to rest";
    const Vec2 corner{was.right, was.top};  // the tweezers hang from it
    EXPECT_NEAR(corner.x, inWindow({400, 372}).x, 1) << "the tweezers are not pulled away from the thorn";
    EXPECT_NEAR(corner.y, inWindow({400, 372}).y, 1) << "the tweezers are not pulled away from the thorn";
}

TEST_F(WoundCareSights,
       TheWardAfterEachCloseUpAndPopupIsLeftEarlyByItsCloseButtonAndByTheBackKeyLooksAsRecorded) {
    waitToSee("Indication_Hand.png");
    for (const Task task : kTasks) {
        openWound(*this, task);
        closeOverlay(*this);
        waitForTheHandOnTheWard();  // back to the wound left
        expectInSight("the ward after " + layerOf(task) + " is shut by its button");
        touchesAnswer();
        openWound(*this, task);
        pressBack();
        waitForTheHandOnTheWard();
        expectInSight("the ward after " + layerOf(task) + " is shut by the back key");
        touchesAnswer();
    }
    for (const bool byBackKey : {false, true}) {
        openWound(*this, Task::Swab);
        cleanCut();
        byBackKey ? pressBack() : closeOverlay(*this);  // no hand follows
        expectInSight(byBackKey ? "the ward after the on-body bandage popup is shut by the back key"
                                : "the ward after the on-body bandage popup is shut by its button");
        touchesAnswer();
    }
}

TEST_F(WoundCareSights,
       TheChecklistOpenedByItsThumbTheFinaleTheFinishedWardAndTheStudioOverItLookAsRecorded) {
    tap("Checklist_Thumb.png");
    expectInSight("the checklist with nothing ticked");
    closeOverlay(*this);
    finishTask(*this, Task::Thorns);
    press(*this, "Checklist_Thumb.png");
    expectInSight("the checklist with the thorns ticked");
    closeOverlay(*this);

    finishAllBut(Task::Thorns);
    expectInSight("the finale's checklist with all five ticked");
    closeOverlay(*this);
    expectInSight("the finished ward");  // its next button pulses
    tap("next.png");
    expectInSight("the studio over the finished ward");
}

}  // namespace
}  // namespace woundcare
