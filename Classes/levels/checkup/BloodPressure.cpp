/*
 * Runs the blood pressure task, in which quick pumping has to bring the gauge needle up to a
 * target zone. Each release turns the needle further and starts two timers: rotateArrowEnd, which
 * lets the pressure fall, and, once the needle touches the zone, bloodpresure, which takes the
 * reading. A new press cancels the first timer, and if the first one fires it cancels the second.
 * After the reading, bloodpresureDone ticks the task and puts the close-up back as it was.
 */
#include "Classes/levels/checkup/Phase1.h"

namespace pellinwick {
namespace {

constexpr const char* kPumpAtRest = "phase1_Pump-1.png";
constexpr const char* kPumpSqueezed = "phase1_Pump-2.png";
constexpr float kRestAngle = 115;
constexpr float kDegreesPerPump = 10;
// pressPump accepts the needle only at Opacity::kLive, so this value has to differ from it. It
// keeps the pump dead from the reading until bloodpresureDone restores kLive.
constexpr std::uint8_t kReadingTaken = 253;  // the gauge needle's opacity

struct Readout {
    Vec2 position;
    int lowest;
};

// lowest is the bottom of a range of kValues numbers: the first line reads 70 to 90, the second
// 110 to 130. Lines count from 1.
constexpr auto kReadouts = numbered<Readout>({{{471, 740}, 70}, {{471, 685}, 110}});
constexpr int kValues = 21;

ActionPtr swell() {
    return animate({"phase1_Band-roll1.png", "phase1_Band-roll.png", "phase1_Band-roll1.png"}, 0.1f);
}

}  // namespace

void Phase1::buildBloodPressure() {
    Layer* layer = closeUpLayer[kPressure];
    createSprite(layer, "phase1_Hand.png", design(386, 489));
    pump = createSprite(layer, kPumpAtRest, design(570, 438));
    createSprite(layer, "phase1_Pump-Pipe.png", design(432, 312));
    createSprite(layer, "phase1_mmHg-meter.png", design(493, 714));
    createSprite(layer, "phase1_Meter.png", design(418, 503));
    gaugeNeedle = createSprite(layer, "phase1_Kanto.png", design(487, 563));
    gaugeNeedle->setAnchor({0.29f, 0.7f});
    gaugeNeedle->setRotation(kRestAngle);
    for (int line = 1; line <= kReadouts.size(); ++line) {
        pressureLabel[line] = createReadout(layer, "0", 40, design(kReadouts[line].position));
        pressureLabel[line]->setOpacity(0);
    }
    bandRoll = createSprite(layer, "phase1_Band-roll.png", design(287, 563));
    // releasePump uses this sprite's bounding box as the target zone for the needle.
    gaugeZone = createSprite(layer, "Pencil_Brush.png", design(486, 609), -1);
    gaugeZone->setScale(designScale() * 0.5f);
}

void Phase1::pressPump(Vec2 point) {
    if (!pump->contains(point) || !pump->isIdle() || gaugeNeedle->opacity() != Opacity::kLive) return;
    cancelHint();
    hintAfter(0.5f);
    say({"Pump it well.mp3", 3.33f});
    playGated({"blood pressure tool press.mp3", 0.6f});
    // The needle stops wherever it is, rising or falling, and the next release adds to that angle.
    // Three full pumps in time take it from 115 to 145.
    gaugeNeedle->stopAllActions();
    pump->setImage(kPumpSqueezed);
    // Without this the pressure would fall 0.2 s after the last release even though the pump is
    // pressed again.
    unschedule(&Phase1::rotateArrowEnd);
    isPumping = true;
}

void Phase1::releasePump() {
    letGoOfPump();
    gaugeNeedle->run(rotateBy(0.1f, kDegreesPerPump));
    scheduleOnce(&Phase1::rotateArrowEnd, 0.2f);
    if (!gaugeNeedle->boundingBox().intersects(gaugeZone->boundingBox())) return;

    bandRoll->run(swell());
    progressBar[kPressure]->run(progressTo(1, 100));
    // This only comes about if another press unschedules rotateArrowEnd. Otherwise that call runs
    // at 0.2 s and cancels this one long before 1.1 s.
    scheduleOnce(&Phase1::bloodpresure, 1.1f);
}

// Also stands in for a release that will not be heard, because touches are being switched off.
void Phase1::letGoOfPump() {
    // The exchange lets this be called at any time: with no press in progress it does nothing.
    if (std::exchange(isPumping, false)) pump->run(animate({kPumpSqueezed, kPumpAtRest}, 0.01f));
}

void Phase1::rotateArrowEnd() {
    unschedule(&Phase1::bloodpresure);
    progressBar[kPressure]->stopAllActions();
    progressBar[kPressure]->run(progressTo(0.2f, 0));
    gaugeNeedle->run(rotateTo(0.3f, kRestAngle));
}

void Phase1::bloodpresure() {
    lockInput();
    letGoOfPump();
    cancelHint();  // after the last task nothing else would take the hand away
    bandRoll->run(swell());
    say({"Ohhh that's high blood pressure.mp3", 2.81f});
    // A fill or a fall may still be running on the bar and would move it away from 100.
    progressBar[kPressure]->stopAllActions();
    progressBar[kPressure]->setPercentage(100);
    freeLevel();
    // Left scheduled, it would empty the bar and drop the needle while the reading is on show.
    unschedule(&Phase1::rotateArrowEnd);
    gaugeNeedle->setOpacity(kReadingTaken);
    celebrateStep();
    for (int line = 1; line <= kReadouts.size(); ++line) {
        pressureLabel[line]->setText(std::to_string(kReadouts[line].lowest + randomBelow(kValues)));
        pressureLabel[line]->run(repeatForever(sequence(fadeIn(0.1f), delay(0.5f), fadeOut(0.1f))));
    }
    scheduleOnce(&Phase1::bloodpresureDone, 3);
}

void Phase1::bloodpresureDone() {
    lockInput();
    ShowUi();
    tickTask(kPressure, 1);
    progressBack[kPressure]->run(scaleTo(kShrinkSeconds, 0));
    gaugeNeedle->setOpacity(Opacity::kLive);
    gaugeNeedle->setRotation(kRestAngle);
    for (Label* label : pressureLabel) {
        // The blink repeats forever, so it has to stop first or it would bring the label back.
        label->stopAllActions();
        label->setOpacity(0);
    }
    closeUpLayer[kPressure]->run(scaleTo(kShrinkSeconds, 0));
    emptyBar(kPressure);
}

}  // namespace pellinwick
