#include "Classes/studio/BrushEngine.h"

namespace pellinwick {
namespace {

constexpr double kInnerLineInset = 0.5;
constexpr double kThinnestInnerLine = 0.1;

// From one of these to the next, a single channel changes by 1 a stamp.
constexpr std::array<Color, 6> kRainbowCorners{
    {{255, 0, 0}, {255, 0, 255}, {0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}}};
constexpr int kStampsPerPhase = 255;
constexpr int kStampsPerRainbow = kStampsPerPhase * kRainbowCorners.size();

bool turnedAtRandom(Sprite& stamp) {
    stamp.setRotation(static_cast<float>(randomBelow(360)));
    return true;
}

bool turnedAndHalfLeftOut(Sprite& stamp) {
    turnedAtRandom(stamp);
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

    int last() const { return static_cast<int>(length); }
    Vec2 operator[](int k) const {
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
    stamp->setRotation(0);
    stamp->setColor(colour);
    stamp->setBlend(blend);
}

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

    loadStamp(brush.tool == kChalk ? kChalkTip : kPencilTip, brush.scale(), brush.colours().primary);
    if (brush.tool == kRainbowPen) {
        pass(*mainCanvas, segment, Order::TowardsFinger, [this](Sprite& dab) {
            dab.setColor(nextRainbowColour());
            return true;
        });
    } else {
        pass(*mainCanvas, segment, Order::TowardsFinger,
             brush.tool == kChalk ? turnedAndHalfLeftOut : turnedAtRandom);
    }
}

void BrushEngine::strokeWithInnerLine(const Brush& brush, const Segment& segment) {
    const auto [primary, second] = brush.colours();
    const bool isHighlighter = brush.tool == kHighlighter;

    loadStamp(kHighlighterTip, brush.scale(), isHighlighter ? primary : second);
    pass(*outerStrokeCanvas, segment, Order::FromFinger, turnedAtRandom);

    const double innerScale = std::max(brush.size - kInnerLineInset * meanScale(), kThinnestInnerLine);
    loadStamp(kPencilTip, static_cast<float>(innerScale), isHighlighter ? kWhite : primary);
    pass(*innerLineCanvas, segment, Order::FromFinger, asItIs);
}

Color BrushEngine::nextRainbowColour() {
    rainbowStep = (rainbowStep + 1) % kStampsPerRainbow;
    const auto phase = static_cast<std::size_t>(rainbowStep / kStampsPerPhase);
    return lerp(kRainbowCorners[phase], kRainbowCorners[(phase + 1) % kRainbowCorners.size()],
                static_cast<float>(rainbowStep % kStampsPerPhase) / kStampsPerPhase);
}

void BrushEngine::erase(Vec2 from, Vec2 to) {
    loadStamp(kPencilTip, meanScale(), kWhite, Blend::EraseByColor);
    pass(*mainCanvas, Segment(from, to), Order::TowardsFinger, turnedAtRandom);
}

void BrushEngine::stampPicture(std::string_view image, Vec2 point) {
    loadStamp(image, meanScale());
    stamp->setPosition(point);
    mainCanvas->paint({stamp.get()});
}

void BrushEngine::Reset_RenderTexture() {
    mainCanvas->paint({outerStrokeCanvas, innerLineCanvas});
    innerLineCanvas->clear();
    outerStrokeCanvas->clear();
}

}  // namespace pellinwick
