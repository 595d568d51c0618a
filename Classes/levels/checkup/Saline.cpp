/*
 * Builds the saline close-up and runs its drip, from the needle working to the band-aid step.
 * startDrip() starts the bar, the countdown and a timer for the band-aid step side by side; none
 * of them waits for another, so their lengths have to be kept in proportion by hand. Closing has
 * to cancel both timers and put the count back to full, because the same pictures serve again the
 * next time.
 */
#include "Classes/levels/checkup/Phase1.h"

namespace pellinwick {
namespace {

constexpr Vec2 kSpot{369, 563};
constexpr Vec2 kPrick{369, 561};
constexpr int kFullBag = 115;

}  // namespace

void Phase1::buildSaline() {
    // Static because saline.plan keeps its address long after this function has returned.
    static constexpr NeedlePlan kPlan{
        .tool = kSaline,
        .cottonHome = {553, 296},
        .demonstration = {{{{367, 617}, 1}, {{370, 521}, 1}, {{367, 617}, 1}}},
        .needleHome = {162, -60},
        .needleInArm = {310, -2},
        .needleHintOffset = {0, 300},
        .needleHintEnd = {367, 522},
        .bandAidHome = {409, 262},
        .bandAidLine = {"Apply a bandade on the wound.mp3", 2.41f},
        .closingSoundWait = 0.5f,
        .tickWait = 1,
        .resetWait = 1.5f,
    };
    Layer* layer = closeUpLayer[kSaline];
    saline.plan = &kPlan;
    createSprite(layer, "phase1_layer4_hand_R.png", design(429, 542));
    saline.ointment = createUnseen(layer, "phase1_layer4_Ointment.png", design(kSpot));
    saline.target = createSprite(layer, "phase1_layer4_Target.png", design(kSpot));
    saline.needle = {
        createUnseen(layer, "phase1_layer4_Blood-Bottle-Needle-on-use.png", design(kPlan.needleHome))};
    createUnseen(layer, "phase1_layer4_Meter.png", design(235, 718));
    saline.bandAidHint = createUnseen(layer, "phase1_layer4_Bandaid-hint.png", design(kPrick));
    saline.marks[1] = createUnseen(layer, "phase1_layer4_Red-Mark-1.png", design(kPrick));
    saline.marks[2] = createUnseen(layer, "phase1_layer4_Red-Mark-2.png", design(kPrick));
    saline.addCotton(layer, "phase1_layer4_Cotton.png");

    meterBack = createSprite(layer, "P1_MeterBack.png", design(227, 713));
    // Hidden by visibility and not by opacity, which also hides the readout, its child.
    meterBack->setVisible(false);
    salineLabel = createReadout(meterBack, "", 50, meterBack->size().centre());
    // Has to follow createReadout(), as it writes to salineLabel.
    setSalineCount(kFullBag);

    saline.bandAidOnHand =
        createUnseen(layer, "phase1_layer4_bandaid-on-hand.png", design(kPlan.bandAidHome));
    saline.bandAidUse = createUnseen(layer, "phase1_layer4Bandaid-on-use.png", design(kPrick));
}

void Phase1::startDrip() {
    audio().playEffect("Saline Time.mp3");
    meterBack->setVisible(true);
    progressBar[kSaline]->run(progressTo(3, 100));
    // A full bag takes 115 x 0.025 = 2.875 seconds to count down, just under the bar's 3. The 5 x
    // 0.5 = 2.5 seconds of blinking then carry on to about the time the band-aid step begins.
    schedule(&Phase1::NeedleCountZero, 0.025f);
    scheduleOnce(&Phase1::bloodbottleCOmplete, 5);
}

void Phase1::setSalineCount(int count) {
    salineCount = count;
    // The count is whole; the .0 is fixed text, so 115 reads 115.0.
    salineLabel->setText(getFormatedString("%d.0", count));
}

void Phase1::NeedleCountZero() {
    setSalineCount(salineCount - 1);
    if (salineCount > 0) return;
    meterBack->run(repeat(blink(0.5f, 1), 5));
    // Ends the countdown at 0; another tick would show -1.0 and start the blinking again.
    unschedule(&Phase1::NeedleCountZero);
}

void Phase1::bloodbottleCOmplete() {
    startBandAidStep(saline, 0.5f);
}

void Phase1::bloodbottleLayerClose() {
    ShowUi();
    // The close-up can be shut in the middle of the drip. Left scheduled, these would start the
    // band-aid step and go on counting after the reset.
    unschedule(&Phase1::bloodbottleCOmplete);
    unschedule(&Phase1::NeedleCountZero);
    meterBack->stopAllActions();  // a blink would show it again
    meterBack->setVisible(false);
    setSalineCount(kFullBag);
    resetNeedleTask(saline);
}

}  // namespace pellinwick
