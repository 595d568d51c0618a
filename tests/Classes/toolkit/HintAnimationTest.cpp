/*
 * Checks when and where the hand and ring hints show, against the test clock. The fixture puts one
 * HintAnimation on an empty stage, and the tests start hints on it, let time pass and look the
 * pictures up by file name. The hand serves both the slide and the blink, so much here is about
 * one hint cutting another short.
 */
#include "Classes/toolkit/HintAnimation.h"

#include "tests/play/EmptyStageTest.h"

using namespace pellinwick;

namespace {

constexpr std::string_view kHand = "Indication_Hand.png";
constexpr std::string_view kRing = "RoundIndication.png";
constexpr Vec2 kFrom{100, 200};
constexpr Vec2 kTo{500, 600};
// A sliding hand is drawn 50 to the right of its point on the path; a blinking one sits exactly on
// its point.
constexpr Vec2 kShift{50, 0};

class Hint : public EmptyStageTest {
protected:
    // Drawn width over the picture's own width: one 100 wide that is drawn 30 wide gives 0.3.
    float scaleOf(std::string_view image) {
        return look(image).box.width() / textures().load(image)->size().width;
    }

    HintAnimation* hints = stage().addChild(HintAnimation::create());
};

TEST_F(Hint, TheHandSlidesAfterItsDelayAgainAndAgain) {
    const double start = time();
    hints->OneWayHintAnimation(1, kFrom, kTo);
    expectFrom(
        start + 1, [&] { return sees(kHand); }, "the hand slides");
    for (int pass = 0; pass < 20; ++pass) {
        SCOPED_TRACE(pass);
        // A pass lasts 1.2 s: 1 s of slide, then a gap without the hand. Waiting for absolute
        // times keeps rounding to frames from adding up over 20 passes. A quarter of the way is
        // (200, 300), so the hand is due at (250, 300).
        const double slides = start + 1 + 1.2 * pass;
        waitTill(slides + 0.25);
        EXPECT_THAT(centreOf(kHand), IsNear(lerp(kFrom, kTo, 0.25f) + kShift, 0.1));
        EXPECT_EQ(look(kHand).opacity, 255);
        waitTill(slides + 1.1);
        EXPECT_FALSE(sees(kHand));
    }
}

TEST_F(Hint, ANewSlideReplacesTheOneThatRuns) {
    hints->OneWayHintAnimation(0, kFrom, kTo);
    wait(0.5);
    hints->OneWayHintAnimation(1, kTo, kFrom);
    wait(1.25);
    EXPECT_THAT(centreOf(kHand), IsNear(lerp(kTo, kFrom, 0.25f) + kShift, 0.1));
}

TEST_F(Hint, TheHandBlinksEvenIfItWasPutAwayBetweenTwoSlides) {
    hints->OneWayHintAnimation(0, kFrom, kTo);
    // 1.1 s falls in the gap between two slides, so HideHint meets a hand that is already out of
    // sight.
    wait(1.1);
    hints->HideHint();
    hints->BlinkHint(kTo);
    for (int cycle = 0; cycle < 2; ++cycle) {
        // The waits add up to 1.5 s, one whole blink, so the second cycle is read at the same
        // points as the first.
        wait(0.25);
        EXPECT_NEAR(look(kHand).opacity, 128, 2);
        wait(0.7);
        EXPECT_EQ(look(kHand).opacity, 255);
        EXPECT_EQ(centreOf(kHand), kTo);
        wait(0.4);
        EXPECT_FALSE(sees(kHand));
        wait(0.15);
    }
}

TEST_F(Hint, ADelayedBlinkShowsNothingUntilItsTime) {
    const double start = time();
    hints->BlinkHint(kTo, 0.5f);
    eitherSideOf(
        start + 0.5, [&] { EXPECT_FALSE(sees(kHand)); }, [&] { EXPECT_EQ(scaleOf(kHand), 1); });
}

TEST_F(Hint, ADelayedBlinkThatIsCutShortLeavesLaterHintsVisible) {
    for (const bool isHidden : {true, false}) {
        for (const bool slides : {true, false}) {
            // The blink is cut short at 0.5 s of its 2 s delay, while the hand is still kept out
            // of sight. Whatever hid it must be undone by the next hint, with or without HideHint
            // in between.
            hints->BlinkHint(kTo, 2);
            wait(0.5);
            if (isHidden) hints->HideHint();
            slides ? hints->OneWayHintAnimation(0, kFrom, kTo) : hints->BlinkHint(kFrom);
            wait(0.5);
            EXPECT_FLOAT_EQ(scaleOf(kHand), 1);
        }
    }
}

TEST_F(Hint, TheRingPulsesAfterItsDelayWhateverTheHandDoes) {
    hints->RoundHint(kFrom, 1.02f);
    hints->BlinkHint(kTo);
    wait(0.95);
    EXPECT_FALSE(sees(kRing));
    hints->HideHint();
    // This is 1.53 s after the request and 0.51 s after the ring's delay, so HideHint must have
    // left the ring's timer running.
    wait(0.58);
    EXPECT_NEAR(scaleOf(kRing), 0.3, 0.02);
    wait(0.5);
    EXPECT_NEAR(scaleOf(kRing), 0.8, 0.02);
    EXPECT_FALSE(sees(kHand));

    hints->BlinkHint(kFrom);
    hints->HideRoundHint();
    wait(0.5);
    EXPECT_FALSE(sees(kRing));
    EXPECT_TRUE(sees(kHand));

    hints->RoundHint(kTo, 0);
    frame();
    EXPECT_EQ(look(kRing).opacity, 255);
    EXPECT_THAT(centreOf(kRing), IsNear(kTo, 0.01));
}

}  // namespace
