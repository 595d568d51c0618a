// Times our code against bare GL loops in the same run. Timings are noisy, so only ratios mean much.

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "tools/bench/Case.h"

namespace bench {
namespace {

constexpr int kWarmUpRounds = 10;
// Odd, so that the median is a measured value: of 121 sorted times, index 60 has 60 on either
// side.
constexpr int kRounds = 121;

double timeOnce(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // GL may return before the work is done. Without waiting here, the time would cover little
    // more than handing over the commands.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, because sorting would otherwise reorder the caller's times. The list must not be
// empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void run(const Case& which, bool isRatioOnly) {
    const auto contest = which.setUp();
    std::vector<double> ours;
    std::vector<double> bare;
    std::vector<double> ratios;
    // Rounds -10 to -1 run both sides but are not recorded.
    for (int round = -kWarmUpRounds; round < kRounds; ++round) {
        const double ourTime = timeOnce([&] { contest->ours(); });
        const double bareTime = timeOnce([&] { contest->bare(); });
        if (round < 0) continue;
        ours.push_back(ourTime);
        bare.push_back(bareTime);
        // Both times come from the same round, so a slow spell of the machine tends to hit both
        // and cancel out. The median of these ratios need not equal the ratio of the two medians.
        ratios.push_back(ourTime / bareTime);
    }
    contest->check();
    if (isRatioOnly) {
        std::printf("%s %.3f\n", which.name.c_str(), median(ratios));
    } else {
        // The remarks are asked for after all the timing, as they may run more work and change the
        // contest.
        std::printf("%-30s %5.2f = %6.2f ms / %6.2f ms  %s\n", which.name.c_str(), median(ratios),
                    median(ours), median(bare), contest->remarks().c_str());
    }
    std::fflush(stdout);
}

}  // namespace

double millisecondsOf(const std::function<void()>& work) {
    std::vector<double> times(kRounds);
    std::ranges::generate(times, [&] { return timeOnce(work); });
    return median(times);
}

}  // namespace bench

int main(int argc, char** argv) try {
    std::vector<std::string> words(argv + 1, argv + argc);
    // Taking the flag out wherever it stands leaves just the prefix in the list.
    const bool isRatioOnly = std::erase(words, "--ratios") > 0;
    const std::string prefix = words.empty() ? "" : words.front();

    std::vector<bench::Case> cases{bench::spritesCase(), bench::strokeCase()};
    std::ranges::move(bench::screenCases(), std::back_inserter(cases));
    // An empty prefix matches everything; "st" picks both stroke and the stalls, "str" stroke
    // alone.
    const bool wantsStalls = !isRatioOnly && std::string_view("stalls").starts_with(prefix);
    std::erase_if(cases, [&](const bench::Case& each) { return !each.name.starts_with(prefix); });
    if (words.size() > 1 || (cases.empty() && !wantsStalls)) {
        std::fputs("usage: bench [--ratios] [PREFIX]   (PREFIX starts the name of a case, or \"stalls\")\n",
                   stderr);
        return 2;
    }
    if (wantsStalls) bench::reportStalls();  // first, while nothing is warm
    for (const bench::Case& each : cases) bench::run(each, isRatioOnly);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
