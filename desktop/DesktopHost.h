#pragma once

#include <filesystem>
#include <functional>

#include "engine/host/Host.h"

namespace desktop {

// The host that a desktop can offer: no promotion, advertisements or analytics, and for a share a copy of the
// picture in the user's Pictures folder.
class DesktopHost final : public engine::Host {
public:
    // Shows a short message to the player.
    std::function<void(const std::string&)> tell = [](const std::string&) {};

    bool call(const engine::HostCall& call) override;
    std::string languageCode() override;
    void showMessageBox(std::string_view text, std::string_view title) override;

private:
    void keepCopy(const std::filesystem::path& picture);
    void say(const std::string& message) const;
};

}  // namespace desktop
