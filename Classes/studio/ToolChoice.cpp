/*
 * Carries out the choices made in the tool popup: a tool, a colour, or neither. A choice of tool
 * or colour goes through commitTool, which moves toolIndex and refreshes what shows it. A colour
 * pick also closes the popup, while a tap on a tool button leaves it open for a colour.
 */
#include "Classes/studio/Design_Portrait.h"

namespace pellinwick {

void Design_Portrait::FirstTimeOpenMethod() {
    sayOnce(paintVoiceDone, "It's time to have some fun,you can draw whatever you like.mp3");
    openPopup(toolPopup, 0.5f);
    scaleBarIcons(1);
}

void Design_Portrait::Main_Button_Method(MenuItem& sender) {
    const auto tool = static_cast<Tool>(sender.tag() - kToolButtonTags);
    PaintView_HideAll();
    Tap_Sound();
    painting->Reset_RenderTexture();
    sayOnce(colourVoiceDone, "Choose your favorite color.mp3");
    commitTool(tool);
    showTool(tool);

    const bool isNewTool = std::exchange(lastToolShown, sender.tag()) != sender.tag();
    if (isNewTool || tool == kRainbowPen) refreshSlider();
    if (isNewTool && tool != kRainbowPen) spinInColours(tool);
}

void Design_Portrait::spinInColours(Tool tool) {
    for (const Ref<Node>& item : colourMenu[tool]->children()) {
        item->setScale(0);
        item->setRotation(0);
        item->run(spawn(rotateBy(0.4f, 360), scaleTo(0.4f, meanScale())));
    }
}

void Design_Portrait::pickColour(Tool tool, const MenuItem& swatch) {
    popupOpen = false;
    if (!toolPopup->isIdle()) return;

    Brush& brush = brushes[tool];
    // Without this the outer stroke in the new colour would stay beneath inner lines drawn in the
    // old one.
    if (brush.hasInnerLine()) painting->Reset_RenderTexture();
    Tap_Sound();
    brush.colourIndex = swatch.tag() - kTagsPerGrid * tool;
    closePopup(toolPopup);
    commitTool(tool);
    Button_Animation(brush.colourIndex);
}

void Design_Portrait::Rainbow_Color_Menu_Method(MenuItem& sender) {
    popupOpen = false;
    Tap_Sound();
    pressPulse(&sender, 0.9f, 0.15f);
    // The pen is taken even while the popup is moving; only the closing is left out then.
    if (toolPopup->isIdle()) closePopup(toolPopup);
    commitTool(kRainbowPen);
}

void Design_Portrait::commitTool(Tool tool) {
    // Set first, because the refreshes below read it.
    toolIndex = tool;
    stickerMode = false;
    refreshToolButtons();
    Main_BtnThumb(tool);
    refreshCursors();
}

void Design_Portrait::Paint_Close_Method(MenuItem& /*sender*/) {
    sliderDragging = false;
    if (!toolPopup->isIdle()) return;
    Tap_Sound();
    dismissPopup(toolPopup);
}

}  // namespace pellinwick
