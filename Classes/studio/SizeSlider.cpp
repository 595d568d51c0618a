/*
 * Lets a finger drag the knob that sets the brush size of the current tool. grabSlider arms the
 * drag when a touch begins and dragSlider follows its movements. The knob's place and the size are
 * both stored per tool, so that refreshSlider can bring them back.
 */
#include "Classes/studio/Design_Portrait.h"

namespace pellinwick {
namespace {

constexpr float kSliderY = 148;
constexpr float kLeftStop = 138;
constexpr float kRightStop = 546;
constexpr float kPointsPerSize = 610;

// The last stretch of the track gives much fatter brushes.
constexpr float kFatFromX = 450;
constexpr double kFatBonus = 0.3;

// With POSX() at 1, x 305 gives 0.5, 450 gives about 0.74, and 500 gives 0.82 + 0.3 = 1.12.
float brushSizeAt(float x) {
    const float size = x / (kPointsPerSize * POSX());
    return x > kFatFromX * POSX() ? static_cast<float>(size + kFatBonus) : size;
}

}  // namespace

void Design_Portrait::createSlider() {
    createSprite(toolPopup, "Paint_SlidesBack.png", design(353, kSliderY));
    sliderPreview = createSprite(toolPopup, "Paint_SliderBrush.png", design(640, kSliderY));
    sliderPreview->setScale(brushes[toolIndex].scale());
    sliderKnob = createSprite(toolPopup, "Paint_SliderButton.png", design(kKnobStartX, kSliderY));
    sliderKnob->setScale(meanScale());
}

// Shows the values of toolIndex, so commitTool must have run before.
void Design_Portrait::refreshSlider() {
    sliderKnob->setPosition({static_cast<float>(sliderKnobX[toolIndex]), sliderKnob->position().y});
    sliderPreview->setScale(brushes[toolIndex].scale());
}

void Design_Portrait::grabSlider(const Touch& touch) {
    const bool isPopupAtRest = popupOpen && toolPopup->position().y == openPopupY();
    if (!isPopupAtRest || !sliderKnob->contains(toolPopup->fromWindow(touch.location))) return;
    Tap_Sound();
    sliderDragging = true;
}

void Design_Portrait::dragSlider() {
    const float x = touchPoint.x;
    // Off the track the knob waits at its last place, and follows again when the finger comes back
    // between the stops.
    const bool isOnTrack = x > kLeftStop * POSX() && x < kRightStop * POSX();
    if (!sliderDragging || !popupOpen || !isOnTrack) return;
    sliderKnob->setPosition({x, sliderKnob->position().y});
    sliderKnobX[toolIndex] = static_cast<int>(x);
    brushes[toolIndex].brushSize = brushSizeAt(x);
    sliderPreview->setScale(brushes[toolIndex].scale());
    refreshCursors();
}

}  // namespace pellinwick
