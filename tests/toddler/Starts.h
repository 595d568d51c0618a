#pragma once

#include "tests/toddler/Toddler.h"

// A place in the game at which the toddler is let loose, and the way there from launch or level select.
struct Start {
    std::string name;
    std::function<void(Toddler&)> reach;
};

// The starts in one part of the game, which are visited in order after one launch.
struct Tour {
    std::string name;
    std::vector<Start> starts;
};

inline void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.name;
}

std::vector<Tour> allTours();
