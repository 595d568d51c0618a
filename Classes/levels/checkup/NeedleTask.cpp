/*
 * Moves, shows and hides the pictures of one swab, needle and band-aid close-up, taking places and
 * timings from the plan the task points to. The pictures stay in the scene throughout and are
 * switched by opacity, so a method that brings in one step also hides the step before it. The plan
 * and the sprites must be set first, since nothing here tests for null.
 */
#include "Classes/levels/checkup/NeedleTask.h"

namespace pellinwick {

Vec2 withinReachOfTube(Vec2 finger) {
    // Only the height is capped: where POSY() is 1, a finger at y 700 gives 650 and one at 400
    // stays at 400.
    return {finger.x, std::min(finger.y, 650 * POSY())};
}

Sprite* createUnseen(Node* parent, std::string_view image, Vec2 position) {
    Sprite* sprite = createSprite(parent, image, position);
    sprite->setOpacity(0);
    return sprite;
}

void NeedleTask::addCotton(Node* closeUp, std::string_view image) {
    cotton = createSprite(closeUp, image, design(plan->cottonHome));
    // A child of the cotton, so it travels with the swab.
    cottonHand = createSprite(cotton, "Indication_Hand.png", cotton->size().centre() + Vec2{40, -80}, 6);
}

void NeedleTask::demonstrateRubbing() const {
    std::vector<ActionPtr> steps;
    for (const auto& stroke : plan->demonstration) steps.push_back(moveTo(stroke.seconds, design(stroke.to)));
    steps.push_back(moveTo(1, design(plan->cottonHome)));
    steps.push_back(delay(3.5f));
    // Without this, a second call would leave two loops pulling at the cotton. One loop of the
    // saline plan lasts 3 x 1 + 1 + 3.5 = 7.5 seconds.
    cotton->stopAllActions();
    cotton->run(repeatForever(sequence(std::move(steps))));
    cottonHand->setVisible(true);
}

void NeedleTask::placeNeedle(Vec2 position) const {
    for (Sprite* part : needle) part->setPosition(position);
}

void NeedleTask::showNeedle(bool isShown) const {
    for (Sprite* part : needle) part->setOpacity(isShown ? 255 : 0);
}

void NeedleTask::showMarks(bool areShown) const {
    for (Sprite* mark : marks) mark->setOpacity(areShown ? 255 : 0);
}

void NeedleTask::offerBandAid() const {
    target->setOpacity(0);
    showNeedle(false);
    bandAidHint->setOpacity(255);
    bandAidOnHand->setOpacity(255);
}

void NeedleTask::applyBandAid() const {
    showMarks(false);
    bandAidOnHand->setOpacity(0);
    bandAidHint->setOpacity(0);
    bandAidUse->setOpacity(255);
}

void NeedleTask::reset() const {
    for (Sprite* sprite : {ointment, bandAidHint, bandAidOnHand, bandAidUse}) sprite->setOpacity(0);
    showNeedle(false);
    showMarks(false);
    target->setOpacity(255);
    cotton->setOpacity(255);
    cotton->setPosition(design(plan->cottonHome));
    placeNeedle(design(plan->needleHome));
    bandAidOnHand->setPosition(design(plan->bandAidHome));
}

}  // namespace pellinwick
