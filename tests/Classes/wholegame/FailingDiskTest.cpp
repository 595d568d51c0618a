/*
 * Plays the game while its writes to disk fail or are cut off, and checks that saved data survives
 * and play goes on. The fixture first saves a language and a picture in a temporary folder. A test
 * then breaks the disk, either for the length of a FullDisk object or by a folder that cannot
 * exist. Afterwards it looks at the game still running, at a fresh launch from the same folder, or
 * at both.
 */
#include <csignal>
#include <fstream>

#include "engine/storage/Files.h"
#include "tests/Classes/wholegame/Endurance.h"
#include "tests/support/FullDisk.h"

using namespace testing;

namespace {

// SIGKILL cannot be caught, so the process ends on the spot, with no destructor or flush to tidy
// up a half-done write.
void killNow(int /*signal*/) {
    std::raise(SIGKILL);
}

// French has been chosen and a picture shared on an earlier day.
class FailingDisk : public Test {
protected:
    static constexpr std::string_view kFrench = "Language_1.png";
    static constexpr std::string_view kGerman = "Language_2.png";
    static constexpr std::string_view kShare = "MainScreen_share.png";

    FailingDisk() {
        launch(data.path());
        choose(kFrench);
        // These words are no PNG, so a later decodePng can succeed only if a share has replaced
        // the file.
        std::ofstream(picture) << "the old picture";
    }

    void launch(const std::filesystem::path& folder) {
        // emplace destroys the running game before it builds the next, so two never use the folder
        // at once.
        child.emplace(replay::Options{.data = folder});
        child->waitToSee("MainScreen_bg.png");
    }

    // Returns as the new home comes, deaf for a moment.
    void choose(std::string_view language) {
        child->openLanguagePopup("MainScreen_multi.png");
        child->tap(language);
        EXPECT_NO_THROW(child->waitUntil("the language popup to close", [this] {
            return !child->sees("PopUp_Box.png");
        })) << "the language popup stays";
    }

    // Home hides its buttons for the picture; the child taps until it does, and waits for them to come back.
    void share() {
        EXPECT_NO_THROW(child->waitUntil("home to hide its share button for the picture", [this] {
            // A button not yet in view does not count as hidden; it must be seen, tapped and then
            // be gone.
            if (!child->sees(kShare)) return false;
            child->tap(kShare);
            return !child->sees(kShare);
        })) << "the share button does not answer";
        child->waitToSee(kShare);
    }

    void expectAllAsItWasAndWorkingAgain() {
        launch(data.path());
        child->waitToSee("French.png");
        EXPECT_EQ(engine::readFile(picture), "the old picture");

        choose(kGerman);
        share();
        EXPECT_THAT(child->hostCalls(), Contains("SaveImageAndroidJNI"));
        std::string error;
        EXPECT_TRUE(engine::decodePng(engine::readFile(picture).value(), error)) << error;
        // Another launch shows that the language reached the disk and was not just held in memory.
        launch(data.path());
        child->waitToSee("German.png");
    }

    void expectPlayGoesOnWithoutSaving() {
        choose(kGerman);
        child->waitToSee("German.png");
        share();
        EXPECT_THAT(child->hostCalls(), Not(Contains("SaveImageAndroidJNI")));
        for (const char* file : {"settings.json", "Image_Save.png"})
            EXPECT_THAT(child->logLines(), Contains(AllOf(StartsWith("Cannot write"), HasSubstr(file))));

        child->openLevel(Card::Xray);
        // Drops the complaints already checked, so that any found below come from playing the
        // level.
        child->events.clear();
        finishLevel(*child, Card::Xray);
        EXPECT_THAT(child->logLines(), Each(Not(StartsWith("Cannot write"))));
    }

    const engine::TemporaryFolder data;
    const std::filesystem::path picture = data.path() / "Image_Save.png";
    // Declared last so that the game is destroyed first, while its folder still exists.
    std::optional<Child> child;
};

TEST_F(FailingDisk, AKillInTheMiddleOfAnyWriteLosesNothing) {
    const auto killedDuring = [](const auto& step) {
        const FullDisk disk(killNow);
        step();
    };
    // EXPECT_EXIT runs its step in a process of its own, so this test's game lives on and the
    // files are all that a kill can leave changed.
    EXPECT_EXIT(killedDuring([this] { choose(kGerman); }), KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(killedDuring([this] { share(); }), KilledBySignal(SIGKILL), "");
    // Ends the old game before the disk is limited; launch would otherwise destroy it under the
    // FullDisk, where a write of its own could be the one that kills.
    child.reset();
    EXPECT_EXIT(killedDuring([this] { launch(data.path()); }), KilledBySignal(SIGKILL), "");
    expectAllAsItWasAndWorkingAgain();
}

TEST_F(FailingDisk, AFullDiskIsReportedAndLosesNothing) {
    {
        // With the signal ignored, a write that does not fit returns an error to the game instead
        // of ending it.
        const FullDisk disk(SIG_IGN);
        launch(data.path());
        expectPlayGoesOnWithoutSaving();
    }
    expectAllAsItWasAndWorkingAgain();
}

// Permissions would not stop a test that runs as root.
TEST_F(FailingDisk, ADataFolderThatCannotBeMadeIsReported) {
    // The path leads through a regular file, under which not even root can make a folder.
    launch(picture / "inside a file");
    expectPlayGoesOnWithoutSaving();
}

}  // namespace
