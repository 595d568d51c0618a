#include "Classes/levels/xray/XrayView.h"

namespace pellinwick {

void XrayView::LevelComplete() {
    if (std::exchange(levelDone, true)) return;
    particleLayer->ResetParticle(true, design(384, 512), 1, true);
    sayAfter(1.5f, VoiceStep::Thanks);
    nextButton->setOpacity(Opacity::kLive);
    lockTouches(3);

    // A finger that is already dragging another design will lift unheard.
    releaseBandage();
    ShowUi();
}

void XrayView::pressNext() {
    audio().stopEffect(voiceSoundId);
    lockTouches(1);
    releaseBandage();  // one held by another finger would hang in the studio's picture
    hintLayer->HideHint();
    xrayMachine->stopAllActions();
    xrayMachine->setPosition(kParked);
    goOnToStudio();
}

void XrayView::OpenPaintView() {
    audio().playEffect("Panel Exit.mp3");
    bandagePanel->stopAllActions();
    bandagePanel->run(moveTo(0.5f, design(kPanelAway)));
    patient->setPosition(design(384, 98));
    bed->setPosition(design(384, 440));
    addStudio();
}

}  // namespace pellinwick
