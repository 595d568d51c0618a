#pragma once

#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleEffectCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

// The back ends that a program gives the engine. They must outlive it.
struct Platform {
    ResourceFolder& resources;
    GraphicsDevice& graphics;
    Audio& audio;
    Host& host;
    std::filesystem::path writableFolder;
};

// One run of a game. The program feeds it input and time, and asks it to draw. There is one at a time;
// the game reaches its parts through Services.h.
class Engine {
public:
    explicit Engine(Platform backEnds);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();  // ends the installed application too

    // Each calls the installed application. Fingers on the screen are lifted before the background.
    bool launch();
    void enterBackground();
    void enterForeground();

    void advance(double seconds);
    void draw() { director.draw(renderer); }

    const Platform platform;
    Settings settings;
    TextureCache textures;
    ParticleEffectCache particleEffects;
    TextRasterizer textRasterizer;
    Renderer renderer;
    Director director;
    EventDispatcher dispatcher;
};

}  // namespace engine
