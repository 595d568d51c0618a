/*
 * Opens an OpenGL ES 2 window through SDL, on the screen or offscreen, and works out which part of
 * it shows the game. Both factories first construct the object, which starts SDL's video part, and
 * then share one step that makes the window and its context. Failures become exceptions, and the
 * destructor releases whatever was made by then. The shape is fixed at construction, so a resized
 * window gets margins around the picture.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr float kShareOfScreen = 0.9f;  // leaves room for the title bar

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Scales by the tighter of the two ratios, so that both sides fit: a shape of 480 by 320 within
// 1920 by 1080 has the ratios 4 and 3.375, and becomes 1620 by 1080.
Size largestWithin(Size shape, int width, int height) {
    const float scale =
        std::min(static_cast<float>(width) / shape.width, static_cast<float>(height) / shape.height);
    return {std::round(shape.width * scale), std::round(shape.height * scale)};
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, Size shape,
                                         GlContextAttributes attributes) {
    std::unique_ptr<GlWindow> window(new GlWindow(shape));
    // SDL names a driver only once video has started, which the constructor has just done. Before
    // that the pointer would be null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        throw std::runtime_error("there is no display to open a window on");

    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) fail("cannot measure the screen");
    const Size full = largestWithin(shape, screen.w, screen.h);
    window->create(title, {full.width * kShareOfScreen, full.height * kShareOfScreen},
                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, attributes);
    SDL_GL_SetSwapInterval(1);  // may be refused
    return window;
}

std::unique_ptr<GlWindow> GlWindow::offscreen(int width, int height, GlContextAttributes attributes) {
    // Must come before the constructor, because SDL picks its driver when video starts. The
    // override priority also beats the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    std::unique_ptr<GlWindow> window(new GlWindow(size));
    window->create({}, size, SDL_WINDOW_HIDDEN, attributes);
    return window;
}

GlWindow::GlWindow(Size shape) : shape_(shape) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

GlWindow::~GlWindow() {
    // The context goes before its window, and video last. Either pointer is null if creation
    // failed halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::create(const std::string& title, Size size, unsigned flags, GlContextAttributes attributes) {
    // SDL reads these attributes while it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(std::lround(size.width)),
                               static_cast<int>(std::lround(size.height)), SDL_WINDOW_OPENGL | flags);
    if (!window_) fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("cannot start OpenGL ES 2");
}

Viewport GlWindow::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    const Size fitted = largestWithin(shape_, width, height);
    // An even margin on both sides, so that no stray column stays undrawn.
    const int x = (width - static_cast<int>(fitted.width)) / 2;
    const int y = (height - static_cast<int>(fitted.height)) / 2;
    // An odd pixel goes to the picture, since the halving rounds down: 900 fitted into 1001 gives
    // margins of 50 and a width of 901.
    return {x, y, width - 2 * x, height - 2 * y};
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
