#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// On failure errno says why.
std::optional<std::string> readFile(const std::filesystem::path& path);

// A kill or a full disk leaves the old file or the new one, never a mixture. Creates the folder if need
// be, and logs a notice on failure.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
