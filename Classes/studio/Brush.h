#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace pellinwick {

// The tools, in the order of their buttons. All but the last have a grid of colours.
enum Tool : int { kPencil = 1, kHighlighter, kChalk, kTwoColourPen, kRainbowPen };

inline constexpr int kTools = 5;
inline constexpr int kColourGrids = 4;
inline constexpr int kColours = 24;

struct ColourPair {
    Color primary;
    Color second;  // the outer stroke of the two-colour pen
};

inline constexpr auto kPalette = numbered<ColourPair>({
    {{0, 0, 0}, {255, 255, 255}},      {{255, 255, 255}, {0, 0, 0}},      {{122, 123, 125}, {255, 255, 255}},
    {{198, 35, 0}, {252, 254, 0}},     {{115, 16, 0}, {203, 198, 0}},     {{238, 95, 156}, {236, 60, 32}},
    {{57, 118, 255}, {133, 200, 255}}, {{33, 16, 255}, {88, 110, 255}},   {{82, 0, 255}, {217, 125, 255}},
    {{120, 1, 210}, {204, 25, 255}},   {{237, 38, 213}, {240, 108, 241}}, {{238, 117, 246}, {240, 75, 237}},
    {{87, 194, 254}, {235, 240, 0}},   {{132, 235, 255}, {62, 118, 255}}, {{110, 253, 190}, {75, 0, 255}},
    {{107, 253, 51}, {35, 50, 215}},   {{75, 182, 0}, {200, 240, 0}},     {{42, 110, 23}, {88, 193, 255}},
    {{236, 43, 0}, {255, 255, 0}},     {{215, 150, 0}, {144, 224, 0}},    {{244, 181, 2}, {230, 70, 70}},
    {{248, 218, 0}, {0, 0, 0}},        {{240, 255, 0}, {65, 100, 255}},   {{224, 255, 17}, {158, 62, 210}},
});

struct Brush {
    Tool tool = kPencil;
    int colourIndex = 1;
    float size = 0.22f;

    ColourPair colours() const { return kPalette[colourIndex]; }
    float scale() const { return size * meanScale(); }
    bool hasInnerLine() const { return tool == kHighlighter || tool == kTwoColourPen; }
};

}  // namespace pellinwick
