// One move of a finger, 1,000 points long, with the pencil that the studio starts with.

#include "Classes/studio/Design_Portrait.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tools/bench/BareLoop.h"
#include "tools/bench/Case.h"
#include "tools/replay/Player.h"

namespace bench {
namespace {

using namespace pellinwick;

constexpr int kLength = 1000;
constexpr Vec2 kStart{80, 130};
// The offset is a 3-4-5 triangle: 600 across and 800 up make a line of exactly kLength points.
constexpr Vec2 kEnd = kStart + Vec2{600, 800};

class Stroke final : public Contest {
public:
    Stroke() {
        auto* scene = make<Scene>();
        scene->addChild(Design_Portrait::create());
        director().replaceScene(scene);
        player_.wait(2);
        player_.pressBack();  // closes the tool popup
        player_.wait(3.1);
        player_.down(finger_);
        // The trial move also leaves the finger at kEnd, so the first timed move runs back to
        // kStart.
        if (drawCallsOfAMove() == 0) throw std::runtime_error("the studio does not paint");
    }

    void ours() override {
        // Swapping ends makes each call a stroke of the full length; moving to the same point
        // again would give nothing to paint.
        finger_ = finger_ == kStart ? kEnd : kStart;
        dispatcher().touchMoved(0, finger_);
    }

    void bare() override {
        const float radius = static_cast<float>(dab_.width) * Brush{}.scale() / 2;
        // Both ends are stamped, so there are 1,001 dabs, one point apart.
        for (int stamp = 0; stamp <= kLength; ++stamp) {
            const float angle = radians(static_cast<float>(randomBelow(360)));
            // From the dab's centre to the middle of one side. The same vector turned by a right
            // angle gives the other half extent, so the dab stays square at any angle.
            const Vec2 across = Vec2{std::cos(angle), std::sin(angle)} * radius;
            loop_.add(lerp(kStart, kEnd, static_cast<float>(stamp) / kLength), across, {-across.y, across.x},
                      kBlack);
        }
        loop_.drawToCanvas(768, 2048);
    }

    std::string remarks() override { return formatted("%ld draw call", drawCallsOfAMove()); }

private:
    // Makes a real move to count its draw calls, so it paints and flips finger_ like any other
    // call of ours().
    long drawCallsOfAMove() {
        const long before = renderer().drawCalls();
        ours();
        return renderer().drawCalls() - before;
    }

    replay::Player player_{{.draw = true}};
    Image dab_ = loadPicture(BrushEngine::kPencilTip);
    // Built from dab_, so it has to be declared after it.
    BareLoop loop_{dab_};
    Vec2 finger_ = kStart;
};

}  // namespace

Case strokeCase() {
    return {"stroke", std::make_unique<Stroke>};
}

}  // namespace bench
