#pragma once

#include "tools/player/Child.h"

// The X-ray level, step by step. The bones count from 1 to 4, the bandage designs from 1 to 12.

int brokenBone(Child& child);  // the one with the red flash on it
engine::Vec2 placeOfBone(Child& child, int bone);
std::string thumbOf(Child& child, int design);  // the pictures that fit the broken limb
std::string bandageOf(Child& child, int design);

// Waits for the machine to rest and puts a finger on it. Returns where.
engine::Vec2 grabMachine(Child& child);
engine::Vec2 fingerToShow(engine::Vec2 point);  // where to hold the machine to have a point mid-window

// Returns in the frame after the find, with the finger lifted.
void findBrokenBone(Child& child);
void waitForBandages(Child& child);

// Turns the page if need be and puts a finger on the design. Returns where.
engine::Vec2 pickBandage(Child& child, int design, int finger = 0);
// Returns in the frame after the bandage has reached the limb, with the finger lifted. It may rest halfway
// on its way (Child::slide).
void putOnBandage(Child& child, int design, const Child::Halfway& halfway = {});

// Plays a freshly opened level until its next button can be tapped.
void finishXray(Child& child);
// Once a design is on, waits for the next button, then taps the design's picture, which must be in sight,
// until it answers: touches are off for a while after the finale.
void waitOutTheFinale(Child& child, int design);
