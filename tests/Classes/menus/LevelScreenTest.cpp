#include "tests/play/GameTest.h"

using LevelSelect = GameTest;

TEST_F(LevelSelect, ACardOpensItsLevel) {
    openLevel(Card::Xray);
    EXPECT_FALSE(sees("Levelbg.png"));
}
