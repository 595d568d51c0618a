/*
 * Owns the one installed application; installing another, or null, destroys the one before, and
 * instance() is null while none is installed.
 */
#include "engine/Application.h"

namespace engine {
namespace {

std::unique_ptr<Application> installed;

}  // namespace

void Application::install(std::unique_ptr<Application> application) {
    installed = std::move(application);
}

Application* Application::instance() {
    return installed.get();
}

}  // namespace engine
