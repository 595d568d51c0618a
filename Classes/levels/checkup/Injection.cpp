/*
 * Builds the injection's close-up and runs the part of the task that belongs to the syringe alone.
 * The shared needle steps read positions, sounds and waits from the plan here and call pushPlunger
 * once the needle is in the arm. That fills the bar and schedules injectionComplete, which offers
 * the band-aid. injectionlayerClose puts everything back, after success as well as after giving
 * up.
 */
#include "Classes/levels/checkup/Phase1.h"

namespace pellinwick {
namespace {

constexpr Vec2 kSpot{462, 490};
constexpr int kSyringeParts = 4;
constexpr std::size_t kPlunger = 2;
constexpr float kPushSeconds = 0.8f;

}  // namespace

void Phase1::buildInjection() {
    // Static because injection.plan keeps a pointer to it long after this function returns.
    static constexpr NeedlePlan kPlan{
        .tool = kInjection,
        .cottonHome = {403, 278},
        .demonstration = {{{{457, 500}, 1}, {{400, 500}, 0.8f}, {{500, 500}, 0.8f}}},
        .needleHome = {173, 383},
        .needleInArm = {385, 401},
        .needleHintOffset = {0, -50},
        .needleHintEnd = {470, 446},
        .bandAidHome = {411, 257},
        .bandAidLine = {"Apply a bandade.mp3", 1.84f},
        .closingSoundWait = 2.56f,
        .tickWait = 1.5f,
        .resetWait = 3.5f,
    };
    Layer* layer = closeUpLayer[kInjection];
    const Vec2 spot = design(kSpot);
    injection.plan = &kPlan;
    createSprite(layer, "phase1_layer2_Santa-Hand.png", design(353, 489));
    injection.ointment = createUnseen(layer, "phase1_layer2_Ointment.png", spot);
    injection.target = createSprite(layer, "phase1_layer2_Target-mark.png", spot);
    injection.bandAidHint = createUnseen(layer, "phase1_layer2Band-aid-Hint.png", spot);
    injection.bandAidOnHand =
        createUnseen(layer, "phase1_layer2Band-aid-on-hand.png", design(kPlan.bandAidHome));
    injection.bandAidUse = createUnseen(layer, "phase1_layer2Band-aid-use.png", spot);
    injection.addCotton(layer, "phase1_layer2_Cotton.png");
    injection.marks[1] = createUnseen(layer, "phase1_layer2_mark1.png", spot);
    // The syringe is four sprites in one place. They are stored in order, so needle[kPlunger] is
    // the image numbered 3, and needle.front(), which the tap test and the hint use, is number 1.
    for (int part = 1; part <= kSyringeParts; ++part) {
        Sprite* injector = createUnseen(layer, getFormatedString("phase1_layer2_injector_%d.png", part),
                                        design(kPlan.needleHome));
        injector->setRotation(40);
        injection.needle.push_back(injector);
    }
    injection.marks[2] = createUnseen(layer, "phase1_layer2_mark2.png", spot);
}

void Phase1::pushPlunger() {
    audio().playEffect("injection.mp3");
    // The plunger slides from where placeNeedle has just put it in the arm, so the needle has to
    // be placed before this runs. Slide and bar both end at 0.8 s, which leaves 1.7 s before the
    // band-aid step.
    injection.needle[kPlunger]->run(moveTo(kPushSeconds, design(419, 443)));
    progressBar[kInjection]->run(progressTo(kPushSeconds, 100));
    scheduleOnce(&Phase1::injectionComplete, 2.5f);
}

void Phase1::injectionComplete() {
    startBandAidStep(injection, 1);
}

void Phase1::injectionlayerClose() {
    // If the task is given up during the push, the waiting call would otherwise start the band-aid
    // step on a task already reset.
    unschedule(&Phase1::injectionComplete);
    resetNeedleTask(injection);
}

}  // namespace pellinwick
