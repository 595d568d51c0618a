/*
 * Builds the close-up in which taps pull a thorn out, and runs it from opening to closing. The
 * pieces are made once and shared by all thorns, so openThorn puts back what the last pull moved
 * or hid. Each tap goes through tugThorn and adds to the progress bar, and closeThorn reads that
 * bar to tell a finished thorn from one left early.
 */
#include "Classes/levels/woundcare/Phase2.h"
#include "Classes/shell/Language.h"
#include "Classes/toolkit/WrapText.h"

namespace pellinwick {
namespace {

constexpr Vec2 kPluckerOnThorn{501, 530};
constexpr Vec2 kPluckerPulledAway{400, 372};
constexpr double kPercentPerTap = 5;

void addTapLabel(Sprite& button) {
    const TextStyle style = LanguageID == kEnglish ? TextStyle{.fontFile = "FONTH_.ttf", .size = 35}
                                                   : TextStyle{.family = "Arial Rounded MT Bold", .size = 30};
    Label* tapLabel = button.addChild(make<Label>(ZubMultiLanguageString("Tap"), style), 2);
    tapLabel->setPosition(button.size().centre());
    wrapText(*tapLabel, {180, 100});
}

}  // namespace

void Phase2::createThornCloseUp() {
    spikeCloseUp = createCloseUp();
    createSprite(spikeCloseUp, "P2_Skinpart.png", design(417, 484));
    plucker = createSprite(spikeCloseUp, "P2_Plucker.png", design(kPluckerOnThorn));
    plucker->setAnchor({1, 1});
    createSprite(spikeCloseUp, "P2_SkinPartUpper.png", design(417, 484));  // hides the thorn's tip
    // By reference, so that the array itself receives the new sprites.
    for (Sprite*& mark : spikeWoundMark)
        mark = createSprite(spikeCloseUp, "P2_ Red-injury-Mark-below-the-spike.png", design(428, 457));
    tapButton = createSprite(spikeCloseUp, "P2_TapButton.png", design(630, 700), 5);
    addTapLabel(*tapButton);
    createSprite(spikeCloseUp, "P2_magnifyingGlass.png", design(572, 400));
}

void Phase2::openThorn() {
    plucker->setPosition(design(kPluckerOnThorn));
    for (Sprite* mark : spikeWoundMark) mark->setVisible(true);
    say(kFirstTapLine + randomBelow(2), 1);
}

void Phase2::ShowPopUpHint() {
    if (openCloseUp() == spikeCloseUp) hintLayer[1]->BlinkHint(tapButton->position() + design(20, -70));
}

void Phase2::tugThorn() {
    hintLayer[1]->HideHint();
    pressButton(tapButton);
    // A quick second tap cuts the running wobble short; the turns are absolute, so the new one
    // still ends upright.
    plucker->stopAllActions();
    plucker->run(sequence(rotateTo(0.1f, -10), rotateTo(0.1f, 10), rotateTo(0.1f, 0)));
    // The node serves as a clock: its delay keeps it busy, so cries of pain come at least 5
    // seconds apart however fast the taps.
    if (painTimerNode->isIdle()) {
        painTimerNode->run(delay(randomBetween(5, 10)));
        say(kFirstPainLine + randomBelow(4), 0.5f);
    }

    addProgress(kPercentPerTap);
    if (!isBarFull()) return;
    particleLayer->ResetParticle(false, design(419, 512), 0.1f, true);
    plucker->run(moveTo(1, design(kPluckerPulledAway)));
    for (Sprite* mark : spikeWoundMark) mark->setVisible(false);
    closeAfter(1);
}

// spikeIndex, set by hitWound, names the thorn in hand.
void Phase2::closeThorn() {
    if (!isBarFull()) {
        abandon(spikeMark[spikeIndex]);
        return;
    }
    spikeBone[spikeIndex]->setVisible(false);
    celebrate(spikeMark[spikeIndex]);
    if (!isTaskFinished(kPlucker)) return;
    finishTask(kPlucker);
    cheerUp();
}

}  // namespace pellinwick
