#pragma once

#include "tools/player/Child.h"

// The scripted player takes over a game that is at rest, wherever that is. These throw if it cannot.

// Finishes the open level, a half-done close-up first, and enters its studio. False if no level is open.
bool carryOn(Child& child);

// From a menu or the studio, whose tools are tried on the way.
void returnToLevelSelect(Child& child);
