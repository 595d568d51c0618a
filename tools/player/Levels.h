#pragma once

#include "tools/player/Child.h"

// What can be done in any of the four levels.

inline constexpr std::array kAllCards{Card::WoundCare, Card::Checkup, Card::EyeCare, Card::Xray};

std::string nameOf(Card card);    // one word in small letters
std::string screenOf(Card card);  // as reported to analytics

// Plays a freshly opened level to its finale, and leaves the next button ready to tap.
void finishLevel(Child& child, Card card);
