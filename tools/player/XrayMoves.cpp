/*
 * Plays the X-ray level: drags the machine over the broken bone, then a bandage from the panel
 * onto it. Which bone is broken is read from the scene tree at each call, and it decides both
 * where to drag and whether leg or hand pictures are used. Both drags go through dragUntil, which
 * ends at the game's reaction rather than on arrival. finishXray shows the order of the steps.
 */
#include "tools/player/XrayMoves.h"

#include "tools/player/Sights.h"

using namespace engine;

namespace {

// The middle of the machine's window lies this far to the right of the finger that holds it.
constexpr Vec2 kFingerToWindow{172, 0};
constexpr float kPointsPerFrame = 20;

// Hidden or not.
std::optional<Vec2> placeOf(Child& child, const std::string& image) {
    for (const replay::Sight& sight : child.tree()) {
        if (sight.name == image) return sight.box.centre();
    }
    return std::nullopt;
}

// Bones 1 and 3 belong to the leg, 2 and 4 to the hand.
bool isLegBroken(Child& child) {
    return brokenBone(child) % 2 == 1;
}

// Moves finger 0 towards a point until the game reacts with the given sound or log line, then lifts it.
void dragUntil(Child& child, Vec2 finger, Vec2 to, std::string_view reaction) {
    // Counted before the first step, so that an earlier sound or line with the same text does not
    // end the drag.
    const long before = child.timesHeard(reaction);
    child.waitUntil(std::string(reaction) + " at a drag", [&] {
        // From 100 points away the share is 20 / 100, a step of 20 points. Within 20 points the
        // share is 1, so the finger lands exactly and stays there until the reaction comes; the
        // max also avoids dividing by zero on the spot.
        finger = lerp(finger, to, kPointsPerFrame / std::max(kPointsPerFrame, (to - finger).length()));
        child.move(finger);
        return child.timesHeard(reaction) > before;
    });
    child.up(finger);
}

}  // namespace

int brokenBone(Child& child) {
    for (int bone = 1; bone <= 4; ++bone) {
        if (placeOf(child, formatted("XraySimpleBroken%d.png", bone))) return bone;
    }
    throw std::runtime_error("no bone is broken");
}

// The broken bone has another picture than the whole ones: with bone 3 broken, it is
// XrayBrokenPart3.png, while bone 2 is XrayBrokenPartJoin2.png.
Vec2 placeOfBone(Child& child, int bone) {
    const std::string image =
        formatted(bone == brokenBone(child) ? "XrayBrokenPart%d.png" : "XrayBrokenPartJoin%d.png", bone);
    if (const std::optional<Vec2> place = placeOf(child, image)) return *place;
    throw std::runtime_error(image + " is not on the film");
}

std::string thumbOf(Child& child, int design) {
    return formatted(isLegBroken(child) ? "Xray_LegThumb%d.png" : "XrayHandThumb%d.png", design);
}

std::string bandageOf(Child& child, int design) {
    return formatted(isLegBroken(child) ? "Xray_LegUse%d.png" : "Xray_HandUse%d.png", design);
}

// The machine stands a moment where it comes into sight before it slides in, so the child waits for the
// screen to come to rest.
Vec2 grabMachine(Child& child) {
    child.waitToSee("XrayGlass.png");
    sights::settled(child, {.spansWhatMoves = false});
    const Vec2 finger = child.centreOf("XrayGlass.png");
    child.down(finger);
    return finger;
}

// Keeps the finger at least 20 points from the left edge. A point at x 500 is held from 328, but
// one at 150 would need -22 and gets 20, which puts the window's middle at 192.
Vec2 fingerToShow(Vec2 point) {
    const Vec2 finger = point - kFingerToWindow;
    return {std::max(finger.x, 20.0f), finger.y};
}

void findBrokenBone(Child& child) {
    const Vec2 finger = grabMachine(child);
    dragUntil(child, finger, fingerToShow(placeOfBone(child, brokenBone(child))), "X-ray finding.mp3");
}

void waitForBandages(Child& child) {
    child.waitToSee("Xray_Panel.png");
    child.waitUntilStill("Xray_Panel.png");
}

Vec2 pickBandage(Child& child, int design, int finger) {
    const std::string thumb = thumbOf(child, design);
    // The lit arrow leads to the other page.
    child.waitUntil("the page of " + thumb + " at a tap on the lit arrow", [&] {
        // Looked for before any tap, so that a page which already shows the design is not turned
        // away.
        if (child.sees(thumb)) return true;
        const std::vector<replay::Sight> arrows = child.inSight("next_1.png");
        if (arrows.empty()) throw std::runtime_error("the panel has no arrows in sight");
        // The lit arrow is told from the other by its higher opacity.
        child.tap(std::ranges::max(arrows, {}, &replay::Sight::opacity).box.centre());
        return child.sees(thumb);
    });
    const Vec2 point = child.centreOf(thumb);
    child.down(point, finger);
    return point;
}

void putOnBandage(Child& child, int design, const Child::Halfway& halfway) {
    Vec2 finger = pickBandage(child, design);
    // The bandage is aimed 40 points below the middle of the broken bone's picture.
    const Vec2 onTheBone = placeOfBone(child, brokenBone(child)) - Vec2{0, 40};
    if (halfway) {
        const Vec2 middle = Child::halfwayBetween(finger, onTheBone);
        child.slide(std::exchange(finger, middle), middle);
        halfway();
    }
    dragUntil(child, finger, onTheBone, "done");
}

// The last two calls must name the same design, since the finale is waited out by tapping the
// picture that was picked.
void finishXray(Child& child) {
    findBrokenBone(child);
    waitForBandages(child);
    putOnBandage(child, 1);
    waitOutTheFinale(child, 1);
}

void waitOutTheFinale(Child& child, int design) {
    child.waitToSee("next.png");
    const Vec2 thumb = child.centreOf(thumbOf(child, design));
    child.tapUntilHeard(thumb, "Tap Button.mp3");
}
