/*
 * Builds the frame of each tool's close-up and handles opening it, closing it and giving up its
 * task. A close-up is a layer that exists from the start at scale 0, so showing and hiding it is a
 * matter of scaling. Two shared fields steer the rest: currentTool names the tool in use, and
 * closeUpOpen says that a close-up or the checklist covers the level. The code that closes
 * something sets closeUpOpen from the checklist's state, as the checklist may still be up.
 */
#include "Classes/levels/checkup/Phase1.h"

namespace pellinwick {
namespace {

constexpr Vec2 kCentre{384, 512};
constexpr Vec2 kWindowCentre{384, 492};  // of the opening in the frame

}  // namespace

Label* createReadout(Node* parent, std::string text, float fontSize, Vec2 position) {
    auto* label = make<Label>(std::move(text), TextStyle{.family = "digital-7.ttf", .size = fontSize});
    label->setScale(designScale());
    label->setPosition(position);
    return parent->addChild(label);
}

void Phase1::buildCloseUps() {
    // The frames come first, because the four builders add their sprites to the layers made here.
    for (int tool = 1; tool <= kTools; ++tool) buildFrame(tool);
    buildThermometer();
    buildInjection();
    buildBloodPressure();
    buildSaline();
}

void Phase1::buildFrame(int tool) {
    Layer* layer = closeUpLayer[tool] = gameLayer->addChild(make<Layer>());
    layer->setScale(0);
    createSprite(layer, "Complete_PopupBg.png", design(kCentre));
    createSprite(layer, "phase1_mainPopup.png", design(kCentre));
    createSprite(layer, tool == kThermometer ? "phase1_popup1back.png" : "phase1_popupback.png",
                 design(kWindowCentre));
    addShadow(tool);
    closeUpClose[tool] = createSprite(layer, "Close-Button.png", design(630, 828));
    // The thermometer has no progress bar, so its entries in progressBack and progressBar are not
    // set here and must not be used. abandonTask returns early for it for that reason.
    if (tool == kThermometer) return;

    progressBack[tool] = createSprite(layer, "P2_ProgressBack.png", design(443, 932));
    progressBack[tool]->setScale(0);
    progressBar[tool] = progressBack[tool]->addChild(make<ProgressBar>("P2_Progress.png"));
    progressBar[tool]->setPosition(progressBack[tool]->size().centre());
    addShadow(tool);
}

void Phase1::addShadow(int tool) {
    createSprite(closeUpLayer[tool], "phase1_popupShadow.png", design(kWindowCentre));
}

bool Phase1::isArmShowing() const {
    return isShowing(kInjection) || isShowing(kPressure) || isShowing(kSaline);
}

void Phase1::layerTouchcommon() {
    ShowUi();
    returnToolPicture();
    Layer* layer = closeUpLayer[currentTool];
    // While the layer is growing or already showing, a further call skips the sound and leaves the
    // hint alone.
    if (layer->isIdle() && !isShowing(currentTool)) {
        audio().playEffect("pop up open.mp3");
        hintLayer->HideHint();  // the tick of the task before may have started one during the drag
    }
    layer->run(scaleTo(0.1f, meanScale()));
    closeUpOpen = true;
}

void Phase1::tapCloseButton() {
    returnToolPicture();  // the button answers unseen too, to a second finger
    dismissHints();
    pressButton(closeUpClose[currentTool]);
    audio().playEffect("Other button.mp3");
    audio().playEffect("pop up close.mp3");
    lockBackKey();
    abandonTask();
    closeUpOpen = checklistPopup->isUp();
    lockTouches(kClosingLockSeconds);
}

void Phase1::dismissHints() {
    cancelHint();
    hintLayer->HideRoundHint();
    ShowUi();
}

// currentTool has to name a tool here, since it is used as an index.
void Phase1::abandonTask() {
    if (currentTool == kThermometer) {
        unschedule(&Phase1::temperatureMeasure);
        layerClose();
        return;
    }

    closeUpLayer[currentTool]->run(scaleTo(kShrinkSeconds, 0));
    progressBack[currentTool]->run(scaleTo(kShrinkSeconds, 0));
    if (currentTool != kPressure) {
        // The needle tools are put back a second later, by a reset that also clears currentTool.
        resetAfter(currentTool, 1);
    } else if (isPumping) {
        // Clearing isPumping here means that lifting the finger later does not count as a pump.
        // rotateArrowEnd then lets the pressure fall and cancels a reading that was about to come.
        letGoOfPump();
        rotateArrowEnd();
    }
}

void Phase1::freeLevel() {
    currentTool = kNoTool;
    closeUpOpen = checklistPopup->isUp();
}

void Phase1::emptyBar(int tool) {
    // A fill still running would go on raising the bar after it is set to 0.
    progressBar[tool]->stopAllActions();
    progressBar[tool]->setPercentage(0);
}

void Phase1::celebrateStep() {
    particleLayer->ResetParticle(false, design(kCentre), 0.1f, true);
}

}  // namespace pellinwick
