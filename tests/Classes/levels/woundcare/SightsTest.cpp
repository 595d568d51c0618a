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

TEST_F(WoundCareSights,
       TheWardOnArrivalEachToolCarriedHalfwayEachCloseUpSettledAndEachTasksPayoffLookAsRecorded) {
    waitToSee("Indication_Hand.png");  // the start hint is the last to come
    expectInSight("the ward on arrival");
    for (const Task task : kTasks) {
        openWound(*this, task, [&] { expectInSight(toolOf(task) + " carried halfway to its wound"); });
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
