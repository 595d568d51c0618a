/*
 * Checks how a Screen hands over to the next scene: the curtain's timing, the lock on input and
 * timers meanwhile, and what is shared as a picture. Room, a small Screen, writes touches, keys
 * and timer calls to the log, so most tests of leaving act on a room and then compare the log's
 * lines. The drawn variant renders a small window and compares pixels instead.
 */
#include "Classes/toolkit/Screen.h"

#include "Classes/toolkit/SharePicture.h"
#include "engine/storage/Files.h"
#include "engine/storage/ResourceFolder.h"
#include "tests/play/EmptyStageTest.h"

using namespace pellinwick;
using namespace testing;

namespace {

constexpr std::string_view kOld = "Default.png";
constexpr std::string_view kNew = "BG.png";

// A screen that writes all that reaches it to the log.
class Room : public Screen {
public:
    using Screen::leaveFor;
    using Screen::Touch_Disable;
    using Screen::Touch_Enable;

    explicit Room(std::string_view picture) : name(picture) {
        createSprite(this, picture, windowSize().centre());
        touchListener.enable();
        keyListener.enable();
    }

    void ring() { logDebug(name + " rang"); }
    void leave() { leaveFor(next, 1); }

    // It locks input for longer than any fade takes.
    static Scene* next() {
        // One line for each scene built, so a single "built" in the log shows that repeated
        // requests to leave led to one change.
        logDebug("built");
        auto* scene = make<Scene>();
        Room* room = scene->addChild(make<Room>(kNew));
        // The lock is to last 3 s while leave() fades for 1 s. The tests can thus tell whether the
        // end of the fade switches input on by itself.
        room->Touch_Disable();
        room->scheduleOnce(&Room::Touch_Enable, 3);
        return scene;
    }

private:
    bool onTouchBegan(const Touch& /*touch*/) override {
        logDebug(name + " touched");
        return false;
    }
    void onKeyReleased(int /*code*/) override { logDebug(name + " keyed"); }

    std::string name;
};

class Leaving : public EmptyStageTest {
protected:
    explicit Leaving(replay::Options options = {}) : EmptyStageTest(std::move(options)) {}

    void poke() {
        down({384, 512});
        pressBack();
    }

    // Whether the window's four corners fall in the see-through hole of the curtain's picture.
    bool windowIsClear() {
        std::string error;
        const std::optional<Image> picture = decodePng(resources().read(kFade).value_or(""), error);
        if (!picture) {
            ADD_FAILURE() << kFade << ": " << error;
            return false;
        }
        const Rect curtain = look(kFade).box;
        return std::ranges::all_of(
            std::array<Vec2, 4>{{{1, 1}, {767, 1}, {1, 1023}, {767, 1023}}}, [&](Vec2 corner) {
                const Vec2 inPicture{(corner.x - curtain.left) / curtain.width() * kDesignSize.width,
                                     (corner.y - curtain.bottom) / curtain.height() * kDesignSize.height};
                return !curtain.contains(corner) || pixelOf(*picture, inPicture).a == 0;
            });
    }

    Room* room = stage().addChild(make<Room>(kOld));
};

class DrawnRoom : public Leaving {
protected:
    DrawnRoom() : Leaving({.width = 192, .height = 320, .draw = true}) {}
};

TEST_F(Leaving, TheFadeSwapsTheScenesAtHalfTimeAndLeavesNothingBehind) {
    frame();
    // The baseline is one scene with one room. The fade ends with the same shape, so an equal
    // count means that the old scene and the curtain have been freed.
    const int nodes = Node::aliveCount();
    room->leaveFor(Room::next, 0.6f);
    frame();
    EXPECT_TRUE(sees(kOld) && !sees(kNew));
    EXPECT_TRUE(windowIsClear()) << "the curtain starts over the window";
    // To the frame: the fade swaps the scenes at 0.3 s and is gone at 0.6 s.
    wait(0.28);
    EXPECT_TRUE(sees(kOld) && !sees(kNew));
    frame();
    EXPECT_TRUE(sees(kNew) && !sees(kOld));
    EXPECT_NEAR(look(kFade).box.width(), 768, 0.1);
    wait(0.28);
    EXPECT_TRUE(sees(kFade));
    frame();
    EXPECT_TRUE(sees(kNew) && !sees(kFade));
    EXPECT_EQ(Node::aliveCount(), nodes);
}

TEST_F(Leaving, InputIsOffFromTheRequestToTheEndOfTheFadeAndThenOn) {
    room->leave();
    // A poke is counted as two frames, so 30 of them fill the 1 s fade. None may reach either
    // room.
    for (int frames = 0; frames < 60; frames += 2) poke();
    EXPECT_THAT(logLines(), ElementsAre("built"));
    frame();
    poke();
    EXPECT_THAT(logLines(), ElementsAre("built", "BG.png touched", "BG.png keyed"));
}

TEST_F(Leaving, NoScreenOfTheSceneLeavesAgainFiresATimerOrSwitchesInputBackOn) {
    Room* popup = room->addChild(make<Room>(kOld));
    // The popup leaves, but the whole scene must fall silent: its parent's timer due in that
    // frame, its own later one, and further calls to leave or to enable touches on either screen.
    popup->scheduleOnce(&Room::leave, 0.1f);
    room->scheduleOnce(&Room::ring, 0.1f);  // due in the very same frame
    popup->scheduleOnce(&Room::ring, 0.3f);
    wait(0.2);
    for (Room* screen : {room, popup}) {
        screen->leave();
        screen->Touch_Enable();
    }
    poke();
    wait(2);
    EXPECT_THAT(logLines(), ElementsAre("built"));
}

TEST_F(Leaving, TheOldScreenStaysDeafIfTheNewOneSwitchesInputOnDuringTheFade) {
    room->leave();
    // 0.2 s is before the swap at 0.5 s, so the old room is still on stage when input comes back
    // on.
    wait(0.2);
    dispatcher().enable();
    poke();
    EXPECT_THAT(logLines(), Each(Not(StartsWith(std::string(kOld)))));
}

TEST_F(DrawnRoom, TheFadeStartsClearOfTheCornersAndHasCoveredThemAtHalfTime) {
    const Image before = screenshot();
    room->leave();
    frame();
    EXPECT_TRUE(screenshot().pixels == before.pixels);

    // Just past half time: the new scene is in and the curtain is at its tightest.
    wait(0.5);
    const Image closed = screenshot();
    stage().children().at(1)->setVisible(false);  // the new scene
    const Image curtain = screenshot();
    // With the scene hidden the corners keep their colour, so they show the curtain alone. The
    // centre changes, which proves that hiding the scene had an effect and that the hole is still
    // open there.
    for (const Vec2 corner : {Vec2{1, 1}, {767, 1}, {1, 1023}, {767, 1023}})
        EXPECT_EQ(pixelOf(closed, corner), pixelOf(curtain, corner));
    EXPECT_NE(pixelOf(closed, {384, 512}), pixelOf(curtain, {384, 512}));
}

TEST_F(DrawnRoom, ASharedPictureIsNotSqueezedAndOneThatCannotBeSavedIsNotShared) {
    const auto file = writableFolder() / "Image_Save.png";
    sharePicture(*room);
    const std::string unsqueezed = readFile(file).value();
    banner("49");
    wait(0.5);
    // The first file is deleted so that a leftover copy cannot pass for the second share, which
    // must match it byte for byte with the banner up.
    std::filesystem::remove(file);
    sharePicture(*room);
    EXPECT_TRUE(readFile(file) == unsqueezed);

    std::filesystem::remove(file);
    // A folder under the file's name makes the save fail. The host then hears of the first two
    // shares and of no third.
    std::filesystem::create_directory(file);
    sharePicture(*room);
    EXPECT_THAT(hostCalls(), ElementsAre("SaveImageAndroidJNI", "SaveImageAndroidJNI"));
}

}  // namespace
