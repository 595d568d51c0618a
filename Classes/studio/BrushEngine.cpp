/*
 * Paints by drawing one shared stamp sprite over and over along the line between two touch points.
 * Pencil, chalk and rainbow go straight onto the main canvas; the highlighter and the two-colour
 * pen use two further canvases until Reset_RenderTexture merges them into it. loadStamp must come
 * before each use, since the stamp keeps the settings of the last one.
 */
#include "Classes/studio/BrushEngine.h"

namespace pellinwick {
namespace {

constexpr double kInnerLineInset = 0.5;
constexpr double kThinnestInnerLine = 0.1;

// Where each phase of the rainbow ends. On the way there a single channel changes, by 1 a stamp.
constexpr auto kRainbowCorners =
    numbered<Color>({{255, 0, 255}, {0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}});

void stepTowards(std::uint8_t& channel, std::uint8_t goal) {
    // A channel already at its goal passes both tests unchanged, and one that has just reached it
    // is not moved back.
    if (channel < goal) ++channel;
    if (channel > goal) --channel;
}

bool turnedAtRandom(Sprite& stamp) {
    stamp.setRotation(static_cast<float>(randomBelow(360)));
    return true;
}

bool turnedAndHalfLeftOut(Sprite& stamp) {
    turnedAtRandom(stamp);
    // An odd number draws the dab, so about half of the chalk's stamps are left out at random.
    return randomBits() % 2 == 1;
}

bool asItIs(Sprite& /*stamp*/) {
    return true;
}

}  // namespace

// Point 0 is under the finger; the others lead back the way it came.
class BrushEngine::Segment {
public:
    Segment(Vec2 from, Vec2 to) : finger(to), back(from - to), length(back.length()) {}

    // The fraction is dropped: a length of 5.7 gives points 0 to 5, and the farthest falls short
    // of the start by 0.7.
    int last() const { return static_cast<int>(length); }
    Vec2 operator[](int k) const {
        // Point k lies k units behind the finger: from (0, 0) to (3, 4) the length is 5, and point
        // 5 is (0, 0). Point 0 is answered apart because a touch that has not moved has length 0,
        // which must not be a divisor.
        return k == 0 ? finger : finger + back * (static_cast<float>(k) / length);
    }

private:
    Vec2 finger;
    Vec2 back;
    float length;
};

BrushEngine::BrushEngine()
    : mainCanvas(addCanvas()),
      outerStrokeCanvas(addCanvas()),
      innerLineCanvas(addCanvas()),
      stamp(make<Sprite>(kPencilTip)) {}

RenderTexture* BrushEngine::addCanvas() {
    const Size area{windowSize().width, 2 * windowSize().height};
    auto* canvas = addChild(make<RenderTexture>(area));
    canvas->setPosition(area.centre());
    return canvas;
}

void BrushEngine::loadStamp(std::string_view image, float scale, Color colour, Blend blend) {
    if (stamp->image() != image) stamp->setImage(image);
    stamp->setScale(scale);
    // Clears the random turn left by an earlier pass; the inner line relies on this, as its pass
    // does not turn the stamp.
    stamp->setRotation(0);
    stamp->setColor(colour);
    stamp->setBlend(blend);
}

// Places a stamp at every point of the segment. prepare may change the stamp before it is drawn,
// and returns false to leave that dab out.
void BrushEngine::pass(RenderTexture& canvas, const Segment& segment, Order order, auto prepare) {
    RenderTexture::Painter painter(canvas);
    for (int i = 0; i <= segment.last(); ++i) {
        stamp->setPosition(segment[order == Order::FromFinger ? i : segment.last() - i]);
        if (prepare(*stamp)) painter.draw(*stamp);
    }
}

void BrushEngine::stroke(const Brush& brush, Vec2 from, Vec2 to) {
    const Segment segment(from, to);
    if (brush.hasInnerLine()) return strokeWithInnerLine(brush, segment);

    loadStamp(brush.chalkOn() ? kChalkTip : kPencilTip, brush.scale(), brush.primaryColour());
    if (brush.rainbowOn()) {
        // Towards the finger, so that the colours advance the way the hand moves and run on into
        // the next segment.
        pass(*mainCanvas, segment, Order::TowardsFinger, [this](Sprite& dab) {
            dab.setColor(nextRainbowColour());
            return true;
        });
    } else {
        pass(*mainCanvas, segment, Order::TowardsFinger,
             brush.pencilOn() ? turnedAtRandom : turnedAndHalfLeftOut);
    }
}

void BrushEngine::strokeWithInnerLine(const Brush& brush, const Segment& segment) {
    loadStamp(kHighlighterTip, brush.scale(),
              brush.twoColourOn() ? brush.secondColour() : brush.primaryColour());
    pass(*outerStrokeCanvas, segment, Order::FromFinger, turnedAtRandom);

    // With a mean scale of 1, size 0.7 gives 0.2, while 0.22 would give -0.28 and is raised to
    // 0.1, so the scale never reaches zero or below.
    const double innerScale = std::max(brush.brushSize - kInnerLineInset * meanScale(), kThinnestInnerLine);
    loadStamp(kPencilTip, static_cast<float>(innerScale),
              brush.twoColourOn() ? brush.primaryColour() : kWhite);
    pass(*innerLineCanvas, segment, Order::FromFinger, asItIs);
}

// Moves each channel at most 1 towards the current corner: from {255, 0, 255} to {0, 0, 255} red
// takes 255 stamps. The state is kept in members, so the next stroke carries on from the last
// colour.
Color BrushEngine::nextRainbowColour() {
    const Color corner = kRainbowCorners[rainbowPhase];
    stepTowards(rainbowRed, corner.r);
    stepTowards(rainbowGreen, corner.g);
    stepTowards(rainbowBlue, corner.b);
    const Color colour{rainbowRed, rainbowGreen, rainbowBlue};
    // Phases run from 1 to 6: the remainder takes 6 back to 1, and 3 goes on to 4.
    if (colour == corner) rainbowPhase = rainbowPhase % kRainbowCorners.size() + 1;
    return colour;
}

void BrushEngine::erase(Vec2 from, Vec2 to) {
    // The eraser's width depends on the window alone, not on the brush's size.
    loadStamp(kPencilTip, meanScale(), kWhite, Blend::EraseByColor);
    pass(*mainCanvas, Segment(from, to), Order::TowardsFinger, turnedAtRandom);
}

void BrushEngine::stampPicture(std::string_view image, Vec2 point) {
    // Puts the picture in the shared stamp; the next stroke's loadStamp brings the tip back.
    loadStamp(image, meanScale());
    stamp->setPosition(point);
    mainCanvas->paint({stamp.get()});
}

void BrushEngine::Reset_RenderTexture() {
    // The outer stroke is painted first so that the inner line ends up on top. Both canvases are
    // cleared only after the merge, or their strokes would be lost.
    mainCanvas->paint({outerStrokeCanvas, innerLineCanvas});
    innerLineCanvas->clear();
    outerStrokeCanvas->clear();
}

}  // namespace pellinwick
