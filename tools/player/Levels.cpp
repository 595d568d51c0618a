#include "tools/player/Levels.h"

#include "Classes/toolkit/Numbered.h"
#include "tools/player/CheckupMoves.h"
#include "tools/player/EyeCareMoves.h"
#include "tools/player/WoundCareMoves.h"
#include "tools/player/XrayMoves.h"

namespace {

struct Level {
    const char* screen;
    void (*finish)(Child&);
};

constexpr auto kLevels = pellinwick::numbered<Level>({
    {"Pellinwick : Phase2", finishWoundCare},
    {"Pellinwick : Phase1", finishCheckup},
    {"Pellinwick : Phase4", finishEyeCare},
    {"Pellinwick : XrayView", finishXray},
});

}  // namespace

std::string screenOf(Card card) {
    return kLevels[static_cast<int>(card)].screen;
}

void finishLevel(Child& child, Card card) {
    kLevels[static_cast<int>(card)].finish(child);
}
