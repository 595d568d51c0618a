#pragma once

#include "tools/player/Child.h"

// How a child plays the wound-care level. Unless it says otherwise, a move returns once what it brought about
// has settled in sight. Touches may still be held then: each move that touches presses until the game
// answers.
namespace woundcare {

// Numbered as the tools on the panel.
enum class Task { Thorns = 1, Ice, Bandages, Ointment, Swab };

inline constexpr std::array kTasks{Task::Thorns, Task::Ice, Task::Bandages, Task::Ointment, Task::Swab};

// Taps a button until the game answers with its click.
void press(Child& child, std::string_view name);

std::string toolOf(Task task);                                     // its picture on the panel
std::vector<engine::Vec2> woundsLeft(Child& child, Task task);     // where they show on the patient
std::vector<engine::Vec2> woundsTreated(Child& child, Task task);  // where they were, in the same order

// With the tool in hand, holds it over the wound.
void holdToolOver(Child& child, engine::Vec2 wound);

// Holds the tool from the panel, once it is heard to be taken. Returns where the finger is.
engine::Vec2 pickUp(Child& child, Task task);

// Carries the tool to the first wound left and lets go. The first returns at once, as the close-up sets off,
// the second once it has arrived with its close button.
// The tool may rest halfway on its way (Child::slide).
void bringTool(Child& child, Task task, const Child::Halfway& halfway = {});
void openWound(Child& child, Task task, const Child::Halfway& halfway);
void openWound(Child& child, Task task);

// The red mark under the thorn goes with it, as the tweezers pull it away, and with its close-up.
inline constexpr std::string_view kThornMark = "P2_ Red-injury-Mark-below-the-spike.png";
bool isThornIn(Child& child);

// Inside a close-up. These return once the game has answered.
void tugThorn(Child& child, int taps);  // each tap once the button takes it; none once the thorn is out
engine::Vec2 grabRubbingTool(Child& child, Task task, int finger = 0);  // returns where the finger is
engine::Vec2 fingerFor(Task task, engine::Vec2 tip);      // that puts the tool's working end on `tip`
void chooseBandage(Child& child, Task task, int design);  // of Bandages or Swab

// One zigzag over so much of the wound, from the top. True if that finished it.
bool scribble(Child& child, Task task, float share = 1);

// Does all that an open close-up still asks for, be its thorn tugged or its wound rubbed partly, and
// returns as the last step lands, before the layer closes.
void treatOpenWound(Child& child, Task task, int design = 1);

void waitForCloseUpToGo(Child& child);  // with its close button; the finale's checklist may follow
void treatWound(Child& child, Task task, int design = 1);
void finishTask(Child& child, Task task);

void closeOverlay(Child& child);  // by the close button on top, and returns once the layer has gone

}  // namespace woundcare

// Treats whatever is left and shuts the finale's checklist; the next button is then ready.
void finishWoundCare(Child& child);
