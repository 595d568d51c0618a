/*
 * Builds the studio and starts it through a row of one-shot timers. The constructor makes the bar,
 * the painting and both popups, then leaves the rest to time: the paint view begins after 0.25
 * seconds, the back key works after 1, and the tool popup springs up after 1.25. The voice is
 * guarded by vocalBusy, which say sets and a timer clears.
 */
#include "Classes/studio/Design_Portrait.h"

#include "Classes/shell/Globals.h"
#include "engine/core/Log.h"

namespace pellinwick {

Design_Portrait::Design_Portrait() {
    isPaintView = false;
    isPaintPopupOpen = true;
    scheduleOnce(&Design_Portrait::Paint_Method, 0.25f);

    uiLayer = addChild(make<Layer>(), 5);
    createBottomBar();
    painting = addChild(make<BrushEngine>());
    createCursors();
    toolPopup = addChild(make<Layer>(), 15);
    Create_PaintView();
    stickerPopup = addChild(make<Layer>(), 15);
    Create_StickerView();
    createCornerButtons();

    if (isIphone5) {
        for (Layer* layer : {uiLayer, toolPopup, stickerPopup}) layer->setScaleY(0.8f);
        // Only y moves here, since isPaintingOver takes any x other than 0 for a finished picture.
        uiLayer->setPosition({0, tallOffset(-3.6f)});
    }

    scheduleOnce(&Design_Portrait::FirstTimeOpenMethod, 1.25f);
    scheduleOnce(&Design_Portrait::EnabledKeyBack, 1);
    touchListener.enable();
}

void Design_Portrait::Paint_Method() {
    isPaintView = true;
    audio().stopAllEffects();
    audio().playEffect("Tool Entry & Exit 1.mp3");
    logDebug("Goto Paint View");
    scheduleOnce(&Design_Portrait::Start_Vocal, 1);
    Reset_All();
}

// No choice can have been made yet, so this only has to show the first ones.
void Design_Portrait::Reset_All() {
    setBarVisible(true);
    barEraserIcon->setVisible(true);
    scaleBarIcons(1);
    commitTool(kPencil);
    for (int tool = 1; tool <= kColourGrids; ++tool) markChosen(colourMenu[tool], brushes[tool].colourIndex);
    showChosenSticker();
}

void Design_Portrait::Start_Vocal() {
    scheduleOnce(&Design_Portrait::Vocal_Reset, 2.5f);
    audio().playEffect("It's Painting Time.mp3");
}

void Design_Portrait::say(std::string_view line, float busySeconds) {
    audio().playEffect(line);
    vocalBusy = true;
    scheduleOnce(&Design_Portrait::Vocal_Reset, busySeconds);
}

// A line that finds the voice busy is kept for its next occasion.
void Design_Portrait::sayOnce(bool& isDone, std::string_view line) {
    // The voice is tested first because the exchange marks the line as done, even if it were then
    // not spoken.
    if (!vocalBusy && !std::exchange(isDone, true)) say(line, 2);
}

}  // namespace pellinwick
