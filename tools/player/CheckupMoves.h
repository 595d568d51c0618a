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
std::string_view requestFor(Tool tool);

// Puts a finger on the tool, again until the level takes it, and returns where the finger is.
engine::Vec2 pickUp(Child& child, Tool tool);
// Slides the tool in hand to its spot and lets go once its close-up has opened.
// Each may rest halfway on its way (Child::slide).
void bringToSpot(Child& child, Tool tool, engine::Vec2 finger, const Child::Halfway& halfway = {});
void openCloseUp(Child& child, Tool tool, const Child::Halfway& halfway);  // picks it up and brings it
void openCloseUp(Child& child, Tool tool);

// Takes up the tool, letting it go and taking it up again until Santa asks for it; returns where the finger
// is.
engine::Vec2 askFor(Child& child, Tool tool);

// Santa's request keeps him quiet for a while after he has made it, and nothing marks when he may speak
// again. So the child times him: she asks twice, letting the tool go and taking it up again as soon as the
// level lets her, and holds it, off its spot, from the second asking on. The first asking kept him quiet at
// least until the last time she took it up unanswered, and at most until the second asking.
struct Asked {
    engine::Vec2 finger;
    double at;  // the second asking
    double quietAtLeast;
    double quietAtMost;
};
Asked askTwice(Child& child, Tool tool);

// Takes up the tool and holds it, off its spot, until Santa may speak again; returns where the finger is.
engine::Vec2 holdUntilSantaCanSpeak(Child& child, Tool tool);

// Each lingers until Santa says one of the lines, and throws if he never does. The pump is let go and left
// to fall back between presses; the swab or band-aid is taken up and let go.
void pumpUntilSantaSays(Child& child, std::initializer_list<std::string_view> lines);
void takeUpUntilSantaSays(Child& child, std::string_view picture,
                          std::initializer_list<std::string_view> lines);
void rubUntilSantaSays(Child& child, Tool tool, std::initializer_list<std::string_view> lines);
// A reading comes a while after the gauge's needle is let into its zone, so the child brings it about when
// Santa is free to remark on it: the blood-pressure close-up, which she has opened after asking twice, is
// pumped up to just short of the zone, and the needle held there while Santa is still quiet from the asking.
// Returns with the pump held down; letting the needle in is `readPressure`.
// How often the pump is pressed to swell the cuff: she opens the close-up and pumps it up, lets the needle
// fall back before a reading, and shuts the close-up by its button.
int learnThePump(Child& child);
void pumpShortOfTheZone(Child& child, const Asked& asked, int pumpsToSwell);
// Lets the needle into its zone, holds it there until the reading shows, and lets go.
void readPressure(Child& child);
// With the cuff just swollen: holds the pump down until the reading shows, and lets go.
void holdPumpUntilReading(Child& child);

// The steps of the injection and the saline. Each waits for the thing that it needs; a drag may rest
// halfway.
void rubWithSwab(Child& child, Tool tool);
void insertNeedle(Child& child, Tool tool, const Child::Halfway& halfway = {});
void applyBandAid(Child& child, Tool tool, const Child::Halfway& halfway = {});

void pumpOnce(Child& child);
int pumpUntilCuffSwells(Child& child);  // for the first time; returns the number of pumps
void tapCloseUpButton(Child& child);

void treat(Child& child, Tool tool);        // in the open close-up, up to the moment of the result
void treatMidway(Child& child, Tool tool);  // the cuff swollen or the needle in; the thermometer as it is
void doTask(Child& child, Tool tool);       // from the panel until the close-up has shut
void shutChecklist(Child& child);           // waits for it, and taps its button until the level takes the tap

}  // namespace checkup

// Plays a freshly opened level to its finale, and leaves the next button ready to tap.
void finishCheckup(Child& child);
