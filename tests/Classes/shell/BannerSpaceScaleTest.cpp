/*
 * Announces banner heights as text and checks how much of the window's height the game gives up,
 * at which edge and how soon. Each scene with content holds one picture that fills the window, so
 * the gaps beside it are the space left free. The expected factors fit (number + 1) / 100 held
 * between 0.01 and 1: "89" gives 0.9, "150" gives 1.
 */
#include "Classes/shell/BannerSpaceScale.h"

#include "Classes/shell/Natives.h"
#include "Classes/toolkit/Toolkit.h"
#include "Classes/toolkit/TransitionRoundFade.h"
#include "tests/play/EmptyStageTest.h"

using namespace pellinwick;
using namespace testing;

namespace {

constexpr std::string_view kPicture = "Default.png";  // fills the window

class Banner : public EmptyStageTest {
protected:
    explicit Banner(replay::Options options = {}) : EmptyStageTest(std::move(options)) {
        createSprite(&stage(), kPicture, windowSize().centre());
    }

    static Scene* nextScene() {
        auto* scene = make<Scene>();
        createSprite(scene, kPicture, windowSize().centre());
        return scene;
    }

    // The shares of the window's height that are left free below and above the game.
    Vec2 margins() {
        // With "89" and the banner below, the picture spans 102.4 to 1024, which gives {0.1, 0}.
        // The width of 768 must not change.
        const Rect box = look(kPicture).box;
        EXPECT_EQ(box.width(), 768);
        return Vec2{box.bottom, 1024 - box.top} / 1024;
    }

    static auto areFree(float below, float above) { return IsNear(Vec2{below, above}, 1e-4); }

    // Opens the file afresh, so it sees only what was really written.
    static float savedFactor() {
        return Settings(writableFolder() / "settings.json").getFloat("Scale_Ratio");
    }
};

class DrawnBanner : public Banner {
protected:
    DrawnBanner() : Banner({.width = 96, .height = 160, .draw = true}) {}
};

TEST_F(Banner, SqueezesTowardsTheTopInHalfASecondAndOnlyOnce) {
    banner("89");
    EXPECT_THAT(logLines(), ElementsAre("Scale : 0.900000", "89 View Scale"));
    EXPECT_EQ(savedFactor(), 0.9f);
    wait(0.25);
    EXPECT_THAT(margins(), areFree(0.05f, 0));
    wait(0.25);
    EXPECT_THAT(margins(), areFree(0.1f, 0));

    // Applied on top of the first, this would leave 0.81 of the height and a margin of 0.19.
    banner("89");
    frame();
    EXPECT_THAT(margins(), areFree(0.1f, 0));
}

TEST_F(Banner, AChangeOfSceneInMidSqueezeShowsTheFullSqueezeInEveryFrame) {
    banner("89");
    wait(0.2);
    director().replaceScene(TransitionRoundFade::create(1, nextScene()));
    for (int frames = 0; frames < 90; ++frames) {
        frame();
        // After 0.2 s of the half second the margin was only about 0.04; from the change on, the
        // full 0.1 is due at once.
        ASSERT_THAT(margins(), areFree(0.1f, 0)) << "at frame " << frames;
    }
    director().replaceScene(nextScene());
    frame();
    EXPECT_THAT(margins(), areFree(0.1f, 0));
}

TEST_F(Banner, OneAnnouncedDuringAFadeReachesTheNewScene) {
    director().replaceScene(TransitionRoundFade::create(1, nextScene()));
    wait(0.9);
    banner("79");
    // Only 0.2 s after the announcement, less than the half second a gradual squeeze takes, the
    // margin must be complete.
    wait(0.2);
    EXPECT_THAT(margins(), areFree(0.2f, 0));
}

TEST_F(Banner, OneTakenBackAtOnceLeavesNoSqueeze) {
    banner("89");
    banner("99");
    wait(1);
    EXPECT_THAT(margins(), areFree(0, 0));
    EXPECT_EQ(savedFactor(), 1);
}

TEST_F(Banner, WithNoSceneRunningTheFactorIsOnlyStoredAndCanBeTakenBack) {
    director().endScene();
    banner("89");
    EXPECT_EQ(savedFactor(), 0.9f);
    director().replaceScene(nextScene());
    frame();
    EXPECT_THAT(margins(), areFree(0, 0));

    banner("99");
    EXPECT_EQ(savedFactor(), 1);
}

TEST_F(Banner, OneAtTheTopFreesTheTopAndNeitherStretchesNorFlattensTheGame) {
    settings().setBool("Ad_Gravity_Bottom", false);
    // By the formula "-1" gives a factor of 0, which is held at 0.01.
    for (const auto& [size, above] : {std::pair{"89", 0.1f}, {"150", 0.0f}, {"-1", 0.99f}}) {
        SCOPED_TRACE(size);
        banner(size);
        wait(0.5);
        EXPECT_THAT(margins(), areFree(0, above));
        director().replaceScene(nextScene());
        frame();
        EXPECT_THAT(margins(), areFree(0, above));
    }
}

TEST_F(DrawnBanner, AnyTextIsSafeToShowAndToTouch) {
    // Blanks, a plus sign and trailing letters are skipped, and text without digits counts as 0.
    // 4294967385 is 2^32 + 89 and would wrap to 89 in 32 bits; the largest int is expected
    // instead.
    const std::pair<std::string, std::string> cases[] = {{"  +89px", "89"},
                                                         {"tall", "0"},
                                                         {"-1", "-1"},
                                                         {"4294967385", "2147483647"},
                                                         {std::string(5000, '9'), "2147483647"},
                                                         {'-' + std::string(5000, '9'), "-2147483648"}};
    for (const auto& [size, number] : cases) {
        banner(size);
        ASSERT_THAT(logLines(), Not(IsEmpty())) << size;
        EXPECT_EQ(logLines().back(), number + " View Scale");
        wait(0.5);
        tap({384, 512});
        screenshot();
    }

    // A null text squeezes as 0 does, to a factor of 0.01.
    Java_com_brindlecove_hollowmere_jni_AndroidJNI_ScaleMyView(nullptr, nullptr, nullptr);
    wait(0.5);
    EXPECT_THAT(margins(), areFree(0.99f, 0));
}

}  // namespace
