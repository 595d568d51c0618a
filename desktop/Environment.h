#pragma once

#include <filesystem>
#include <string>

// What the desktop says about its user. The folders follow the XDG conventions.
namespace desktop {

std::filesystem::path dataFolder();  // the game's own
std::filesystem::path picturesFolder();

std::string localeLanguage();  // "pt" for pt_BR.UTF-8; empty if the locale names none

bool wantsDebugLog();

}  // namespace desktop
