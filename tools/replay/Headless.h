#pragma once

#include <set>

#include "engine/Engine.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/render/GlWindow.h"
#include "engine/storage/ResourceFolder.h"
#include "engine/storage/TemporaryFolder.h"

namespace replay {

// Something that a run did, as it would be heard or seen from outside.
struct Event {
    enum class Kind { Effect, Music, Host, Log, Missing };

    Kind kind;
    double time;
    std::string subject;  // the file, the method or the text
    bool loop = false;
    std::optional<std::string> argument = std::nullopt;
};

// The subjects of all events of one kind, in order.
std::vector<std::string> subjectsOf(const std::vector<Event>& events, Event::Kind kind);

struct Options {
    std::uint32_t seed = 1;
    std::filesystem::path data = {};       // default: a fresh temporary folder
    std::filesystem::path resources = {};  // default: the built ones
    std::string language = "en";
    int width = 768;
    int height = 1280;
    bool draw = false;  // with real GL
    std::set<std::string, std::less<>> absentHostMethods = {};
};

// An engine without window, sound or host, on a virtual clock of 60 frames a second.
class Headless : private engine::Host {
public:
    static constexpr engine::Size kDesignSize{768, 1024};
    static constexpr double kFrame = 1.0 / 60;
    static constexpr std::string_view kOneFrame = "wait 0.017";  // as a line of a script

    explicit Headless(Options options);
    ~Headless() override;

    double time() const { return static_cast<double>(frames_) * kFrame; }
    void frame();
    void wait(double seconds);

    // Each is one event and then one frame. Points are in the design window.
    void down(engine::Vec2 point, int finger = 0);
    void move(engine::Vec2 point, int finger = 0);
    void up(engine::Vec2 point, int finger = 0);
    void pressBack();
    void tap(engine::Vec2 point);  // down, then up

    // Frames are drawn only when one is asked for. Without GL the picture is blank.
    engine::Image screenshot();

    engine::Engine& engine() { return *engine_; }
    const engine::NullAudio& audio() const { return audio_; }
    int loopingEffects() const;

    std::vector<Event> events;  // grows until it is cleared
    std::function<void()> afterFrame;

    // Hears of everything that is done to the game, just before it is done, as a line of a script.
    std::function<void(std::string_view line)> onCommand;

protected:
    void record(std::string_view line) const;

private:
    void advance();
    void recordTouch(const char* command, engine::Vec2 point, int finger) const;

    bool call(const engine::HostCall& call) override;
    std::string languageCode() override { return options_.language; }
    void showMessageBox(std::string_view text, std::string_view title) override;

    Options options_;
    long frames_ = 0;
    engine::LogSink previousLogSink_;
    engine::TemporaryFolder temporaryData_;
    engine::ResourceFolder resources_;
    engine::NullAudio audio_;
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::GraphicsDevice> graphics_;
    std::optional<engine::Engine> engine_;
};

}  // namespace replay
