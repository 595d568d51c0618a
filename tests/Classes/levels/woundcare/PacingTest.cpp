/*
 * Measures how long controls, close-ups and popups wait before they act or give touches back. Most
 * tests fix a zero moment, such as the last click heard, time() at the back key or the frame in
 * which something changed, then add the expected wait and give eitherSideOf two checks around that
 * moment. A wait that is too short fails the first check and one that is too long fails the
 * second. Baselines such as a sound count or a popup's box must be taken once the scene is at rest
 * and before the press, because the checks compare against them.
 */
#include "tests/Classes/levels/woundcare/WoundCareTest.h"

// How long a button, a close-up and a popup keep the child waiting, each on its own.
namespace woundcare {
namespace {

using namespace engine;
using namespace testing;

// Its last hearing is the zero moment for several waits, so they are measured from when the game
// took the press.
constexpr auto kClick = "Tap Button.mp3";

// One row of the press test. The test runs before, then calls acted, then presses button, and that
// order matters because acted records the state the press is judged against. The name also becomes
// the test's suffix, so it must be unique and purely alphanumeric.
struct Press {
    std::string_view name;
    std::function<void(Child&)> before;  // up to the press
    std::string_view button;
    // Two layers: the outer call stores a baseline, and the function it returns can then be asked
    // repeatedly whether things have changed since.
    std::function<std::function<bool()>(Child&)> acted;  // taken just before the press: has it acted yet?
    friend void PrintTo(const Press& press, std::ostream* out) { *out << press.name; }
};

// The work sits in the loop's condition: scribble returns true once the cut is done. It returns
// without waiting for the plaster popup, so callers must wait for that themselves.
void cleanCut(Child& child) {
    openWound(child, Task::Swab);
    while (!scribble(child, Task::Swab)) {
    }
}

// Compares with a count taken now, since the tape has already sounded by the time the bandage
// popup is open. A plain "heard at all" would be true before the design is pressed.
std::function<bool()> tapeHeard(Child& child) {
    const long tapes = child.timesHeard("Tape apply.mp3");
    return [&child, tapes] { return child.timesHeard("Tape apply.mp3") > tapes; };
}

// Any change of the box counts as shrinking, and so does the popup's absence. Call it only when
// the popup has come to rest, or its arrival would pass for the shrink. The sight is checked
// first, so look is reached only while the popup is there.
std::function<bool()> popupShrinks(Child& child) {
    const Rect frame = child.look("P2_Tool3_PopUp.png").box;
    return [&child, frame] {
        return !child.sees("P2_Tool3_PopUp.png") || child.look("P2_Tool3_PopUp.png").box != frame;
    };
}

const std::vector<Press>& presses() {
    static const std::vector<Press> all{
        {"BandageDesign", [](Child& child) { openWound(child, Task::Bandages); }, "P3_PopUp_Thumb4.png",
         tapeHeard},
        {"PlasterDesign",
         [](Child& child) {
             cleanCut(child);
             child.waitToSee("P2_BandadePop4.png");
         },
         "P2_BandadePop4.png", tapeHeard},
        {"PlasterPopupsCloseButton",
         [](Child& child) {
             cleanCut(child);
             child.waitToSee("P2_BandadePop4.png");
             // The close-up's own close button has gone by the time the popup takes a touch.
             child.waitUntil("the close-up's close button to go",
                             [&] { return child.inSight("Close-Button.png").size() == 1; });
         },
         "Close-Button.png", popupShrinks},
        {"CloseUpsCloseButton",
         [](Child& child) {
             openWound(child, Task::Ice);
             // The rub has to be looping before the press. Without it loopingEffects() would
             // already be 0, and the test's first assertion, that nothing has acted yet, would
             // fail.
             grabRubbingTool(child, Task::Ice, 1);
         },
         "Close-Button.png",
         [](Child& child) -> std::function<bool()> {
             return [&child] { return child.loopingEffects() == 0; };  // the closing stops the rub
         }},
    };
    return all;
}

class WoundCarePress : public WoundCare, public WithParamInterface<Press> {};

INSTANTIATE_TEST_SUITE_P(, WoundCarePress, ValuesIn(presses()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(WoundCarePress, GivesForAThirdOfASecondBeforeItActs) {
    constexpr double kPressSeconds = 0.35;
    const Press& row = GetParam();
    row.before(*this);
    const std::function<bool()> hasActed = row.acted(*this);
    // Proves that the baseline is sound: a condition already true here would tell nothing about
    // the press. With a click heard at 10.00 s, it must still be false just before 10.35 s and
    // true just after.
    ASSERT_FALSE(hasActed());
    press(*this, row.button);
    const double pressed = lastHeard(kClick);
    eitherSideOf(
        pressed + kPressSeconds, [&] { EXPECT_FALSE(hasActed()) << "it acts before 0.35 s"; },
        [&] { EXPECT_TRUE(hasActed()) << "it gives for longer than 0.35 s"; });
}

// The early tap must be ignored without restarting the pace, for the tap just after 0.4 s is
// expected to click although another was tried shortly before it.
TEST_F(WoundCare, TheTapButtonTakesATapEveryFourTenthsOfASecondAndNoneBetween) {
    constexpr double kPace = 0.4;
    openWound(*this, Task::Thorns);
    tugThorn(*this, 1);
    const double taken = lastHeard(kClick);
    // Taken after the first tug, whose own click is thus included. The early tap must leave the
    // count as it is and the later one must raise it by exactly one.
    const auto clicks = timesHeard(kClick);
    eitherSideOf(
        taken + kPace,
        [&] {
            tap("P2_TapButton.png");
            EXPECT_EQ(timesHeard(kClick), clicks) << "a tap is taken before 0.4 s";
        },
        [&] {
            tap("P2_TapButton.png");
            EXPECT_EQ(timesHeard(kClick), clicks + 1) << "no tap is taken for longer than 0.4 s";
        });
}

// One way to shut a close-up with the back key; isFinished says whether its wound is treated
// first.
struct Closing {
    std::string_view name;
    Task task;
    bool isFinished;
    friend void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }
};

class WoundCareClosing : public WoundCare, public WithParamInterface<Closing> {};

INSTANTIATE_TEST_SUITE_P(, WoundCareClosing,
                         Values(Closing{"Thorns", Task::Thorns, false}, Closing{"Ice", Task::Ice, false},
                                Closing{"Bandages", Task::Bandages, false},
                                Closing{"Ointment", Task::Ointment, false},
                                Closing{"Swab", Task::Swab, false},
                                Closing{"FinishedThorn", Task::Thorns, true},
                                Closing{"FinishedOintment", Task::Ointment, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Before it would have closed by itself, when it is finished.
TEST_P(WoundCareClosing, ShutByTheBackKeyStaysAThirdOfASecondThenSlidesAwayAndGivesTouchesBackAfterOneMore) {
    constexpr double kStill = 0.3;
    // Counted from the back key, not from the start of the slide: 0.3 + 0.8 = 1.1 s.
    constexpr double kTouchesBack = kStill + 0.8;
    openWound(*this, GetParam().task);
    if (GetParam().isFinished) treatOpenWound(*this, GetParam().task);
    const Rect backdrop = look("Complete_PopupBg.png").box;
    const double shut = time();
    pressBack();
    eitherSideOf(
        shut + kStill,
        [&] { EXPECT_EQ(look("Complete_PopupBg.png").box, backdrop) << "it slides before 0.3 s"; },
        [&] {
            // A backdrop that has gone altogether counts as having slid, so the box is compared
            // only while it is in sight.
            EXPECT_FALSE(sees("Complete_PopupBg.png") && look("Complete_PopupBg.png").box == backdrop)
                << "it stays for longer than 0.3 s";
        });
    eitherSideOf(
        shut + kTouchesBack, [&] { EXPECT_FALSE(respondsToTouch()) << "touches are back before 1.1 s"; },
        [&] { EXPECT_TRUE(respondsToTouch()) << "touches are held for longer than 1.1 s"; });
}

// A fixture of its own lets these tests run for just the three rubbed wounds, apart from the run
// of WoundCareTask over all tasks.
class WoundCareRubbing : public WoundCareTask {};

INSTANTIATE_TEST_SUITE_P(, WoundCareRubbing, Values(Task::Ice, Task::Ointment, Task::Swab),
                         PrintToStringParamName());

// The rub is heard to stop as the wound is done.
TEST_P(WoundCareRubbing, TheFinishedWoundsCloseUpStandsForASecondAndAThirdAfterItsRubStopsThenSlidesAway) {
    constexpr double kStands = 1 + 0.3;
    openWound(*this, GetParam());
    std::optional<double> stopped;
    bool wasRubbing = false;
    // Watches frame by frame for the change from rubbing to silence. Later stops overwrite earlier
    // ones, so what remains is the last one, the stop that came with the finished wound.
    afterFrame = [&] {
        const bool isRubbing = loopingEffects() > 0;
        if (wasRubbing && !isRubbing) stopped = time() - kFrame;  // by the touch before the frame
        wasRubbing = isRubbing;
    };
    // The body runs only after a scribble that did not finish, so the sixth such scribble in a row
    // ends the test.
    for (int stroke = 0; !scribble(*this, GetParam()); ++stroke)
        ASSERT_LT(stroke, 5) << "the wound is never done";
    // The hook refers to local variables, so it must not outlive them, and later frames must not
    // alter the stop that was noted.
    afterFrame = nullptr;
    ASSERT_TRUE(stopped) << "the rub was never heard";
    // The first backdrop is the close-up's; the swab's plaster popup brings its own over it.
    const auto backdrop = [this] {
        // With no backdrop left the result is an empty optional, which differs from the standing
        // box and so counts as slid away.
        const auto sights = inSight("Complete_PopupBg.png");
        return sights.empty() ? std::optional<Rect>() : sights.front().box;
    };
    const std::optional<Rect> standing = backdrop();
    eitherSideOf(
        *stopped + kStands, [&] { EXPECT_EQ(backdrop(), standing) << "it slides before 1.3 s"; },
        [&] { EXPECT_NE(backdrop(), standing) << "it stands for longer than 1.3 s"; });
}

TEST_F(WoundCare, TheMenuButtonFadesToLevelSelectHalfASecondAfterItsClick) {
    press(*this, "menu.png");
    expectFrom(
        lastHeard(kClick) + 0.5, [this] { return sees(kFade); }, "the fade to level select");
    waitUntil("level select", [this] { return isAtLevelSelect(); });
}

struct PlasterPopupClosing {
    std::string_view name;
    std::string_view button;
    friend void PrintTo(const PlasterPopupClosing& closing, std::ostream* out) { *out << closing.name; }
};

class WoundCarePlasterPopup : public WoundCare, public WithParamInterface<PlasterPopupClosing> {};

INSTANTIATE_TEST_SUITE_P(, WoundCarePlasterPopup,
                         Values(PlasterPopupClosing{"Design", "P2_BandadePop4.png"},
                                PlasterPopupClosing{"CloseButton", "Close-Button.png"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(WoundCarePlasterPopup, GivesTouchesBackTwoSecondsAfterItBeginsToShrink) {
    constexpr double kTouchesBack = 2;
    cleanCut(*this);
    waitToSee("P2_BandadePop4.png");
    // Both the close-up and the popup show a Close-Button.png. Waiting until one remains makes the
    // press by name reach the popup's button.
    waitUntil("the close-up's close button to go",
              [this] { return inSight("Close-Button.png").size() == 1; });
    const std::function<bool()> shrinks = popupShrinks(*this);
    press(*this, GetParam().button);
    waitUntil("the plaster popup to shrink", shrinks);
    // The shrink is noticed only after the frame that shows it, so its start is put one kFrame
    // earlier.
    const double shrinking = time() - kFrame;
    eitherSideOf(
        shrinking + kTouchesBack, [&] { EXPECT_FALSE(respondsToTouch()) << "touches are back before 2 s"; },
        [&] { EXPECT_TRUE(respondsToTouch()) << "touches are held for longer than 2 s"; });
}

}  // namespace
}  // namespace woundcare
