/*
 * Builds the studio's bottom bar and answers its three buttons. The menu holds the tappable backs,
 * while the icons over them are separate sprites, so both have to be placed and shown in step.
 * There is an icon for each tool, all in one spot, and only the current tool's is visible. One
 * handler takes every tap and tells the buttons apart by tag.
 */
#include "Classes/shell/Globals.h"
#include "Classes/studio/Design_Portrait.h"

namespace pellinwick {
namespace {

// Tags.
constexpr int kBarToolButton = 2500;
constexpr int kBarStickerButton = 2501;
constexpr int kBarEraserButton = 2502;

struct BarButton {
    int tag;
    Vec2 position;
};

// Design points. The icons have their own coordinates in createBottomBar, so a button that moves
// needs its icon moved too.
constexpr std::array kBarButtons{
    BarButton{kBarToolButton, {191, 78}},
    BarButton{kBarStickerButton, {375, 78}},
    BarButton{kBarEraserButton, {554, 78}},
};

}  // namespace

void Design_Portrait::createBottomBar() {
    // The menu is shifted as a whole, but the icons are not its children and add the same lift
    // themselves. With I5_Height at 44 it is 88 window points.
    const Vec2 lift{0, tallOffset(2)};
    bottomBar = uiLayer->addChild(make<Menu>(), 4);
    bottomBar->setPosition(lift);
    for (const auto [tag, position] : kBarButtons) {
        addItem(bottomBar, "paint_bottombackBtn.png", &Design_Portrait::ParentViewMenu_Method,
                design(position), tag)
            ->setScale(meanScale());
    }

    const auto addIcon = [&](std::string_view image, float x, float y) {
        return createSprite(uiLayer, image, design(x, y) + lift, 5);
    };
    barEraserIcon = addIcon("paint_bottomthumb3.png", 554, 85);
    barStickerIcon = addIcon("paint_stickerThumb1.png", 373, 85);
    for (const Brush& brush : brushes) {
        barToolIcon[brush.tool] = {brush.tool, addIcon(ToolPicture::bodyImage(brush.tool), 188, 82)};
        if (!brush.pencilOn()) barToolIcon[brush.tool].body->setScale(designScale() * 0.7f);
    }
    setBarVisible(false);
    // setBarVisible leaves this icon alone, so it has to be hidden and shown separately.
    barEraserIcon->setVisible(false);
}

void Design_Portrait::ParentViewMenu_Method(MenuItem& sender) {
    if (!isPaintView || popupOpen || visiblePopup() || isSharing()) return;
    switch (sender.tag()) {
        case kBarToolButton:
            Tap_Sound();
            FirstTimeOpenMethod();
            break;
        case kBarStickerButton: openStickerPopup(); break;
        case kBarEraserButton: takeEraser(); break;
    }
}

void Design_Portrait::takeEraser() {
    // The eraser works on the main canvas only, so strokes still on the other two canvases are
    // merged into it first.
    painting->Reset_RenderTexture();
    // With vocalBusy set the eraser is still taken, only without a spoken line. Otherwise one of
    // two lines is picked at even odds.
    if (!vocalBusy) {
        if (randomBelow(2) == 0) {
            say("Eraser.mp3", 2);
        } else {
            say("Use the eraser if you wish.mp3", 3);
        }
    }
    Tap_Sound();
    stickerMode = false;
    eraserOn = true;
    scaleBarIcons(kNotChosenScale);
}

// The sticker icon goes back to full scale whatever toolScale is. Hidden tool icons are scaled
// too, so a later change of tool shows the right size.
void Design_Portrait::scaleBarIcons(float toolScale) {
    barStickerIcon->setScale(designScale());
    for (const ToolPicture& icon : barToolIcon) icon.body->setScale(designScale() * toolScale);
}

// Goes by its argument, while setBarVisible goes by toolIndex. The two must agree, or showing the
// bar again brings back another tool's icon.
void Design_Portrait::Main_BtnThumb(Tool tool) {
    for (const Brush& brush : brushes) {
        barToolIcon[brush.tool].body->setVisible(brush.tool == tool);
        barToolIcon[brush.tool].tint(brush);
    }
    sliderDragging = false;
}

// All but the eraser's icon.
void Design_Portrait::setBarVisible(bool isBarVisible) {
    bottomBar->setVisible(isBarVisible);
    barStickerIcon->setVisible(isBarVisible);
    for (int tool = 1; tool <= kTools; ++tool)
        barToolIcon[tool].body->setVisible(isBarVisible && tool == toolIndex);
}

}  // namespace pellinwick
