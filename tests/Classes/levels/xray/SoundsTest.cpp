/*
 * Plays the level as one list of named moments, each a move paired with the sounds it should
 * bring. The moments share one child and go on from one another, so their order is the order of
 * the level. One test checks a single game against the list, while the other hands over the
 * function itself, so that a list can be made for whichever child plays.
 */
#include "tests/play/GameTest.h"
#include "tests/play/Moments.h"
#include "tools/player/XrayMoves.h"

namespace {

constexpr std::string_view kTap = "Tap Button.mp3";
constexpr std::string_view kGreeting = "Ohhh i fell down badly and i got bruised,Can you help me.mp3";
constexpr std::string_view kLooksBroken = "That bone looks broken.mp3";
constexpr std::string_view kIsBroken = "That bone is broken.mp3";
constexpr std::string_view kChoose = "I like colorful bandages,Choose one.mp3";
constexpr std::string_view kThanks = "I am feeling great,Thank you for your help.Ho Ho Ho.mp3";
constexpr std::string_view kHappy = "Santa_Happy.mp3";

// The last two belong to no moment below.
const std::vector<std::string_view> kSantasLines{
    kGreeting,
    kLooksBroken,
    kIsBroken,
    kChoose,
    kThanks,
    kHappy,
    "Santa_laughing.mp3",
    "Santa_Lookaround.mp3",
};

// The level played from level select, so that the greeting is heard too.
std::vector<Moment> moments(Child& child) {
    // Sounds in one inner brace are alternatives, so the film brings one line or the other. An
    // empty move means that the sound comes by itself. The moves hold the child by reference, so
    // it must outlive the list.
    return {
        {"the level's opening", [&] { child.openLevel(Card::Xray); }, {{kGreeting}}},
        {"the machine taken and let go", [&] { child.up(grabMachine(child)); }, {{kTap}, {"X-ray.mp3"}}},
        {"the break found",
         [&] { findBrokenBone(child); },
         {{kTap}, {"X-ray finding.mp3"}, {"particle 1.mp3"}, {kHappy}}},
        {"Santa looking at the film", [] {}, {{kLooksBroken, kIsBroken}}},
        {"Santa done with the film", [] {}, {{kChoose}}},
        {"the panel coming up", [&] { child.waitToSee("Xray_Panel.png"); }, {{"Panel Entry.mp3"}}},
        {"a design put on the bone",
         [&] {
             waitForBandages(child);
             putOnBandage(child, 1);
         },
         {{kTap}, {"Tape apply.mp3"}, {"particle 1.mp3"}, {kHappy}}},
        {"the finale", [&] { child.waitToSee("next.png"); }, {{"particle.mp3"}}},
        {"Santa glad of it", [] {}, {{kThanks}}},
        {"the next button",
         [&] {
             // The finale pauses touches, and a tap made too early would be lost.
             waitOutTheFinale(child, 1);
             child.tap("next.png");
         },
         {{kTap}}},
        {"the studio opening", [] {}, {{"Panel Exit.mp3"}}},
    };
}

using XrayFromLevelSelect = GameTest;

TEST_F(XrayFromLevelSelect, EachLineAndSoundIsHeardAtTheMoveThatBringsItAndNoLineAtAnother) {
    expectEachHeardAtItsMoment(*this, moments(*this), kSantasLines);
}

TEST(XrayFromLevelSelectInGames, EachOfTheLinesOnTheFilmIsHeardInSomeGame) {
    expectEachAlternativeHeard(moments, kSantasLines);
}

}  // namespace
