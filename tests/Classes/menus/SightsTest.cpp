#include "tests/Classes/menus/MenuTest.h"

namespace {

constexpr std::string_view kLanguageButton = "MainScreen_multi.png";

using MenuSights = MenuTest;

TEST_F(MenuSights, HomeTheLanguagePopupOverItAndLevelSelectLookAsRecorded) {
    homeArrives();
    waitToSee("boy_2.json");  // the last to come
    expectInSight("home");
    openLanguagePopup(kLanguageButton);
    expectInSight("the language popup over home");
    pressBack();
    goToLevelSelect();
    expectInSight("level select");
}

TEST_F(MenuSights, TheLanguagePopupOverLevelSelectAndHomeInTheLanguageChosenThereLookAsRecorded) {
    homeArrives();
    goToLevelSelect();
    openLanguagePopup("multi.png");
    expectInSight("the language popup over level select");
    tap("Language_1.png");
    waitUntil("home in French", [this] { return sees("French.png") && sees("boy_2.json"); });
    expectInSight("home in French");
}

}  // namespace
