/*
 * Builds a tool's picture from a table of images and tints it in the brush's colours. The
 * constructor hangs the parts on a body sprite that the caller supplies, and tint later recolours
 * those parts that exist.
 */
#include "Classes/studio/ToolPicture.h"

namespace pellinwick {
namespace {

struct Parts {
    std::string_view body;
    std::string_view primary = {};
    std::string_view second = {};
    std::string_view gloss = {};
    // Below the gloss, which is at 0; the pencil raises its tinted part to that same level.
    int tintZ = -1;
};

// Rows stand in the order of the tools' numbers, by which the table is read.
constexpr auto kParts = numbered<Parts>({
    {.body = "Paint_PencilThumb1.png",
     .primary = "Paint_PencilThumb3.png",
     .gloss = "Paint_PencilThumb2.png",
     .tintZ = 0},
    {.body = "Paint_GlitterThumb1.png", .primary = "Paint_GlitterThumb2.png"},
    {.body = "Paint_ChalkThumb1.png", .primary = "Paint_ChalkThumb2.png"},
    {.body = "Paint_SketchpenThumb2.png",
     .primary = "Paint_SketchpenThumb3.png",
     .second = "Paint_SketchpenThumb4.png",
     .gloss = "Paint_SketchpenThumb1.png"},
    {.body = "Main_Button_RainbowPen5.png"},
});

}  // namespace

std::string_view ToolPicture::bodyImage(Tool tool) {
    return kParts[tool].body;
}

ToolPicture::ToolPicture(Tool tool, Sprite* toolBody) : body(toolBody) {
    const auto add = [this](std::string_view image, int z) {
        // A tool without such a part gets null here, and tint passes over it; the last tool is a
        // body alone.
        return image.empty() ? nullptr : createSprite(body, image, body->size().centre(), z);
    };
    const Parts& parts = kParts[tool];
    primaryPart = add(parts.primary, parts.tintZ);
    secondPart = add(parts.second, parts.tintZ);
    add(parts.gloss, 0);
}

void ToolPicture::tint(const Brush& brush) {
    if (primaryPart) primaryPart->setColor(brush.primaryColour());
    if (secondPart) secondPart->setColor(brush.secondColour());
}

}  // namespace pellinwick
