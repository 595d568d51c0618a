#pragma once

#include <memory>

#include "engine/render/GlContextAttributes.h"

namespace engine {

// The game, as the engine sees it. There is one at a time, installed when the game's library is loaded.
class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() = default;

    static void install(std::unique_ptr<Application> application);
    static Application* instance();

    virtual GlContextAttributes glContextAttributes() const { return {}; }
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
