/*
 * Drives the menus through the language popup: tests open it from home or level select, tap, drag
 * or press back, then compare the pictures in sight with the recorded screens, host calls and log
 * lines. Where the record matters, events are cleared after the popup opens, so that only the step
 * under test shows in it. The number in a button's picture name ties the tests together: 1 brings
 * the French title and 2 the German one. The restart test builds its own Child objects, as it
 * needs two runs over one data folder.
 */
#include "Classes/menus/Mainscreen.h"
#include "engine/scene/Director.h"
#include "tests/Classes/menus/MenuTest.h"

using namespace testing;

namespace {

constexpr std::string_view kHomeButton = "MainScreen_multi.png";
constexpr std::string_view kLevelSelectButton = "multi.png";
constexpr std::string_view kClose = "PopUp_Close.png";

using LanguagePopup = MenuTest;

TEST_F(LanguagePopup, EachButtonTellsTheHostAndBringsANewHomeWithItsTitle) {
    struct Case {
        const char* id;
        const char* title;
    };
    // A row's position is its button number: the first row is tapped as Language_0.png, German as
    // Language_2.png. A row put in the middle shifts all later taps, while the id is what the host
    // must hear.
    const auto cases = std::to_array<Case>({
        {"54", "Chinese(Simplified).png"},
        {"19", "French.png"},
        {"10", "German.png"},
        {"15", "Spanish.png"},
        {"41", "Russian.png"},
        {"29", "Korean.png"},
        {"26", "Japanese.png"},
        {"34", "Dutch.png"},
        {"2", "Arabic.png"},
        {"21", "Hindi.png"},
        {"13", kTitleBoard.data()},
    });
    for (int button = 0; const Case& each : cases) {
        SCOPED_TRACE(each.title);
        openLanguagePopup(kHomeButton);
        events.clear();
        tap(engine::formatted("Language_%d.png", button++));
        expectFrom(
            lastHeard(each.id) + 0.1, [this] { return !screensOpened().empty(); }, "the new home");
        EXPECT_FALSE(sees(kFade));
        EXPECT_NO_THROW(waitToSee(each.title, 2)) << "the new home has another title";
    }
}

TEST_F(LanguagePopup, ItsButtonsLieApartInsideTheBoxAndItsBackdropFillsTheWindow) {
    settleAtHome();
    tap(kHomeButton);
    const engine::Rect window = engine::Rect::at({}, kDesignSize);
    // Clipping returns the window unchanged only if the backdrop covers all of it; the button
    // check below uses the same trick the other way round, to prove containment.
    EXPECT_EQ(look("Complete_PopupBg.png").box.clippedTo(window), window);
    std::vector<engine::Rect> taken;
    for (int button = 0; button < 11; ++button) {
        const engine::Rect box = look(engine::formatted("Language_%d.png", button)).box;
        EXPECT_EQ(box.clippedTo(look(kPopup).box), box) << button;
        for (const engine::Rect& other : taken) EXPECT_TRUE(box.clippedTo(other).isEmpty()) << button;
        taken.push_back(box);
    }
}

TEST(LanguagePick, OutlastsARestartAndOverridesTheDevice) {
    const engine::TemporaryFolder data;
    const replay::Options germanDevice{.data = data.path(), .language = "de"};
    {
        Child child(germanDevice);
        child.waitToSee("German.png");
        child.openLanguagePopup(kHomeButton);
        child.tap("Language_1.png");
    }
    Child child(germanDevice);
    child.waitToSee("French.png");
}

TEST_F(LanguagePopup, TwoQuickChoicesOnLevelSelectLeadHomeOnceInTheLastLanguage) {
    goToLevelSelect();
    tap(kLevelSelectButton);
    events.clear();
    tap("Language_1.png");
    tap("Language_2.png");
    EXPECT_NO_THROW(waitToSee("German.png", 2));
    // Exactly one entry: the second tap must change the language without opening home twice.
    EXPECT_THAT(screensOpened(), ElementsAre(kHome));
}

TEST_F(LanguagePopup, CoversTheScreenUntilItIsClosed) {
    // Level select hears no back key for a while after it has come; home, settled, hears it at once.
    const auto check = [this](std::string_view button, std::string_view covered, const auto& callsOnClosing,
                              bool hearsTheKeyAtOnce) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(engine::formatted("%s, by key: %d", button.data(), byKey));
            openLanguagePopup(button);
            EXPECT_NE(topmostAt(centreOf(covered)), covered);
            events.clear();
            tap(covered);
            // A drag from one language to another must choose neither, hence no host call and no
            // log line.
            drag(centreOf("Language_0.png"), centreOf("Language_1.png"));
            EXPECT_THAT(hostCalls(), IsEmpty());
            EXPECT_THAT(logLines(), IsEmpty());
            if (byKey) {
                int presses = 0;
                // The key is pressed anew at each try, since level select may ignore the early
                // ones; the count matters only for home.
                waitUntil("the popup to close at the back key", [&] {
                    pressBack();
                    ++presses;
                    return !sees(kPopup);
                });
                if (hearsTheKeyAtOnce) {
                    EXPECT_EQ(presses, 1) << "the popup stayed at the first back key";
                }
            } else {
                tap(kClose);
                EXPECT_FALSE(sees(kPopup));
            }
            EXPECT_THAT(hostCalls(), callsOnClosing);
        }
    };
    settleAtHome();
    check(kHomeButton, "MainScreen_micon.png", ElementsAre("showMore", "mainScreenTrue"), true);
    goToLevelSelect();
    check(kLevelSelectButton, "next.png", ElementsAre("showMore"), false);
}

TEST_F(LanguagePopup, ASceneReplacedUnderItDoesNotLeaveTheMenusDeaf) {
    settleAtHome();
    tap(kHomeButton);
    // The popup is still open here, so its own closing steps never ran by tap or key.
    engine::director().replaceScene(pellinwick::Mainscreen::createScene());
    EXPECT_NO_THROW(goToLevelSelect()) << "the new home does not answer its play button";
}

}  // namespace
