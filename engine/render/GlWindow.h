#pragma once

#include <memory>
#include <string>

#include "engine/render/GlContextAttributes.h"
#include "engine/render/GlDevice.h"

struct SDL_Window;

namespace engine {

// A window with a current OpenGL ES 2 context. Throws std::runtime_error when there can be none.
class GlWindow {
public:
    // On the screen, resizable, as large as fits with the given width-to-height ratio.
    static std::unique_ptr<GlWindow> open(const std::string& title, Size shape,
                                          GlContextAttributes attributes);
    static std::unique_ptr<GlWindow> offscreen(int width, int height, GlContextAttributes attributes = {});

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window_; }

    // The largest centred area that has the shape asked for.
    Viewport viewport() const;
    void present();

private:
    explicit GlWindow(Size shape);
    void create(const std::string& title, Size size, unsigned flags, GlContextAttributes attributes);

    Size shape_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
