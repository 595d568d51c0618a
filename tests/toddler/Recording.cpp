/*
 * Builds the script line by line and keeps a file-wide pointer to the running recording, through
 * which a signal handler writes the script out. The handler then restores the default action and
 * raises the signal again, so the process still dies of it. The destructor cancels the alarm and
 * the handlers before it clears the pointer they go through.
 */
#include "tests/toddler/Recording.h"

#include <unistd.h>

#include <csignal>

#include "tools/replay/Headless.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::array kFatalSignals{SIGABRT, SIGALRM};  // it explains the others first, then aborts
#else
constexpr std::array kFatalSignals{SIGABRT, SIGALRM, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif

constexpr unsigned kSecondsToHang = 600;

const Recording* running = nullptr;

void printAndDie(int signal) {
    const std::string& script = running->script();
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, script.data(), script.size());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

Recording::Recording(std::uint32_t seed)
    : script_(engine::formatted("# build/bin/replay --no-draw --seed %u\n", seed)) {
    running = this;
    for (const int signal : kFatalSignals) std::signal(signal, printAndDie);
    ::alarm(kSecondsToHang);
}

Recording::~Recording() {
    ::alarm(0);
    for (const int signal : kFatalSignals) std::signal(signal, SIG_DFL);
    running = nullptr;
}

void Recording::add(std::string_view line) {
    if (line != replay::Headless::kOneFrame) {
        framesWaited_ = 0;
        script_.append(line) += '\n';
        return;
    }
    // The first frame in a row marks where the wait line starts; each later one cuts the script
    // back to there and writes the new total.
    if (++framesWaited_ == 1) waitLine_ = script_.size();
    script_.resize(waitLine_);
    script_ += engine::formatted("wait %.3f\n", framesWaited_ * replay::Headless::kFrame);
}
