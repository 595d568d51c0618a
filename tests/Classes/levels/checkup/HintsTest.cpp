/*
 * Checks the hand and ring that hint at the next step, by two routes. A copycat fixture records
 * the hand's fingertip frame by frame and replays it as touches, so the level gets finished only
 * if the hints themselves lead there. A table of cases instead brings the level to one step, waits
 * for the hint and compares its place with the expected one. The other tests cover where a hint
 * starts and when it must be gone.
 */
#include "tests/Classes/levels/checkup/CheckupTest.h"

namespace checkup {
namespace {

// A child who knows nothing of the level, and puts her finger exactly where the hand puts its own.
class CheckupCopycat : public Checkup {
protected:
    using Path = std::vector<Vec2>;

    // The fingertip lies 50 to the left of the centre of the hand's picture and 40 above it, in
    // window units.
    Vec2 fingertip() { return placeOf(kHand) + Vec2{-50, 40}; }

    void trace(const Path& path) {
        // front() and back() are undefined on an empty vector, so a hand that was never seen has
        // to stop the test here.
        if (path.empty()) throw std::runtime_error("the hand showed no way to go");
        down(path.front());
        for (const Vec2 point : path) move(point);
        up(path.back());
    }

    void copySlidingHand() {
        // A hand already in sight may be midway, so its current showing is let pass and the
        // recording starts with the next one.
        waitUntil("the hand to go", [this] { return !sees(kHand); });
        waitUntil("the hand to come back", [this] { return sees(kHand); });
        Path path;
        for (; sees(kHand); frame()) path.push_back(fingertip());
        trace(path);
    }

    // One showing of the swab has too few rubs, so she does it twice.
    void copySwab() {
        waitToSee(kHand);
        Path path;
        for (const double end = time() + 4.5; time() < end; frame()) path.push_back(fingertip());
        trace(path);
        trace(path);
    }

    void pumpUnderTheHand() {
        waitToSee(kHand);
        // Read once, so the taps keep to one spot whether or not the hand is in sight; 20 taps
        // with 0.15 s after each take about 3 s.
        const Vec2 spot = fingertip();
        for (int taps = 0; taps < 20; ++taps) {
            tap(spot);
            wait(0.15);
        }
    }
};

TEST_F(CheckupCopycat, EveryHintLeadsOnUpToTheFinale) {
    for (const Tool tool : kAllTools) {
        copySlidingHand();
        ASSERT_TRUE(sees(closeUpOf(tool))) << inHand(tool);
        if (tool == Tool::Pressure) {
            pumpUnderTheHand();
        } else if (tool != Tool::Thermometer) {
            copySwab();
            copySlidingHand();  // the needle
            copySlidingHand();  // the band-aid
        }
        ASSERT_NO_THROW(waitUntil("the close-up to shut", [&] { return !sees(closeUpOf(tool)); }))
            << closeUpOf(tool);
    }
    waitToSee(kChecklist);
    EXPECT_EQ(timesHeard(kFarewell), 1);
}

TEST_F(Checkup, AFingerThatTremblesOnTheRingDoesNotRestartTheThermometer) {
    const Vec2 ring = inWindow({461, 586});
    slide(pickUp(*this, Tool::Thermometer), ring);
    wait(2);
    // The ring's spot is already in window coordinates, so the finger shifts by 3 window units.
    // The pattern accepts 20.0f to 29.0f and nothing else may be written on the screen.
    move(ring + Vec2{3, 0});
    EXPECT_THAT(textsInSight(), ElementsAre(MatchesRegex(R"(2[0-9]\.0f)")));
}

TEST_F(Checkup, TheHintStartsAtTheFirstToolWhoseTaskIsOpen) {
    const auto handStart = [this] {
        waitUntil("the hand to show the way", [this] { return sees(kHand); });
        return placeOf(kHand);
    };
    // With the injection done first, the thermometer is still the first open task; once that is
    // done too, the hand skips the injection and starts at the pressure, then at the saline.
    doTask(*this, Tool::Injection);
    EXPECT_THAT(handStart(), IsAt(Vec2{115, 620}));
    doTask(*this, Tool::Thermometer);
    EXPECT_THAT(handStart(), IsAt(Vec2{110, 334}));
    doTask(*this, Tool::Pressure);
    EXPECT_THAT(handStart(), IsAt(Vec2{133, 171}));
}

TEST_F(Checkup, AHintThatStartsDuringADragDoesNotStayOverTheCloseUp) {
    doTask(*this, Tool::Saline);
    const Vec2 icon = pickUp(*this, Tool::Thermometer);
    waitToSee(kHand);
    slide(icon, inWindow({501, 566}));
    wait(0.3);
    EXPECT_TRUE(sees(closeUpOf(Tool::Thermometer)));
    EXPECT_FALSE(sees(kHand));
}

// Where a hint stands, in the window, and what its fingertip is on.
struct Pointing {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(Checkup&)> lead;
    const char* hint;
    std::function<Vec2(Checkup&)> at;
    // When null, as it is for the rings, the fingertip is not checked.
    const char* pointsAt = nullptr;
};

void PrintTo(const Pointing& pointing, std::ostream* out) {
    *out << pointing.name;
}

class CheckupHint : public Checkup, public WithParamInterface<Pointing> {
public:
    using Checkup::placeOf;
};

std::function<Vec2(Checkup&)> fixed(Vec2 point) {
    // The point is converted when the test asks for it, not while the table of cases is being
    // built.
    return [point](Checkup&) { return inWindow(point); };
}

Pointing ring(const char* name, Tool tool, Vec2 target) {
    return {name, [tool](Checkup& test) { pickUp(test, tool); }, kRing, fixed(target)};
}

void treatUpToTheBandAid(Checkup& test, Tool tool) {
    openCloseUp(test, tool);
    rubWithSwab(test, tool);
    insertNeedle(test, tool);
}

INSTANTIATE_TEST_SUITE_P(
    Checkup, CheckupHint,
    Values(ring("RingAtTheThermometersSpot", Tool::Thermometer, {461, 586}),
           ring("RingAtTheSyringesSpot", Tool::Injection, {705, 377}),
           ring("RingAtTheCuffsSpot", Tool::Pressure, {226, 438}),
           ring("RingAtTheSalinesSpot", Tool::Saline, {209, 326}),
           Pointing{"HandFromTheSyringeOnThePanel", [](Checkup& test) { doTask(test, Tool::Thermometer); },
                    kHand, fixed({120, 479}), "phase1_panelitem2.png"},
           Pointing{"HandOnTheSwab", [](Checkup& test) { openCloseUp(test, Tool::Injection); }, kHand,
                    [](Checkup& test) {
                        // 80 * 0.8 is 64, so the fingertip falls at 40 - 50 = -10 and -64 + 40 =
                        // -24 from the swab's centre, which must lie inside its box.
                        return test.centreOf("phase1_layer2_Cotton.png") + Vec2{40, -80 * 0.8f};
                    },
                    "phase1_layer2_Cotton.png"},
           Pointing{"HandFromTheSyringe",
                    [](Checkup& test) {
                        openCloseUp(test, Tool::Injection);
                        rubWithSwab(test, Tool::Injection);
                    },
                    kHand, fixed({223, 333}), "phase1_layer2_injector_1.png"},
           Pointing{"HandFromTheSalineNeedle",
                    [](Checkup& test) {
                        openCloseUp(test, Tool::Saline);
                        rubWithSwab(test, Tool::Saline);
                    },
                    kHand, fixed({212, 240}), "phase1_layer4_Blood-Bottle-Needle-on-use.png"},
           Pointing{"HandFromTheSalineBandAid",
                    [](Checkup& test) { treatUpToTheBandAid(test, Tool::Saline); }, kHand, fixed({459, 212}),
                    "phase1_layer4_bandaid-on-hand.png"},
           Pointing{"HandBlinkingOnThePump", [](Checkup& test) { openCloseUp(test, Tool::Pressure); }, kHand,
                    fixed({624, 347}), "phase1_Pump-1.png"}),
    [](const auto& pointing) { return std::string(pointing.param.name); });

TEST_P(CheckupHint, StandsAtWhatItPointsTo) {
    const Pointing& pointing = GetParam();
    pointing.lead(*this);
    waitToSee(pointing.hint);
    // The expected place is worked out only now, since the swab can be looked up only once lead
    // has opened its close-up.
    EXPECT_THAT(placeOf(pointing.hint), IsNear(pointing.at(*this), 1)) << pointing.hint;
    if (pointing.pointsAt) {
        const Vec2 fingertip = placeOf(pointing.hint) + Vec2{-50, 40};
        EXPECT_TRUE(look(pointing.pointsAt).box.contains(fingertip))
            << "the hand points beside " << pointing.pointsAt;
    }
}

}  // namespace
}  // namespace checkup
