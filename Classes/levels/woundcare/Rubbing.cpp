/*
 * Runs the close-up shared by ice, ointment and swab, from dressing it for the tool to counting
 * the result. grabRubbingTool starts a stroke, rub moves a copy of the tool with the finger, and
 * endStroke brings it home. Ice fades the bruise here, while the other two go through wipe. After
 * opening, the visible injury tells which tool is in use. closeShared accepts only a full bar and
 * otherwise gives the wound back as untreated.
 */
#include "Classes/levels/woundcare/Phase2.h"

namespace pellinwick {
namespace {

// How the shared close-up looks for one of its tools.
struct Dressing {
    // The defaults hold what tools have in common: ice and ointment take this skin, and ice and
    // swab the place of the pointing hand.
    std::string_view skin = "p2_Tool2_BlackPart.png";
    std::string_view tool;
    Vec2 pointingHand{40, -80};  // from the tool's centre
    Vec2 arm{395, 481};
    bool isArmFlipped = true;
};

constexpr Dressing kIceDressing{.tool = "P2_Tool2IceCube.png", .arm = {463, 485}, .isArmFlipped = false};
constexpr Dressing kOintmentDressing{.tool = "P2_Tool4Tube.png", .pointingHand = {120, -80}};
constexpr Dressing kSwabDressing{.skin = "P2_Skinpart.png", .tool = "P2_Tool5Cotton.png"};

constexpr Vec2 kAboveFinger{0, 100};
constexpr double kPercentPerIceRub = 5;
// The 20 rubs that fill the bar take 20 * 10 = 200 off the bruise's opacity. Larger or more steps
// must not pass 0, because the cast in rubIce would wrap round: 5 - 10 gives 251.
constexpr int kFadePerIceRub = 10;

}  // namespace

void Phase2::createSharedCloseUp() {
    // The picture at z 4, its untreated copy at 5, and what stands in front of both at 6.
    sharedCloseUp = createCloseUp(4);
    const auto add = [this](std::string_view image, Vec2 position, int z) {
        return createSprite(sharedCloseUp, image, design(position), z);
    };
    closeUpSkin = add(kIceDressing.skin, {416, 480}, 4);
    closeUpPatientHand = add("P2_Tool2Hand.png", kOintmentDressing.arm, 4);
    iceScratch = add("P2_Tool2Scrtach.png", {368, 475}, 4);
    creamInjury = add("P2_Tool4_redInjury.png", {495, 524}, 4);
    creamImage = add("P2_Tool4_Cream.png", {448, 488}, 4);
    swabInjury = add("P2_Tool5_Injury1.png", {417, 484}, 4);
    spiritImage = add("P2_Tool5Spirit.png", {440, 486}, 4);
    swabIndication = add("P2_Tool5RedIndication.png", {417, 484}, 6);
    ScaleInOutEffect(swabIndication);
    add("P2_magnifyingGlass.png", {572, 400}, 6);
    closeUpTool = add(kIceDressing.tool, kRubbingToolHome, 6);
    // A child of the tool, so it travels along while demonstrateTool moves it.
    closeUpHand = createSprite(closeUpTool, "Indication_Hand.png",
                               closeUpTool->size().centre() + kIceDressing.pointingHand, 6);
}

void Phase2::openShared() {
    // Whatever is neither ice nor ointment is dressed as the swab. ToolOpen sends the plucker and
    // the bandage elsewhere.
    const Dressing& dressing = currentTool == kIce        ? kIceDressing
                               : currentTool == kOintment ? kOintmentDressing
                                                          : kSwabDressing;
    closeUpSkin->setImage(dressing.skin);
    closeUpPatientHand->setVisible(currentTool != kSwab);
    closeUpPatientHand->setPosition(design(dressing.arm));
    closeUpPatientHand->setFlippedX(dressing.isArmFlipped);
    iceScratch->setVisible(currentTool == kIce);
    // An earlier treatment may have left the bruise faded or at 0.
    iceScratch->setOpacity(Opacity::kLive);
    for (Sprite* sprite : {creamInjury, creamImage}) sprite->setVisible(currentTool == kOintment);
    for (Sprite* sprite : {swabInjury, spiritImage, swabIndication}) sprite->setVisible(currentTool == kSwab);

    // Both get the same picture, so that rub can swap one for the other unseen.
    for (Sprite* sprite : {closeUpTool, dragToolCopy}) sprite->setImage(dressing.tool);
    closeUpHand->setPosition(closeUpTool->size().centre() + dressing.pointingHand);
    closeUpHand->setVisible(true);
    demonstrateTool();

    resetWiping();
    if (currentTool != kIce) scheduleOnce(&Phase2::VisitMehtod, 0);
    if (currentTool == kSwab) {
        // Otherwise the design chosen for an earlier cut would be put on this one if the popup is
        // closed without a choice.
        onBodyChoice = 0;
        say(kUseSwab, 1);
    }
}

void Phase2::demonstrateTool() {
    ActionPtr stroke = currentTool == kSwab
                           ? sequence(moveTo(1, design(584, 571)), moveTo(1, design(400, 307)))
                           : moveTo(1, design(376, 370));
    // The demonstration repeats for ever, so an old one has to be stopped before another starts.
    closeUpTool->stopAllActions();
    closeUpTool->run(repeatForever(
        sequence(std::move(stroke), moveTo(1, design(kRubbingToolHome)), delay(randomBetween(1.5f, 2.5f)))));
}

void Phase2::grabRubbingTool() {
    closeUpTool->stopAllActions();
    closeUpHand->setVisible(false);
    HideHint();
    TapSound();
    // Goes by the picture on show, which openShared has set for the tool.
    rubMode = iceScratch->isVisible() ? Rub::Ice : Rub::Wipe;
    const char* sound = iceScratch->isVisible()    ? "Ice Rub.mp3"
                        : creamInjury->isVisible() ? "cream rub.mp3"
                                                   : "Cotton rub.mp3";
    audio().stopEffect(rubSoundId);  // of another finger's grab
    rubSoundId = audio().playEffect(sound, true);
}

void Phase2::rub(const Touch& touch) {
    const Vec2 point = gameLayer->fromWindow(touch.location);
    // The real tool hides at the first move, and its copy follows 100 above the finger.
    closeUpTool->setVisible(false);
    dragToolCopy->setVisible(true);
    dragToolCopy->setPosition(point + design(kAboveFinger));
    if (rubMode == Rub::Ice) {
        rubIce();
    } else {
        wipe(point, gameLayer->fromWindow(touch.previous));
    }
}

// The bruise is busy while it fades, which sets the pace.
void Phase2::rubIce() {
    // Each fade lasts 0.2 seconds, so filling the bar takes at least 20 * 0.2 = 4 seconds of
    // contact, however fast the finger moves.
    if (!iceScratch->isIdle() || !dragToolCopy->boundingBox().intersects(iceScratch->boundingBox())) return;
    // The twentieth rub fills the bar and still returns here. The next one finds it full and
    // finishes the treatment.
    if (!isBarFull()) {
        iceScratch->run(fadeTo(0.2f, static_cast<std::uint8_t>(iceScratch->opacity() - kFadePerIceRub)));
        addProgress(kPercentPerIceRub);
        return;
    }
    particleLayer->ResetParticle(false, iceScratch->position(), 0.1f, true);
    iceScratch->setOpacity(0);
    // Sets rubMode to None, so further moves of the same finger cannot finish the treatment again.
    stopRubbing(0.1f);
    closeAfter(1);
}

void Phase2::endStroke() {
    stopRubbing(0.1f);
    // grabRubbingTool stopped the demonstration wherever it was, so the tool has to be put back by
    // hand.
    closeUpTool->setPosition(design(kRubbingToolHome));
    if (swabInjury->isVisible() && firstUntreated(kSwab)) swabIndication->setVisible(true);
}

void Phase2::stopRubbing(float returnSeconds) {
    rubMode = Rub::None;
    audio().stopEffect(rubSoundId);
    dragToolCopy->stopAllActions();
    // The copy glides home and hides just as the real tool appears there, since both wait for
    // returnSeconds.
    dragToolCopy->run(sequence(moveTo(returnSeconds, design(kRubbingToolHome)), hide()));
    closeUpTool->run(sequence(delay(returnSeconds), show()));
}

void Phase2::closeShared() {
    // The back key can close this while a finger is still rubbing, and the looping sound would
    // then play on.
    stopRubbing(0.05f);
    const bool isSwab = swabInjury->isVisible();
    const bool isIce = iceScratch->isVisible();
    // Ice treats red injury 1 and ointment 2. For the swab the number is not used.
    const int injury = isIce ? 1 : 2;
    Sprite* mark = isSwab ? cutMark[cutIndex] : redInjuryMark[injury];
    if (!isBarFull()) {
        abandon(mark);
        return;
    }

    if (isSwab) {
        // Cleaning is only half of the swab's task. The popup opened here asks for a bandage, and
        // Tool5closeAction decides whether the cut counts as treated.
        mark->setOpacity(kCleaned);
        onBodyBandagePopup->run(scaleTo(0.2f, designScale()));
    } else {
        redInjuryBone[injury]->setVisible(false);
        finishTask(isIce ? kIce : kOintment);
        // Has to follow finishTask, which raises tasksDone: with four tasks done before, the fifth
        // makes the patient well.
        if (!isPatientWell()) {  // or these would take the place of the finale's burst and line
            celebrate(mark);
            say(isIce ? kFeelingBetter : kFeelingGood, 1);
        }
    }
    cheerUp();
}

}  // namespace pellinwick
