/*
 * Answers the game's calls to its host on a desktop. Every call is logged and reported as handled,
 * but only the save request does more: it copies the picture from the data folder to the Pictures
 * folder under a new numbered name. The player is told the outcome, and the game is called back
 * only after a success.
 */
#include "desktop/DesktopHost.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "Classes/shell/Natives.h"
#include "desktop/Environment.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Fails with EEXIST if `to` is taken, even by a file that appeared a moment ago.
bool moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // A hard link also refuses a taken name with EEXIST, but leaves `from` in place.
    return errno == EINVAL && link(from.c_str(), to.c_str()) == 0;  // network file systems
}

std::optional<fs::path> saveUnderNewName(std::string_view bytes, const fs::path& folder) {
    // The draft lies in the target folder because neither a rename nor a link can cross file
    // systems. The process id keeps two running games from sharing a draft.
    const fs::path draft = folder / engine::formatted(".pellinwick-%d", getpid());
    if (!engine::writeFileAtomically(draft, bytes)) return std::nullopt;

    std::optional<fs::path> saved;
    // With 001 and 002 taken, the third try saves as 003. The move itself is the test, so no other
    // program can take the name in between.
    for (int number = 1; !saved; ++number) {
        const fs::path name = folder / engine::formatted("Pellinwick %03d.png", number);
        if (moveWithoutReplacing(draft, name)) {
            saved = name;
        } else if (errno != EEXIST) {
            // Another error, such as a missing permission, would meet each further number too, and
            // the loop would not end.
            break;
        }
    }
    // Needed after a link or a failure; after a rename the draft is already gone.
    unlink(draft.c_str());
    return saved;
}

}  // namespace

bool DesktopHost::call(const engine::HostCall& call) {
    engine::logDebug(std::string(call.method) + "(" + call.argument.value_or("") + ")", "host");
    if (call.method == "SaveImageAndroidJNI") keepCopy(dataFolder() / call.argument.value_or(""));
    return true;
}

std::string DesktopHost::languageCode() {
    return localeLanguage();
}

void DesktopHost::showMessageBox(std::string_view text, std::string_view /*title*/) {
    say(std::string(text));
}

void DesktopHost::keepCopy(const fs::path& picture) {
    const auto bytes = engine::readFile(picture);
    const auto copy = bytes ? saveUnderNewName(*bytes, picturesFolder()) : std::nullopt;
    if (!copy) {
        say("The picture could not be saved in " + picturesFolder().string());
        return;
    }
    say("Saved as " + copy->string());
    Java_com_brindlecove_hollowmere_jni_AndroidJNI_saveShareCallback(nullptr, nullptr);
}

void DesktopHost::say(const std::string& message) const {
    engine::logNotice(message);
    tell(message);
}

}  // namespace desktop
