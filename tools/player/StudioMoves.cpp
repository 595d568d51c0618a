#include "tools/player/StudioMoves.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr std::string_view kToolBoard = "psint_Pencil-popup.png";
constexpr std::string_view kStickerBoard = "paint_stickerPopup.png";
constexpr std::string_view kCell = "paint_xommonThumb.png";

// What nobody sees: how long the bar and the brushes wait after a close button, and how long input stays
// off after a share. The child waits a few frames past each.
constexpr double kBarWaitsAfterAClose = 1.3;
constexpr double kShareLock = 3;
constexpr double kPast = 0.05;

// Of the pictures with one of these names, in drawing order.
Vec2 nthInSight(Child& child, std::initializer_list<std::string_view> names, int index) {
    for (const replay::Sight& sight : child.tree()) {
        if (sight.isShown && std::ranges::count(names, sight.name) && index-- == 0) return sight.box.centre();
    }
    throw std::runtime_error("too few of " + std::string(*names.begin()) + " are in sight");
}

// Until the picture has stood still for a frame.
void waitForRest(Child& child, std::string_view name) {
    std::optional<Rect> last;
    child.waitUntil(
        [&] {
            const Rect box = child.look(name).box;
            return std::exchange(last, box) == box;
        },
        5);
}

// Until no more than one cell of the open grid moves from one frame to the next: the chosen one, which
// pulses.
void waitForTheCellsToSettle(Child& child) {
    std::optional<std::vector<replay::Sight>> last;
    child.waitUntil(
        [&] {
            std::vector<replay::Sight> cells = child.inSight(kCell);
            long moving = 0;
            if (!last || last->size() != cells.size()) {
                moving = static_cast<long>(cells.size()) + 2;
            } else {
                for (std::size_t i = 0; i < cells.size(); ++i) moving += (*last)[i].box != cells[i].box;
            }
            last = std::move(cells);
            return moving <= 1;
        },
        5);
}

void pressBar(Child& child, BarButton button) {
    closeStudioPopup(child);
    child.tap(placeOf(child, button));
}

}  // namespace

void enterStudio(Child& child) {
    child.tap("next.png");
    waitForStudio(child);
}

void waitForStudio(Child& child) {
    child.waitToSee(kToolBoard);
    waitForPopupToSettle(child);
}

bool seesToolPopup(Child& child) {
    return child.sees(kToolBoard);
}

bool seesStickerPopup(Child& child) {
    return child.sees(kStickerBoard);
}

void waitForPopupToSettle(Child& child) {
    waitForRest(child, seesToolPopup(child) ? kToolBoard : kStickerBoard);
}

void waitForPopupToGo(Child& child) {
    child.waitUntil([&] { return !seesToolPopup(child) && !seesStickerPopup(child); }, 5);
}

Vec2 placeOf(Child& child, BarButton button) {
    return nthInSight(child, {"paint_bottombackBtn.png"}, static_cast<int>(button));
}

Vec2 placeOf(Child& child, Pen pen) {
    return nthInSight(child, {"Paint_buttons_back1.png", "Paint_buttons_back2.png"}, static_cast<int>(pen));
}

Vec2 gridCell(Child& child, int number) {
    return nthInSight(child, {kCell, "Paint_ThumbBack.png"}, number - 1);
}

void choosePen(Child& child, Pen pen) {
    child.tap(placeOf(child, pen));
    waitForTheCellsToSettle(child);
}

void dragSizeKnob(Child& child, float toX) {
    const Vec2 knob = child.centreOf("Paint_SliderButton.png");
    child.drag(knob, {toX, knob.y});
}

void pickCell(Child& child, int number) {
    child.tap(gridCell(child, number));
    waitForPopupToGo(child);
}

void chooseColour(Child& child, int colour) {
    if (child.sees("RainbowPen_pen.png")) {
        child.tap("RainbowPen_pen.png");
        waitForPopupToGo(child);
    } else {
        pickCell(child, colour);
    }
}

void closeStudioPopup(Child& child) {
    if (!seesToolPopup(child) && !seesStickerPopup(child)) return;
    const double closed = child.time();
    child.tap("Close-Button.png");
    waitForPopupToGo(child);
    child.wait(std::max(0.0, closed + kBarWaitsAfterAClose + kPast - child.time()));
}

void openTools(Child& child) {
    if (seesToolPopup(child)) return;
    pressBar(child, BarButton::Tools);
    waitForPopupToSettle(child);
}

void openStickers(Child& child) {
    pressBar(child, BarButton::Stickers);
    waitForPopupToSettle(child);
}

void chooseBrush(Child& child, Pen pen, int colour) {
    openTools(child);
    choosePen(child, pen);
    chooseColour(child, colour);
}

void chooseSticker(Child& child, int sticker) {
    openStickers(child);
    pickCell(child, sticker);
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
    if (!child.sees("share.png")) child.tap("next.png");
    // Input comes back a moment after the next button, and the share button squashes when it answers.
    const Rect still = child.look("share.png").box;
    double shared = 0;
    child.waitUntil(
        [&] {
            shared = child.time();
            child.tap("share.png");
            return child.look("share.png").box != still;
        },
        3);
    child.wait(shared + kShareLock + kPast - child.time());
}

void leaveStudio(Child& child) {
    closeStudioPopup(child);
    if (child.sees("menu.png")) {
        child.tap("menu.png");
        for (const double end = child.time() + 3; !child.isAtLevelSelect() && child.time() < end;)
            child.frame();
        if (child.isAtLevelSelect()) return;
    }
    child.pressBack();
    child.waitUntil([&] { return child.isAtLevelSelect(); }, 3);
}
