/*
 * Offers twelve bandage designs in each of two popups and puts the chosen one on the cut that
 * cutIndex names. For a plain cut, touchBandages notes the choice and closeBandages applies it as
 * the close-up leaves. For a swabbed cut, touchOnBodyPopup and Tool5closeAction do the same. A
 * choice of 0 means that nothing was picked, and the cut then goes back to untreated.
 */
#include "Classes/levels/woundcare/Phase2.h"

namespace pellinwick {
namespace {

using Rows = std::array<float, 4>;

constexpr std::array<float, 3> kColumns{251, 397, 543};
constexpr Rows kBandageRows{646, 535, 426, 315};
constexpr Rows kOnBodyRows{690, 552, 419, 279};

// In degrees by cutIndex, from 1: a bandage on cut 3 is turned by -75.
constexpr auto kTurnAlongCut = numbered<float>({90, 15, -75, 0, 90, 90});

// Numbers run along each row from the left, so with kBandageRows thumb 5 lies at {397, 535}. Three
// columns by four rows must match the 12 places in thumbs and the numbers in the image names.
Numbered<Sprite*, 12> layOutDesigns(Layer* popup, const char* imageFormat, const Rows& rows) {
    createSprite(popup, "P2_Tool3_PopUp.png", design(397, 504));
    Numbered<Sprite*, 12> thumbs;
    int number = 0;
    for (const float y : rows) {
        for (const float x : kColumns) {
            ++number;
            thumbs[number] = createSprite(popup, getFormatedString(imageFormat, number), design(x, y));
        }
    }
    return thumbs;
}

// 0 if there is none.
int designAt(const Numbered<Sprite*, 12>& thumbs, Vec2 point) {
    for (int number = 1; number <= thumbs.size(); ++number) {
        if (thumbs[number]->contains(point)) return number;
    }
    return 0;
}

}  // namespace

void Phase2::createBandagePopups() {
    onBodyBandagePopup = gameLayer->addChild(make<Layer>(), 10);
    onBodyBandagePopup->setScale(0);
    createSprite(onBodyBandagePopup, "Complete_PopupBg.png", design(384, 512));
    onBodyThumb = layOutDesigns(onBodyBandagePopup, "P2_BandadePop%d.png", kOnBodyRows);
    onBodyClose = createSprite(onBodyBandagePopup, "Close-Button.png", design(637, 803), 6);

    bandageThumbPopup = createCloseUp();
    bandageThumb = layOutDesigns(bandageThumbPopup, "P3_PopUp_Thumb%d.png", kBandageRows);
}

void Phase2::openBandages() {
    // Clears the choice made for an earlier cut, which closeBandages would otherwise apply to this
    // one.
    bandageChoice = 0;
    say(kChooseBandage, 1);
}

void Phase2::touchBandages(Vec2 point) {
    const int choice = designAt(bandageThumb, point);
    if (choice == 0) return;
    // Only noted here, since closeBandages reads it when the press has been seen and the close-up
    // goes.
    bandageChoice = choice;
    pressButton(bandageThumb[choice]);
    closeAfter(kPressSeconds);
}

void Phase2::closeBandages() {
    if (bandageChoice == 0) {
        abandon(cutMark[cutIndex]);
        return;
    }
    applyBandage("P2_SantaBanded%d.png", bandageChoice);
    // True only when the last open cut has been treated. applyBandage has to come first, because
    // it sets the opacity that is tested.
    if (!isTaskFinished(kBandage)) return;
    finishTask(kBandage);
    cheerUp();
}

void Phase2::touchOnBodyPopup(Vec2 point) {
    if (const int choice = designAt(onBodyThumb, point); choice != 0) {
        onBodyChoice = choice;
        pressButton(onBodyThumb[choice]);
    } else if (onBodyClose->contains(point)) {
        // The close button leaves onBodyChoice at the 0 that openShared gave it, and
        // Tool5closeAction takes that as no choice.
        HideHint();
        pressButton(onBodyClose);
    } else {
        return;
    }
    scheduleOnce(&Phase2::Tool5closeAction, kPressSeconds);
    lockTouches(2);
}

void Phase2::Tool5closeAction() {
    if (!onBodyBandagePopup->isIdle()) return;  // already on its way out
    if (onBodyChoice == 0) {
        // The cut loses its kCleaned state too, so it has to be swabbed again before this popup
        // returns.
        cutMark[cutIndex]->setOpacity(kUntreated);
    } else {
        applyBandage("P2_OnbodyBande%d.png", onBodyChoice);
        Tool5complete();
    }
    onBodyBandagePopup->run(scaleTo(0.5f, 0));
    lockTouches(2);
}

void Phase2::Tool5complete() {
    if (isTaskFinished(kSwab)) finishTask(kSwab);
}

void Phase2::applyBandage(const char* imageFormat, int choice) {
    audio().playEffect("Tape apply.mp3");
    SkeletonSprite* bandage = cutBone[cutIndex];
    bandage->setImage(getFormatedString(imageFormat, choice));
    bandage->CanUpdateScaling(false);
    bandage->setScale(0.6f);
    bandage->setRotation(kTurnAlongCut[cutIndex]);
    cutMark[cutIndex]->setOpacity(kTreated);
    celebrate(cutMark[cutIndex]);
}

}  // namespace pellinwick
