/*
 * Turns SDL events into touches, back key releases and background changes for the engine.
 * Positions become shares of the window, then shares of the picture within its margins, and last
 * design coordinates with y pointing up. A touch begins only inside the picture, but its moves and
 * its end are passed on from anywhere, so that a drag that leaves the picture can still finish.
 * The left mouse button acts as one more finger.
 */
#include "desktop/WindowEvents.h"

namespace desktop {
namespace {

using engine::Vec2;

// Cannot clash with a real finger, whose id is masked to zero or more.
constexpr int kMouseFinger = -1;
constexpr engine::Rect kWhole{0, 0, 1, 1};

Vec2 toVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 divided(Vec2 a, Vec2 b) {
    // The floor of 1 prevents a division by zero when a window or picture has no size.
    return {a.x / std::max(b.x, 1.0f), a.y / std::max(b.y, 1.0f)};
}

}  // namespace

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: wantsToQuit_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        case SDL_MOUSEMOTION:
            engine_.dispatcher.touchMoved(kMouseFinger,
                                          toDesign(mouseToShare(event.motion.x, event.motion.y)));
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) engine_.dispatcher.keyReleased(engine::kBackKey);
            break;
        default: break;
    }
}

void WindowEvents::handleMouseButton(const SDL_MouseButtonEvent& button) {
    // A touch screen also sends its first finger as a mouse.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 share = mouseToShare(button.x, button.y);
    if (button.state == SDL_PRESSED) {
        press(kMouseFinger, share);
    } else {
        engine_.dispatcher.touchEnded(kMouseFinger, toDesign(share));
    }
}

void WindowEvents::handleFinger(const SDL_TouchFingerEvent& finger) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;  // a touchpad
    // SDL's ids have 64 bits; the mask keeps the low 31, which fit an int and are never negative.
    const auto id = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
    const Vec2 share{finger.x, finger.y};
    if (finger.type == SDL_FINGERDOWN) {
        press(id, share);
    } else if (finger.type == SDL_FINGERMOTION) {
        engine_.dispatcher.touchMoved(id, toDesign(share));
    } else {
        engine_.dispatcher.touchEnded(id, toDesign(share));
    }
}

void WindowEvents::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
        // The release may go to another window, which would leave a touch held down here. The game
        // itself does not go to the background.
        case SDL_WINDOWEVENT_FOCUS_LOST: engine_.dispatcher.cancelTouches(); break;
        default: break;
    }
}

void WindowEvents::setInBackground(bool isInBackground) {
    // One change can arrive as several events, such as minimized and hidden; only the first
    // reaches the engine.
    if (std::exchange(isInBackground_, isInBackground) == isInBackground) return;
    if (isInBackground) {
        engine_.enterBackground();
    } else {
        engine_.enterForeground();
    }
}

void WindowEvents::press(int finger, Vec2 shareOfWindow) {
    if (kWhole.contains(toShareOfPicture(shareOfWindow)))
        engine_.dispatcher.touchBegan(finger, toDesign(shareOfWindow));
}

Vec2 WindowEvents::mouseToShare(int x, int y) const {
    int width = 0;
    int height = 0;
    // Mouse positions are in the same units as this size, which on a high-density display need not
    // be pixels. Shares make the two comparable.
    SDL_GetWindowSize(window_.handle(), &width, &height);
    return divided(toVec2(x, y), toVec2(width, height));
}

Vec2 WindowEvents::toShareOfPicture(Vec2 shareOfWindow) const {
    const engine::Viewport viewport = window_.viewport();
    const Vec2 margin = toVec2(viewport.x, viewport.y);
    const Vec2 size = toVec2(viewport.width, viewport.height);
    // Takes the margins on both sides as equal. For a picture 600 wide at x = 200, the window is
    // 1000 wide: share 0.5 gives (500 - 200) / 600 = 0.5, and share 0.1 gives about -0.17, outside
    // the picture.
    return divided(shareOfWindow * (size + margin * 2) - margin, size);
}

Vec2 WindowEvents::toDesign(Vec2 shareOfWindow) const {
    // SDL counts y downwards and the design upwards, hence the 1 - y below: the share (0.25, 0.25)
    // of a 768 by 1024 design becomes (192, 768).
    const Vec2 share = toShareOfPicture(shareOfWindow);
    // A finger cannot leave the glass, though a dragging mouse can leave the window.
    return Vec2{std::clamp(share.x, 0.0f, 1.0f), 1 - std::clamp(share.y, 0.0f, 1.0f)} *
           engine_.director.windowSize().corner();
}

}  // namespace desktop
