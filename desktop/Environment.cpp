/*
 * Finds the user's folders and language from environment variables, the user database and the
 * user-dirs.dirs file. A folder variable counts only if it holds an absolute path; otherwise a
 * default below the home folder is used.
 */
#include "desktop/Environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path home() {
    // An unset variable arrives as an empty path, which is not absolute, so it falls through to
    // the user database as a relative one does.
    if (fs::path given = variable("HOME"); given.is_absolute()) return given;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

fs::path baseFolder(const char* name, const char* belowHome) {
    const fs::path given = variable(name);
    return given.is_absolute() ? given : home() / belowHome;
}

}  // namespace

fs::path dataFolder() {
    return baseFolder("XDG_DATA_HOME", ".local/share") / "pellinwick";
}

fs::path picturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream file(baseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kKey)) continue;
        // The text between the quotes. Without a closing quote, rfind finds the opening one at 17,
        // the count 17 - 18 wraps to npos, and the rest of the line is taken.
        std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        if (folder.starts_with(kHome)) return home() / folder.substr(kHome.size());
        // Any other value is passed over and the search goes on.
        if (folder.starts_with('/')) return folder;
    }
    return home() / "Pictures";
}

std::string localeLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (locale.empty()) continue;
        // Cuts "de_AT.UTF-8" to "de", and the list "de:en" to its first entry.
        const std::string code = locale.substr(0, locale.find_first_of("_.@:"));
        if (code == "nb" || code == "nn") return "no";  // the two written forms of Norwegian
        // The first variable that is set decides: LC_ALL=C gives an empty code even if LANG names
        // a language.
        return code == "C" || code == "POSIX" ? "" : code;
    }
    return {};
}

bool wantsDebugLog() {
    // Any text switches it on, even "0".
    return !variable("PELLINWICK_DEBUG").empty();
}

}  // namespace desktop
