#include "tools/player/Sights.h"

#include <cmath>
#include <fstream>
#include <map>
#include <queue>
#include <regex>
#include <set>
#include <sstream>
#include <unordered_set>

#include "Classes/toolkit/SkeletonSprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/Skeleton.h"
#include "tools/player/Child.h"

using namespace engine;

namespace sights {
namespace {

constexpr Rect kWindow = Rect::at({}, replay::Headless::kDesignSize);
constexpr std::array kLookAtFrames{0, 2, 5, 10, 20};  // a third of a second
constexpr double kLooksApart = 0.1;
constexpr std::string_view kApart = "  ";  // between the name and the rest of a line
constexpr std::string_view kInACopy = " in a copy";

// Which node a glimpse is of: a node in the scene, or the `drawn`th thing drawn into a copy.
struct Id {
    const Node* node;
    int drawn = -1;
    bool operator<(const Id& other) const {
        return std::pair(node, drawn) < std::pair(other.node, other.drawn);
    }
};

// One picture, text or skeleton at one frame, or a copy, which is not listed but covers what lies behind it.
struct Glimpse {
    Id id;
    const Node* source;  // whose picture it is; none for one drawn into a copy that has gone since
    std::size_t order;   // within its look
    std::string name;
    Transform toWindow;
    Rect bounds;  // in its own space
    bool isInSight;
    Color tint;
    bool isMirrored;                         // within its box
    float filled;                            // of a progress bar, else -1
    bool movesForever;                       // even if it stands still while it is watched
    bool isSkeleton;                         // whose bounds follow its animation
    std::shared_ptr<const Coverage> pixels;  // of its picture, as they were; none for texts and skeletons
    Rect pixelBounds;
    Rect inked;                 // in its own space
    const RenderTexture* copy;  // it is seen in, or that it is
    bool isCopy;                // a copy itself, which covers only what lies behind it
    bool isCutInto;             // in a copy, and partly cut out of it since it was drawn
};

std::string inQuotes(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) result += c == '\n' ? std::string("\\n") : std::string(1, c);
    return result + "\"";
}

// It rides a skeleton, who never stands still, or it or what carries it repeats a motion forever.
bool movesForever(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (dynamic_cast<const Skeleton*>(above) || above->runsEndlessly()) return true;
    }
    return node.runsEndlessly();
}

// What a picture, text or skeleton shows, as far as it does not depend on where it is; none for anything
// else. `node` is none for one that has gone since it was drawn into a copy, and `image` is a sprite's.
std::optional<Glimpse> look(const Node* node, std::string_view image, bool isFlippedX, Rect bounds,
                            Color tint) {
    Glimpse seen{.id = {node},
                 .source = node,
                 .order = 0,
                 .name = {},
                 .toWindow = {},
                 .bounds = bounds,
                 .isInSight = false,
                 .tint = tint,
                 .isMirrored = false,
                 .filled = -1,
                 .movesForever = node && movesForever(*node),
                 .isSkeleton = false,
                 .pixels = nullptr,
                 .pixelBounds = {},
                 .inked = {},
                 .copy = nullptr,
                 .isCopy = false,
                 .isCutInto = false};
    if (!image.empty()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        seen.name = image;
        seen.isMirrored = isFlippedX;
        if (const auto* bar = dynamic_cast<const ProgressBar*>(sprite)) seen.filled = bar->percentage();
        if (const auto* rider = dynamic_cast<const pellinwick::SkeletonSprite*>(sprite))
            seen.movesForever = seen.movesForever || rider->GetBone();
        if (const Texture* texture = textures().load(seen.name)) {
            // Pictures keep their pixels while they are loaded.
            seen.pixels = {std::shared_ptr<const void>{}, &texture->coverage()};
            seen.pixelBounds = texture->bounds();
            const Rect ink = seen.pixels->inked();
            const float width = seen.bounds.width();
            seen.inked =
                seen.isMirrored ? Rect{width - ink.right, ink.bottom, width - ink.left, ink.top} : ink;
        }
    } else if (const auto* label = dynamic_cast<const Label*>(node)) {
        seen.name = inQuotes(label->text());
        seen.inked = seen.bounds;
    } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(node)) {
        seen.name = skeleton->data().name;
        seen.isSkeleton = true;
        seen.inked = seen.bounds;
    } else {
        return std::nullopt;
    }
    return seen;
}

bool isPlain(const Node& node, const Transform& toWindow, Color tint) {
    return tint.a >= kFaintest && std::isnormal(toWindow.determinant()) && node.isShown();
}

bool isInWindow(const Glimpse& seen) {
    return seen.isSkeleton || !seen.toWindow.boxOf(seen.bounds).clippedTo(kWindow).isEmpty();
}

// What was drawn into a copy, where the copy has ink over it, seen through the copy's place and opacity.
void lookInto(const RenderTexture& copy, const std::unordered_set<const Node*>& onStage,
              std::vector<Glimpse>& glimpses) {
    const Transform toWindow = copy.toWindow();
    const bool isShown = isPlain(copy, toWindow, copy.tint());
    const Coverage& pixels = copy.texture().coverage();
    const auto& everything = copy.drawn();
    for (int index = 0; const RenderTexture::Drawn& drawn : everything) {
        if (drawn.erases) {
            ++index;
            continue;
        }
        const Node* node = onStage.contains(drawn.node) ? drawn.node : nullptr;
        auto seen = look(node, drawn.image, drawn.isFlippedX, drawn.bounds, drawn.tint);
        if (seen) {
            seen->id = {&copy, index};
            seen->toWindow = toWindow * drawn.toCopy;
            seen->tint.a = static_cast<std::uint8_t>(drawn.tint.a * copy.opacity() / 255);
            seen->copy = &copy;
            const Rect box = drawn.toCopy.boxOf(drawn.bounds);
            seen->isCutInto =
                std::any_of(everything.begin() + index + 1, everything.end(), [&](const auto& later) {
                    return later.erases && later.toCopy.boxOf(later.bounds).intersects(box);
                });
            seen->isInSight = isShown && seen->tint.a >= kFaintest &&
                              std::isnormal(seen->toWindow.determinant()) && isInWindow(*seen) &&
                              !pixels.isClearIn(drawn.toCopy.boxOf(seen->inked));
            seen->order = glimpses.size();
            glimpses.push_back(std::move(*seen));
        }
        ++index;
    }
}

long rounded(float value) {
    return std::lround(value);
}

std::vector<Glimpse> glimpse() {
    std::vector<Glimpse> glimpses;
    Node& scene = *director().runningScene();
    std::unordered_set<const Node*> onStage;
    scene.forEachInDrawingOrder([&](const Node& node) { onStage.insert(&node); });
    scene.forEachInDrawingOrder([&](Node& node) {
        const Transform toWindow = node.toWindow();
        if (const auto* copy = dynamic_cast<const RenderTexture*>(&node)) {
            // First, so that it covers what lies behind it and not what it shows.
            glimpses.push_back({.id = {&node},
                                .source = &node,
                                .order = glimpses.size(),
                                .name = {},
                                .toWindow = toWindow,
                                .bounds = node.ownBounds(),
                                .isInSight = isPlain(node, toWindow, node.tint()),
                                .tint = node.tint(),
                                .isMirrored = false,
                                .filled = -1,
                                .movesForever = movesForever(node),
                                .isSkeleton = false,
                                // As they are now: the copy may be painted anew before the watch ends.
                                .pixels = std::make_shared<const Coverage>(copy->texture().coverage()),
                                .pixelBounds = copy->texture().bounds(),
                                .inked = {},
                                .copy = copy,
                                .isCopy = true,
                                .isCutInto = false});
            lookInto(*copy, onStage, glimpses);
            return;
        }
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        auto seen = look(&node, sprite ? sprite->image() : std::string_view{}, sprite && sprite->isFlippedX(),
                         node.ownBounds(), node.tint());
        if (!seen) return;
        seen->toWindow = toWindow;
        seen->isInSight = isPlain(node, toWindow, node.tint()) && isInWindow(*seen);
        seen->order = glimpses.size();
        glimpses.push_back(std::move(*seen));
    });
    return glimpses;
}

// A line for each particle system with particles in the air: its file, where its emitters stand, over how
// much they spread, and its scale.
std::vector<std::string> bursts() {
    std::vector<std::string> lines;
    director().runningScene()->forEachInDrawingOrder([&](Node& node) {
        const auto* system = dynamic_cast<const ParticleSystem*>(&node);
        if (!system || !system->isShown() || system->particleCount() == 0) return;
        std::optional<Rect> reach;
        for (const EmitterStyle& style : system->effect().emitters) {
            const Rect own{style.x.least, style.y.least, style.x.most, style.y.most};
            reach = reach ? reach->including({own.left, own.bottom}).including({own.right, own.top}) : own;
        }
        const Rect spread = reach.value_or(Rect{});
        const Transform place = system->toWindow();
        const Vec2 from = place.apply(spread.centre());
        const Vec2 scale{place.xAxis.length(), place.yAxis.length()};
        lines.push_back(system->file() + std::string(kApart) +
                        formatted("flying from %ld,%ld spread %ldx%ld scaled %.2f", rounded(from.x),
                                  rounded(from.y), rounded(spread.width() * scale.x),
                                  rounded(spread.height() * scale.y), scale.x));
    });
    return lines;
}

bool isAt(const Transform& a, const Transform& b) {
    const auto near = [](Vec2 p, Vec2 q) { return (p - q).length() < 0.01f; };
    return near(a.xAxis, b.xAxis) && near(a.yAxis, b.yAxis) && near(a.origin, b.origin);
}

bool isSame(const Glimpse& a, const Glimpse& b) {
    return a.isCopy == b.isCopy && a.name == b.name && a.isInSight == b.isInSight && a.tint == b.tint &&
           a.isMirrored == b.isMirrored && a.filled == b.filled && isAt(a.toWindow, b.toWindow) &&
           (a.isSkeleton || a.bounds == b.bounds);
}

// A later, still and opaque picture, square to the window, that is solid over all the ink of `under` that
// lies inside the window.
bool covers(const Glimpse& over, const Glimpse& under) {
    // What is drawn into a copy covers what is drawn into it before, and what lies behind the copy where it
    // has not been cut out since and the copy reaches; the copy itself covers only what lies behind it.
    if (over.copy && !over.isCopy && over.copy != under.copy) {
        const Rect reach = over.copy->toWindow().boxOf(over.copy->ownBounds());
        const Rect seen = under.toWindow.boxOf(under.inked).clippedTo(kWindow);
        if (under.copy || over.isCutInto || !reach.contains({seen.left, seen.bottom}) ||
            !reach.contains({seen.right, seen.top}))
            return false;
        // A picture copied where it stands is seen once.
        if (over.name == under.name && over.tint == under.tint && over.bounds == under.bounds &&
            over.isMirrored == under.isMirrored && isAt(over.toWindow, under.toWindow))
            return true;
    }
    const Transform& place = over.toWindow;
    if (!over.pixels || over.filled >= 0 || over.tint.a != 255 || place.xAxis.y != 0 || place.yAxis.x != 0 ||
        under.inked.isEmpty())
        return false;
    const auto toOver = place.inverse();
    if (!toOver) return false;
    // What hangs off the window nobody sees, so only the part inside it needs covering.
    const Rect seen = under.toWindow.boxOf(under.inked).clippedTo(kWindow);
    if (seen.isEmpty()) return false;
    Rect area = toOver->boxOf(seen);
    if (over.isMirrored)
        area = {over.bounds.width() - area.right, area.bottom, over.bounds.width() - area.left, area.top};
    const Rect& bounds = over.pixelBounds;
    if (area.left < bounds.left || area.bottom < bounds.bottom || area.right > bounds.right ||
        area.top > bounds.top)
        return false;
    return over.pixels->isSolidIn(area);
}

// Where a picture's middle stands, how big it is on the screen (a skeleton: where its root stands, and its
// scale), and how far it is turned, in degrees.
struct Measure {
    Vec2 middle;
    Vec2 size;
    float turn;
    bool isMirrored;
};

Measure measure(const Glimpse& seen) {
    const Transform& place = seen.toWindow;
    const bool isFlipped = place.determinant() < 0;
    // A mirror is read off the x axis, and the turn off what is left.
    const Vec2 across = isFlipped ? -place.xAxis : place.xAxis;
    const float turn = std::atan2(-across.y, across.x) * 180 / std::numbers::pi_v<float>;
    const Vec2 scale{place.xAxis.length(), place.yAxis.length()};
    if (seen.isSkeleton) return {place.apply({}), scale, turn, isFlipped != seen.isMirrored};
    return {place.apply(seen.bounds.centre()),
            {seen.bounds.width() * scale.x, seen.bounds.height() * scale.y},
            turn,
            isFlipped != seen.isMirrored};
}

// Opacity and tint, where they are not plain.
std::string lookOf(Color tint) {
    std::string said;
    if (tint.a != 255) said += " opacity " + std::to_string(int{tint.a});
    if (tint.r != 255 || tint.g != 255 || tint.b != 255)
        said += formatted(" tint %d,%d,%d", int{tint.r}, int{tint.g}, int{tint.b});
    return said;
}

std::string lineOf(const Glimpse& seen) {
    const Measure measured = measure(seen);
    long turn = rounded(measured.turn);
    if (turn == -180) turn = 180;

    std::ostringstream line;
    line << seen.name << kApart << "at " << rounded(measured.middle.x) << "," << rounded(measured.middle.y);
    if (!seen.isSkeleton) {
        line << " size " << rounded(measured.size.x) << "x" << rounded(measured.size.y);
    } else {
        line << engine::formatted(" scaled %.2f,%.2f", measured.size.x, measured.size.y);
    }
    if (turn != 0) line << " turned " << turn;
    if (measured.isMirrored) line << " mirrored";
    line << lookOf(seen.tint);
    if (seen.filled >= 0) line << " filled " << rounded(seen.filled) << "%";
    if (seen.copy) line << kInACopy;
    return line.str();
}

std::string_view nameOf(std::string_view line) {
    return line.substr(0, line.find(kApart));
}

// In drawing order where their boxes overlap; otherwise by their text.
struct Entry {
    std::string line;
    std::optional<Rect> box;  // none for what moves
};

std::vector<std::string> ordered(const std::vector<Entry>& entries) {
    const std::size_t count = entries.size();
    std::vector<std::vector<std::size_t>> after(count);
    std::vector<std::size_t> before(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count && entries[i].box; ++j) {
            if (entries[j].box && !entries[i].box->clippedTo(*entries[j].box).isEmpty()) {
                after[i].push_back(j);
                ++before[j];
            }
        }
    }
    const auto later = [&](std::size_t a, std::size_t b) {
        return std::tie(entries[a].line, a) > std::tie(entries[b].line, b);
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> ready(later);
    for (std::size_t i = 0; i < count; ++i) {
        if (before[i] == 0) ready.push(i);
    }
    std::vector<std::string> lines;
    while (!ready.empty()) {
        const std::size_t next = ready.top();
        ready.pop();
        lines.push_back(entries[next].line);
        for (const std::size_t j : after[next]) {
            if (--before[j] == 0) ready.push(j);
        }
    }
    return lines;
}

bool isText(const Glimpse& seen) {
    return seen.name.starts_with('"');
}

// A text that moves is likely a count, whose words change as it runs.
Entry movingEntry(const Glimpse& seen) {
    return {std::string(isText(seen) ? "text" : seen.name) + std::string(kApart) + "moving" +
                std::string(seen.copy ? kInACopy : ""),
            std::nullopt};
}

// A watch, the names of what moved in it that does not move forever (what is still on its way), and the
// bursts that flew in it.
struct Watched {
    std::vector<std::string> lines;
    std::set<std::string> onItsWay;
    std::set<std::string> bursts;
};

Entry stillEntry(const Glimpse& seen, const Options& options) {
    if (options.unreadTexts && isText(seen))
        return {"text" + std::string(kApart) + "somewhere", std::nullopt};
    return {lineOf(seen), seen.toWindow.boxOf(seen.bounds)};
}

// The looks of one watch, and what moved in them.
class Looks {
public:
    explicit Looks(replay::Headless& game) {
        for (int frame = 0; const int at : kLookAtFrames) {
            for (; frame < at; ++frame) game.frame();
            looks_.push_back(glimpse());
            for (std::string& burst : sights::bursts()) bursts_.insert(std::move(burst));
        }
        for (std::size_t look = 0; look < looks_.size(); ++look) {
            for (const Glimpse& seen : looks_[look]) byId_[seen.id].push_back({look, seen.order});
        }
    }

    const std::vector<std::vector<Glimpse>>& all() const { return looks_; }
    const std::vector<Glimpse>& first() const { return looks_.front(); }
    const std::set<std::string>& bursts() const { return bursts_; }

    bool isMoving(const Glimpse& first) const {
        const auto& seen = byId_.at(first.id);
        return first.movesForever || seen.size() != looks_.size() ||
               std::ranges::any_of(seen,
                                   [&](const Place& later) { return !isSame(first, glimpseAt(later)); });
    }

    // Under a still picture drawn after it: a still one at the first look, and one that moves whenever it is
    // in sight.
    bool isCovered(const Glimpse& seen) const {
        if (!isMoving(seen)) return isCoveredIn(first(), seen);
        return std::ranges::all_of(byId_.at(seen.id), [&](const Place& place) {
            const Glimpse& then = glimpseAt(place);
            return !then.isInSight || isCoveredIn(looks_[place.look], then);
        });
    }

private:
    struct Place {
        std::size_t look;
        std::size_t order;
    };

    const Glimpse& glimpseAt(const Place& place) const { return looks_[place.look][place.order]; }

    bool isCoveredIn(const std::vector<Glimpse>& look, const Glimpse& under) const {
        return std::any_of(
            look.begin() + static_cast<std::ptrdiff_t>(under.order) + 1, look.end(),
            [&](const Glimpse& over) { return over.isInSight && !isMoving(over) && covers(over, under); });
    }

    std::vector<std::vector<Glimpse>> looks_;
    std::set<std::string> bursts_;  // that flew in any look
    // A node keeps its address while it lives, and a watch is too short for another to take it.
    std::map<Id, std::vector<Place>> byId_;
};

Watched watched(replay::Headless& game, const Options& options) {
    const Looks looks(game);
    Watched watch;
    std::vector<Entry> entries;
    std::set<Id> looked;  // those in sight at first, listed or hidden under another
    const auto addMoving = [&](const Glimpse& seen) {
        // A text that changes is a count, which may run for as long as it likes.
        if (!seen.movesForever && !isText(seen)) watch.onItsWay.insert(seen.name);
        entries.push_back(movingEntry(seen));
    };
    for (const Glimpse& seen : looks.first()) {
        if (seen.isCopy || !seen.isInSight || !looked.insert(seen.id).second || looks.isCovered(seen))
            continue;
        if (looks.isMoving(seen)) {
            addMoving(seen);
        } else {
            entries.push_back(stillEntry(seen, options));
        }
    }
    // What comes into sight while it is watched, or blinks, moves.
    for (const auto& look : looks.all()) {
        for (const Glimpse& seen : look) {
            if (!seen.isCopy && seen.isInSight && looked.insert(seen.id).second && !looks.isCovered(seen))
                addMoving(seen);
        }
    }
    for (const std::string& burst : looks.bursts()) entries.push_back({burst, std::nullopt});
    watch.lines = ordered(entries);
    watch.bursts = looks.bursts();
    return watch;
}

// The longest that any of these moves before it repeats: by its own endless actions, those of what carries
// it, and the animation of a skeleton it rides.
double roundOf(const Node& node) {
    double round = 0;
    for (const Node* at = &node; at; at = at->parent()) {
        round = std::max(round, at->endlessRound());
        if (const auto* skeleton = dynamic_cast<const Skeleton*>(at))
            round = std::max<double>(round, skeleton->durationOf(skeleton->topAnimation()));
    }
    return round;
}

// Of one picture or skeleton that moves: the least and most of each measure over a whole round, and whether
// it was out of sight for a while.
struct Span {
    std::string name;
    bool isSkeleton = false;
    bool isInACopy = false;
    Measure least{};
    Measure most{};
    float firstTurn = 0;
    Color tint;
    bool tintChanges = false;
    int opacityLeast = 255;
    int opacityMost = 0;
    int seen = 0;
    int unseen = 0;

    void add(const Glimpse& glimpse, bool isInSight) {
        if (!isInSight) {
            ++unseen;
            return;
        }
        Measure now = measure(glimpse);
        if (seen++ == 0) {
            name = glimpse.name;
            isSkeleton = glimpse.isSkeleton;
            isInACopy = glimpse.copy != nullptr;
            least = most = now;
            firstTurn = now.turn;
            tint = glimpse.tint;
        }
        // A turn is taken the short way from the first, so that one that swings across 180 degrees stays
        // whole.
        now.turn = firstTurn + std::remainder(now.turn - firstTurn, 360.0f);
        least = {{std::min(least.middle.x, now.middle.x), std::min(least.middle.y, now.middle.y)},
                 {std::min(least.size.x, now.size.x), std::min(least.size.y, now.size.y)},
                 std::min(least.turn, now.turn),
                 least.isMirrored};
        most = {{std::max(most.middle.x, now.middle.x), std::max(most.middle.y, now.middle.y)},
                {std::max(most.size.x, now.size.x), std::max(most.size.y, now.size.y)},
                std::max(most.turn, now.turn),
                most.isMirrored || now.isMirrored};
        least.isMirrored = least.isMirrored && now.isMirrored;
        tintChanges = tintChanges || Color{glimpse.tint.r, glimpse.tint.g, glimpse.tint.b, tint.a} != tint;
        opacityLeast = std::min<int>(opacityLeast, glimpse.tint.a);
        opacityMost = std::max<int>(opacityMost, glimpse.tint.a);
    }

    std::string line() const {
        const auto range = [](float from, float to) {
            return std::to_string(rounded(from)) + ".." + std::to_string(rounded(to));
        };
        // The turns are told as near to none as they can be.
        const float wraps = 360 * std::round((least.turn + most.turn) / 720);
        std::string said = name + std::string(kApart) + "moving at " + range(least.middle.x, most.middle.x) +
                           "," + range(least.middle.y, most.middle.y);
        if (isSkeleton) {
            said += formatted(" scaled %.2f..%.2f,%.2f..%.2f", least.size.x, most.size.x, least.size.y,
                              most.size.y);
        } else {
            said += " size " + range(least.size.x, most.size.x) + "x" + range(least.size.y, most.size.y);
        }
        said += " turned " + range(least.turn - wraps, most.turn - wraps);
        said += " opacity " + std::to_string(opacityLeast) + ".." + std::to_string(opacityMost);
        if (most.isMirrored) said += least.isMirrored ? " mirrored" : " mirrored at times";
        said += lookOf({tint.r, tint.g, tint.b, 255});
        if (tintChanges) said += " tinted at times";
        if (unseen > 0) said += " out of sight at times";
        if (isInACopy) said += kInACopy;
        return said;
    }
};

constexpr double kSpanSlack = 2.5;       // points, degrees or levels of opacity
constexpr double kSpanSlackPart = 0.03;  // of the range
constexpr double kLongestRound = 16;     // of what is watched for its span
constexpr double kShortestRound = 0.5;

// Watches what moves by itself, and listed by name as `moving`, for the longest round of its motion, and
// lists it by the span it covers instead.
std::vector<std::string> spanned(replay::Headless& game, std::vector<std::string> lines) {
    // By name, and whether it is seen in a copy.
    std::set<std::pair<std::string, bool>, std::less<>> moving;
    const std::string still = std::string(kApart) + "moving";
    std::erase_if(lines, [&](const std::string& line) {
        const std::string_view name = nameOf(line);
        const std::string_view rest = std::string_view(line).substr(name.size());
        const bool isInACopy = rest == still + std::string(kInACopy);
        if (name == "text" || (rest != still && !isInACopy)) return false;
        moving.emplace(name, isInACopy);
        return true;
    });
    if (moving.empty()) return lines;
    const auto isWatched = [&](const Glimpse& seen) {
        return !seen.isCopy && moving.contains(std::pair(seen.name, seen.copy != nullptr));
    };

    double round = kShortestRound;
    for (const Glimpse& seen : glimpse()) {
        if (isWatched(seen) && seen.source) round = std::max(round, roundOf(*seen.source));
    }
    std::map<Id, Span> spans;
    for (int frame = 0; frame <= std::ceil(std::min(round, kLongestRound) / replay::Headless::kFrame);
         ++frame) {
        if (frame > 0) game.frame();
        const std::vector<Glimpse> look = glimpse();
        for (auto seen = look.begin(); seen != look.end(); ++seen) {
            if (!isWatched(*seen)) continue;
            // Under a picture that stands still, and drawn after it, nobody sees it.
            const bool isCovered = std::any_of(seen + 1, look.end(), [&](const Glimpse& over) {
                return over.isInSight && !over.movesForever && covers(over, *seen);
            });
            spans[seen->id].add(*seen, seen->isInSight && !isCovered);
        }
    }
    std::vector<std::string> spanLines;
    for (const auto& [id, span] : spans) {
        if (span.seen > 0) spanLines.push_back(span.line());
    }
    std::ranges::sort(spanLines);
    lines.insert(lines.end(), spanLines.begin(), spanLines.end());
    return lines;
}

// Each range a..b that one line of what moves tells is near the other's, within a frame's motion at either
// end; all else is the same.
bool isNear(const std::string& was, const std::string& now) {
    if (was == now) return true;
    static const std::regex kRange(R"((-?[0-9.]+)\.\.(-?[0-9.]+))");
    if (was.find("  moving at ") == std::string::npos) return false;
    const auto rangesOf = [](const std::string& line, std::string& rest) {
        std::vector<std::pair<double, double>> ranges;
        rest = std::regex_replace(line, kRange, "..");
        for (auto match = std::sregex_iterator(line.begin(), line.end(), kRange);
             match != std::sregex_iterator(); ++match)
            ranges.emplace_back(std::stod((*match)[1]), std::stod((*match)[2]));
        return ranges;
    };
    std::string wasRest;
    std::string nowRest;
    const auto wasRanges = rangesOf(was, wasRest);
    const auto nowRanges = rangesOf(now, nowRest);
    if (wasRest != nowRest || wasRanges.size() != nowRanges.size()) return false;
    for (std::size_t i = 0; i < wasRanges.size(); ++i) {
        const auto [from, to] = wasRanges[i];
        const double slack = kSpanSlack + kSpanSlackPart * (to - from);
        if (std::abs(from - nowRanges[i].first) > slack || std::abs(to - nowRanges[i].second) > slack)
            return false;
    }
    return true;
}

// The lines of `now`, each of which is near a line of what moves in `recorded` written as recorded.
std::vector<std::string> asRecorded(const std::vector<std::string>& recorded, std::vector<std::string> now) {
    std::vector<bool> used(recorded.size(), false);
    std::vector<bool> matched(now.size(), false);
    const auto match = [&](const auto& isMatch) {
        for (std::size_t j = 0; j < now.size(); ++j) {
            for (std::size_t i = 0; i < recorded.size() && !matched[j]; ++i) {
                if (used[i] || !isMatch(recorded[i], now[j])) continue;
                used[i] = matched[j] = true;
                now[j] = recorded[i];
            }
        }
    };
    match(std::equal_to<>());
    match(isNear);
    return now;
}

}  // namespace

bool agree(const std::vector<std::string>& recorded, const std::vector<std::string>& now) {
    return recorded == asRecorded(recorded, now);
}

std::vector<std::string> watch(replay::Headless& game, const Options& options) {
    return watched(game, options).lines;
}

// What is on its way somewhere (a close-up shrinking, a tick landing, a wiggle) has not settled, though each
// look may call it moving alike. The bursts that flew while it settled are named, though they have landed.
std::vector<std::string> settled(replay::Headless& game, const Options& options, double limit) {
    const double end = game.time() + limit;
    std::string lastChange;
    std::vector<std::string> last;
    std::set<std::string> flown;
    // The bursts go last, whether they still fly or not.
    const auto result = [&](std::vector<std::string> now) {
        std::erase_if(now, [&](const std::string& line) { return flown.contains(line); });
        now.insert(now.end(), flown.begin(), flown.end());
        return options.spansWhatMoves ? spanned(game, std::move(now)) : now;
    };
    for (int alike = 0;; game.wait(kLooksApart)) {
        auto [now, onItsWay, bursts] = watched(game, options);
        flown.insert(bursts.begin(), bursts.end());
        if (options.looksAlike <= 1) return result(std::move(now));
        if (!onItsWay.empty()) {
            alike = 0;
            lastChange.clear();
            for (const std::string& name : onItsWay) lastChange += "  still on its way: " + name + "\n";
        } else if (alike > 0 && now == last) {
            if (++alike >= options.looksAlike) return result(std::move(now));
        } else {
            if (alike > 0) lastChange = changes(last, now);
            alike = 1;
        }
        if (game.time() > end)
            throw std::runtime_error(
                formatted("the screen has not settled by %.2f s, and last changed so:\n", game.time()) +
                lastChange);
        last = std::move(now);
    }
}

std::string changes(const std::vector<std::string>& recorded, const std::vector<std::string>& taken) {
    const std::vector<std::string>& was = recorded;
    const std::vector<std::string> now = asRecorded(recorded, taken);
    // The longest run in common, by lengths of what follows.
    const std::size_t m = was.size();
    const std::size_t n = now.size();
    std::vector<std::vector<std::size_t>> common(m + 1, std::vector<std::size_t>(n + 1, 0));
    for (std::size_t i = m; i-- > 0;) {
        for (std::size_t j = n; j-- > 0;) {
            common[i][j] =
                was[i] == now[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::vector<std::string> gone;
    std::vector<std::string> added;
    for (std::size_t i = 0, j = 0; i < m || j < n;) {
        if (i < m && j < n && was[i] == now[j]) {
            ++i;
            ++j;
        } else if (j == n || (i < m && common[i + 1][j] >= common[i][j + 1])) {
            gone.push_back(was[i++]);
        } else {
            added.push_back(now[j++]);
        }
    }

    std::string said;
    for (const std::string& old : gone) {
        if (const auto moved = std::ranges::find(added, old); moved != added.end()) {
            said += "  drawn in another order: " + old + "\n";
            added.erase(moved);
            continue;
        }
        const auto same =
            std::ranges::find_if(added, [&](const auto& line) { return nameOf(line) == nameOf(old); });
        if (same != added.end()) {
            said += "  was " + old + "\n  now " + *same + "\n";
            added.erase(same);
        } else {
            said += "  gone: " + old + "\n";
        }
    }
    for (const std::string& line : added) said += "  new: " + line + "\n";
    return said;
}

Moments read(const std::filesystem::path& file) {
    Moments moments;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("== ")) {
            moments.emplace_back(line.substr(3), std::vector<std::string>{});
        } else if (!line.empty() && !moments.empty()) {
            moments.back().second.push_back(line);
        }
    }
    return moments;
}

void write(const std::filesystem::path& file, const Moments& moments) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    for (const auto& [moment, lines] : moments) {
        out << "== " << moment << "\n";
        for (const std::string& line : lines) out << line << "\n";
        out << "\n";
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace sights
