#pragma once

#include "tools/player/Child.h"

// The paint studio, by touches. Colours and stickers count from 1.

enum class Pen { Pencil, Highlighter, Chalk, TwoColour, Rainbow };
enum class BarButton { Tools, Stickers, Eraser };

// Taps the next button of a finished level. Both return with the tool popup open and at rest.
void enterStudio(Child& child);
void waitForStudio(Child& child);

bool seesToolPopup(Child& child);
bool seesStickerPopup(Child& child);
void waitForPopupToSettle(Child& child);  // the open one, until it stands still
void waitForPopupToGo(Child& child);      // until neither is in sight

// Where things are, while they are in sight.
engine::Vec2 placeOf(Child& child, BarButton button);
engine::Vec2 placeOf(Child& child, Pen pen);
engine::Vec2 gridCell(Child& child, int number);  // of the open popup

// Single steps in the open tool popup. Each waits for what it sets moving.
void choosePen(Child& child, Pen pen);
void dragSizeKnob(Child& child, float toX);
void chooseColour(Child& child, int colour);  // closes the popup
void pickCell(Child& child, int number);      // a colour or a sticker; waits till the popup has gone
void closeStudioPopup(Child& child);          // either one, if one is open

// These work with or without a popup open, and leave the studio ready to paint on.
void openTools(Child& child);  // but these two leave the popup open
void openStickers(Child& child);
void chooseBrush(Child& child, Pen pen, int colour = 1);  // the rainbow pen has no colour
void chooseSticker(Child& child, int sticker);
void chooseEraser(Child& child);

// A zigzag from edge to edge with each pen, and a sticker.
void paintAllOver(Child& child);

// Ends the painting, if that has not been done, and shares it. Returns when input is back.
void sharePainting(Child& child);

// By the menu button or, if the back key has put that out of use, by the back key. Returns at level select.
void leaveStudio(Child& child);
