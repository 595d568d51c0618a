/*
 * Plays random gestures on the game and keeps track of what they send. Commands come back through
 * onCommand to notice(), which records them, counts events and notes where each finger is. The
 * gestures rely on this: romp() ends by the event count, and a sweep moves on from the place noted
 * last. All choices come from the seeded dice, so their order decides the run.
 */
#include "tests/toddler/Toddler.h"

#include <sstream>

using namespace engine;

namespace {

// A short burst ends near where it began, before a later event can undo the harm of an earlier one.
constexpr std::array kBurstLengths{10, 30, 100, 300, 1000};
constexpr std::array kGesturesPerBackKey{6, 30, 200, 10000, 10000};
constexpr std::array kBanners{"99", "99", "99", "99", "92", "92", "89", "89", "79", "-1", "250", "none"};
constexpr double kRestSeconds = 15;  // the thermometer takes longest

}  // namespace

Toddler::Toddler(std::uint32_t seed) : Recording(seed), Child({.seed = seed}), dice_(~seed) {
    onCommand = [this](std::string_view line) { notice(line); };
}

void Toddler::notice(std::string_view line) {
    // Thrown before the line is added, so the script ends with the last command let through. With
    // a draw of 2, the second press or release brings the count to 0, and the next command, even a
    // frame, throws.
    if (touchesUntilSnatch_ == 0) throw Snatched{};
    add(line);
    if (line == kOneFrame) return;

    ++events_;
    if (line == "back") ++backPresses_;
    std::string command;
    Vec2 point;
    std::size_t finger = 0;
    // Only lines with a point and a finger get past here; "back" or "banner 99" fails to parse and
    // just counts as an event.
    if (!(std::istringstream(std::string(line)) >> command >> point.x >> point.y >> finger)) return;
    fingers_.at(finger) = command == "up" ? std::nullopt : std::optional(point);
    if (command != "move" && touchesUntilSnatch_ > 0) --touchesUntilSnatch_;
}

void Toddler::snatchDuring(int touches, const std::function<void()>& moves) {
    touchesUntilSnatch_ = 1 + below(touches);
    try {
        moves();
    } catch (const Snatched&) {
    }
    // Needed on both ways out: a count left at 0 would make the next command throw.
    touchesUntilSnatch_ = -1;
}

int Toddler::romp() {
    add("# the toddler takes over");
    const int length = oneOf(kBurstLengths);
    const int gesturesPerBackKey = oneOf(kGesturesPerBackKey);
    // Draws 1, 2, 3 or 3, so about half the bursts use three fingers.
    const int fingersInUse = std::min(1 + below(4), 3);

    int finger = 0;
    // notice() raises the count. A gesture runs to its end, so a burst can pass its length a
    // little.
    for (events_ = 0; events_ < length;) {
        if (oneIn(3)) finger = below(fingersInUse);
        if (oneIn(gesturesPerBackKey)) {
            pressBack();
        } else if (oneIn(80)) {
            leaveAndReturn();
        } else if (oneIn(80)) {
            banner(oneOf(kBanners));
        } else if (oneIn(3)) {
            dawdle();
        } else if (placeOf(finger)) {
            useHeldFinger(finger);
        } else {
            useFreeFinger(finger);
        }
    }
    return events_;
}

void Toddler::letGo() {
    // Each place is copied, as up() empties the entry in fingers_ through notice().
    for (int finger = 0; const std::optional<Vec2> place : fingers_) {
        if (place) up(*place, finger);
        ++finger;
    }
    wait(kRestSeconds);
    add("# the toddler has let go");
}

void Toddler::useFreeFinger(int finger) {
    const Vec2 point = somethingToPress();
    if (oneIn(3)) {
        tapAgainAndAgain(point, finger);
        return;
    }
    down(point, finger);
    if (oneIn(3)) return;  // and holds it there
    sweep(somewhereToDrag(), finger);
    if (oneIn(2)) up(*placeOf(finger), finger);
}

void Toddler::useHeldFinger(int finger) {
    const Vec2 place = *placeOf(finger);
    if (oneIn(3)) {
        up(place, finger);
    } else if (oneIn(4)) {
        for (int strokes = below(16); strokes >= 0; --strokes) {  // scribbles
            move(near(place, 100), finger);
            wait(below(14) * kFrame);
        }
    } else {
        sweep(somewhereToDrag(), finger);
    }
}

// Mostly once or twice, but she can also keep at a pump or a thorn.
void Toddler::tapAgainAndAgain(Vec2 point, int finger) {
    const double gap = oneOf(std::array{0.0, 0.05, 0.1, 0.1, 0.4});
    for (int taps = oneIn(20) ? 25 : 1 + below(2); taps > 0; --taps) {
        down(point, finger);
        up(point, finger);
        if (taps > 1) wait(gap);
    }
}

void Toddler::sweep(Vec2 to, int finger) {
    // The fraction grows as the steps run out, which spaces them evenly: with three, 1/3 of the
    // way, then 1/2 of the rest, then all of it.
    for (int steps = 1 + below(4); steps > 0; --steps)
        move(lerp(*placeOf(finger), to, 1 / static_cast<float>(steps)), finger);
}

// The fingers that were down go on moving and lifting afterwards, unknown to the game.
void Toddler::leaveAndReturn() {
    background();
    dawdle();
    if (oneIn(4)) banner(oneOf(kBanners));
    foreground();
}

void Toddler::dawdle() {
    wait(below(oneOf(std::array{6, 30, 30, 90, 240})) * kFrame);
}
