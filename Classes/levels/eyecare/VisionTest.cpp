/*
 * Runs an eye test in which the player drags lenses from a tray onto a glasses frame, first on one
 * eye and then on the other. touchVisionTest picks a lens up, moveLens carries it and calls
 * tryLens at the frame, and sendLensHome puts it back. heldLens is 0 while no lens is held, and
 * rightLens is the number that counts as correct. The opacity of glassesFrame tells which eye is
 * being tested. Both ways out, EyeChange after the second eye and closeVisionTest, end in
 * NumberDone.
 */
#include "Classes/levels/eyecare/Phase4.h"

namespace pellinwick {
namespace {

struct EyePlace {
    Vec2 frame;
    Vec2 lens;
};

// For both eyes the lens sits 3 left of the frame's point and 3 above it, so the two must be moved
// together.
constexpr EyePlace kFirstEye{.frame = {346, 600}, .lens = {343, 603}};
constexpr EyePlace kSecondEye{.frame = {430, 606}, .lens = {427, 609}};
// The chart waits at x 1038; opening takes it to 1038 - 400 = 638 and NumberDone adds the 400
// again. Both moves are relative, so each opening needs exactly one NumberDone.
constexpr Vec2 kChartSlide{400, 0};
constexpr int kFirstBoard = 1;
constexpr int kSharpBoard = 8;  // boards 1 to 6 are the blurs of the six lenses
constexpr int kRestingZ = 2;
constexpr int kHeldZ = 3;
constexpr std::uint8_t kSpentIcon = 100;

Vec2 onFace(Vec2 point) {
    return design(point) - Vec2{0, tallOffset(0.25f)};
}

// Lenses count from 1 and lie 120 apart, so lens 1 is at x 80 and lens 6 at 80 + 120 * 5 = 680.
Vec2 lensHome(int lens) {
    return design(80 + 120 * static_cast<float>(lens - 1), 145);
}

std::string lensImage(int lens) {
    return getFormatedString("Phase4_numberCheck_%d.png", lens);
}

std::string boardImage(int board) {
    return getFormatedString("Phase4_numberCheck_Board_%d.png", board);
}

}  // namespace

void Phase4::createVisionTest() {
    eyeChart = createSprite(this, boardImage(kFirstBoard), design(1038, 878));
    lensTray = addShutLayer();
    placeAsCounter(lensTray);
    for (int lens = 1; lens <= testLens.size(); ++lens) {
        testLens[lens] = createSprite(lensTray, lensImage(lens), lensHome(lens), kRestingZ);
        lensShadow[lens] =
            createSprite(testLens[lens], "Phase4_numberCheck_Board_Lance-Shadow.png", design(68, 6), -1);
    }
    decorateCounter(lensTray);

    frameLens = createSprite(this, lensImage(1), onFace(kFirstEye.lens));
    glassesFrame = createSprite(this, "Phase4_mainGlass.png", onFace(kFirstEye.frame));
    visionClose = addCloseButton(this, {72, 945});
    for (Sprite* sprite : {frameLens, glassesFrame, visionClose}) {
        sprite->setScale(squeezed());
        sprite->setVisible(false);
    }
}

// Unlike the other tools, this one leaves the buttons hidden and the eyes following the finger.
void Phase4::openVisionTest() {
    visionOpen = true;
    audio().playEffect("pop up open.mp3");
    dragTool[kVisionTest]->setVisible(false);
    glassesFrame->setVisible(true);
    eyeChart->run(moveBy(1, design(-kChartSlide)));
    lensTray->setScale({1, 0.8f});
    visionClose->setVisible(true);
    // randomBelow starts at 0, so the 1 turns its result into a lens number.
    rightLens = 1 + randomBelow(testLens.size());
    sendToolHome();

    stopIdling();
    patient->clearAnimations();
    patient->play("Idle_EB");
    patient->queue("Idle", Play::Looping);
}

void Phase4::touchVisionTest() {
    if (press(visionClose)) {
        closeVisionTest();
        return;
    }
    // The test of heldLens ends the loop at the first hit, so overlapping lenses are not both
    // taken, and a second finger cannot take another.
    for (int lens = 1; heldLens == 0 && lens <= testLens.size(); ++lens) {
        if (!testLens[lens]->contains(touchPoint)) continue;
        TapSound();
        heldLens = lens;
        lensShadow[lens]->setVisible(false);
        testLens[lens]->setZ(kHeldZ);
        testLens[lens]->setPosition(touchPoint + design(0, 100));
    }
}

// As on the tool panel, the finger and the frame are taken as points of the squeezed tray.
void Phase4::moveLens() {
    // Needs a held lens, as heldLens is the index here and in the methods that follow.
    testLens[heldLens]->setPosition(touchPoint + design(0, 150));
    if (testLens[heldLens]->contains(glassesFrame->position() + Vec2{0, 100})) tryLens();
}

void Phase4::tryLens() {
    audio().playEffect("Number Check Glasses put.mp3");
    frameLens->setImage(lensImage(heldLens));
    frameLens->setVisible(true);
    if (heldLens == rightLens) {
        audio().playEffect("That's right,That's the right lense for me.mp3");
        eyeChart->setImage(boardImage(kSharpBoard));
        particleLayer->ResetParticle(false, glassesFrame->position(), 0, true);
        // Two seconds cover the wait of 1 before EyeChange and the second that the frame then
        // takes to slide to the other eye.
        pauseInput(2);
        // Drawn afresh for the second eye, which may by chance get the same number again.
        rightLens = 1 + randomBelow(testLens.size());
        scheduleOnce(&Phase4::EyeChange, 1);
    } else {
        pauseInput(0.3f);
        eyeChart->setImage(boardImage(heldLens));
    }
    // Must come last: it sets heldLens to 0, and the images above are chosen by it. The zero also
    // means that one grab gives one try.
    sendLensHome(0);
}

void Phase4::sendLensHome(float seconds) {
    testLens[heldLens]->setZ(kRestingZ);
    testLens[heldLens]->run(moveTo(seconds, lensHome(heldLens)));
    // The shadow, hidden when the lens was picked up, returns only as the lens arrives.
    lensShadow[heldLens]->run(sequence(delay(seconds), show()));
    heldLens = 0;
}

void Phase4::EyeChange() {
    if (glassesFrame->opacity() == Opacity::kLive) {  // on the first eye
        // This change is what sends the next call of EyeChange into the other branch.
        glassesFrame->setOpacity(Opacity::kUsed);
        // The frame jumps to x 1000 and slides in from there, while its lens is placed at once
        // because it is hidden until the next try.
        glassesFrame->setPosition({1000 * POSX(), glassesFrame->position().y});
        glassesFrame->run(moveTo(1, onFace(kSecondEye.frame)));
        frameLens->setPosition(onFace(kSecondEye.lens));
        frameLens->setVisible(false);
        eyeChart->setImage(boardImage(kFirstBoard));
    } else {
        ShowUi();
        markDone(kVisionTest);
        panelTool[kVisionTest]->setOpacity(kSpentIcon);
        visionOpen = false;
        NumberDone();
        relax();
    }
}

// Leaves without markDone. As NumberDone turns the frame back to kLive, a test broken off at the
// second eye starts again at the first.
void Phase4::closeVisionTest() {
    ShowUi();
    pauseInput(0.5f);
    audio().playEffect("pop up close.mp3");
    visionOpen = false;
    scheduleOnce(&Phase4::NumberDone, 0.3f);
    relax();
}

void Phase4::NumberDone() {
    if (heldLens > 0) sendLensHome(0);  // its release falls into the pause
    frameLens->setPosition(onFace(kFirstEye.lens));
    glassesFrame->setPosition(onFace(kFirstEye.frame));
    glassesFrame->setOpacity(Opacity::kLive);
    for (Sprite* sprite : {frameLens, glassesFrame, visionClose}) sprite->setVisible(false);
    eyeChart->run(moveBy(1, design(kChartSlide)));
    lensTray->setScale(0);
}

}  // namespace pellinwick
