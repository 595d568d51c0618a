/*
 * Builds particle files as property-list text, plays them in a scene and checks how many particles
 * live at given times. The helpers number(), pair() and effect() are nested to write one emitter,
 * and play() stores the text as a resource and adds a system that reads it. Other tests cover bad
 * files, the flight of a single Emitter without any file, and the pixels drawn. Where a file gives
 * no lifetime, the expected counts rest on one second.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

// Two frames of 8 by 8: red, then white.
const std::string kPicture =
    "<key>picture</key><data>iVBORw0KGgoAAAANSUhEUgAAABAAAAAIAQMAAADKuO3UAAAABlBMVEX/AAD///"
    "9BHTQRAAAADklEQVQI12Ng+M+ADQEAW7wH+aHHReoAAAAASUVORK5CYII=</data>";

std::string number(const std::string& key, double value) {
    return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
}

std::string pair(const std::string& key, const std::string& first, const std::string& second) {
    return "<key>" + key + "</key><array><string>" + first + "</string><string>" + second +
           "</string></array>";
}

// The second argument replaces the picture as well, so a caller that adds top-level keys must pass
// kPicture along with them.
std::string effect(const std::string& emitter, const std::string& rest = kPicture) {
    return "<plist><dict>" + rest + "<key>emitters</key><array><dict>" + emitter +
           "</dict></array></dict></plist>";
}

class Particles : public EngineTest {
protected:
    using EngineTest::EngineTest;

    ParticleSystem* play(const std::string& contents) {
        // A fresh name for each call, because a file that has been read once is not read again
        // under the same name.
        const std::string file = std::to_string(++files_) + ".plist";
        addResource(file, contents);
        return scene->addChild(make<ParticleSystem>(file));
    }

private:
    int files_ = 0;
};

class ParticleDrawing : public Particles {
protected:
    ParticleDrawing() : Particles(true) {}
};

TEST_F(Particles, BurstAndStreamFollowTheDelayAndThenFinish) {
    auto* system = play(effect(number("delay", 0.5) + number("burst", 5) + number("rate", 10) +
                               number("duration", 1) + number("lifetime", 2)));
    wait(0.45);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_FALSE(system->isFinished());
    wait(0.4);
    // At 0.85 seconds the stream has run for 0.35, so 5 from the burst and 3 from the stream are
    // alive.
    EXPECT_EQ(system->particleCount(), 8u);
    wait(1.5);
    // At 2.35 the stream has ended with 10 released, and the burst, born at 0.5 with 2 seconds to
    // live, is still there: 15.
    EXPECT_EQ(system->particleCount(), 15u);
    wait(1.2);
    // The last particle is born at 1.5 and gone by 3.5; the clock is now at 3.55.
    EXPECT_TRUE(system->isFinished());
}

TEST_F(Particles, StoppedStreamDiesAwayAndCanBeRestarted) {
    auto* system = play(effect(number("burst", 1) + number("rate", 10)));
    // Stopped before its first frame, the system does not even release its burst.
    system->stop();
    frame();
    EXPECT_TRUE(system->isFinished());

    system->restart();
    wait(3.05);
    system->stop();
    wait(0.5);
    // Half a second after the stop, only particles born in the last half of the stream's final
    // second are left, 5 at a rate of 10.
    EXPECT_EQ(system->particleCount(), 5u);
    system->restart();
    wait(2.05);
    // A second's worth of the stream, with neither the new burst nor older particles left.
    EXPECT_EQ(system->particleCount(), 10u);
}

TEST_F(Particles, PrewarmedStreamIsFullAtOnceAndALongFrameAddsNoMore) {
    auto* system = play(effect(number("rate", 10) + number("lifetime", 5),
                               kPicture + "<key>prewarm</key><true/>" + pair("position", "384", "1024")));
    EXPECT_EQ(system->position(), (Vec2{384, 1024}));
    // Rate times lifetime, 10 * 5, is the most the stream can keep alive. The huge frame below
    // must come to the same number and not work through a billion births.
    EXPECT_EQ(system->particleCount(), 50u);
    engine().advance(1e8);
    EXPECT_EQ(system->particleCount(), 50u);
}

TEST_F(Particles, FileIsReadOnceAndRunningLeavesTheGamesChanceAlone) {
    auto* first = play(effect(number("rate", 100) + pair("speed", "0", "100")));
    const std::size_t bytes = Texture::bytesAlive();
    // If the second system read the file again, it would find no valid contents and stay empty,
    // and the count below would be 0.
    addResource(first->file(), "gone");
    auto* second = scene->addChild(make<ParticleSystem>(first->file()));
    EXPECT_EQ(Texture::bytesAlive(), bytes);

    seedRandom(7);
    const auto expected = randomBits();
    // The same seed must give the same bits after half a second of random speeds and a drawing, so
    // particles cannot be drawing from the game's own generator.
    seedRandom(7);
    wait(0.5);
    screenshot();
    EXPECT_GT(second->particleCount(), 0u);
    EXPECT_EQ(randomBits(), expected);
}

TEST_F(Particles, BadFileGivesOneLineAndAnEmptySystem) {
    const std::string good = effect(number("burst", 1));
    // Each file is paired with a piece of the complaint it must cause.
    const std::pair<std::string, std::string> cases[] = {
        {good.substr(0, good.size() / 2), "at byte"},
        {effect("", ""), "no PNG"},
        {effect("", kPicture.substr(0, 100) + "</data>"), "no PNG"},
        {"<plist><dict>" + kPicture + "</dict></plist>", "\"emitters\""},
        {effect(number("sped", 1)), "\"sped\" is not a key"},
        {effect("<key>speed</key><string>fast</string>"), "\"speed\" needs a number"},
        {effect(number("burst", 1e30)), "\"burst\" needs a number"},
        {effect(number("rate", 9e4)), "too many"},
        {effect(number("burst", -1)), "negative"},
        {effect(number("lifetime", 0)), "\"lifetime\""},
        {effect(number("frame", 2)), "not in the picture"},
        {effect(pair("frame", "1", "0")), "smaller number first"},
        {effect(pair("tints", "ffffffff", "red")), "rrggbbaa"},
        {effect("<key>sizeOverLife</key><array/>"), "\"sizeOverLife\""},
    };
    for (const auto& [contents, complaint] : cases) {
        events.clear();
        auto* system = play(contents);
        // Restarting, advancing and drawing a failed system must neither crash nor log a second
        // line.
        system->restart();
        frame();
        screenshot();
        EXPECT_TRUE(system->isFinished()) << complaint;
        EXPECT_THAT(logLines(), ElementsAre(AllOf(HasSubstr(system->file()), HasSubstr(complaint))));
    }
}

TEST(ParticleFlight, MatchesTheEquationsOfMotionAtAnyFrameRate) {
    EmitterStyle style;
    style.burst = 1;
    style.lifetime = {5, 5};
    style.speed = {100, 100};
    style.angle = {0, 0};
    // Without drag, a second of flight gives x = 100 and y = -40 / 2 = -20. With a drag of 2, x is
    // 100 * 0.43233 = 43.233 and y is -40 / 2 * (1 - 0.43233) = -11.353.
    style.gravity = 40;
    // With a drag of 2, a second's coasting is (1 - e^-2) / 2 = 0.43233.
    for (const auto& [drag, expected] : {std::pair{0.f, Vec2{100, -20}}, {2.f, {43.233f, -11.353f}}}) {
        // One step of a second must land where sixty small ones do, which adding up speed frame by
        // frame would not achieve.
        for (const int frames : {1, 60}) {
            style.drag = drag;
            Emitter emitter(style, 1);
            for (int i = 0; i < frames; ++i) emitter.advance(1 / static_cast<float>(frames));
            EXPECT_THAT(emitter.placeOf(emitter.particles()[0]).origin, IsNear(expected, 0.01));
        }
    }
}

TEST_F(ParticleDrawing, ShowsItsFrameAtTheSizeAndColourOfItsAgeInOneDraw) {
    auto* system =
        play(effect(number("burst", 20) + number("frame", 1) + number("size", 100) + number("speed", 200) +
                    number("angle", 90) + pair("sizeOverLife", "1", "3") +
                    pair("tints", "ffff00ff", "ffff00ff") + pair("colorOverLife", "ffffffff", "ff00ffff")));
    system->setPosition({300, 300});
    // Half of the one-second life: the size is 100 * 2 = 200 and the centre has risen 200 * 0.5 to
    // (300, 400). The square therefore ends at x = 400 and y = 500, and the points below lie 5 to
    // either side of those edges.
    wait(0.5);
    const long drawsBefore = renderer().drawCalls();
    const Image image = screenshot();
    EXPECT_EQ(renderer().drawCalls() - drawsBefore, 1);
    // Halfway from white to magenta is (255, 128, 255), and the yellow tint takes out the blue.
    // Frame 0 is red and would have left no green.
    EXPECT_THAT(image.at(395, image.height - 495), IsColor(Color{255, 128, 0}, 2));
    EXPECT_THAT(image.at(405, image.height - 495), IsColor(kBlack, 0));
    EXPECT_THAT(image.at(395, image.height - 505), IsColor(kBlack, 0));
}

}  // namespace
