/*
 * Writes settings through one object and reads them through another on the same path, as a later
 * run would. Also covers a flush that fails, one with nothing to save, and files too damaged to
 * read.
 */
#include "engine/storage/Settings.h"

#include <climits>

#include "tests/engine/storage/FolderTest.h"

namespace engine {
namespace {

using namespace testing;
using SettingsTest = FolderTest;

TEST_F(SettingsTest, ValuesComeBackExactlyInTheNextRun) {
    Settings first(pathOf("settings"));
    first.setBool("on", true);
    first.setBool("off", false);
    first.setInt("1000", INT_MIN);
    first.setFloat("third", 1.0f / 3);
    first.setString("a \"key\"", "two\nlines, 中文");
    // Its value is not compared; it only must not spoil the flush or the file for the other keys.
    first.setString("not UTF-8", "\xff");
    ASSERT_TRUE(first.flush());

    const Settings next(pathOf("settings"));
    EXPECT_TRUE(next.getBool("on"));
    EXPECT_FALSE(next.getBool("off"));
    EXPECT_EQ(next.getInt("1000"), INT_MIN);
    EXPECT_EQ(next.getFloat("third"), 1.0f / 3);
    EXPECT_EQ(next.getString("a \"key\""), "two\nlines, 中文");

    EXPECT_FALSE(next.getBool("unwritten"));
    EXPECT_EQ(next.getInt("unwritten"), 0);
    EXPECT_EQ(next.getFloat("unwritten"), 0);
    EXPECT_EQ(next.getString("unwritten"), "");
    // The first object found no file at all, and that is no reason for a notice.
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(SettingsTest, AFailedFlushIsTriedAgainButANeedlessOneIsSkipped) {
    put("data", "a file where the folder should be");
    Settings settings(pathOf("data/settings"));
    settings.setInt("language", 41);
    EXPECT_FALSE(settings.flush());
    expectOneNotice("data/settings");

    std::filesystem::remove(pathOf("data"));
    // Nothing was set since the failure, so the change must still count as unsaved.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(Settings(pathOf("data/settings")).getInt("language"), 41);

    std::filesystem::remove_all(pathOf("data"));
    // Setting the value it already has leaves nothing to save: the flush succeeds without bringing
    // the deleted folder back.
    settings.setInt("language", 41);
    EXPECT_TRUE(settings.flush());
    EXPECT_THAT(fileNames(), IsEmpty());
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    // The fourth text is valid JSON with one value of a wrong kind. That condemns the whole file,
    // so language reads 0 and not 41.
    for (const std::string& damaged : std::vector<std::string>{
             "", R"({"language": "41", "b)", R"(["language"])", R"({"language": "41", "z": {}})",
             garbled(std::string(200, ' '), 200), std::string(20'000, '[') + std::string(20'000, ']')}) {
        SCOPED_TRACE(damaged.substr(0, 40));
        put("settings", damaged);
        EXPECT_EQ(Settings(pathOf("settings")).getInt("language"), 0);
        expectOneNotice("settings", "damaged");
        // Each round finds the file set aside by the one before and must replace it, so there is
        // only ever one.
        ASSERT_THAT(fileNames(), ElementsAre("settings.damaged"));
        EXPECT_EQ(contentsOf("settings.damaged"), damaged);
    }
}

}  // namespace
}  // namespace engine
