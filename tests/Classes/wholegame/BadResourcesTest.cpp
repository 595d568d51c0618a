#include <cctype>
#include <fstream>
#include <random>

#include "Classes/levels/checkup/Phase1.h"
#include "Classes/levels/eyecare/Phase4.h"
#include "Classes/levels/woundcare/Phase2.h"
#include "Classes/levels/xray/XrayView.h"
#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/Mainscreen.h"
#include "engine/storage/Files.h"
#include "tests/Classes/wholegame/Endurance.h"

using namespace endurance;
using namespace testing;
namespace fs = std::filesystem;

namespace {

enum class Harm { Missing, Garbled };

// Scattered over the file but sparing its signature, so that its reader gets some way in.
std::string garbled(std::string bytes) {
    constexpr std::size_t kSpared = 16;
    std::mt19937 dice(1);
    for (std::size_t count = bytes.size() / 16; count > 0; --count)
        bytes[kSpared + dice() % (bytes.size() - kSpared)] = static_cast<char>(dice());
    return bytes;
}

// The built resources, with harm done to the chosen ones.
class HarmedResources : public engine::TemporaryFolder {
public:
    HarmedResources(Harm harm, const Matcher<std::string>& chosen) {
        for (const fs::path& file : fs::directory_iterator(engine::ResourceFolder::besideProgram())) {
            const fs::path copy = path() / file.filename();
            if (!chosen.Matches(file.filename())) {
                fs::create_symlink(file, copy);
            } else if (harm == Harm::Garbled) {
                std::ofstream(copy) << garbled(engine::readFile(file).value());
            }
        }
    }
};

// The files that the game has complained of. It must do so once for each, and give a reason.
std::vector<std::string> complaintsOf(const Child& child) {
    const auto lines = child.logLines();
    for (const std::string& file : child.missingFiles())
        EXPECT_THAT(lines, Contains(StartsWith("Cannot load " + file + ": ")).Times(1));
    return child.missingFiles();
}

// Without a tool's picture the child may be stuck, so each level gets a launch of its own.
std::set<std::string> complaintsInTheWholeGame(const HarmedResources& resources) {
    std::set<std::string> files;
    for (const Card card : kAllCards) {
        Child child({.resources = resources.path()});
        try {
            child.onCommand = [&child, commands = 0](std::string_view) mutable {
                if (++commands % 20 == 0) child.engine().draw();
            };
            visit(child, card, static_cast<int>(card));
        } catch (const std::runtime_error& stuck) {
            std::cout << "Stuck in level " << static_cast<int>(card) << ": " << stuck.what() << '\n';
        }
        for (const std::string& file : complaintsOf(child)) files.insert(file);
    }
    return files;
}

TEST(BadResources, WithoutSoundsFontsTextsOrParticlesEveryLevelCanStillBeFinished) {
    const std::array<Matcher<std::string>, 3> kinds{EndsWith(".mp3"), EndsWith(".ttf"), EndsWith(".plist")};
    const auto isRubbingSound = ContainsRegex("[Rr]ub.*mp3");  // the scripted child rubs until it stops
    const HarmedResources resources(Harm::Garbled, AllOf(AnyOfArray(kinds), Not(isRubbingSound)));
    Child child({.resources = resources.path()});
    for (const Card card : kAllCards) visit(child, card, 1);

    const auto files = complaintsOf(child);
    EXPECT_THAT(files, Each(AnyOfArray(kinds)));
    for (const auto& kind : kinds) EXPECT_THAT(files, Contains(kind));
}

TEST(BadResources, WithNoneAtAllEveryScreenBearsTouchesAndTheBackKeyLeavesIt) {
    using namespace pellinwick;
    for (const Harm harm : {Harm::Missing, Harm::Garbled}) {
        const HarmedResources resources(harm, _);
        Child child({.resources = resources.path()});
        child.wait(3);
        // There is no button to press, so the screens are put on stage by hand.
        for (const auto createScene : {LevelScreen::createScene, Phase1::createScene, Phase2::createScene,
                                       Phase4::createScene, XrayView::createScene}) {
            engine::director().replaceScene(createScene());
            child.wait(10);
            child.drag({100, 100}, {400, 600});
            child.engine().draw();
            const auto screens = child.screensOpened().size();
            child.pressBack();
            child.wait(2);
            EXPECT_EQ(child.screensOpened().size(), screens + 1);
        }
        EXPECT_THAT(complaintsOf(child), IsSupersetOf({"Default.png", "Levelbg.png", "XrayGlass.png"}));
    }
}

using Mishap = std::pair<std::string, Harm>;

// The short run takes the rig that the levels lean on most.
std::vector<Mishap> mishaps() {
    if (!isLongRun()) return {{"5Santa.json", Harm::Garbled}};
    std::set<Mishap> all;
    for (const fs::path& file : fs::directory_iterator(engine::ResourceFolder::besideProgram()))
        all.insert({{file.filename(), Harm::Missing}, {file.filename(), Harm::Garbled}});
    return {all.begin(), all.end()};
}

using OneBadResource = TestWithParam<Mishap>;

TEST_P(OneBadResource, IsTheOnlyOneReportedAndCrashesNothing) {
    const auto& [file, harm] = GetParam();
    const auto files = complaintsInTheWholeGame({harm, file});
    EXPECT_THAT(files, Each(file));
    // One play does not open every file: it has one language, and one choice of each design.
    EXPECT_TRUE(isLongRun() || files.contains(file));
}

// Named for the file and the harm, with the row's number to keep names that differ only in punctuation apart.
INSTANTIATE_TEST_SUITE_P(, OneBadResource, ValuesIn(mishaps()), [](const auto& row) {
    std::string name = row.param.second == Harm::Missing ? "Missing_" : "Garbled_";
    for (const char c : row.param.first) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "_" + std::to_string(row.index);
});

}  // namespace
