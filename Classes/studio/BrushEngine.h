#pragma once

#include "Classes/studio/Brush.h"
#include "engine/scene/RenderTexture.h"

namespace pellinwick {

// The painting, and the ways to change it. Points are in this node's space.
//
// A stroke is a row of stamps one point apart. A pen with an inner line paints on two canvases above the main
// one, so that a stamp of its outer stroke never covers the line drawn a moment before.
class BrushEngine final : public Node {
public:
    static constexpr std::string_view kPencilTip = "Pencil_Brush.png";
    static constexpr std::string_view kHighlighterTip = "HighLighter_Brush.png";
    static constexpr std::string_view kChalkTip = "Chalk_Brush.png";

    BrushEngine();

    void stroke(const Brush& brush, Vec2 from, Vec2 to);
    void erase(Vec2 from, Vec2 to);  // from the main canvas only
    void stampPicture(std::string_view image, Vec2 point);

    // Flattens the two upper canvases into the main one.
    void Reset_RenderTexture();

private:
    class Segment;

    enum class Order { TowardsFinger, FromFinger };

    RenderTexture* addCanvas();
    void loadStamp(std::string_view image, float scale, Color colour = kWhite, Blend blend = Blend::Normal);
    void strokeWithInnerLine(const Brush& brush, const Segment& segment);
    Color nextRainbowColour();

    // `prepare` readies the stamp for one point, and says whether to draw it there.
    void pass(RenderTexture& canvas, const Segment& segment, Order order, auto prepare);

    RenderTexture* mainCanvas;
    RenderTexture* outerStrokeCanvas;
    RenderTexture* innerLineCanvas;
    Ref<Sprite> stamp;  // the one sprite that makes every mark; never on stage

    std::uint8_t rainbowRed = 255;
    std::uint8_t rainbowGreen = 0;
    std::uint8_t rainbowBlue = 0;
    int rainbowPhase = 1;
};

}  // namespace pellinwick
