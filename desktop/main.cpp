/*
 * Runs the game as a desktop program: it builds the window, graphics, resources, audio and host,
 * hands them to one Engine by reference, and loops until the window events ask to quit. Each pass
 * waits for its frame, feeds the pending events to the engine, advances it, then draws and
 * presents. The locals of main() are destroyed in reverse order, so the engine goes before the
 * back ends it refers to.
 */
#include <malloc.h>

#include <iostream>

#include "Classes/shell/Natives.h"
#include "desktop/DesktopHost.h"
#include "desktop/Environment.h"
#include "desktop/FramePacer.h"
#include "desktop/WindowEvents.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/storage/ResourceFolder.h"

namespace {

using namespace engine;

const std::string kTitle = "Pellinwick";
constexpr Size kWindowShape{3, 5};

void printLine(const LogLine& line) {
    std::cerr << line.tag << (line.tag.empty() ? "" : ": ") << line.text << '\n';
}

void runFrames(GlWindow& window, GlDevice& graphics, Engine& game) {
    desktop::WindowEvents events(window, game);
    desktop::FramePacer pacer(game.director.view.frameInterval);
    while (!events.wantsToQuit()) {
        // Sleeps until something happens. The null argument leaves the event in the queue for the
        // poll below.
        if (events.isInBackground()) SDL_WaitEvent(nullptr);
        // Waiting before polling lets the frame use input that arrived during the wait.
        const double seconds = pacer.waitForFrame();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) events.handle(event);
        if (events.isInBackground()) continue;

        const Scene* before = game.director.runningScene();
        game.advance(seconds);
        // Left to itself the allocator keeps the 100 MB or so that a level's pictures took.
        if (game.director.runningScene() != before) malloc_trim(0);
        graphics.setViewport(window.viewport());
        game.draw();
        window.present();
    }
}

}  // namespace

int main() try {
    if (desktop::wantsDebugLog()) setLogSink(printLine);
    pellinwick_main(nullptr);

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An application must be installed by now, as its attributes are needed to open the window.
    const auto window = GlWindow::open(kTitle, kWindowShape, Application::instance()->glContextAttributes());
    GlDevice graphics(window->viewport());
    ResourceFolder resources(ResourceFolder::besideProgram());
    const auto audio = openAudio(resources);
    desktop::DesktopHost host;
    // In the title bar, where it does not stand in a child's way.
    host.tell = [&](const std::string& message) {
        SDL_SetWindowTitle(window->handle(), (kTitle + " - " + message).c_str());
    };

    Engine game({resources, graphics, *audio, host, desktop::dataFolder()});
    game.director.view.name = kTitle;
    if (!game.launch()) return EXIT_FAILURE;
    runFrames(*window, graphics, game);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The locals of main() are already destroyed when this handler runs.
    std::cerr << "pellinwick: " << error.what() << '\n';
    return EXIT_FAILURE;
}
