#pragma once

#include <iosfwd>
#include <span>

#include "tools/replay/Player.h"

// The round fade over every change of screen, and the bar of the studio, which is there while it paints.
inline constexpr std::string_view kFade = "QVTransitionRoundFade.png";
inline constexpr std::string_view kStudioBar = "paint_bottombackBtn.png";

// Below this opacity a picture changes no pixel by more than 5 % of the way from black to white, which a
// child does not make out on a lit screen; what the game keeps in place at such an opacity is state, not
// sight.
inline constexpr std::uint8_t kFaintest = 13;

enum class Card { WoundCare = 1, Checkup, EyeCare, Xray };

// How a failing test names a card.
void PrintTo(Card card, std::ostream* out);

// Plays the real game as a child would: by what is on the screen and what can be heard.
// Asking for something that is not there throws, which fails a test with the picture's name.
class Child : public replay::Player {
public:
    explicit Child(replay::Options options = {}) : Player(std::move(options)) {}

    // Pictures, texts and skeletons by name, in drawing order: those that are visible, not too faint, not
    // scaled to nothing and at least partly inside the window.
    std::vector<replay::Sight> inSight(std::string_view name);
    bool sees(std::string_view name) { return !inSight(name).empty(); }
    replay::Sight look(std::string_view name);     // the topmost
    engine::Vec2 centreOf(std::string_view name);  // of its part inside the window
    std::string topmostAt(engine::Vec2 point);     // the name of what is drawn last there; empty if nothing
    std::vector<std::string> textsInSight();

    // The nodes of a kind on stage, hidden ones too, in drawing order.
    template <class Kind>
    static std::vector<Kind*> nodesOf() {
        std::vector<Kind*> found;
        engine::director().runningScene()->forEachInDrawingOrder([&](engine::Node& node) {
            if (auto* match = dynamic_cast<Kind*>(&node)) found.push_back(match);
        });
        return found;
    }

    // Runs frames until the condition holds. If it never does, the failure says what was awaited.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, double limit = 20);
    void waitToSee(std::string_view name, double limit = 20);
    // Until the picture is in sight where it was at the look before, and as big. She looks every frame, or
    // less often at one that waits a moment before it sets off.
    void waitUntilStill(std::string_view name, double lookApart = kFrame, double limit = 20);

    using Player::tap;
    void tap(std::string_view name) { tap(centreOf(name)); }

    // Moves a finger that is down, about 20 points a frame.
    void slide(engine::Vec2 from, engine::Vec2 to, int finger = 0);
    void drag(engine::Vec2 from, engine::Vec2 to, int finger = 0);  // down, slide, up
    // The same, but that the finger rests halfway, still, while `halfway` runs; if there is one.
    using Halfway = std::function<void()>;
    // On a grid of 10 points, so that a target that breathes a little leaves it where it was.
    static engine::Vec2 halfwayBetween(engine::Vec2 from, engine::Vec2 to);
    void slide(engine::Vec2 from, engine::Vec2 to, const Halfway& halfway);
    void drag(engine::Vec2 from, engine::Vec2 to, const Halfway& halfway);

    // Since launch, or since `events` was last cleared.
    std::vector<std::string> soundsPlayed() const { return subjectsOf(events, replay::Event::Kind::Effect); }
    std::vector<std::string> hostCalls() const { return subjectsOf(events, replay::Event::Kind::Host); }
    std::vector<std::string> logLines() const { return subjectsOf(events, replay::Event::Kind::Log); }
    std::vector<std::string> missingFiles() const { return subjectsOf(events, replay::Event::Kind::Missing); }
    std::vector<std::string> screensOpened() const;  // as reported to analytics
    std::vector<std::string> soundsPlaying() const;

    // Of the sounds, tunes, host calls, screens and log lines: how often one was heard of, and when it was
    // last; which throws if it was not.
    long timesHeard(std::string_view name) const;
    long timesHeard(std::span<const std::string_view> names) const;  // of any of them, all told
    long timesHeard(std::initializer_list<std::string_view> names) const {
        return timesHeard(std::span(names.begin(), names.size()));
    }
    double lastHeard(std::string_view name) const;
    // When the first of these was first heard of, from `since` on; throws naming them all if none was.
    double firstHeard(std::initializer_list<std::string_view> names, double since = 0) const;
    double firstHeard(std::string_view name, double since = 0) const { return firstHeard({name}, since); }

    // Touches until the game is heard to answer with the sound: a button still moving, a level at rest, or
    // one under a touch held elsewhere does not. `lift` undoes a touch that was not answered. A button is
    // tapped only while it is in sight.
    void pressUntilHeard(std::string_view what, std::string_view sound, const std::function<void()>& touch,
                         const std::function<void()>& lift = {});
    void tapUntilHeard(engine::Vec2 point, std::string_view sound);
    void tapUntilHeard(std::string_view button, std::string_view sound);

    // Taps home's or level select's language button until the popup opens: a home entered without a fade is
    // deaf for a moment.
    void openLanguagePopup(std::string_view button);

    // A level's checklist by its thumb, until it stands open and so will shut; and the second half of it, for
    // a thumb already tapped.
    void openChecklist();
    void waitForChecklistToOpen();

    // By touches, from launch, home or level select. Each returns as soon as its fade has ended.
    void goToLevelSelect();
    void openLevel(Card card);
    bool isAtLevelSelect();
};

// The names joined with "or", as a failure names what it awaited.
std::string oneOf(std::span<const std::string_view> names);
inline std::string oneOf(std::initializer_list<std::string_view> names) {
    return oneOf(std::span(names.begin(), names.size()));
}

// Where a point of the design shows in the window on a layer squeezed to 0.8 of its height about the middle
// of the window, as wound care's and the checkup's rooms, home and level select are.
engine::Vec2 inWindow(engine::Vec2 point);

// The pixel of a screenshot or shared picture that shows a point of the design window.
engine::Color pixelOf(const engine::Image& image, engine::Vec2 point);
