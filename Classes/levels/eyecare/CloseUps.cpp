/*
 * Supplies the parts from which the eye care close-ups are put together, and the ways to open,
 * shut and handle them. A layer starts at scale 0, openCloseUp() grows it to 1 and shrinkCloseUp()
 * takes it back to 0, while the caller's own flag records which state it is in. Instruments show
 * their use in a loop until grab() hands them to the finger. grab() and press() both go by
 * touchPoint, so it has to be up to date before they are called.
 */
#include "Classes/levels/eyecare/Phase4.h"

namespace pellinwick {
namespace {

constexpr auto kSpots = numbered<Vec2>({{467, 662},
                                        {518, 598},
                                        {506, 543},
                                        {440, 430},
                                        {348, 701},
                                        {293, 414},
                                        {230, 503},
                                        {242, 636},
                                        {303, 585},
                                        {375, 562}});

}  // namespace

Layer* Phase4::addShutLayer() {
    Layer* layer = addChild(make<Layer>(), kPopupZ);
    layer->setScale(0);
    return layer;
}

Sprite* Phase4::addBigEye(Layer* closeUp, int z) {
    Sprite* eye = createSprite(closeUp, "Phase4_Eye-big.png", design(384, 512), z);
    eye->setScale(widened());
    return eye;
}

// Returns the pupil.
Sprite* Phase4::addPupilAndFace(Layer* closeUp) {
    // At z 4 the claws cover the pupil, the redness and the dirt spots, which are all at 2.
    createSprite(closeUp, "Phase4_0000_Upper-Clow.png", design(255, 903), 4);
    createSprite(closeUp, "Phase4_0003_Lower-Claw.png", design(380, 139), 4);
    Sprite* pupil = createSprite(closeUp, "Phase4_0002_eye_Lance.png", design(368, 553), 2);
    pupil->setScale(squeezed() * 1.2f);
    return pupil;
}

Sprite* Phase4::addRedness(Layer* closeUp) {
    Sprite* redness = createSprite(closeUp, "Phase4_0001_redEyeRight.png", design(367, 545), 2);
    redness->setScale(widened());
    return redness;
}

Sprite* Phase4::addCloseButton(Layer* layer, Vec2 point, int z) {
    Sprite* button = createSprite(layer, "Phase5_Close-Button.png", design(point), z);
    button->setScale(squeezed());
    return button;
}

ProgressBar* Phase4::addBar(Layer* closeUp, Vec2 point, int z) {
    createSprite(closeUp, "P2_ProgressBack.png", design(467, 975), z);
    // Added after its back, which has the same z, so that it is drawn over it. Only the bar goes
    // by the point passed in; the back has a fixed place.
    ProgressBar* bar = closeUp->addChild(make<ProgressBar>("P2_Progress.png"), z);
    bar->setPosition(design(point));
    bar->setScale(meanScale());
    return bar;
}

Numbered<Sprite*, Phase4::kSpotCount> Phase4::addSpots(Layer* closeUp) {
    Numbered<Sprite*, kSpotCount> spots;
    // One number picks both the picture and the place: spot 3 is Phase4_dirt_3.png at 506, 543.
    // kSpots needs an entry for every number up to kSpotCount.
    for (int spot = 1; spot <= kSpotCount; ++spot)
        spots[spot] =
            createSprite(closeUp, getFormatedString("Phase4_dirt_%d.png", spot), design(kSpots[spot]), 2);
    return spots;
}

Sprite* Phase4::addHand(Sprite* instrument, Vec2 point) {
    // A child of the instrument, so it is carried along on the tour without moves of its own.
    Sprite* hand = createSprite(instrument, "Indication_Hand.png", design(point), 10);
    hand->setAnchor({0, 1});
    hand->setOpacity(0);
    return hand;
}

// The hand carries the glass or the gun round the route, whose last point is its home, until it is grabbed.
void Phase4::demonstrate(Sprite* instrument, Sprite* hand, const std::array<Vec2, 4>& route) {
    std::vector<ActionPtr> tour = actionList(delay(2));
    for (const Vec2 stop : route) tour.push_back(moveTo(1, design(stop)));
    instrument->stopAllActions();
    // Starts the first round from home, where each later round starts too.
    instrument->setPosition(design(route.back()));
    instrument->run(repeatForever(sequence(std::move(tour))));

    hand->stopAllActions();
    hand->setOpacity(0);
    // Has to last as long as the tour to stay in step with it: 1.9 + 0.1 + 3.9 + 0.1 = 6 seconds,
    // against a wait of 2 and four moves of 1. The hand is thus in full view as the instrument
    // sets off and fades as it gets home.
    hand->run(repeatForever(sequence(delay(1.9f), fadeIn(0.1f), delay(3.9f), fadeOut(0.1f))));
}

bool Phase4::grab(Sprite* instrument, Sprite* hand) {
    // An instrument already held is refused, so a grab cannot begin twice.
    if (!instrument->contains(touchPoint) || isHeld(instrument)) return false;
    TapSound();
    // The tour would otherwise go on pulling the instrument away from the finger.
    instrument->stopAllActions();
    instrument->setOpacity(Opacity::kUsed);
    instrument->setPosition(touchPoint);
    hand->stopAllActions();
    // Stopping the loop leaves the hand at whatever opacity it had reached, so it is hidden
    // outright.
    hand->setOpacity(0);
    return true;
}

// Presses the button if the touch is on it.
bool Phase4::press(Sprite* button) {
    if (!button->contains(touchPoint)) return false;
    TapSound();
    button->run(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, {1, BtnScaleY})));
    return true;
}

void Phase4::openCloseUp(Layer* closeUp, bool& isOpen) {
    ToolEnd();
    audio().playEffect("pop up open.mp3");
    closeUp->run(scaleTo(0.3f, 1));
    // Set at once, while the layer is still growing.
    isOpen = true;
}

void Phase4::cancelCloseUp(Layer* closeUp, bool& isOpen) {
    audio().playEffect("pop up close.mp3");
    shrinkCloseUp(closeUp, isOpen);
}

// Input stays off until it has gone: its close button lies over the menu button.
void Phase4::shrinkCloseUp(Layer* closeUp, bool& isOpen, float wait, float seconds) {
    // Covers the wait as well as the shrinking: a wait of 1 and 0.5 seconds of shrinking keep
    // input off for 1.5. The flag drops at once, though the close-up is still in view.
    pauseInput(wait + seconds);
    isOpen = false;
    closeUp->run(sequence(delay(wait), scaleTo(seconds, 0)));
}

}  // namespace pellinwick
