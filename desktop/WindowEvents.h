#pragma once

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/render/GlWindow.h"

namespace desktop {

// Turns what happens to the window into what the engine knows: fingers, the back key, the background.
class WindowEvents {
public:
    WindowEvents(engine::GlWindow& window, engine::Engine& engine) : window_(window), engine_(engine) {}

    void handle(const SDL_Event& event);

    bool wantsToQuit() const { return wantsToQuit_; }
    bool isInBackground() const { return isInBackground_; }

private:
    void handleMouseButton(const SDL_MouseButtonEvent& button);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleWindow(const SDL_WindowEvent& event);
    void setInBackground(bool isInBackground);

    // Shares run from 0 to 1, from the upper left. The picture is the window without its margins.
    void press(int finger, engine::Vec2 shareOfWindow);
    engine::Vec2 mouseToShare(int x, int y) const;
    engine::Vec2 toShareOfPicture(engine::Vec2 shareOfWindow) const;
    engine::Vec2 toDesign(engine::Vec2 shareOfWindow) const;

    engine::GlWindow& window_;
    engine::Engine& engine_;
    bool wantsToQuit_ = false;
    bool isInBackground_ = false;
};

}  // namespace desktop
