// Where the toddler's fingers go. Things are known by a part of their picture's name.

#include <span>

#include "tests/toddler/Toddler.h"

using namespace engine;
using replay::Sight;

namespace {

struct Lure {
    std::string_view name;
    Vec2 finger = {};  // from its centre
};

// clang-format off
constexpr auto kButtons = std::to_array<Lure>({
    {"Close"}, {"next"}, {"Checklist_Thumb"}, {"share"}, {"MainScreen_mic"}, {"MainScreen_radio"}, {"multi"},
    {"Language_"},
});

constexpr auto kToys = std::to_array<Lure>({
    {"MainScreen_play"}, {"Levelnumber"},
    {"panelitem"}, {"Cotton"}, {"injector_1"}, {"Needle-on-use"}, {"on-hand"}, {"Pump-1"},
    {"P2_PanelTool"}, {"TapButton"}, {"IceCube"}, {"Tube"}, {"PopUp_Thumb"}, {"BandadePop"},
    {"-on-panel"}, {"-on-Panel"}, {"Magnifying-Glass.png"}, {"Laset_use.png"}, {"Drop_Rubber1"}, {"eyeBall"},
    {"numberCheck_"},
    {"XrayGlass.png"}, {"LegThumb"}, {"HandThumb"},
    {"bottombackBtn"}, {"buttons_back"}, {"xommonThumb"}, {"SliderButton"}, {"RainbowPen_pen"},
});

// The finger is where it brings a tool's working end onto the thing.
constexpr auto kPlacesToDrag = std::to_array<Lure>({
    {"RoundIndication", {0, -60}}, {"RoundIndication", {-40, -80}}, {"RoundIndication", {40, -20}},
    {"Target", {0, -48}}, {"layer2_Target", {-129, -132}}, {"layer4_Target", {-36, -190}},
    {"aid-Hint", {0, -64}}, {"aid-hint", {0, -64}},
    {"Scrtach", {0, -80}}, {"Tool4_Cream", {-130, -8}}, {"Tool5_Injury", {0, -64}},
    {"Phase4_BG", {16, 48}}, {"Phase4_dirt", {328, -160}}, {"Phase4_dirt", {160, -100}}, {"mainGlass"},
    {"XraySimpleBroken", {-172, 0}}, {"LegHint", {0, -40}}, {"HandHint", {0, -40}},
});
// clang-format on

constexpr Rect kWindow = Rect::at({}, replay::Headless::kDesignSize);

bool isBackdrop(const Sight& sight) {
    return sight.name == "Complete_PopupBg.png" || sight.name == "PopUp_Bg.png" ||
           sight.name == "Phase4_Eye-big.png";
}

// Now and then she also tries where something is hidden or covered.
std::vector<Sight> inWindow(Toddler& toddler) {
    // Seven times in eight she goes by what shows; the eighth time neither hiding nor a popup's
    // cover counts.
    const bool onlySeen = toddler.below(8) > 0;
    std::vector<Sight> sights = toddler.tree();
    std::erase_if(sights, [&](Sight& sight) {
        // Clipping comes before the test, so a thing wholly outside drops out, and one partly
        // outside is later aimed at by the centre of the part inside the window.
        sight.box = sight.box.clippedTo(kWindow);
        return sight.box.isEmpty() || (onlySeen && (!sight.isShown || sight.opacity == 0));
    });
    // The search runs from the back for the last backdrop, and base() points one past it, so the
    // backdrop goes along with everything listed before it: of {toy, PopUp_Bg.png, Close} only
    // Close stays. A hidden backdrop was dropped above and covers nothing.
    const auto backdrop = std::find_if(sights.rbegin(), sights.rend(), isBackdrop);
    if (onlySeen && backdrop != sights.rend()) sights.erase(sights.begin(), backdrop.base());
    return sights;
}

// Every kind of lure in sight has the same chance, however many there are of it.
std::optional<Vec2> follow(Toddler& toddler, std::span<const Lure> lures) {
    const std::vector<Sight> sights = inWindow(toddler);
    std::vector<Vec2> points;
    for (const Lure& lure : lures) {
        std::vector<Vec2> matches;
        for (const Sight& sight : sights) {
            if (sight.name.find(lure.name) != std::string::npos) matches.push_back(sight.box.centre());
        }
        // One point per entry, whatever the number of matches: if twelve pictures match one entry
        // and a single picture matches another, each entry still gets half the chances. An entry
        // listed three times with different fingers, such as RoundIndication, gets three points.
        if (!matches.empty()) points.push_back(toddler.oneOf(matches) + lure.finger);
    }
    return points.empty() ? std::nullopt : std::optional(toddler.oneOf(points));
}

}  // namespace

Vec2 Toddler::somethingToPress() {
    // One press in eight goes anywhere. Otherwise toys are tried first four times in five, and
    // buttons get their turn when toys are skipped or none is in sight.
    if (oneIn(8)) return anything();
    auto lure = oneIn(5) ? std::nullopt : follow(*this, kToys);
    if (!lure) lure = follow(*this, kButtons);
    return lure ? near(*lure, 20) : anything();
}

Vec2 Toddler::somewhereToDrag() {
    const auto lure = oneIn(5) ? std::nullopt : follow(*this, kPlacesToDrag);
    return lure ? near(*lure, 20) : anything();
}

Vec2 Toddler::anything() {
    const std::vector<Sight> sights = inWindow(*this);
    // The empty test comes first because oneOf() would divide by zero on an empty list.
    return sights.empty() || oneIn(3) ? near(kWindow.centre(), 540) : near(oneOf(sights).box.centre(), 40);
}

// In whole points, which keeps a script readable.
Vec2 Toddler::near(Vec2 point, int reach) {
    // A reach of 20 gives 41 whole shifts, from -20 to 20, and the clamp keeps the result in the
    // window.
    const auto scatter = [&](float place, float end) {
        return std::clamp(std::round(place) + static_cast<float>(below(2 * reach + 1) - reach), 0.0f, end);
    };
    // Braces evaluate from left to right, so x takes its die before y and the same seed gives the
    // same point.
    return {scatter(point.x, kWindow.right), scatter(point.y, kWindow.top)};
}
