#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The read-only files that ship with a game, and the one place where a bad one is reported.
class ResourceFolder {
public:
    explicit ResourceFolder(std::filesystem::path root);

    // resources/ beside the bin/ that holds the running program.
    static std::filesystem::path besideProgram();

    std::filesystem::path pathOf(std::string_view name) const;

    // Reports a failure itself.
    std::optional<std::string> read(std::string_view name);

    // Only the first report of a name is passed on, since a game may ask for it every frame.
    void reportBad(std::string_view name, std::string_view reason);

    const std::set<std::string, std::less<>>& badNames() const { return reported_; }

    std::function<void(std::string_view name)> onBadResource;

private:
    std::filesystem::path root_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
