#include "tools/player/StudioMoves.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr std::string_view kToolBoard = "psint_Pencil-popup.png";
constexpr std::string_view kStickerBoard = "paint_stickerPopup.png";
constexpr std::string_view kCell = "paint_xommonThumb.png";

// How long the child keeps trying a button that does not answer, or waits for what she has set moving. Far
// longer than the studio ever stays deaf.
constexpr double kPatience = 5;

// Until the condition holds, frame by frame; if it never does, the failure says what was awaited.
void waitFor(Child& child, std::string_view what, const std::function<bool()>& condition,
             double limit = kPatience) {
    child.waitUntil(what, condition, limit);
}

// Each tap of a studio button that answers clicks.
long clicks(const Child& child) {
    return child.timesHeard("Tap Button.mp3");
}

// Of the pictures with one of these names, in drawing order.
Vec2 nthInSight(Child& child, std::initializer_list<std::string_view> names, int index) {
    for (const replay::Sight& sight : child.tree()) {
        if (sight.isShown && std::ranges::count(names, sight.name) && index-- == 0) return sight.box.centre();
    }
    throw std::runtime_error("too few of " + std::string(*names.begin()) + " are in sight");
}

// Until the board of the popup has stood still for a frame.
void waitForRest(Child& child, std::string_view board, std::string_view popup) {
    if (!child.sees(board))
        throw std::runtime_error(std::string(popup) + " is not in sight, so it cannot come to rest");
    child.waitUntilStill(board, replay::Headless::kFrame, kPatience);
}

// Until no more than one cell of the open grid moves from one frame to the next: the chosen one, which
// pulses.
void waitForTheCellsToSettle(Child& child) {
    std::optional<std::vector<replay::Sight>> last;
    waitFor(child, "the colours to settle", [&] {
        std::vector<replay::Sight> cells = child.inSight(kCell);
        long moving = 0;
        if (!last || last->size() != cells.size()) {
            moving = static_cast<long>(cells.size()) + 2;
        } else {
            for (std::size_t i = 0; i < cells.size(); ++i) moving += (*last)[i].box != cells[i].box;
        }
        last = std::move(cells);
        return moving <= 1;
    });
}

void waitForToolPopupToSettle(Child& child) {
    waitForRest(child, kToolBoard, "the tool popup");
}

}  // namespace

void enterStudio(Child& child) {
    child.tap("next.png");
    waitForStudio(child);
}

void waitForStudio(Child& child) {
    child.waitToSee(kToolBoard);
    waitForToolPopupToSettle(child);
}

bool seesToolPopup(Child& child) {
    return child.sees(kToolBoard);
}

bool seesStickerPopup(Child& child) {
    return child.sees(kStickerBoard);
}

void waitForPopupToSettle(Child& child) {
    if (seesToolPopup(child)) {
        waitForToolPopupToSettle(child);
    } else if (seesStickerPopup(child)) {
        waitForRest(child, kStickerBoard, "the sticker popup");
    } else {
        throw std::runtime_error("neither the tool popup nor the sticker popup is open, so none can settle");
    }
}

void waitForPopupToGo(Child& child) {
    waitFor(child, "the popup to go", [&] { return !seesToolPopup(child) && !seesStickerPopup(child); });
}

Vec2 placeOf(Child& child, BarButton button) {
    return nthInSight(child, {kStudioBar}, static_cast<int>(button));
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
    child.tap("Close-Button.png");
    waitForPopupToGo(child);
}

void pressBar(Child& child, BarButton button) {
    closeStudioPopup(child);
    constexpr std::array kNames{"tools", "stickers", "eraser"};
    waitFor(child,
            std::string("the bar's ") + kNames.at(static_cast<std::size_t>(button)) + " to answer a tap",
            [&] {
                const long before = clicks(child);
                child.tap(placeOf(child, button));
                return clicks(child) > before;
            });
}

void paintLine(Child& child, Vec2 from, Vec2 to) {
    waitFor(child, "the paint to answer a stroke", [&] {
        child.down(from);
        child.move(to);
        const bool isPainting = !child.sees(kStudioBar);
        child.up(to);
        return isPainting;
    });
}

void openTools(Child& child) {
    if (seesToolPopup(child)) return;
    pressBar(child, BarButton::Tools);
    waitForToolPopupToSettle(child);
}

void openStickers(Child& child) {
    pressBar(child, BarButton::Stickers);
    waitForRest(child, kStickerBoard, "the sticker popup");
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
    // The next button brings the share button at once, input comes back a moment later, and the share button
    // squashes when it answers.
    waitFor(child, "the next button to bring the share button", [&] {
        if (!child.sees("share.png")) child.tap("next.png");
        return child.sees("share.png");
    });
    const Rect still = child.look("share.png").box;
    waitFor(child, "the share button to answer a tap", [&] {
        child.tap("share.png");
        return child.look("share.png").box != still;
    });
}

void leaveStudio(Child& child) {
    closeStudioPopup(child);
    // The menu button dims when it answers, and the back key starts a fade when it leaves.
    const auto isLeaving = [&] {
        return child.isAtLevelSelect() || child.sees(kFade) ||
               (child.sees("menu.png") && child.look("menu.png").opacity < 255);
    };
    for (const double end = child.time() + kPatience; !isLeaving() && child.time() < end; child.frame()) {
        if (child.sees("menu.png")) child.tap("menu.png");
    }
    // The back key may take three steps, each after a pause.
    waitFor(
        child, "the menu button or the back key to lead out of the studio",
        [&] {
            if (!isLeaving()) child.pressBack();
            return isLeaving();
        },
        3 * kPatience);
    waitFor(child, "level select to come", [&] { return child.isAtLevelSelect(); });
}
