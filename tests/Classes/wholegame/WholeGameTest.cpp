/*
 * Plays the whole game in one launch, by touch: each level, then painting and sharing in its
 * studio, then back to level select. Along the way it checks the shares, the looping sounds and,
 * at the end, the route of screens and the resources that failed to load.
 */
#include "tests/play/GameTest.h"
#include "tools/player/Levels.h"
#include "tools/player/StudioMoves.h"

using namespace testing;

namespace {

using WholeGame = GameTest;

TEST_F(WholeGame, IsPlayedFromLaunchThroughEveryLevelAndItsStudioByTouchesAlone) {
    onCommand = [](std::string_view line) { EXPECT_NE(line, "back"); };
    const std::string levelSelect = "Pellinwick : LevelScreen";
    std::vector<std::string> route{"Lumbergrin : Mainscreen", levelSelect};

    for (const Card card : kAllCards) {
        SCOPED_TRACE(screenOf(card));
        const int number = static_cast<int>(card);
        openLevel(card);
        finishLevel(*this, card);

        enterStudio(*this);
        chooseBrush(*this, static_cast<Pen>(number), number);
        drag({200, 400}, {560, 600});
        chooseSticker(*this, number);
        tap({384, 500});
        chooseEraser(*this);
        drag({200, 600}, {560, 400});
        sharePainting(*this);
        // Calls add up over the launch, one share to a level, so this also needs the cards to be
        // numbered from 1 in the order of play.
        EXPECT_EQ(std::ranges::count(hostCalls(), "SaveImageAndroidJNI"), number);
        // Removing the picture makes the next level's share prove that it wrote one itself.
        EXPECT_TRUE(std::filesystem::remove(engine::writableFolder() / "Image_Save.png"));

        leaveStudio(*this);
        EXPECT_EQ(loopingEffects(), 0);
        route.insert(route.end(), {screenOf(card), levelSelect});
    }

    EXPECT_EQ(screensOpened(), route);
    EXPECT_THAT(missingFiles(), IsEmpty());
}

}  // namespace
