/*
 * Describes a painting tool and holds the colour tables. A brush stores only a colour number and a
 * relative size, and works out its colours and window scale when asked. One colour number indexes
 * both tables, so their entries must stay paired. BrushEngine asks for the kind of tool to choose
 * the tip and the canvas.
 */
#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace pellinwick {

// The tools, in the order of their buttons. All but the last have a grid of colours.
enum Tool : int { kPencil = 1, kHighlighter, kChalk, kTwoColourPen, kRainbowPen };

inline constexpr int kTools = 5;
// One less than kTools, because the rainbow pen has no grid.
inline constexpr int kColourGrids = 4;
inline constexpr int kColours = 24;

// Numbers start at 1: colour 1 is black and colour 24 is {224, 255, 17}.
inline constexpr auto primaryColours = numbered<Color>({
    {0, 0, 0},      {255, 255, 255}, {122, 123, 125}, {198, 35, 0},   {115, 16, 0},   {238, 95, 156},
    {57, 118, 255}, {33, 16, 255},   {82, 0, 255},    {120, 1, 210},  {237, 38, 213}, {238, 117, 246},
    {87, 194, 254}, {132, 235, 255}, {110, 253, 190}, {107, 253, 51}, {75, 182, 0},   {42, 110, 23},
    {236, 43, 0},   {215, 150, 0},   {244, 181, 2},   {248, 218, 0},  {240, 255, 0},  {224, 255, 17},
});

// For the outer stroke of the two-colour pen.
inline constexpr auto secondColours = numbered<Color>({
    {255, 255, 255}, {0, 0, 0},      {255, 255, 255}, {252, 254, 0},  {203, 198, 0},   {236, 60, 32},
    {133, 200, 255}, {88, 110, 255}, {217, 125, 255}, {204, 25, 255}, {240, 108, 241}, {240, 75, 237},
    {235, 240, 0},   {62, 118, 255}, {75, 0, 255},    {35, 50, 215},  {200, 240, 0},   {88, 193, 255},
    {255, 255, 0},   {144, 224, 0},  {230, 70, 70},   {0, 0, 0},      {65, 100, 255},  {158, 62, 210},
});

struct Brush {
    Tool tool = kPencil;
    int colourIndex = 1;
    float brushSize = 0.22f;

    bool pencilOn() const { return tool == kPencil; }
    bool highlighterOn() const { return tool == kHighlighter; }
    bool chalkOn() const { return tool == kChalk; }
    bool twoColourOn() const { return tool == kTwoColourPen; }
    bool rainbowOn() const { return tool == kRainbowPen; }
    // These two paint a wide outer stroke and a thin line over it, each on a canvas of its own.
    bool hasInnerLine() const { return highlighterOn() || twoColourOn(); }

    Color primaryColour() const { return primaryColours[colourIndex]; }
    Color secondColour() const { return secondColours[colourIndex]; }
    // In a window twice the design size meanScale is 2, so the default size of 0.22 gives 0.44.
    float scale() const { return brushSize * meanScale(); }
};

}  // namespace pellinwick
