/*
 * Turns touches into strokes, erasing, stickers and button presses. A touch runs through
 * onTouchBegan, onTouchMoved and onTouchEnded, which go by popupOpen, isPaintView, stickerMode and
 * eraserOn to choose what it does. The bar and the corner buttons vanish with the first painting
 * movement and come back when the finger lifts.
 */
#include "Classes/shell/Globals.h"
#include "Classes/studio/Design_Portrait.h"

namespace pellinwick {
namespace {

// The cursors follow the chosen brush, but are never on screen.
constexpr Vec2 kCursorStart{5454, 456645};
constexpr Vec2 kCursorAfterStroke{54544, 456645};
constexpr int kCursorZ = 1048;

}  // namespace

bool Design_Portrait::onTouchBegan(const Touch& touch) {
    trackTouch(touch);
    grabSlider(touch);
    if (popupOpen || !isPaintView || isSharing()) return true;
    // Comes before the sticker: a tap on the next button parks the bar, and isPaintingOver then
    // keeps that same tap from leaving a stamp.
    pressCornerButton();
    if (stickerMode && !isPaintingOver() && !visiblePopup()) stampSticker();
    return true;
}

void Design_Portrait::onTouchMoved(const Touch& touch) {
    trackTouch(touch);
    if (isPaintingOver()) return;
    dragSlider();
    // Picking a colour clears popupOpen at once, but the popup needs a second to sink;
    // visiblePopup keeps the finger from painting meanwhile.
    if (popupOpen || !isPaintView || stickerMode || visiblePopup()) return;

    Hide_UI();
    playDrawingSound();
    const Vec2 previous = fromWindow(touch.previous);  // a banner squeezes the painting with the scene
    if (eraserOn) {
        painting->erase(previous, touchPoint);
    } else {
        painting->stroke(brushes[toolIndex], previous, touchPoint);
    }
}

void Design_Portrait::onTouchEnded(const Touch& touch) {
    trackTouch(touch);
    logTouchPoint();
    // Cleared ahead of the return below, because the knob is let go while its popup is still open.
    sliderDragging = false;
    if (popupOpen || !isPaintView) return;

    pencilCursor->setPosition(kCursorAfterStroke);
    highlighterCursor->setPosition(kCursorAfterStroke);
    audio().stopEffect(drawSoundId);
    sfxBusy = false;
    Show_UI();
}

void Design_Portrait::playDrawingSound() {
    // Called with each painting movement, but only the first call gets past; the timer or the
    // finger's release lets the sound start again.
    if (std::exchange(sfxBusy, true)) return;
    drawSoundId = audio().playEffect(eraserOn ? "Eraser_Sfx.mp3" : "Color Pencil.mp3");
    scheduleOnce(&Design_Portrait::reset_sfx, eraserOn ? 0.7f : 2.85f);
}

void Design_Portrait::setUiVisible(bool isUiVisible) {
    setBarVisible(isUiVisible);
    barEraserIcon->setVisible(isUiVisible);
    setCornerButtonsVisible(isUiVisible);
}

void Design_Portrait::createCursors() {
    pencilCursor = createSprite(this, BrushEngine::kPencilTip, kCursorStart, kCursorZ);
    highlighterCursor = createSprite(this, BrushEngine::kHighlighterTip, kCursorStart, kCursorZ);
    highlighterCursor->setOpacity(50);
    refreshCursors();
}

void Design_Portrait::refreshCursors() {
    const Brush& brush = brushes[toolIndex];
    pencilCursor->setImage(brush.chalkOn() ? BrushEngine::kChalkTip : BrushEngine::kPencilTip);
    pencilCursor->setColor(brush.primaryColour());
    pencilCursor->setScale(brush.scale());
    highlighterCursor->setScale(brush.scale() - 0.1f * meanScale());
}

}  // namespace pellinwick
