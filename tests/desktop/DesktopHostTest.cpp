/*
 * Checks what the desktop host takes from its surroundings: the language, the data and pictures
 * folders, and what becomes of a shared picture. The fixture clears the variables concerned and
 * points HOME at a temporary folder, so the machine's own settings and files stay out of it.
 * Messages to the player are collected in told.
 */
#include "desktop/DesktopHost.h"

#include "desktop/Environment.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Desktop : testing::Test {
    Desktop() {
        // The environment belongs to the whole process, so this also wipes out what an earlier
        // test of this fixture has set.
        for (const char* name :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            unsetenv(name);
        setenv("HOME", home.c_str(), 1);
        host.tell = [this](const std::string& message) { told.push_back(message); };
    }

    // The host is given a bare file name and looks for it in the data folder, so the picture has
    // to be there before the call.
    void share(std::string_view picture) {
        ASSERT_TRUE(writeFileAtomically(desktop::dataFolder() / "shared.png", picture));
        host.call({"", "SaveImageAndroidJNI", "", "shared.png"});
    }

    TemporaryFolder folder;
    // Initialised from folder, which must therefore stay declared above it.
    std::filesystem::path home = folder.path();
    desktop::DesktopHost host;
    std::vector<std::string> told;
};

}  // namespace

TEST_F(Desktop, TheLanguageComesFromTheLocale) {
    EXPECT_EQ(host.languageCode(), "");
    // Each outranks those before it.
    for (const auto& [variable, locale, code] : {std::tuple{"LANG", "C.UTF-8", ""},
                                                 {"LANG", "pt_BR.UTF-8", "pt"},
                                                 {"LC_MESSAGES", "nb_NO", "no"},
                                                 {"LC_ALL", "sr@latin", "sr"},
                                                 {"LANGUAGE", "de:en", "de"}}) {
        // Variables from earlier rows stay set, which is what tests the ranking: in the last row
        // LC_ALL still says sr, yet de wins. The code is the part before any "_", "." or "@", and
        // the first entry of a list.
        setenv(variable, locale, 1);
        EXPECT_EQ(host.languageCode(), code);
    }
}

TEST_F(Desktop, FoldersFollowXdg) {
    // XDG wants absolute paths, so a relative one is passed over for the default under HOME.
    setenv("XDG_DATA_HOME", "not/absolute", 1);
    EXPECT_EQ(desktop::dataFolder(), home / ".local/share/pellinwick");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(desktop::dataFolder(), "/data/pellinwick");

    ASSERT_TRUE(writeFileAtomically(home / ".config/user-dirs.dirs",
                                    "# mine\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n"));
    EXPECT_EQ(desktop::picturesFolder(), home / "Mes images");
}

TEST_F(Desktop, AShareKeepsACopyUnderANewNameAndSaysWhere) {
    const auto pictures = home / "Pictures";
    // Takes the second number in advance, so the second share has to skip to 003 and leave this
    // file alone.
    ASSERT_TRUE(writeFileAtomically(pictures / "Pellinwick 002.png", "someone else's"));
    share("first");
    share("second");
    EXPECT_EQ(readFile(pictures / "Pellinwick 001.png"), "first");
    EXPECT_EQ(readFile(pictures / "Pellinwick 002.png"), "someone else's");
    EXPECT_EQ(readFile(pictures / "Pellinwick 003.png"), "second");
    // Three files and no more: no temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), {}), 3);
    EXPECT_THAT(told, ElementsAre(HasSubstr("Pictures/Pellinwick 001.png"),
                                  HasSubstr("Pictures/Pellinwick 003.png")));
}

TEST_F(Desktop, AShareThatFailsSaysSo) {
    // A file of that name keeps the pictures folder from being made.
    ASSERT_TRUE(writeFileAtomically(home / "Pictures", "a file in the folder's way"));
    share("picture");
    EXPECT_THAT(told, ElementsAre(HasSubstr("could not be saved")));
}
