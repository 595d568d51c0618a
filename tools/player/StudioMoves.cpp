#include "tools/player/StudioMoves.h"

using engine::Vec2;

namespace {

constexpr double kPopupOpens = 0.55;
constexpr double kPopupCloses = 1.35;
constexpr double kColoursSpinIn = 0.45;
constexpr double kInputLock = 3.05;

// Of the pictures with one of these names, in drawing order.
Vec2 nthInSight(Child& child, std::initializer_list<std::string_view> names, int index) {
    for (const replay::Sight& sight : child.tree()) {
        if (sight.isShown && std::ranges::count(names, sight.name) && index-- == 0) return sight.box.centre();
    }
    throw std::runtime_error("too few of " + std::string(*names.begin()) + " are in sight");
}

void pressBar(Child& child, BarButton button) {
    closeStudioPopup(child);
    child.tap(placeOf(child, button));
}

void pick(Child& child, Vec2 place) {
    child.tap(place);
    child.wait(1.05);
}

}  // namespace

void enterStudio(Child& child) {
    child.tap("next.png");
    waitForStudio(child);
}

void waitForStudio(Child& child) {
    child.waitToSee("psint_Pencil-popup.png");
    child.wait(kPopupOpens);
}

bool seesToolPopup(Child& child) {
    return child.sees("psint_Pencil-popup.png");
}

bool seesStickerPopup(Child& child) {
    return child.sees("paint_stickerPopup.png");
}

Vec2 placeOf(Child& child, BarButton button) {
    return nthInSight(child, {"paint_bottombackBtn.png"}, static_cast<int>(button));
}

Vec2 placeOf(Child& child, Pen pen) {
    return nthInSight(child, {"Paint_buttons_back1.png", "Paint_buttons_back2.png"}, static_cast<int>(pen));
}

Vec2 gridCell(Child& child, int number) {
    return nthInSight(child, {"paint_xommonThumb.png", "Paint_ThumbBack.png"}, number - 1);
}

void choosePen(Child& child, Pen pen) {
    child.tap(placeOf(child, pen));
    child.wait(kColoursSpinIn);
}

void dragSizeKnob(Child& child, float toX) {
    const Vec2 knob = child.centreOf("Paint_SliderButton.png");
    child.drag(knob, {toX, knob.y});
}

void chooseColour(Child& child, int colour) {
    pick(child,
         child.sees("RainbowPen_pen.png") ? child.centreOf("RainbowPen_pen.png") : gridCell(child, colour));
}

void closeStudioPopup(Child& child) {
    if (!seesToolPopup(child) && !seesStickerPopup(child)) return;
    child.tap("Close-Button.png");
    child.wait(kPopupCloses);
}

void openTools(Child& child) {
    if (seesToolPopup(child)) return;
    pressBar(child, BarButton::Tools);
    child.wait(kPopupOpens);
}

void chooseBrush(Child& child, Pen pen, int colour) {
    openTools(child);
    choosePen(child, pen);
    chooseColour(child, colour);
}

void chooseSticker(Child& child, int sticker) {
    pressBar(child, BarButton::Stickers);
    child.wait(kPopupOpens);
    pick(child, gridCell(child, sticker));
}

void chooseEraser(Child& child) {
    pressBar(child, BarButton::Eraser);
}

void paintAllOver(Child& child) {
    float y = 880;
    for (const Pen pen : {Pen::Pencil, Pen::Highlighter, Pen::Chalk, Pen::TwoColour, Pen::Rainbow}) {
        chooseBrush(child, pen, 2 + static_cast<int>(pen));
        child.drag({5, y}, {763, y - 75});
        child.drag({763, y - 75}, {5, y - 150});
        y -= 150;
    }
    chooseSticker(child, 1);
    child.tap({384, 512});
}

void sharePainting(Child& child) {
    closeStudioPopup(child);
    if (!child.sees("share.png")) {
        child.tap("next.png");
        child.wait(1.05);
    }
    child.tap("share.png");
    child.wait(kInputLock);
}

void leaveStudio(Child& child) {
    closeStudioPopup(child);
    if (child.sees("menu.png")) child.tap("menu.png");
    child.wait(1.4);
    if (child.isAtLevelSelect()) return;
    child.pressBack();
    child.waitUntil([&] { return child.isAtLevelSelect(); }, 1);
}
