/*
 * Acts as a player who sees and hears but knows nothing of the game's insides. Sight comes from
 * tree(), filtered by canBeSeen; hearing comes from the recorded events. The waits rest on
 * waitUntil, which runs frames until a condition holds and throws after a limit. Conditions may
 * also touch the screen, which is how the moves that press again until the game answers are built,
 * up to opening a level.
 */
#include "tools/player/Child.h"

#include <cmath>
#include <ostream>

using namespace engine;
using replay::Sight;

namespace {

constexpr Rect kWindow = Rect::at({}, replay::Headless::kDesignSize);
constexpr float kPointsPerFrame = 20;
constexpr std::string_view kPlayButton = "MainScreen_play.png";
constexpr std::string_view kLanguagePopup = "PopUp_Box.png";
constexpr std::string_view kChecklist = "CHECKLIST.png";

// A picture counts if it is shown, not too faint, and has at least some part inside the window.
bool canBeSeen(const Sight& sight) {
    return sight.isShown && sight.opacity >= kFaintest && !sight.box.clippedTo(kWindow).isEmpty();
}

}  // namespace

std::vector<Sight> Child::inSight(std::string_view name) {
    std::vector<Sight> sights = tree();
    std::erase_if(sights, [&](const Sight& sight) { return sight.name != name || !canBeSeen(sight); });
    return sights;
}

Sight Child::look(std::string_view name) {
    const auto sights = inSight(name);
    if (sights.empty())
        throw std::runtime_error(
            formatted("%s is not in sight at %.2f s", std::string(name).c_str(), time()));
    // The last match, which topmostAt also treats as the one on top. Several sprites may share a
    // name.
    return sights.back();
}

Vec2 Child::centreOf(std::string_view name) {
    // The centre of the part inside the window, so that a touch lands on it: a box from x = -100
    // to 100 gives 50, not 0 at the very edge.
    return look(name).box.clippedTo(kWindow).centre();
}

std::string Child::topmostAt(Vec2 point) {
    std::string topmost;
    for (const Sight& sight : tree()) {
        // Later sights overwrite earlier ones, so the last one drawn wins. The whole box counts,
        // with its transparent parts; the result is empty if nothing is there.
        if (canBeSeen(sight) && sight.box.contains(point)) topmost = sight.name;
    }
    return topmost;
}

std::vector<std::string> Child::textsInSight() {
    std::vector<std::string> texts;
    for (const Sight& sight : tree()) {
        if (sight.kind == Sight::Kind::Text && canBeSeen(sight)) texts.push_back(sight.name);
    }
    return texts;
}

void Child::waitUntil(std::string_view what, const std::function<bool()>& condition, double limit) {
    const double start = time();
    // The condition is checked before the first frame, so one that holds already costs no time. It
    // runs again before giving up, and may itself let time pass, which counts towards the limit.
    for (const double end = start + limit; !condition(); frame()) {
        if (time() > end)
            throw std::runtime_error(formatted("gave up waiting for %s from %.2f s to %.2f s",
                                               std::string(what).c_str(), start, time()));
    }
}

void Child::waitToSee(std::string_view name, double limit) {
    waitUntil(
        std::string(name) + " to come into sight", [&] { return sees(name); }, limit);
}

void Child::waitUntilStill(std::string_view name, double lookApart, double limit) {
    std::optional<Rect> last;
    // Set one interval back, so that the first look happens at once.
    double lastLook = time() - lookApart;
    waitUntil(
        std::string(name) + " to stand still",
        [&] {
            // Half a frame of slack keeps rounding in the times from putting a look off by a whole
            // frame.
            if (time() < lastLook + lookApart - kFrame / 2) return false;
            lastLook = time();
            const std::vector<Sight> sights = inSight(name);
            const std::optional<Rect> now = sights.empty() ? std::nullopt : std::optional(sights.back().box);
            // Puts the new box into `last` and compares the old one with it. Two looks without the
            // picture are equal too, hence the check for a value below.
            const bool isStill = std::exchange(last, now) == now;
            return isStill && now.has_value();
        },
        limit);
}

void Child::slide(Vec2 from, Vec2 to, int finger) {
    // Rounded down plus one, so no step is longer than 20 points and there is at least one: 50
    // points make 3 steps, and 0 points make 1, which avoids dividing by zero.
    const int steps = 1 + static_cast<int>((to - from).length() / kPointsPerFrame);
    for (int step = 1; step <= steps; ++step)
        move(lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)), finger);
}

void Child::drag(Vec2 from, Vec2 to, int finger) {
    down(from, finger);
    slide(from, to, finger);
    up(to, finger);
}

Vec2 Child::halfwayBetween(Vec2 from, Vec2 to) {
    constexpr float kGrid = 10;
    const Vec2 middle = lerp(from, to, 0.5f);
    // Rounded to tens: between (0, 0) and (45, 130) the middle is (22.5, 65), which becomes (20,
    // 70).
    return {std::round(middle.x / kGrid) * kGrid, std::round(middle.y / kGrid) * kGrid};
}

void Child::slide(Vec2 from, Vec2 to, const Halfway& halfway) {
    if (!halfway) return slide(from, to);
    const Vec2 middle = halfwayBetween(from, to);
    slide(from, middle);
    // Runs while the finger is still down and resting at the middle.
    halfway();
    slide(middle, to);
}

void Child::drag(Vec2 from, Vec2 to, const Halfway& halfway) {
    down(from);
    slide(from, to, halfway);
    up(to);
}

std::vector<std::string> Child::screensOpened() const {
    std::vector<std::string> names;
    for (const auto& event : events) {
        if (event.subject == "sendScreen" && event.argument) names.push_back(*event.argument);
    }
    return names;
}

std::vector<std::string> Child::soundsPlaying() const {
    std::vector<std::string> files;
    for (const Playback& effect : audio().effects()) files.push_back(effect.file);
    return files;
}

namespace {

bool isAbout(const replay::Event& event, std::string_view name) {
    // An event matches by its subject or its argument, and counts once even if both fit. Those of
    // kind Missing are left out.
    return event.kind != replay::Event::Kind::Missing && (event.subject == name || event.argument == name);
}

}  // namespace

long Child::timesHeard(std::string_view name) const {
    return std::ranges::count_if(events, [&](const replay::Event& event) { return isAbout(event, name); });
}

long Child::timesHeard(std::span<const std::string_view> names) const {
    long times = 0;
    // An event whose subject is one of the names and whose argument is another counts twice, so
    // use the sum to notice a rise, not as an exact count.
    for (const std::string_view name : names) times += timesHeard(name);
    return times;
}

double Child::lastHeard(std::string_view name) const {
    // Searched from the end, which finds the latest event without going through the whole record.
    const auto last =
        std::find_if(events.rbegin(), events.rend(), [&](const auto& event) { return isAbout(event, name); });
    if (last == events.rend()) throw std::runtime_error(std::string(name) + " has not been heard of");
    return last->time;
}

double Child::firstHeard(std::initializer_list<std::string_view> names, double since) const {
    for (const replay::Event& event : events) {
        if (event.time >= since &&
            std::ranges::any_of(names, [&](auto name) { return isAbout(event, name); }))
            return event.time;
    }
    throw std::runtime_error(
        formatted("none of %s was heard of from %.2f s on", oneOf(names).c_str(), since));
}

void Child::pressUntilHeard(std::string_view what, std::string_view sound, const std::function<void()>& touch,
                            const std::function<void()>& lift) {
    // Counted before the first touch, so that an earlier sound does not pass for the answer.
    const long before = timesHeard(sound);
    waitUntil(std::string(what) + " to answer with " + std::string(sound), [&] {
        touch();
        if (timesHeard(sound) > before) return true;
        // Lifted only when no answer came. On success the finger stays as the touch left it, and
        // the caller goes on from there.
        if (lift) lift();
        return false;
    });
}

void Child::tapUntilHeard(Vec2 point, std::string_view sound) {
    pressUntilHeard(formatted("a tap at %.0f, %.0f", point.x, point.y), sound, [&] { tap(point); });
}

void Child::tapUntilHeard(std::string_view button, std::string_view sound) {
    pressUntilHeard(button, sound, [&] {
        // A button that is not in sight yet is waited for rather than tapped.
        if (sees(button)) tap(button);
    });
}

void Child::openLanguagePopup(std::string_view button) {
    waitUntil("the language popup to open at a tap on " + std::string(button), [&] {
        if (sees(button)) tap(button);
        return sees(kLanguagePopup);
    });
}

void Child::openChecklist() {
    tapUntilHeard("Checklist_Thumb.png", "Tap Button.mp3");
    waitForChecklistToOpen();
}

void Child::waitForChecklistToOpen() {
    waitToSee(kChecklist);
    waitUntilStill(kChecklist);  // it springs open
}

void Child::goToLevelSelect() {
    // Home may be deaf for a moment after a switch or a share, so the child keeps pressing.
    waitUntil("level select to open at a tap on home's play button", [this] {
        // Without the play button in sight nothing is pressed, so openLevel can call this from
        // level select as well.
        if (sees(kPlayButton)) tap(kPlayButton);
        return isAtLevelSelect();
    });
}

void Child::openLevel(Card card) {
    goToLevelSelect();
    const std::string image = formatted("Level%d.png", static_cast<int>(card));
    tap(image);
    // The fade has to be seen first. Otherwise the next wait could end before the fade had begun.
    waitUntil("the fade into a level at a tap on " + image, [this] { return sees(kFade); });
    waitUntil("the fade into the level to end", [this] { return !sees(kFade); });
}

bool Child::isAtLevelSelect() {
    // The background may show while the fade still covers it, so level select counts as reached
    // once the fade is gone.
    return sees("Levelbg.png") && !sees(kFade);
}

void PrintTo(Card card, std::ostream* out) {
    switch (card) {
        case Card::WoundCare: *out << "the wound care card"; return;
        case Card::Checkup: *out << "the checkup card"; return;
        case Card::EyeCare: *out << "the eye care card"; return;
        case Card::Xray: *out << "the X-ray card"; return;
    }
    *out << "card " << static_cast<int>(card);
}

std::string oneOf(std::span<const std::string_view> names) {
    std::string all;
    // Two names "a" and "b" become "a or b"; an empty list gives an empty text.
    for (const std::string_view name : names) all += (all.empty() ? "" : " or ") + std::string(name);
    return all;
}

Vec2 inWindow(Vec2 point) {
    // Squeezes heights to 80% around the middle line at 512, which stays put; x is unchanged. The
    // pump at (570, 438) is touched at 512 - 0.8 * 74 = 452.8.
    return {point.x, 512 + 0.8f * (point.y - 512)};
}

Color pixelOf(const Image& image, Vec2 point) {
    // Scales the point to the image's size and flips it, as y = 0 belongs to the last row. The
    // point must lie below the right and top edges: x equal to the right edge would give a column
    // past the end.
    return image.at(
        static_cast<int>(point.x / kWindow.right * static_cast<float>(image.width)),
        image.height - 1 - static_cast<int>(point.y / kWindow.top * static_cast<float>(image.height)));
}
