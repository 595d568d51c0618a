#pragma once

#include <string>

#include "Classes/toolkit/Toolkit.h"

namespace pellinwick {

// Plays an effect for exactly as long as the action runs.
class SoundAction final : public IntervalAction {
public:
    static ActionPtr create(std::string file, float duration, bool loop);

    SoundAction(std::string file, float seconds, bool loops);

private:
    void onStart() override;
    void onStop() override;

    std::string fileName;
    bool loop;
    SoundId soundId = 0;
};

// Gives a sprite another image once the duration has passed. The change is an action of its own, so only
// stopping all of the sprite's actions cancels it.
class ImageChange final : public IntervalAction {
public:
    static ActionPtr create(std::string file, float duration);

    ImageChange(std::string file, float seconds);

private:
    void onStart() override;

    std::string fileName;
};

// Moves its node in the drawing order, and takes no time.
class ZorderLocal final : public IntervalAction {
public:
    static ActionPtr create(int z);

    explicit ZorderLocal(int z) : IntervalAction(0), zOrder(z) {}

private:
    void onStart() override { target().setZ(zOrder); }

    int zOrder;
};

}  // namespace pellinwick
