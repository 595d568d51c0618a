/*
 * Checks which particle burst a request gives, where, when and with what sound. The tests send
 * requests to one ParticleSetup layer, let the clock run, and compare the systems that bursts()
 * finds among its children with the sounds played.
 */
#include "Classes/toolkit/ParticleSetup.h"

#include "engine/particles/ParticleSystem.h"
#include "tests/play/EmptyStageTest.h"

using namespace pellinwick;
using namespace testing;

namespace {

constexpr Vec2 kPoint{100, 200};

class Burst : public EmptyStageTest {
protected:
    // Those that have particles in the air, lowest first.
    std::vector<std::pair<std::string, Vec2>> bursts() const {
        std::vector<std::pair<std::string, Vec2>> found;
        for (const auto& child : layer->children()) {
            // The cast to a reference throws if a child is anything but a particle system.
            const auto& system = dynamic_cast<const ParticleSystem&>(*child);
            if (system.particleCount() > 0) found.emplace_back(system.file(), system.position());
        }
        return found;
    }

    ParticleSetup* layer = stage().addChild(ParticleSetup::create());
};

TEST_F(Burst, AToolsMayBeSilentWhileALevelsAlwaysSoundsAndFallsFromTheTopBehindIt) {
    layer->ResetParticle(false, kPoint, 0, false);
    frame();
    layer->ResetParticle(true, kPoint, 0, false);
    wait(0.3);
    // The level's burst was asked for last yet comes first, which means lowest, and it ignores
    // kPoint for the top centre.
    EXPECT_THAT(bursts(), ElementsAre(Pair("PhaseCompleteParticle.plist", Vec2{384, 1024}),
                                      Pair("ToolCompleteParticle.plist", kPoint)));
    EXPECT_THAT(soundsPlayed(), ElementsAre("particle.mp3"));
}

TEST_F(Burst, TwoRequestsGiveOneAtTheFirstOnesTimeWithTheSecondOnesValues) {
    const double start = time();
    layer->ResetParticle(true, {}, 0.5f, false);
    wait(0.25);
    // The second request changes the kind, place and sound, but its own delay of 1 s does not move
    // the burst from 0.5 s.
    layer->ResetParticle(false, kPoint, 1, true);
    eitherSideOf(
        start + 0.5, [&] { EXPECT_THAT(soundsPlayed(), IsEmpty()); },
        [&] { EXPECT_THAT(bursts(), ElementsAre(Pair("ToolCompleteParticle.plist", kPoint))); });
    // Well past 1.25 s, when the second request's own delay would have ended, so a second burst
    // would have been heard.
    waitTill(start + 2.65);
    EXPECT_THAT(soundsPlayed(), ElementsAre("particle 1.mp3"));
}

TEST_F(Burst, NoneFollowsOnceTheScreenHasGone) {
    layer->ResetParticle(true, kPoint, 0.5f, true);
    director().replaceScene(make<Scene>());
    wait(1);
    EXPECT_THAT(soundsPlayed(), IsEmpty());
}

}  // namespace
