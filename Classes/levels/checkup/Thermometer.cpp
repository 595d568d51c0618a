/*
 * Builds the thermometer close-up and runs its measurement, which needs no touch once it has
 * started. startMeasuring() picks a result and schedules a tick; temperatureMeasure() counts up to
 * that result, then stops itself, celebrates and schedules the tick on the checklist and the
 * closing. tempReading and tempTarget carry the state between ticks.
 */
#include "Classes/levels/checkup/Phase1.h"
#include "Classes/toolkit/WrapText.h"

namespace pellinwick {
namespace {

constexpr int kLowestReading = 94;
constexpr int kReadings = 11;
constexpr float kSecondsPerDegree = 0.1f;

void fitToDisplay(Label& label) {
    wrapText(label, {80 * POSX(), 10 * POSY()});
}

}  // namespace

void Phase1::buildThermometer() {
    Layer* layer = closeUpLayer[kThermometer];
    createSprite(layer, "phase1_layer1santaeyeback1.png", design(250, 605));
    createSprite(layer, "phase1_layer1santaeyeback2.png", design(508, 605));
    createSprite(layer, "phase1_layer1_eye-Lance-1.png", design(257, 606));
    createSprite(layer, "phase1_layer1_eye-Lance-2.png", design(503, 606));
    createSprite(layer, "phase1_layer1_Santa-face.png", design(384, 493));
    addShadow(kThermometer);
    createSprite(layer, "phase1_layer1_Thermometer.png", design(498, 490));
    thermometerLight = createUnseen(layer, "phase1_layer1_Thermometer-light.png", design(500, 490));

    tempLabel = createReadout(layer, "0.0f", 30, design(539, 523));
    fitToDisplay(*tempLabel);
    tempLabel->setRotation(-40);
    tempLabel->setColor(kBlack);
}

void Phase1::startMeasuring() {
    tempReading = 0;
    // With randomBelow() giving 0 to 10, the result is 94 to 104. Counting from 0 at a tenth of a
    // second a degree, that takes 9.4 to 10.4 seconds.
    tempTarget = kLowestReading + randomBelow(kReadings);
    tempLabel->setText("0.0");
    fitToDisplay(*tempLabel);
    schedule(&Phase1::temperatureMeasure, kSecondsPerDegree);
}

void Phase1::temperatureMeasure() {
    // Only %d is replaced and the rest is printed as it stands, so 98 reads 98.0f.
    tempLabel->setText(getFormatedString("%d.0f", ++tempReading));
    // Equality is enough, as the reading starts at 0, below any target, and rises by one a tick.
    if (tempReading != tempTarget) return;

    audio().playEffect("Thermometer check.mp3");
    unschedule(&Phase1::temperatureMeasure);
    celebrateStep();
    scheduleOnce(&Phase1::layerClose, 1.5f);
    // One second, so the row is ticked before the close-up begins to shrink at 1.5.
    tickTask(kThermometer, 1);
    thermometerLight->setOpacity(255);
    lockInput();
}

void Phase1::layerClose() {
    thermometerLight->setOpacity(0);
    // isShowing() goes by this scale, so the close-up counts as showing until the shrinking is
    // done.
    closeUpLayer[kThermometer]->run(scaleTo(kShrinkSeconds, 0));
    freeLevel();
}

}  // namespace pellinwick
