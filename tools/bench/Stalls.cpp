// One first visit to everything in the game, looking for the frames that a player would have to wait for.

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdio>

#include "tools/bench/Case.h"
#include "tools/player/Levels.h"
#include "tools/player/StudioMoves.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBusyUpdate = 1;  // milliseconds
constexpr int kQuietFramesPerDraw = 20;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void print(const std::string& what, double milliseconds) {
    std::printf("%-48s %4.0f ms\n", what.c_str(), milliseconds);
    std::fflush(stdout);
}

enum class Draw { EveryFrame, SomeFrames };

class Tour {
public:
    Tour() {
        child_.engine().draw();
        glFinish();
        splashShown_ = millisecondsSince(start_);
        print("start to the splash", splashShown_);
        child_.afterFrame = [this] { timeFrame(); };
    }

    void run() {
        stretch("splash to home", Draw::EveryFrame, [&] { child_.waitToSee("MainScreen_bg.png"); });
        // The frames above ran back to back, but a player sees the splash for its whole time.
        print("start to the first frame of home",
              splashShown_ + 1000 * (child_.time() - Child::kFrame) + longest_);
        stretch("home", Draw::EveryFrame, [&] { child_.wait(3); });
        stretch("to level select", Draw::EveryFrame, [&] { child_.goToLevelSelect(); });
        for (const Card card : kAllCards) visit(card);
    }

private:
    void visit(Card card) {
        const std::string name = nameOf(card);
        stretch("to " + name, Draw::EveryFrame, [&] { child_.openLevel(card); });
        stretch(name + ", with every close-up", Draw::SomeFrames, [&] { finishLevel(child_, card); });
        stretch(name + " to the studio", Draw::EveryFrame, [&] { enterStudio(child_); });
        stretch(name + ", painting", Draw::SomeFrames, [&] { paintAllOver(child_); });
        stretch(name + ", sharing", Draw::SomeFrames, [&] { sharePainting(child_); });
        stretch(name + " to level select", Draw::EveryFrame, [&] { leaveStudio(child_); });
    }

    void stretch(const std::string& name, Draw which, const std::function<void()>& play) {
        draw_ = which;
        longest_ = 0;
        frameStart_ = Clock::now();
        play();
        print("longest frame: " + name, longest_);
    }

    // Drawing every frame of a whole game would take minutes. A picture that is first shown in a frame that
    // is left out is paid for in the next one drawn.
    void timeFrame() {
        if (draw_ == Draw::EveryFrame || millisecondsSince(frameStart_) > kBusyUpdate ||
            ++quietFrames_ % kQuietFramesPerDraw == 0)
            child_.engine().draw();
        glFinish();
        longest_ = std::max(longest_, millisecondsSince(frameStart_));
        frameStart_ = Clock::now();
    }

    const Clock::time_point start_ = Clock::now();
    Child child_{{.draw = true}};
    Clock::time_point frameStart_;
    double splashShown_ = 0;
    Draw draw_ = Draw::EveryFrame;
    double longest_ = 0;
    int quietFrames_ = 0;
};

}  // namespace

void reportStalls() {
    Tour().run();
}

}  // namespace bench
