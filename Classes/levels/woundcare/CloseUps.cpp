/*
 * Slides the wound close-ups in from above and out again, together with the progress bar and close
 * button that lie over them. ToolOpen chooses the layer by currentTool and has it prepared before
 * it moves. CloseAction lets the treatment settle its result, then sends the layer back up. A
 * close-up counts as open only while its y is exactly 0, so one that is moving reads as shut.
 */
#include "Classes/levels/woundcare/Phase2.h"
#include "Classes/toolkit/TimedActions.h"

namespace pellinwick {
namespace {

constexpr Vec2 kShut{0, 1500};
constexpr Vec2 kCloseButton{87, 923};
constexpr Vec2 kCloseButtonOfBandages{637, 803};
constexpr float kSlideInSeconds = 0.5f;

}  // namespace

Layer* Phase2::createCloseUp(int backdropZ) {
    Layer* closeUp = gameLayer->addChild(make<Layer>(), 5);
    closeUp->setPosition(design(kShut));
    createSprite(closeUp, "Complete_PopupBg.png", design(384, 512), backdropZ);
    return closeUp;
}

void Phase2::createProgressBar() {
    // The bar and the close button belong to gameLayer and do not slide with a close-up. ToolOpen
    // therefore shows them only when the slide of 0.5 seconds is over.
    progressBack = createSprite(gameLayer, "P2_ProgressBack.png", design(443, 932), 7);
    progressBack->setVisible(false);
    progressBar = progressBack->addChild(make<ProgressBar>("P2_Progress.png"));
    progressBar->setPosition(progressBack->size().centre());
    closeUpClose = createSprite(gameLayer, "Close-Button.png", design(kCloseButton), 6);
    closeUpClose->setVisible(false);
}

Layer* Phase2::openCloseUp() const {
    for (Layer* closeUp : {spikeCloseUp, sharedCloseUp, bandageThumbPopup}) {
        // No tolerance is allowed, so the move in ToolOpen has to end at 0 itself.
        if (closeUp->position().y == 0) return closeUp;
    }
    return nullptr;
}

bool Phase2::isAnythingOpen() const {
    return openCloseUp() || checklistPopup->isOpen() || isOnBodyPopupOpen();
}

void Phase2::ToolOpen() {
    ShowUi();
    HideHint();
    // A layer on its way in still counts as shut, so no older timer may bring a hint or the touches back.
    unschedule(&Phase2::ShowOneWayHint);
    // Outlasts both the slide of 0.5 seconds and the hint that follows at 1.1.
    lockTouches(1.5f);
    scheduleOnce(&Phase2::ShowPopUpHint, 1.1f);
    toolPanel->run(sequence(delay(0.15f), ZorderLocal::create(1)));

    Layer* closeUp = sharedCloseUp;
    if (currentTool == kPlucker) {
        closeUp = spikeCloseUp;
        openThorn();
    } else if (currentTool == kBandage) {
        closeUp = bandageThumbPopup;
        openBandages();
    } else {
        openShared();
    }
    closeUp->run(elasticIn(moveTo(kSlideInSeconds, {0, 0}), 0.5f));

    closeUpClose->setPosition(design(currentTool == kBandage ? kCloseButtonOfBandages : kCloseButton));
    closeUpClose->run(sequence(delay(kSlideInSeconds), show()));
    // Choosing a bandage has no progress, so the bar stays hidden and keeps its old value.
    if (currentTool == kBandage) return;
    progressBar->setPercentage(0);
    progressBack->run(sequence(delay(kSlideInSeconds), show()));
}

void Phase2::addProgress(double percent) {
    // isBarFull asks for exactly 100. The ice gets there in 20 steps of 5, which a float holds
    // without rounding.
    progressBar->setPercentage(static_cast<float>(double{progressBar->percentage()} + percent));
}

void Phase2::closeAfter(float seconds) {
    scheduleOnce(&Phase2::CloseAction, seconds);
    lockTouches(2);
}

void Phase2::CloseAction() {
    // The back key and a timer can both come for one opening, and a leaving layer lingers for a moment.
    Layer* closeUp = openCloseUp();
    if (!closeUp || !closeUp->isIdle()) return;

    // Runs once per opening thanks to the check above, so no task is counted twice.
    if (closeUp == spikeCloseUp) closeThorn();
    if (closeUp == sharedCloseUp) closeShared();
    if (closeUp == bandageThumbPopup) closeBandages();

    for (Sprite* sprite : {progressBack, closeUpClose}) sprite->run(sequence(delay(0.5f), hide()));
    currentTool = kNoTool;
    // By then the layer has left y 0, as its slide starts after 0.3 seconds, and isAnythingOpen no
    // longer holds the hint back.
    scheduleOnce(&Phase2::ShowOneWayHint, 1);
    // A timer still waiting could give the touches back in mid-slide. They return instead when the
    // slide ends, after 0.3 + 0.8 = 1.1 seconds, even if backKey had asked for 3.
    unschedule(&Phase2::EnableTouch);
    DisableTouch();
    closeUp->run(sequence(delay(0.3f), elasticOut(moveTo(0.8f, design(kShut)), 0.8f),
                          call([this] { EnableTouch(); })));
}

}  // namespace pellinwick
