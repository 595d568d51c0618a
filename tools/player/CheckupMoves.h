#pragma once

#include "tools/player/Child.h"

// The moves of the checkup level. Each throws if the game does not answer as it should.
namespace checkup {

enum class Tool { Thermometer = 1, Injection, Pressure, Saline };

inline constexpr std::array kAllTools{Tool::Thermometer, Tool::Injection, Tool::Pressure, Tool::Saline};

// Where a point of the room or of a close-up is in the window.
engine::Vec2 inWindow(engine::Vec2 point);

// The names of a tool's pictures.
std::string iconOf(Tool tool);
std::string inHand(Tool tool);
std::string closeUpOf(Tool tool);  // one that only its close-up shows

// Puts a finger on the tool, again until the level takes it, and returns where the finger is.
engine::Vec2 pickUp(Child& child, Tool tool);
void openCloseUp(Child& child, Tool tool);

// The steps of the injection and the saline. Each waits for the thing that it needs.
void rubWithSwab(Child& child, Tool tool);
void insertNeedle(Child& child, Tool tool);
void applyBandAid(Child& child, Tool tool);

void pumpOnce(Child& child);
int pumpUntilCuffSwells(Child& child);  // for the first time; returns the number of pumps

void treat(Child& child, Tool tool);   // in the open close-up, up to the moment of the result
void doTask(Child& child, Tool tool);  // from the panel until the close-up has shut
void shutChecklist(Child& child);      // waits for it, and for the level to take the tap

}  // namespace checkup

// Plays a freshly opened level to its finale, and leaves the next button ready to tap.
void finishCheckup(Child& child);
