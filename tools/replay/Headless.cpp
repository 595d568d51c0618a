/*
 * Runs the engine on a clock that moves only when a caller asks for a frame. Touches and keys go
 * straight to the engine's dispatcher, each followed by one frame, while sounds, log lines,
 * missing resources and host calls are gathered in `events` with the time of the clock. What is
 * done to the game is also told to onCommand as script lines, so that a run can be written down
 * and played again.
 */
#include "tools/replay/Headless.h"

#include "engine/core/Random.h"
#include "engine/render/NullDevice.h"
#include "engine/scene/RenderTexture.h"

namespace replay {

using namespace engine;

std::vector<std::string> subjectsOf(const std::vector<Event>& events, Event::Kind kind) {
    std::vector<std::string> subjects;
    for (const auto& event : events) {
        if (event.kind == kind) subjects.push_back(event.subject);
    }
    return subjects;
}

Headless::Headless(Options options)
    : options_(std::move(options)),
      resources_(options_.resources.empty() ? ResourceFolder::besideProgram() : options_.resources),
      audio_(resources_) {
    if (options_.draw) {
        window_ = GlWindow::offscreen(options_.width, options_.height);
        graphics_ = std::make_unique<GlDevice>(window_->viewport());
    } else {
        graphics_ = std::make_unique<NullDevice>();
    }

    // The hooks are set before the engine is built, so that what it logs, plays or misses while
    // starting is recorded too, at time 0.
    previousLogSink_ = setLogSink([this](const LogLine& line) {
        events.push_back({Event::Kind::Log, time(), std::string(line.text)});
    });
    resources_.onBadResource = [this](std::string_view name) {
        events.push_back({Event::Kind::Missing, time(), std::string(name)});
    };
    audio_.onPlay = [this](const Playback& sound) {
        events.push_back(
            {sound.isMusic ? Event::Kind::Music : Event::Kind::Effect, time(), sound.file, sound.loop});
    };

    // Comes before the engine, so that random numbers drawn during its start already depend on the
    // seed.
    seedRandom(options_.seed);
    RenderTexture::keepAccounts(true);  // so that a record can tell what a copy shows
    engine_.emplace(Platform{resources_, *graphics_, audio_, *this,
                             options_.data.empty() ? temporaryData_.path() : options_.data});
    engine_->director.view.designSize = kDesignSize;
}

Headless::~Headless() {
    // The engine goes while the sink still works, so its last log lines have somewhere to land.
    // Then the former sink returns, because the one set here holds `this`.
    engine_.reset();
    setLogSink(previousLogSink_);
}

// Only a bare frame is recorded as a wait. Touches and keys call advance() directly, as their own
// script line already stands for the frame that follows.
void Headless::frame() {
    record(kOneFrame);
    advance();
}

void Headless::advance() {
    // Counted before the engine runs, so events of the very first frame carry the time 1/60 and
    // not 0.
    ++frames_;
    engine_->advance(kFrame);
    if (afterFrame) afterFrame();
}

void Headless::wait(double seconds) {
    // Rounds to whole frames: 0.5 gives 30, and the 0.017 of kOneFrame gives 1.02 and so exactly
    // one. Less than half a frame gives none.
    for (long left = std::lround(seconds / kFrame); left > 0; --left) frame();
}

void Headless::down(Vec2 point, int finger) {
    recordTouch("down", point, finger);
    engine_->dispatcher.touchBegan(finger, point);
    advance();
}

void Headless::move(Vec2 point, int finger) {
    recordTouch("move", point, finger);
    engine_->dispatcher.touchMoved(finger, point);
    advance();
}

void Headless::up(Vec2 point, int finger) {
    recordTouch("up", point, finger);
    engine_->dispatcher.touchEnded(finger, point);
    advance();
}

void Headless::pressBack() {
    record("back");
    engine_->dispatcher.keyReleased(kBackKey);
    advance();
}

void Headless::tap(Vec2 point) {
    down(point);
    up(point);
}

void Headless::record(std::string_view line) const {
    if (onCommand) onCommand(line);
}

// Nine digits tell any two floats apart.
void Headless::recordTouch(const char* command, Vec2 point, int finger) const {
    if (onCommand) onCommand(formatted("%s %.9g %.9g %d", command, point.x, point.y, finger));
}

Image Headless::screenshot() {
    engine_->draw();
    // The cast yields null for a NullDevice, which has no pixels to read.
    auto* gl = dynamic_cast<GlDevice*>(graphics_.get());
    return gl ? gl->readWindow() : blankImage(options_.width, options_.height);
}

int Headless::loopingEffects() const {
    return static_cast<int>(std::ranges::count_if(audio_.effects(), &Playback::loop));
}

bool Headless::call(const HostCall& call) {
    // A method listed as absent is answered with false and leaves no event.
    if (options_.absentHostMethods.contains(call.method)) return false;
    events.push_back({Event::Kind::Host, time(), std::string(call.method), false, call.argument});
    return true;
}

void Headless::showMessageBox(std::string_view text, std::string_view /*title*/) {
    events.push_back({Event::Kind::Host, time(), "showMessageBox", false, std::string(text)});
}

}  // namespace replay
