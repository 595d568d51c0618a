#pragma once

#include "tools/player/Child.h"

// How a child plays the eye-care level. A step waits for input to come back before its first touch, and
// returns right after its last.
namespace eyecare {

enum class Tool { Magnifier, LensColour, Drops, Laser, VisionTest };

inline constexpr std::array kAllTools{Tool::Magnifier, Tool::LensColour, Tool::Drops, Tool::Laser,
                                      Tool::VisionTest};

inline constexpr std::string_view kGlass = "Phase4_Magnifying-Glass.png";
inline constexpr std::string_view kGun = "Phase4_Laset_use.png";
inline constexpr std::string_view kTrialFrame = "Phase4_mainGlass.png";
inline constexpr std::string_view kSharpChart = "Phase4_numberCheck_Board_8.png";
inline constexpr std::string_view kCloseButton = "Phase5_Close-Button.png";
inline constexpr std::string_view kChecklist = "CHECKLIST.png";
inline constexpr std::string_view kChecklistThumb = "Checklist_Thumb.png";

// From the finger to the middle of the glass's lens, and to the end of the laser's beam.
inline constexpr engine::Vec2 kGlassLens{-328, 160};
inline constexpr engine::Vec2 kSpark{-160, 100};

std::string_view iconOf(Tool tool);
std::string germ(int number);      // 1 to 10
std::string testLens(int number);  // 1 to 6
bool isOpen(Child& child, Tool tool);

void waitForInput(Child& child);

// These leave the finger down, and return where it is.
engine::Vec2 pickUp(Child& child, Tool tool);
engine::Vec2 grab(Child& child, std::string_view instrument);  // the glass, the gun or a test lens
engine::Vec2 aimAtGerm(Child& child, int number, engine::Vec2 workingEnd);

// Returns when the task is ready to be played; the tool may rest halfway on its way (Child::slide).
void open(Child& child, Tool tool, const Child::Halfway& halfway);
void open(Child& child, Tool tool);
void squeezeDrop(Child& child);
void chooseColour(Child& child, int colour);
bool tryLens(Child& child, int lens);  // true if the chart turns sharp
void findRightLens(Child& child);
void play(Child& child, Tool tool);  // the open task, to its end
void doTask(Child& child, Tool tool);
void watchFinale(Child& child);  // and shut the checklist

void waitForChecklistToShut(Child& child);  // which lets the next button through

}  // namespace eyecare

// Plays a freshly opened level to the finale and leaves the next button ready to tap.
void finishEyeCare(Child& child);
