#include "tests/Classes/levels/eyecare/EyeCareTest.h"
#include "tools/player/StudioMoves.h"

namespace eyecare {
namespace {

constexpr std::string_view kChecklist = "CHECKLIST.png";
constexpr std::string_view kChecklistClose = "Close-Button.png";
constexpr std::string_view kHand = "Indication_Hand.png";
constexpr Vec2 kThumb{698, 773};  // where it stands, hidden or not

// Of a task that shows how it is played: a blinking hand comes a while after it opens.
bool hasAHand(Tool tool) {
    return tool == Tool::Magnifier || tool == Tool::Drops || tool == Tool::Laser;
}

std::string nameOf(Tool tool) {
    constexpr std::array kNames{"the magnifier", "the lens colours", "the eye drops", "the laser",
                                "the vision test"};
    return kNames.at(static_cast<std::size_t>(tool));
}

using EyeCareSights = EyeCare;

TEST_F(EyeCareSights,
       TheRoomEachToolCarriedHalfwayEachTaskOpenAndDoneTheFinaleAndTheStudioOverItLookAsRecorded) {
    expectInSight("the room on arrival");
    for (const Tool tool : kAllTools) {
        open(*this, tool, [&] { expectInSight(nameOf(tool) + " carried halfway to Santa"); });
        if (hasAHand(tool)) waitToSee(kHand);
        expectInSight(nameOf(tool) + " open");
        play(*this, tool);
        if (tool != Tool::VisionTest) expectInSight(nameOf(tool) + " done");
    }
    waitToSee(kChecklist);
    expectInSight("the finale, the checklist open");
    watchFinale(*this);
    expectInSight("the finished room, its next button pulsing");
    enterStudio(*this);
    expectInSight("the studio over the room, its tool popup open");
    closeStudioPopup(*this);
    expectInSight("the studio over the room");
}

TEST_F(EyeCareSights, EachTaskLeftByItsCloseButtonAndByTheBackKeyAndTheChecklistOpenAndShutLookAsRecorded) {
    for (const Tool tool : kAllTools) {
        open(*this, tool);
        tap(centreOf(kCloseButton));
        expectInSight(nameOf(tool) + " left by its close button");
        open(*this, tool);
        pressBack();
        expectInSight(nameOf(tool) + " left by the back key");
    }

    waitForInput(*this);
    tap(kThumb);
    expectInSight("the checklist opened by its thumb");
    tap(centreOf(kChecklistClose));
    expectInSight("the checklist shut by its close button");
    tap(kThumb);
    expectInSight("the checklist opened again by its thumb");  // a back key while it opens would leave
    pressBack();
    expectInSight("the checklist shut by the back key");

    // The thumb is hidden while a tool is held, and so out of reach of a second finger.
    const Vec2 finger = pickUp(*this, Tool::Magnifier);
    slide(finger, {400, 300});
    down(kThumb, 1);
    up(kThumb, 1);
    expectInSight("the magnifier held, and a second finger where the hidden thumb is");
    up({400, 300});
    expectInSight("the magnifier let go");
}

}  // namespace
}  // namespace eyecare
