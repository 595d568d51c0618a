#include "tools/player/Sights.h"

#include <cmath>
#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <unordered_set>

#include "Classes/toolkit/SkeletonSprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

namespace sights {
namespace {

constexpr Rect kWindow = Rect::at({}, replay::Headless::kDesignSize);
constexpr std::array kLookAtFrames{0, 2, 5, 10, 20};  // a third of a second
constexpr double kLooksApart = 0.1;
constexpr std::string_view kApart = "  ";  // between the name and the rest of a line
constexpr std::string_view kInACopy = " in a copy";

// Below this opacity a picture changes no pixel by more than 5 % of the way from black to white, which a
// child does not make out on a lit screen; what the game keeps in place at such an opacity is state, not
// sight.
constexpr std::uint8_t kFaintest = 13;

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
    std::size_t order;  // within its look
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
                 .isCopy = false};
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
    for (int index = 0; const RenderTexture::Drawn& drawn : copy.drawn()) {
        const Node* node = onStage.contains(drawn.node) ? drawn.node : nullptr;
        auto seen = look(node, drawn.image, drawn.isFlippedX, drawn.bounds, drawn.tint);
        if (seen) {
            seen->id = {&copy, index};
            seen->toWindow = toWindow * drawn.toCopy;
            seen->tint.a = static_cast<std::uint8_t>(drawn.tint.a * copy.opacity() / 255);
            seen->copy = &copy;
            seen->isInSight = isShown && seen->tint.a >= kFaintest &&
                              std::isnormal(seen->toWindow.determinant()) && isInWindow(*seen) &&
                              !pixels.isClearIn(drawn.toCopy.boxOf(seen->inked));
            seen->order = glimpses.size();
            glimpses.push_back(std::move(*seen));
        }
        ++index;
    }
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
                                .isCopy = true});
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

bool isSame(const Glimpse& a, const Glimpse& b) {
    const auto near = [](Vec2 p, Vec2 q) { return (p - q).length() < 0.01f; };
    return a.isCopy == b.isCopy && a.name == b.name && a.isInSight == b.isInSight && a.tint == b.tint &&
           a.isMirrored == b.isMirrored && a.filled == b.filled && near(a.toWindow.xAxis, b.toWindow.xAxis) &&
           near(a.toWindow.yAxis, b.toWindow.yAxis) && near(a.toWindow.origin, b.toWindow.origin) &&
           (a.isSkeleton || a.bounds == b.bounds);
}

// A later, still and opaque picture, square to the window, that is solid over all the ink of `under` that
// lies inside the window.
bool covers(const Glimpse& over, const Glimpse& under) {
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

long rounded(float value) {
    return std::lround(value);
}

std::string lineOf(const Glimpse& seen) {
    const Transform& place = seen.toWindow;
    const bool isFlipped = place.determinant() < 0;
    // A mirror is read off the x axis, and the turn off what is left.
    const Vec2 across = isFlipped ? -place.xAxis : place.xAxis;
    long turn = rounded(std::atan2(-across.y, across.x) * 180 / std::numbers::pi_v<float>);
    if (turn == -180) turn = 180;
    const Vec2 scale{place.xAxis.length(), place.yAxis.length()};

    std::ostringstream line;
    line << seen.name << kApart;
    if (!seen.isSkeleton) {
        const Vec2 middle = place.apply(seen.bounds.centre());
        line << "at " << rounded(middle.x) << "," << rounded(middle.y) << " size "
             << rounded(seen.bounds.width() * scale.x) << "x" << rounded(seen.bounds.height() * scale.y);
    } else {
        const Vec2 root = place.apply({});
        line << "at " << rounded(root.x) << "," << rounded(root.y)
             << engine::formatted(" scaled %.2f,%.2f", scale.x, scale.y);
    }
    if (turn != 0) line << " turned " << turn;
    if (isFlipped != seen.isMirrored) line << " mirrored";
    if (seen.tint.a != 255) line << " opacity " << int{seen.tint.a};
    if (seen.tint.r != 255 || seen.tint.g != 255 || seen.tint.b != 255)
        line << " tint " << int{seen.tint.r} << "," << int{seen.tint.g} << "," << int{seen.tint.b};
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

// A watch, and the names of what moved in it that does not move forever: what is still on its way.
struct Watched {
    std::vector<std::string> lines;
    std::set<std::string> onItsWay;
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
        }
        for (std::size_t look = 0; look < looks_.size(); ++look) {
            for (const Glimpse& seen : looks_[look]) byId_[seen.id].push_back({look, seen.order});
        }
    }

    const std::vector<std::vector<Glimpse>>& all() const { return looks_; }
    const std::vector<Glimpse>& first() const { return looks_.front(); }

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

    // What is drawn into a copy covers only what is drawn into it before, and the copy only what lies behind.
    bool isCoveredIn(const std::vector<Glimpse>& look, const Glimpse& under) const {
        return std::any_of(look.begin() + static_cast<std::ptrdiff_t>(under.order) + 1, look.end(),
                           [&](const Glimpse& over) {
                               return over.isInSight &&
                                      (!over.copy || over.isCopy || over.copy == under.copy) &&
                                      !isMoving(over) && covers(over, under);
                           });
    }

    std::vector<std::vector<Glimpse>> looks_;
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
    watch.lines = ordered(entries);
    return watch;
}

}  // namespace

std::vector<std::string> watch(replay::Headless& game, const Options& options) {
    return watched(game, options).lines;
}

// What is on its way somewhere (a close-up shrinking, a tick landing, a wiggle) has not settled, though each
// look may call it moving alike.
std::vector<std::string> settled(replay::Headless& game, const Options& options, double limit) {
    const double end = game.time() + limit;
    std::string lastChange;
    std::vector<std::string> last;
    for (int alike = 0;; game.wait(kLooksApart)) {
        auto [now, onItsWay] = watched(game, options);
        if (options.looksAlike <= 1) return now;
        if (!onItsWay.empty()) {
            alike = 0;
            lastChange.clear();
            for (const std::string& name : onItsWay) lastChange += "  still on its way: " + name + "\n";
        } else if (alike > 0 && now == last) {
            if (++alike >= options.looksAlike) return now;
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

std::string changes(const std::vector<std::string>& was, const std::vector<std::string>& now) {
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
