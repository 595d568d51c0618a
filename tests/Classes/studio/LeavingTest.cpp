/*
 * Checks the ways out of the studio and the sharing of a painting: the next button, the menu
 * button and the back key, with the time that each keeps input locked. LeavingTheStudio starts in
 * a ready studio with the tools popup open, while the last two tests play a level first and reach
 * the studio through paintOverALevel. A press made too early is followed by a check that nothing
 * happened, since a press that was heard would spoil the rest of the test.
 */
#include "engine/storage/Files.h"
#include "tests/Classes/studio/StudioTest.h"
#include "tools/player/CheckupMoves.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LeavingTheStudio : public StudioTest {
protected:
    LeavingTheStudio() { waitForStudio(*this); }
};

// Plays a level to its end, enters the studio from it and leaves a two-colour line from x = 100 to
// 600 at y = 500, which the test of the shared picture samples.
void paintOverALevel(Child& child) {
    child.openLevel(Card::Checkup);
    finishCheckup(child);
    enterStudio(child);
    chooseBrush(child, Pen::TwoColour, 4);
    child.drag({100, 500}, {600, 500});
}

std::filesystem::path sharedFile() {
    return writableFolder() / "Image_Save.png";
}

using StudioVisit = GameTest;

class SharedPainting : public GameTest {
protected:
    // Drawing is switched on because the test compares pixels.
    SharedPainting() : GameTest({.height = 1024, .draw = true}) {}
};

}  // namespace

TEST_F(LeavingTheStudio, NextTradesTheBarForTheShareButtonAndFadesOutHalfASecondLaterAndEachLocksInput) {
    chooseSticker(*this, 3);
    const Vec2 share{206, 962};
    tap(share);
    // The share button is not offered before next, so a tap on its place must reach nobody.
    EXPECT_THAT(hostCalls(), IsEmpty());

    events.clear();
    const double next = time();
    tap("next.png");
    EXPECT_EQ(look("next.png").opacity, 140);
    EXPECT_EQ(topmostAt(share), "share.png");
    EXPECT_FALSE(sees(kStudioBar));
    expectFrom(
        next + 0.5, [&] { return !sees("next.png"); }, "the next button gone");

    const auto tapShare = [&](std::size_t sharesSoFar, std::string_view otherwise) {
        tap(share);
        EXPECT_EQ(hostCalls().size(), sharesSoFar) << otherwise;
    };
    double shared = 0;
    eitherSideOf(
        next + 1, [&] { tapShare(0, "input was back before a second after next"); },
        [&] {
            // Taken just before the tap that counts, because the 3 s lock starts with that share.
            shared = time();
            tapShare(1, "input was still off a second after next");
        });
    eitherSideOf(
        shared + 3,
        [&] {
            tapShare(1, "input was back before 3 s after a share");
            pressBack();  // which would end the painting, and the share with it
        },
        [&] { tapShare(2, "input was still off 3 s after a share"); });
    // One sound for next and one for each of the two shares that were heard; the taps that came
    // too early are silent.
    EXPECT_THAT(soundsPlayed(), ElementsAre("Tap Button.mp3", "Tap Button.mp3", "Tap Button.mp3"));
}

TEST_F(LeavingTheStudio, AFailedSaveIsLoggedAndNotShared) {
    // A folder with something in it now has the picture's own name, so writing the file must fail.
    std::filesystem::create_directories(sharedFile() / "in the way");
    sharePainting(*this);
    EXPECT_THAT(hostCalls(), IsEmpty());
    EXPECT_THAT(logLines(), Contains(testing::HasSubstr("Image_Save.png")));
    leaveStudio(*this);
}

TEST_F(LeavingTheStudio, TheMenuButtonWaitsForThePopupAndThenLeavesOnceInASecondsFadeAThirdOfASecondLater) {
    tap("menu.png");
    closeStudioPopup(*this);
    double pressed = 0;
    waitUntil("the menu button to answer a tap", [&] {
        // Set anew at every try, so it ends up holding the time of the tap that was answered, from
        // which the fade is measured.
        pressed = time();
        tap("menu.png");
        return look("menu.png").opacity == 150;
    });
    // The leaving is already under way, and this press must not start a second one; the single
    // opened screen at the end confirms it.
    pressBack();
    expectFrom(
        pressed + 0.35, [&] { return sees(kFade); }, "the fade");
    expectFrom(
        pressed + 1.35, [&] { return isAtLevelSelect(); }, "level select");
    EXPECT_EQ(screensOpened().size(), 1u);
}

TEST_F(LeavingTheStudio, ASecondFingerCannotPressTheHiddenButtons) {
    chooseBrush(*this, Pen::Pencil);
    // The places are noted while the buttons can still be seen, because the stroke is about to
    // hide them.
    const std::array buttons{centreOf("next.png"), centreOf("menu.png")};
    down({300, 500});
    for (const Vec2 button : buttons) {
        move({310, 500});
        ASSERT_FALSE(sees("next.png")) << "the stroke hides the buttons";
        down(button, 1);
        up(button, 1);
    }
    up({310, 500});
    // Leaving by the menu takes 1.35 s, so after 2 s a press that had been heard would show.
    wait(2);
    EXPECT_TRUE(sees(kStudioBar));
}

TEST_F(LeavingTheStudio, BackClosesThePopupThenEndsThePaintingThenLeavesInAQuickerFadeEachThreeSecondsApart) {
    // A press a moment too early would end the painting, or leave.
    const auto tooEarly = [&](bool isInPaintView) {
        // The flag is captured by value because the returned function runs after this parameter is
        // gone.
        return [&, isInPaintView] {
            pressBack();
            EXPECT_EQ(sees(kStudioBar), isInPaintView) << "the back key was heard before 3 s were up";
            EXPECT_FALSE(sees(kFade)) << "the back key was heard before 3 s were up";
        };
    };
    // The tools are open from the start, and the first round opens the stickers for the second.
    for (const auto isOpen : {seesToolPopup, seesStickerPopup}) {
        ASSERT_TRUE(isOpen(*this));
        const double back = time();
        pressBack();
        EXPECT_THAT(soundsPlaying(), IsEmpty());
        eitherSideOf(back + 3, tooEarly(true), [&] {
            EXPECT_FALSE(isOpen(*this));
            if (isOpen == seesToolPopup) {
                tap(placeOf(*this, BarButton::Stickers));
                ASSERT_TRUE(seesStickerPopup(*this)) << "input was still off 3 s after the back key";
            }
        });
    }
    EXPECT_EQ(timesHeard("pop up close.mp3"), 2);

    const double ended = time();
    pressBack();
    EXPECT_FALSE(sees(kStudioBar)) << "the back key was still deaf 3 s after it closed a popup";
    double leaving = 0;
    eitherSideOf(ended + 3, tooEarly(false), [&] {
        events.clear();
        tap("menu.png");
        drag({100, 500}, {200, 500});
        EXPECT_THAT(soundsPlayed(), IsEmpty());
        EXPECT_FALSE(sees(kStudioBar));
        EXPECT_FALSE(sees("Paint_PencilThumb1.png"));
        EXPECT_EQ(topmostAt(centreOf("paint_bottomthumb3.png")), "paint_bottomthumb3.png");
        // From here the way out takes 0.6 s, against 1.35 s with the menu button.
        leaving = time();
        pressBack();
        EXPECT_TRUE(sees(kFade)) << "the back key was still deaf 3 s after it ended the painting";
    });
    expectFrom(
        leaving + 0.6, [&] { return isAtLevelSelect(); }, "level select");
}

TEST_F(StudioVisit, LeavesNothingBehindAndTheNextOneStartsAfresh) {
    std::vector<std::size_t> textureBytes;
    for (int visit = 0; visit < 2; ++visit) {
        events.clear();
        paintOverALevel(*this);
        // The first visit ends with sticker 12 chosen, so seeing sticker 1 on the bar again shows
        // that the choice was not carried over.
        EXPECT_TRUE(sees("paint_stickerThumb1.png"));
        EXPECT_THAT(soundsPlayed(),
                    Contains("It's time to have some fun,you can draw whatever you like.mp3"));
        chooseSticker(*this, 12);
        tap(Vec2{400, 700});
        leaveStudio(*this);
        wait(1);
        // Emptying the cache leaves only the textures that something still holds. The first visit
        // sets the measure, and the second must not add to it.
        textures().clear();
        textureBytes.push_back(Texture::bytesAlive());
    }
    EXPECT_EQ(textureBytes[0], textureBytes[1]);
}

TEST_F(SharedPainting, IsAnOpaquePictureOfLevelAndPaintWithoutButtonsOrBannerAndTheButtonsComeBack) {
    paintOverALevel(*this);
    // The share button is not in sight yet, so its place is written out instead of looked up.
    const std::array buttons{centreOf("menu.png"), Vec2{206, 962}, centreOf("next.png"),
                             placeOf(*this, BarButton::Tools)};
    wait(4);  // for the level's confetti to fall
    down({384, 900});
    move({384, 900});  // a stroke hides the buttons
    // Taken in the middle of a stroke, this shows the level and the paint without buttons and
    // before the banner comes, which makes it the standard for the shared picture.
    const Image bare = screenshot();
    up({384, 900});
    banner("89");
    wait(0.6);

    events.clear();
    sharePainting(*this);
    ASSERT_EQ(hostCalls().size(), 1u);
    EXPECT_EQ(std::ranges::find(events, replay::Event::Kind::Host, &replay::Event::kind)->argument,
              "Image_Save.png");
    for (const auto* button : {"share.png", "menu.png"}) EXPECT_EQ(topmostAt(centreOf(button)), button);

    const Image picture = sharedPicture(sharedFile());
    EXPECT_EQ(pixelOf(picture, {350, 500}), (Color{198, 35, 0}));
    for (const Vec2 button : buttons)
        EXPECT_THAT(pixelOf(picture, button), IsColor(pixelOf(bare, button), 1));
}
