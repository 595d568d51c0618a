#include "tests/Classes/levels/checkup/CheckupTest.h"

namespace checkup {
namespace {

// A child who knows nothing of the level, and puts her finger exactly where the hand puts its own.
class CheckupCopycat : public Checkup {
protected:
    using Path = std::vector<Vec2>;

    Vec2 fingertip() { return placeOf(kHand) + Vec2{-50, 40}; }

    void trace(const Path& path) {
        if (path.empty()) throw std::runtime_error("the hand showed no way to go");
        down(path.front());
        for (const Vec2 point : path) move(point);
        up(path.back());
    }

    void copySlidingHand() {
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
    move(ring + Vec2{3, 0});
    EXPECT_THAT(textsInSight(), ElementsAre(MatchesRegex(R"(2[0-9]\.0f)")));
}

TEST_F(Checkup, TheHintStartsAtTheFirstToolWhoseTaskIsOpen) {
    const auto handStart = [this] {
        waitUntil("the hand to show the way", [this] { return sees(kHand); });
        return placeOf(kHand);
    };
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

}  // namespace
}  // namespace checkup
