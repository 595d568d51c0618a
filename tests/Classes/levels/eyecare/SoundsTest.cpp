/*
 * Plays the eye-care level once through, from level select to the studio, as one table of named
 * moments, each a move paired with the sounds expected at it. The rows share one level and build
 * on each other: one may start with a close-up open, a finger still down or a drop already spent,
 * so their order matters. Santa's own lines are handed over as a second list, for the check that
 * none of them comes at another's moment. Two variables carry places from row to row.
 */
#include "tests/Classes/levels/eyecare/EyeCareTest.h"
#include "tests/play/Moments.h"

namespace eyecare {
namespace {

constexpr std::string_view kPlea =
    "There'r seems to be something with my eyes,Can you do a thorough examination.mp3";
constexpr std::string_view kTap = "Tap Button.mp3";
constexpr std::string_view kOpen = "pop up open.mp3";
constexpr std::string_view kClose = "pop up close.mp3";
constexpr std::string_view kToolBurst = "particle 1.mp3";
constexpr std::string_view kHappy = "Santa_Happy.mp3";
constexpr std::string_view kCareful = "Be very careful.mp3";
constexpr std::string_view kLensPut = "Number Check Glasses put.mp3";
constexpr std::string_view kRightLens = "That's right,That's the right lense for me.mp3";
constexpr std::string_view kLaugh = "Santa_laughing.mp3";

// Santa's lines and sounds, each of which belongs to its own moments. He looks about, with a sound, whenever
// he idles, so that one may come at any moment between tasks.
const std::vector<std::string_view> kSantasLines{
    kPlea,
    "Use the magnifying glass.mp3",
    "Select the right lence for me.mp3",
    "I think i need eye drops.mp3",
    kCareful,
    "It's time to check my vision.mp3",
    kRightLens,
    kHappy,
    kLaugh,
};

// Of the laser's germs.
int burnt(Child& child) {
    // Counted afresh from the sprites at each call, so it holds however the germs came to be
    // burnt.
    int count = 0;
    for (int number = 1; number <= 10; ++number) {
        const auto sights = child.inSight(germ(number));
        // A germ counts once it is out of sight or less than fully opaque, so one that has only
        // begun to fade, at 254 say, is burnt already.
        count += sights.empty() || sights.back().opacity != 255;
    }
    return count;
}

// From level select, so that the opening line is heard too.
using EyeCareFromLevelSelect = GameTest;

// A task's spoken line belongs to its first opening. The rows that open the laser and the vision
// test a second time therefore list the tap and the popup's sound, but no line.
TEST_F(EyeCareFromLevelSelect, EachLineAndSoundIsHeardAtTheMoveThatBringsItAndNoLineAtAnother) {
    // Where the finger holding the gun is. One row grabs the gun, the next two go on aiming it and
    // the last lets it go, so the place has to outlive each row.
    Vec2 finger;
    Vec2 checklistClose;
    // Burns until at least so many germs are gone in all, those of earlier rows included: after
    // burnUntil(4), burnUntil(5) needs just one more.
    const auto burnUntil = [&](int germs) {
        for (int aim = 0; burnt(*this) < germs; ++aim) {
            // A hundred aims are ten rounds of the ten germs, so a laser that burns nothing ends
            // the test instead of looping for ever.
            if (aim == 100) throw std::runtime_error("the germs are never burnt");
            // Goes round the germs in order: aim 0 is germ 1, aim 9 is germ 10 and aim 10 is germ
            // 1 again.
            finger = aimAtGerm(*this, 1 + aim % 10, kSpark);
        }
    };
    expectEachHeardAtItsMoment(
        *this,
        {
            {"the level's opening", [&] { openLevel(Card::EyeCare); }, {{kPlea}}},
            {"Santa idling", [] {}, {{"Santa_Lookaround.mp3"}}, 60},
            {"the magnifier dropped on his eye",
             [&] { open(*this, Tool::Magnifier); },
             {{kTap}, {"Use the magnifying glass.mp3"}, {kOpen}}},
            {"the glass taken and every germ found",
             [&] { play(*this, Tool::Magnifier); },
             {{kTap}, {kToolBurst}, {kHappy}}},
            {"the lens colours dropped on his eye",
             [&] { open(*this, Tool::LensColour); },
             {{kTap}, {"Select the right lence for me.mp3"}, {kOpen}}},
            {"a colour chosen", [&] { play(*this, Tool::LensColour); }, {{kTap}, {kToolBurst}, {kHappy}}},
            {"the drops dropped on his eye",
             [&] { open(*this, Tool::Drops); },
             {{kTap}, {"I think i need eye drops.mp3"}, {kOpen}}},
            {"a first drop", [&] { squeezeDrop(*this); }, {{"Eye drop.mp3"}}},
            {"a second drop", [&] { squeezeDrop(*this); }, {{"Eye drop.mp3"}}},
            {"the last drop", [&] { squeezeDrop(*this); }, {{"Eye drop.mp3"}, {kToolBurst}, {kHappy}}},
            {"the laser dropped on his eye",
             [&] { open(*this, Tool::Laser); },
             {{kTap}, {kCareful}, {kOpen}}},
            {"the laser's close-up shut by the back key", [&] { pressBack(); }, {{kClose}}},
            {"the laser dropped on his eye again", [&] { open(*this, Tool::Laser); }, {{kTap}, {kOpen}}},
            {"the gun taken and four germs burnt",
             [&] {
                 finger = grab(*this, kGun);
                 // Stops one short of the fifth germ, whose warning is the next row's to hear.
                 burnUntil(4);
             },
             {{kTap}, {"Laser Gun.mp3"}}},
            {"the fifth germ burnt", [&] { burnUntil(5); }, {{kCareful}}},
            {"the last germ burnt",
             [&] {
                 burnUntil(10);
                 // Ends the hold that began two rows earlier.
                 up(finger);
             },
             {{kToolBurst}, {kHappy}}},
            {"the glasses dropped on his face",
             [&] { open(*this, Tool::VisionTest); },
             {{kTap}, {"It's time to check my vision.mp3"}, {kOpen}}},
            {"the vision test shut by its button",
             [&] {
                 waitForInput(*this);
                 tap(kCloseButton);
             },
             {{kTap}, {kClose}}},
            {"the glasses dropped on his face again",
             [&] { open(*this, Tool::VisionTest); },
             {{kTap}, {kOpen}}},
            {"lenses tried until the chart is sharp",
             [&] { findRightLens(*this); },
             {{kTap}, {kLensPut}, {kRightLens}, {kToolBurst}}},
            {"lenses tried for the other eye",
             [&] { findRightLens(*this); },
             {{kTap}, {kLensPut}, {kRightLens}, {kToolBurst}}},
            {"the last tick landing", [] {}, {{kLaugh}}},
            {"the checklist opening", [&] { waitToSee(kChecklist); }, {{"particle.mp3"}}},
            {"the checklist shut by its button",
             [&] {
                 waitForInput(*this);
                 // Noted while the checklist stands open, because the row for the next button taps
                 // this place again.
                 checklistClose = centreOf("Close-Button.png");
                 tap(checklistClose);
             },
             {{kTap}}},
            {"the checklist opened from its thumb",
             [&] {
                 waitForChecklistToShut(*this);
                 // The thumb can be tapped only once the checklist has shut, so the wait has to
                 // come first.
                 tapUntilHeard(centreOf(kChecklistThumb), kTap);
             },
             {{kTap}}},
            {"the next button",
             [&] {
                 // The row before left the checklist open again, so it is shut here before the
                 // next button is tried.
                 tapUntilHeard(checklistClose, kTap);
                 tapUntilHeard(centreOf("next.png"), kTap);
             },
             {{kTap}}},
            {"the studio opening", [] {}, {{"Panel Exit.mp3"}}},
        },
        kSantasLines);
}

}  // namespace
}  // namespace eyecare
