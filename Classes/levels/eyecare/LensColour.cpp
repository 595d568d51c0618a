/*
 * Offers twelve eye colours in a pop-up and gives the patient the one that is touched.
 * createLensPopup() numbers the thumbnails from 1, touchLensPopup() turns a touch into such a
 * number, and chooseColour() builds the names of both eye pictures from it. Whichever colour is
 * chosen, the task counts as done.
 */
#include "Classes/levels/eyecare/Phase4.h"

namespace pellinwick {
namespace {

constexpr std::array<float, 3> kColumns{240, 390, 530};
constexpr std::array<float, 4> kRows{670, 530, 390, 250};

}  // namespace

void Phase4::createLensPopup() {
    lensPopup = addShutLayer();
    createSprite(lensPopup, "Complete_PopupBg.png", design(384, 512));
    createSprite(lensPopup, "Phase5_eye_Pad.png", design(384, 512));
    lensPopupClose = addCloseButton(lensPopup, {668, 850});

    int colour = 0;
    for (const float y : kRows) {
        for (const float x : kColumns) {
            // Counts along each row, top row first: 1 is at (240, 670), 4 at (240, 530) and 12 at
            // (530, 250).
            ++colour;
            colourThumb[colour] =
                createSprite(lensPopup, getFormatedString("Phase5_eyeBall%d.png", colour), design(x, y));
            colourThumb[colour]->setScale(squeezed());
        }
    }
}

void Phase4::touchLensPopup() {
    if (press(lensPopupClose)) {
        cancelCloseUp(lensPopup, lensPopupOpen);
        return;
    }
    for (int colour = 1; colour <= colourThumb.size(); ++colour) {
        if (!press(colourThumb[colour])) continue;
        chooseColour(colour);
        return;
    }
}

void Phase4::chooseColour(int eyeBallChoice) {
    patient->setEyeImages(getFormatedString("Phase5_eyeBall_use_%d.png", eyeBallChoice),
                          getFormatedString("Phase5_eyeBall_use_R_%d.png", eyeBallChoice));
    shrinkCloseUp(lensPopup, lensPopupOpen);
    particleLayer->ResetParticle(false, design(kFaceBurst), 0.5f, true);
    // As long as the default wait of 0.2 and shrinking of 0.3 seconds in shrinkCloseUp().
    scheduleOnce(&Phase4::HappyAnimation, 0.5f);
    markDone(kLensColour);
}

}  // namespace pellinwick
