/*
 * Resolves resource names under one root, reads them, and passes on the first complaint about each
 * name to the log and the callback.
 */
#include "engine/storage/ResourceFolder.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

ResourceFolder::ResourceFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path ResourceFolder::besideProgram() {
    // /opt/game/bin/game gives /opt/game/resources.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

std::filesystem::path ResourceFolder::pathOf(std::string_view name) const {
    return root_ / name;
}

std::optional<std::string> ResourceFolder::read(std::string_view name) {
    const std::filesystem::path path = pathOf(name);
    std::optional<std::string> bytes = readFile(path);
    // Nothing may come between the read and this, or errno could change.
    if (!bytes) reportBad(name, std::strerror(errno));
    return bytes;
}

void ResourceFolder::reportBad(std::string_view name, std::string_view reason) {
    // The name is recorded before the callback runs, so a callback that asks for it again does not
    // loop.
    if (!reported_.emplace(name).second) return;
    logNotice(std::string("Cannot load ").append(name).append(": ").append(reason));
    if (onBadResource) onBadResource(name);
}

}  // namespace engine
