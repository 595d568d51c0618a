#pragma once

#include "tools/player/Child.h"

// The moves of the checkup level. Each throws if the game does not answer as it should.
namespace checkup {

enum class Tool { Thermometer = 1, Injection, Pressure, Saline };

inline constexpr std::array kAllTools{Tool::Thermometer, Tool::Injection, Tool::Pressure, Tool::Saline};

// The names of a tool's pictures.
std::string iconOf(Tool tool);
std::string inHand(Tool tool);
std::string closeUpOf(Tool tool);  // one that only its close-up shows

// Santa's request when a tool is taken up.
std::string requestFor(Tool tool);

// Puts a finger on the tool, again until the level takes it, and returns where the finger is.
engine::Vec2 pickUp(Child& child, Tool tool);
// Slides the tool in hand to its spot and lets go once its close-up has opened.
void bringToSpot(Child& child, Tool tool, engine::Vec2 finger);
void openCloseUp(Child& child, Tool tool);  // picks it up and brings it

// Takes up the tool and holds it, off its spot, until Santa may speak again; returns where the finger is.
engine::Vec2 holdUntilSantaCanSpeak(Child& child, Tool tool);

// Each lingers until Santa says one of the lines, and throws if he never does. The pump is let go and left
// to fall back between presses; the swab or band-aid is taken up and let go.
void pumpUntilSantaSays(Child& child, std::initializer_list<std::string_view> lines);
void takeUpUntilSantaSays(Child& child, std::string_view picture,
                          std::initializer_list<std::string_view> lines);
void rubUntilSantaSays(Child& child, Tool tool, std::initializer_list<std::string_view> lines);
// Does the blood-pressure task again until Santa remarks on a reading, and returns when the pumping for
// that reading began.
double readPressureUntilSantaSays(Child& child, std::initializer_list<std::string_view> lines);

// The steps of the injection and the saline. Each waits for the thing that it needs.
void rubWithSwab(Child& child, Tool tool);
void insertNeedle(Child& child, Tool tool);
void applyBandAid(Child& child, Tool tool);

void pumpOnce(Child& child);
int pumpUntilCuffSwells(Child& child);  // for the first time; returns the number of pumps

void treat(Child& child, Tool tool);        // in the open close-up, up to the moment of the result
void treatMidway(Child& child, Tool tool);  // the cuff swollen or the needle in; the thermometer as it is
void doTask(Child& child, Tool tool);       // from the panel until the close-up has shut
void shutChecklist(Child& child);           // waits for it, and taps its button until the level takes the tap

// Waits until the picture has stopped growing or moving.
void waitUntilStill(Child& child, std::string_view picture);

}  // namespace checkup

// Plays a freshly opened level to its finale, and leaves the next button ready to tap.
void finishCheckup(Child& child);
