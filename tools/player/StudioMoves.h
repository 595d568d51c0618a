#pragma once

#include "tools/player/Child.h"

// The paint studio, by touches. Colours and stickers count from 1.

enum class Pen { Pencil, Highlighter, Chalk, TwoColour, Rainbow };
enum class BarButton { Tools, Stickers, Eraser };

// For a moment after a close button, and while input is off after next, a share or the back key, the studio
// answers nothing, and nothing shows for how long. The moves that press a button tap it again until it
// answers.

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
void closeStudioPopup(Child& child);          // either one, if one is open; until it has gone, deaf still

// A bar button, after closing what is open. It clicks when it answers.
void pressBar(Child& child, BarButton button);

// A stroke in a single move. While the studio is deaf the buttons stay in sight and nothing is painted, so
// the child lifts her finger and paints it again.
void paintLine(Child& child, engine::Vec2 from, engine::Vec2 to);

// These work with or without a popup open, and leave the studio ready to paint on.
void openTools(Child& child);  // but these two leave the popup open
void openStickers(Child& child);
void chooseBrush(Child& child, Pen pen, int colour = 1);  // the rainbow pen has no colour
void chooseSticker(Child& child, int sticker);
void chooseEraser(Child& child);

// A zigzag from edge to edge with each pen, and a sticker.
void paintAllOver(Child& child);

// Ends the painting, if that has not been done, and shares it. Returns as the share button answers, with
// input off for a while.
void sharePainting(Child& child);

// By the menu button or, if it does not answer since the back key may have put it out of use, by the back
// key. Returns at level select.
void leaveStudio(Child& child);
