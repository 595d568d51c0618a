/*
 * Ties the engine's parts to one running instance and lets the game reach them through free
 * functions, which work only from the end of the constructor to the end of the destructor. Launch,
 * background and foreground pass on to the installed application. Each advance() moves the audio,
 * then the scene, and then clears up what the frame released.
 */
#include "engine/Engine.h"

#include <cassert>

#include "engine/Application.h"
#include "engine/audio/Audio.h"

namespace engine {
namespace {

Engine* running = nullptr;

Engine& current() {
    assert(running && "no engine is running");
    return *running;
}

}  // namespace

// platform is declared first, so the other members are built from it and not from the parameter,
// which has been moved from.
Engine::Engine(Platform backEnds)
    : platform(std::move(backEnds)),
      settings(platform.writableFolder / "settings.json"),
      textures(platform.graphics, platform.resources),
      particleEffects(platform.graphics, platform.resources),
      textRasterizer(platform.resources),
      renderer(platform.graphics),
      dispatcher(director) {
    assert(!running && "one engine at a time");
    running = this;
}

Engine::~Engine() {
    // Whatever ends here may still use the accessors below, so the instance is cleared last.
    director.endScene();
    dispatcher.cancelTouches();
    drainAutoreleased();
    Application::install(nullptr);
    running = nullptr;
}

bool Engine::launch() {
    // False when no application is installed as well as when its own launch fails.
    return Application::instance() && Application::instance()->launch();
}

void Engine::enterBackground() {
    dispatcher.cancelTouches();
    if (auto* application = Application::instance()) application->enterBackground();
}

void Engine::enterForeground() {
    if (auto* application = Application::instance()) application->enterForeground();
}

void Engine::advance(double seconds) {
    platform.audio.advance(static_cast<float>(seconds));
    const Scene* before = director.runningScene();
    director.advance(seconds);
    const bool hasSceneChanged = director.runningScene() != before;
    // Released objects go first, so that textures only they still used can be dropped in the same
    // frame.
    drainAutoreleased();
    // Memory then depends on where the player is, not on where she has been.
    if (hasSceneChanged) textures.dropUnused();
}

// clang-format off
Audio& audio() { return current().platform.audio; }
Director& director() { return current().director; }
EventDispatcher& dispatcher() { return current().dispatcher; }
GraphicsDevice& graphics() { return current().platform.graphics; }
Host& host() { return current().platform.host; }
ParticleEffectCache& particleEffects() { return current().particleEffects; }
Renderer& renderer() { return current().renderer; }
ResourceFolder& resources() { return current().platform.resources; }
Settings& settings() { return current().settings; }
TextRasterizer& textRasterizer() { return current().textRasterizer; }
TextureCache& textures() { return current().textures; }
const std::filesystem::path& writableFolder() { return current().platform.writableFolder; }
// clang-format on

}  // namespace engine
