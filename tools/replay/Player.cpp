/*
 * Starts the real game on the headless engine and lists what is on its stage. The base class has
 * built the engine by the time the constructor body runs, and the constructor leaves the first
 * scene ready for tree() and for touches.
 */
#include "tools/replay/Player.h"

#include "Classes/shell/BannerSpaceScale.h"
#include "Classes/shell/Natives.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace replay {

using namespace engine;

Player::Player(Options options) : Headless(std::move(options)) {
    pellinwick_main(nullptr);
    engine().launch();
    engine().advance(0);  // puts the first scene on stage
}

// Unlike a touch, this runs no frame, and neither do foreground() and banner(); the clock stands
// still until the next one.
void Player::background() {
    record("background");
    engine().enterBackground();
}

void Player::foreground() {
    record("foreground");
    engine().enterForeground();
}

void Player::banner(const std::string& size) {
    record("banner " + size);
    pellinwick::ScaleMyView(size);
}

// Hidden and transparent nodes are not sorted out here, so callers check isShown and opacity
// themselves. Nodes that are neither sprite, label nor skeleton get no entry.
std::vector<Sight> Player::tree() {
    std::vector<Sight> sights;
    director().runningScene()->forEachInDrawingOrder([&](const Node& node) {
        const auto add = [&](Sight::Kind kind, const std::string& name, std::string_view animation = {}) {
            sights.push_back({kind, name, std::string(animation), node.toWindow().boxOf(node.ownBounds()),
                              node.opacity(), node.isShown()});
        };
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            add(Sight::Kind::Image, sprite->image());
        } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
            add(Sight::Kind::Text, label->text());
        } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) {
            add(Sight::Kind::Skeleton, skeleton->data().name, skeleton->topAnimation());
        }
    });
    return sights;
}

}  // namespace replay
