/*
 * Feeds made-up SDL events to WindowEvents and checks what the game hears of them. The mouse,
 * finger and windowEvent helpers build the events, while Ear, a layer in the scene, and Game, the
 * installed application, write what reaches them into the shared list heard. Each test then
 * compares that list, in order, with what it expects.
 */
#include "desktop/WindowEvents.h"

#include "engine/Application.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Shared by Ear and Game, and outlives a test, so Window empties it before anything can be heard.
std::vector<std::string> heard;

struct Ear : Layer {
    Ear() {
        touchListener.enable();
        keyListener.enable();
    }

    bool onTouchBegan(const Touch& touch) override { return note("down", touch); }
    void onTouchMoved(const Touch& touch) override { note("move", touch); }
    void onTouchEnded(const Touch& touch) override { note("up", touch); }
    void onKeyReleased(int code) override { heard.push_back(formatted("key %d", code)); }

    static bool note(const char* what, const Touch& touch) {
        heard.push_back(
            formatted("%s %d at %.0f,%.0f", what, touch.finger, touch.location.x, touch.location.y));
        // Returning true from onTouchBegan claims the touch, without which its moves and its end
        // would not be reported.
        return true;
    }
};

struct Game : Application {
    bool launch() override { return true; }
    void enterBackground() override { heard.emplace_back("background"); }
    void enterForeground() override { heard.emplace_back("foreground"); }
};

// A 3:5 window that has been pulled 100 pixels wider on each side.
struct Window : EngineTest {
    Window() {
        heard.clear();
        Application::install(std::make_unique<Game>());
        scene->addChild(make<Ear>());
        // The window event handler was built while the window was 300 wide, so it has to go by the
        // size at the time of each event. The picture stays 300 x 500 and now spans x from 100 to
        // 400.
        SDL_SetWindowSize(window->handle(), 500, 500);
    }

    void mouse(Uint8 state, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.button.type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.which = device;
        event.button.button = button;
        event.button.state = state;
        event.button.x = x;
        event.button.y = y;
        input.handle(event);
    }

    // SDL gives finger positions as shares of the whole window, black margins included, not as
    // pixels.
    void finger(Uint32 type, int id, float x, float y) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        input.handle(event);
    }

    void windowEvent(Uint8 what) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = what;
        input.handle(event);
    }

    // Declared before input, which is built from it.
    std::unique_ptr<GlWindow> window = GlWindow::offscreen(300, 500);
    desktop::WindowEvents input{*window, engine()};
};

}  // namespace

TEST_F(Window, TheMouseAndRealFingersLandInTheDesignSpace) {
    // (175 - 100) / 300 * 768 = 192, and since y counts upwards in the design space, (1 - 125 /
    // 500) * 1024 = 768.
    mouse(SDL_PRESSED, 175, 125);
    // The right button's release must not end the press that the left one began.
    mouse(SDL_RELEASED, 175, 125, 0, SDL_BUTTON_RIGHT);
    // A touch that began inside is still followed outside, but held to the edge: x = 900 becomes
    // 768.
    mouse(SDL_RELEASED, 900, 250);
    finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f);
    // SDL also reports fingers as a mouse with this id; without the check each finger would be
    // heard twice.
    mouse(SDL_PRESSED, 250, 250, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 5, 0.2f, 1);
    finger(SDL_FINGERMOTION, 4, 0.8f, 0);
    finger(SDL_FINGERUP, 5, 0.2f, 1);
    EXPECT_THAT(heard, ElementsAre("down -1 at 192,768", "up -1 at 768,512", "down 4 at 384,512",
                                   "down 5 at 0,0", "move 4 at 768,1024", "up 5 at 0,0"));
}

TEST_F(Window, APressOnTheBlackMarginTouchesNothing) {
    mouse(SDL_PRESSED, 50, 20);
    // This release lies inside the picture, but its press did not, so there is no touch to end.
    mouse(SDL_RELEASED, 150, 20);
    // 0.9 * 500 = 450, beyond the picture's right edge at 400.
    finger(SDL_FINGERDOWN, 4, 0.9f, 0.5f);
    finger(SDL_FINGERUP, 4, 0.9f, 0.5f);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(Window, EscapeIsTheBackKeyAndMinimisingIsTheBackground) {
    SDL_Event key{};
    key.key.type = SDL_KEYUP;
    for (const SDL_Keycode code : {SDLK_SPACE, SDLK_ESCAPE}) {
        key.key.keysym.sym = code;
        input.handle(key);
    }
    windowEvent(SDL_WINDOWEVENT_SHOWN);
    // Hiding and minimising in a row must send the game to the background once, not twice.
    windowEvent(SDL_WINDOWEVENT_HIDDEN);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(heard, ElementsAre("key 6", "background", "foreground"));
}
