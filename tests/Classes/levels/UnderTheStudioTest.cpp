#include <set>

#include "tests/play/GameTest.h"
#include "tools/player/Levels.h"

using namespace engine;
using namespace testing;

namespace {

// A level, with its own buttons and a tool of its panel, by the pictures that show them before the studio
// covers them.
struct Row {
    Card card;
    std::vector<std::string_view> places;
    friend void PrintTo(const Row& row, std::ostream* out) { *out << nameOf(row.card); }
};

const std::array kRows{
    Row{Card::WoundCare, {"Checklist_Thumb.png", "next.png", "menu.png", "P2_PanelTool1.png"}},
    Row{Card::Checkup, {"Checklist_Thumb.png", "next.png", "menu.png", "phase1_panelitem1.png"}},
    Row{Card::EyeCare,
        {"Checklist_Thumb.png", "next.png", "menu.png", "Phase4_Magnifying-Glass-on-panel.png"}},
    Row{Card::Xray, {"next.png", "menu.png", "XrayHandThumb1.png"}},
};

class UnderTheStudio : public GameTest, public WithParamInterface<Row> {
protected:
    UnderTheStudio() {
        openLevel(GetParam().card);
        finishLevel(*this, GetParam().card);
    }

    std::set<std::string> everythingInSight() {
        std::set<std::string> seen;
        std::set<std::string> asked;
        for (const replay::Sight& sight : tree()) {
            if (asked.insert(sight.name).second && sees(sight.name)) seen.insert(sight.name);
        }
        return seen;
    }
};

INSTANTIATE_TEST_SUITE_P(, UnderTheStudio, ValuesIn(kRows),
                         [](const auto& row) { return nameOf(row.param.card); });

// The studio's back key wakes a moment after the studio has come, and the level's is awake all along. The
// child keeps tapping where the level's buttons and tools were and pressing the back key from the moment the
// studio shows, and the first press that anybody hears leaves the studio's paint view.
TEST_P(UnderTheStudio, TheLevelAnswersNoTapOnItsButtonsOrToolsAndNoBackKeyWhichOnlyTheStudioHears) {
    std::vector<std::pair<std::string_view, Vec2>> places;
    for (const std::string_view place : GetParam().places) places.emplace_back(place, centreOf(place));

    tap("next.png");
    waitToSee(kStudioBar, 3);
    const std::set<std::string> shown = everythingInSight();
    events.clear();
    const double giveUp = time() + 10;
    for (std::size_t press = 0; sees(kStudioBar) && time() < giveUp; ++press) {
        const auto& [place, point] = places[press % places.size()];
        tap(point);
        ASSERT_THAT(soundsPlayed(), IsEmpty()) << "the level answered a tap on " << place;
        pressBack();
        ASSERT_THAT(screensOpened(), IsEmpty()) << "the level heard the back key";
    }
    EXPECT_FALSE(sees(kStudioBar)) << "the studio did not hear the back key";

    std::vector<std::string> opened;
    std::ranges::set_difference(everythingInSight(), shown, std::back_inserter(opened));
    EXPECT_THAT(opened, IsEmpty()) << "the level showed something new";
}

}  // namespace
