// 2,000 moving, turning sprites of 64 pixels.

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "tools/bench/BareLoop.h"
#include "tools/bench/Case.h"
#include "tools/replay/Headless.h"

namespace bench {
namespace {

using namespace engine;

// The bare loop and the scene graph have to move the same number of sprites, so both take it from
// the paths that addSprites makes.
constexpr int kCount = 2000;
constexpr const char* kPicture = "Check-Box.png";  // any picture of 64 x 64 with some transparency
constexpr float kLegSeconds = 2;
constexpr float kDegreesPerSecond = 90;

// Back and forth between two points.
struct Path {
    Vec2 from;
    Vec2 to;
    float angle;
};

std::vector<Path> addSprites() {
    const auto anywhere = [] { return Vec2{randomBetween(45, 723), randomBetween(45, 979)}; };
    auto* scene = make<Scene>();
    director().replaceScene(scene);
    std::vector<Path> paths;
    for (int count = 0; count < kCount; ++count) {
        // The reference holds until the next emplace_back, which may move the vector's elements,
        // so it must not be kept beyond this round of the loop.
        const Path& path = paths.emplace_back(Path{anywhere(), anywhere(), randomBetween(0, 360)});
        auto* sprite = scene->addChild(make<Sprite>(kPicture));
        sprite->setPosition(path.from);
        sprite->setRotation(path.angle);
        sprite->run(repeatForever(sequence(moveTo(kLegSeconds, path.to), moveTo(kLegSeconds, path.from))));
        sprite->run(repeatForever(rotateBy(1, kDegreesPerSecond)));
    }
    return paths;
}

class Sprites final : public Contest {
public:
    void ours() override {
        stage_->frame();
        stage_->engine().draw();
    }

    void bare() override {
        const auto time = static_cast<float>(stage_->time());
        // A triangle wave from 0 to 1 and back over two legs. At 0 s it is 0 (at `from`), at 2 s
        // it is 1 (at `to`), and at 3 s fmod gives 1.5, so it is 0.5, halfway back.
        const float along = 1 - std::abs(std::fmod(time / kLegSeconds, 2.0f) - 1);
        for (const Path& path : paths_) {
            const float angle = -radians(path.angle + kDegreesPerSecond * time);
            // Half of the picture's 64 pixels. Turned by a right angle below, it also gives the
            // half height: at angle 0 the two are (32, 0) and (0, 32).
            const Vec2 across = Vec2{std::cos(angle), std::sin(angle)} * 32;
            loop_->add(lerp(path.from, path.to, along), across, {-across.y, across.x});
        }
        loop_->drawToWindow();
    }

    // Has to come last: it empties loop_, which bare() needs, and replaces the stage by one that
    // does not draw. The draw calls are therefore counted first.
    std::string remarks() override {
        const long before = renderer().drawCalls();
        ours();
        const long calls = renderer().drawCalls() - before;

        loop_.reset();
        stage_.emplace(replay::Options{.draw = false});
        // The new paths are dropped, since nothing but bare() reads them.
        addSprites();
        return formatted("%ld draw call; the scene graph alone (null renderer) %.2f ms", calls,
                         millisecondsOf([this] { ours(); }));
    }

private:
    std::optional<replay::Headless> stage_{replay::Options{.draw = true}};
    // Members are built in the order of declaration, and addSprites puts its scene into the
    // director, so stage_ has to stand above this.
    std::vector<Path> paths_ = addSprites();
    std::optional<BareLoop> loop_{loadPicture(kPicture)};
};

}  // namespace

Case spritesCase() {
    return {"sprites", std::make_unique<Sprites>};
}

}  // namespace bench
