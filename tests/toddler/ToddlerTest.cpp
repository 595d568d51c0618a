/*
 * Lets seeded toddlers loose at each start of a tour and checks that the scripted player can still
 * bring the game back and finish a fresh level. Environment variables set the first seed, the
 * least number of seeds and the events wanted over all tours. A failure prints the script of the
 * run. Two more tests check that script: one replays a run and compares the reports, the other
 * kills the process and looks for the script in its output.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "tests/toddler/Rescue.h"
#include "tests/toddler/Starts.h"
#include "tools/player/Levels.h"
#include "tools/replay/Script.h"

using namespace testing;

namespace {

std::uint32_t setting(const char* variable, std::uint32_t otherwise) {
    const char* text = std::getenv(variable);
    return text ? replay::parseNumber<std::uint32_t>(text) : otherwise;
}

void require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

struct Figures {
    std::size_t events = 0;
    int bursts = 0;
    int levelsCarriedOn = 0;
    int freshLevels = 0;
};

void playOneBurst(Toddler& toddler, const Start& start, Figures& figures) {
    toddler.add("# on the way to " + start.name);
    start.reach(toddler);
    const int beforeBurst = toddler.backPresses();
    figures.events += static_cast<std::size_t>(toddler.romp());
    ++figures.bursts;
    toddler.letGo();
    require(toddler.loopingEffects() == 0, "a sound still loops");
    require(engine::dispatcher().isEnabled(), "input is off");

    toddler.banner("99");  // the scripted player knows some places by heart
    toddler.wait(1);
    const int afterBurst = toddler.backPresses();
    if (carryOn(toddler)) ++figures.levelsCarriedOn;
    returnToLevelSelect(toddler);
    // If the burst added no back key, the way out must not need one: counts of 4 before the burst,
    // 4 after it and 5 now throw. If the burst did press it, later presses are allowed.
    require(afterBurst > beforeBurst || toddler.backPresses() == afterBurst, "only the back key leads out");

    const Card card = toddler.oneOf(kAllCards);
    toddler.openLevel(card);
    finishLevel(toddler, card);
    ++figures.freshLevels;
    toddler.tap("menu.png");
    toddler.goToLevelSelect();
    require(toddler.missingFiles().empty(), "a resource is missing");
}

class LetLoose : public TestWithParam<Tour> {};

TEST_P(LetLoose, LeavesTheGamePlayable) {
    // Each tour gets an equal part, rounded down: 6000 events over six tours make 1000.
    const std::size_t share = setting("TODDLER_EVENTS", 0) / allTours().size();
    const std::uint32_t firstSeed = setting("TODDLER_SEED", 1);
    const std::uint32_t seeds = setting("TODDLER_SEEDS", 1);

    Figures figures;
    std::uint32_t seed = firstSeed;
    // Goes on until both the seeds and the events are reached. With nothing set, the share is 0
    // and one seed is enough, since a burst always has events.
    for (; seed - firstSeed < seeds || figures.events <= share; ++seed) {
        Toddler toddler(seed);
        try {
            for (const Start& start : GetParam().starts) playOneBurst(toddler, start, figures);
        } catch (const std::exception& error) {
            FAIL() << error.what() << '\n' << toddler.script() << "# end";
        }
    }
    std::cout << figures.events << " events, " << figures.bursts << " bursts, " << figures.levelsCarriedOn
              << " levels carried on, " << figures.freshLevels << " fresh levels finished, seeds "
              << firstSeed << " to " << seed - 1 << '\n';
}

INSTANTIATE_TEST_SUITE_P(Toddler, LetLoose, ValuesIn(allTours()), PrintToStringParamName());

// All that the replay tool reports of a run, but for the ends of commands.
std::string reportOf(replay::Player& player, const std::string& script) {
    // The closing "tree" puts the state the game ends in into the report.
    std::istringstream in(script + "tree\n");
    std::stringstream out;
    replay::playScript(player, in, out);
    std::string report;
    for (std::string line; std::getline(out, line);) {
        if (!line.ends_with("\"event\":\"done\"}")) report += line + '\n';
    }
    return report;
}

TEST(ToddlerScript, ReplaysTheRunExactly) {
    constexpr std::uint32_t kSeed = 7;
    std::string script;
    std::string lived;
    {
        Toddler toddler(kSeed);
        toddler.openLevel(Card::Xray);
        toddler.snatchDuring(3, [&] { finishLevel(toddler, Card::Xray); });
        // Plays on until the script holds a back key, a leave, a banner and a move right after a
        // line for the third finger, so the replay covers them all.
        for (const char* command : {"\nback\n", "\nbackground\n", "\nbanner ", " 2\nmove "}) {
            while (toddler.script().find(command) == std::string::npos) toddler.romp();
        }
        script = toddler.script();
        // With an empty script, only the tree is asked of the game she has already played.
        lived = reportOf(toddler, "");
    }
    replay::Player player({.seed = kSeed});
    EXPECT_TRUE(reportOf(player, script) == lived);
}

void dieAfterATap(void (*fault)()) {
    Toddler toddler(5);
    toddler.tap({10, 20});
    toddler.wait(0.5);
    fault();
}

TEST(ToddlerScriptDeathTest, IsPrintedWhenTheProcessDies) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The half second of frames has to show as a single wait line.
    const char* script = "--seed 5\ndown 10 20 0\nup 10 20 0\nwait 0.500\n";
    EXPECT_DEATH(dieAfterATap(std::abort), script);
    EXPECT_DEATH(dieAfterATap([] { std::raise(SIGSEGV); }), script);
#ifdef __SANITIZE_ADDRESS__
    EXPECT_DEATH(dieAfterATap([] {
                     // Being volatile, the value is read at run time, so the overflow is not
                     // folded away beforehand.
                     volatile int largest = std::numeric_limits<int>::max();
                     largest = largest + 1;
                 }),
                 script);
#endif
}

}  // namespace
