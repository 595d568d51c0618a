/*
 * Answers for each card from one table, indexed by the card's own number.
 */
#include "tools/player/Levels.h"

#include "Classes/toolkit/Numbered.h"
#include "tools/player/CheckupMoves.h"
#include "tools/player/EyeCareMoves.h"
#include "tools/player/WoundCareMoves.h"
#include "tools/player/XrayMoves.h"

namespace {

struct Level {
    const char* name;
    const char* screen;
    void (*finish)(Child&);
};

// Rows stand in the order of Card, whose values start at 1: Card::EyeCare is 3 and takes the third
// row.
constexpr auto kLevels = pellinwick::numbered<Level>({
    {"woundcare", "Pellinwick : Phase2", finishWoundCare},
    {"checkup", "Pellinwick : Phase1", finishCheckup},
    {"eyecare", "Pellinwick : Phase4", finishEyeCare},
    {"xray", "Pellinwick : XrayView", finishXray},
});

}  // namespace

std::string nameOf(Card card) {
    return kLevels[static_cast<int>(card)].name;
}

std::string screenOf(Card card) {
    return kLevels[static_cast<int>(card)].screen;
}

// Opens nothing itself: the card's level must already be on the screen.
void finishLevel(Child& child, Card card) {
    kLevels[static_cast<int>(card)].finish(child);
}
