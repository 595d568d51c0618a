#pragma once

#include <vector>

#include "Classes/toolkit/Toolkit.h"

namespace pellinwick {

// A voice line or effect, and the time for which it keeps others of its kind quiet.
struct GatedSound {
    std::string_view file;
    float seconds;
};

// The injection and the saline are one procedure: swab, needle, band-aid. This is where they differ.
// Points are in design units.
struct NeedlePlan {
    struct Stroke {
        Vec2 to;
        float seconds;
    };

    int tool;
    Vec2 cottonHome;
    std::array<Stroke, 3> demonstration;  // of the swab, which then goes home
    Vec2 needleHome;
    Vec2 needleInArm;
    Vec2 needleHintOffset;  // from the needle to where the hint hand starts
    Vec2 needleHintEnd;
    Vec2 bandAidHome;
    GatedSound bandAidLine;

    // Seconds after the band-aid is on.
    float closingSoundWait;
    float tickWait;
    float resetWait;
};

// The pictures of one such close-up. They are shown and hidden by opacity.
struct NeedleTask {
    const NeedlePlan* plan = nullptr;
    Sprite* ointment = nullptr;
    Sprite* target = nullptr;
    Sprite* cotton = nullptr;
    Sprite* cottonHand = nullptr;
    std::vector<Sprite*> needle = {};  // parts that move as one; the first takes the tap
    Numbered<Sprite*, 2> marks = {};
    Sprite* bandAidHint = nullptr;
    Sprite* bandAidOnHand = nullptr;
    Sprite* bandAidUse = nullptr;

    void addCotton(Node* closeUp, std::string_view image);
    void demonstrateRubbing() const;
    void placeNeedle(Vec2 position) const;
    void showNeedle(bool isShown) const;
    void showMarks(bool areShown) const;
    void offerBandAid() const;
    void applyBandAid() const;
    void reset() const;
};

// The saline rises no further with the finger than its tube is long.
Vec2 withinReachOfTube(Vec2 finger);

// Adds a sprite that waits at opacity 0 for its step.
Sprite* createUnseen(Node* parent, std::string_view image, Vec2 position);

}  // namespace pellinwick
